#pragma once
// What the duel tests read and press in a duel window, found by the element names of its design.
#include "gui/widgets/cellimage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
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

} // namespace vexmoor::probe
