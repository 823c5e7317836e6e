#pragma once
// The main window's start and close effects as a test sees them, by the names the window gives
// them (Timer1 ... Timer4): timers, and fades that run on Qt's animation clock.
#include <QAbstractAnimation>
#include <QObject>
#include <QTimer>

namespace vexmoor::probe {

// Whether the effect of that name runs (a timer that is on, a fade under way).
inline bool EffectOn(QObject* window, const char* name)
{
    if (auto* timer = window->findChild<QTimer*>(QLatin1String(name)))
        return timer->isActive();
    auto* fade = window->findChild<QAbstractAnimation*>(QLatin1String(name));
    return fade && fade->state() == QAbstractAnimation::Running;
}

// The timer of that name itself (to switch it on by hand).
inline QTimer* EffectTimer(QObject* window, const char* name)
{
    return window->findChild<QTimer*>(QLatin1String(name));
}

// One tick of the fade of that name: its clock moves on by the fades' 10 ms.
inline void FadeTick(QObject* window, const char* name)
{
    auto* fade = window->findChild<QAbstractAnimation*>(QLatin1String(name));
    fade->setCurrentTime(fade->currentTime() + 10);
}

} // namespace vexmoor::probe
