#pragma once
// What a player would see wrong in a window as it is shown: a widget outside its parent, a caption
// without room for its text, two captions written over each other, a caption under another widget.
#include <QStringList>

class QWidget;

namespace vexmoor::probe {

// The faults of the visible widgets of window, in words. rolling: widgets meant to run outside
// their parent (a scrolling text); overlaid: "below/above" pairs of widgets meant to overlap.
QStringList LayoutFaults(QWidget* window, const QStringList& rolling = {}, const QStringList& overlaid = {});

} // namespace vexmoor::probe
