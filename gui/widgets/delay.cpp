/*
 * Holds up the window thread while still pumping Qt events, measuring the wait in wrapping 32-bit
 * ticks from a replaceable source or else one shared elapsed timer.
 */
#include "gui/widgets/delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vexmoor {

namespace {
std::function<std::uint32_t()>& tickSource()
{
    static std::function<std::uint32_t()> source;
    return source;
}
} // namespace

std::uint32_t TickCount()
{
    if (tickSource())
        return tickSource()();
    static QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
    return static_cast<std::uint32_t>(clock.elapsed());
}

void SetTickSource(std::function<std::uint32_t()> source)
{
    tickSource() = std::move(source);
}

void Delay(std::uint16_t ms)
{
    const std::uint32_t start = TickCount();
    // A timer that outlives the wait wakes the event loop when nothing else would.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(1);
    // More than ms must pass, so Delay(0) still waits for the next tick. From start 0xFFFFFFF0 to
    // tick 0x10 the difference is 32.
    while (static_cast<std::uint32_t>(TickCount() - start) <= ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace vexmoor
