#pragma once
// What the duel tests read and press in a duel window, found by the element names of its design.
#include "gui/widgets/cellimage.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <QTest>

namespace vexmoor::probe {

// A host's handshake of 1 MiB: "[nic] Evil", then "[aer]"/"[ser]" tags, then a session name.
inline std::string HugeHandshake()
{
    std::string message = "[nic] Evil";
    while (message.size() < (1u << 20))
        message += " [aer] [ser]";
    return message + " Session";
}

// The named element; a missing one ends the test run at once, naming it.
template <typename T>
T* get(QWidget* window, const QString& name)
{
    T* child = window->findChild<T*>(name);
    if (!child)
        qFatal("no element %s", qPrintable(name));
    return child;
}

inline QStringList logOf(QWidget* window)
{
    QStringList lines;
    auto* list = get<QListWidget>(window, QStringLiteral("logbox"));
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

inline QString textOf(QWidget* window, const char* label) { return get<QLabel>(window, QLatin1String(label))->text(); }
inline QCheckBox* box(QWidget* window, const char* name) { return get<QCheckBox>(window, QLatin1String(name)); }
inline QPushButton* button(QWidget* window, const char* name) { return get<QPushButton>(window, QLatin1String(name)); }
inline QLineEdit* edit(QWidget* window, const char* name) { return get<QLineEdit>(window, QLatin1String(name)); }
inline CellImage* cell(QWidget* window, int n) { return get<CellImage>(window, QStringLiteral("Image%1").arg(n)); }

// A click on cell n: 1..25 the other player's battlefield, 26..50 one's own.
inline void click(QWidget* window, int n, Qt::MouseButton mouse = Qt::LeftButton)
{
    QTest::mouseClick(cell(window, n), mouse, Qt::NoModifier, QPoint(12, 12));
}

// Runs the event loop until the condition holds, at most patience milliseconds (the default: a
// whole duel on a quiet link). QTRY_* sleeps
// between its passes, so two messages of the other side could wait in the socket together and be
// read as one (the duel's messages have no frame: each arrival is one message); this loop reads
// every arrival the moment it comes, as the program does. With that, each side sends only once it
// has read what the other side sent last, and no two messages meet.
inline bool Await(const std::function<bool()>& condition, int patience = 60000)
{
    const QDeadlineTimer deadline(patience);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    check.start(5);
    if (!condition())
        loop.exec();
    return condition();
}

} // namespace vexmoor::probe
