#pragma once
// The game's art: our own SVG drawings, rendered on first use at the screen's scale.
#include "core/game/gamestate.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vexmoor {

// A cell in device pixels at a scale: the board's cells lie 24 pixels apart and overlap by their
// one-pixel line, so a cell is the scaled pitch plus one line, each a whole number of device
// pixels. Every cell of a board then has the same size and lines of the same thickness at any
// scale, and the cell never reaches past its 25 x 25 pixels.
struct CellDevicePixels {
    int pitch;  // from one cell's left edge to the next one's
    int line;   // the thickness of a one-pixel line
    int size() const { return pitch + line; }
};
CellDevicePixels CellPixels(qreal devicePixelRatio);

// The 25 x 25 cell picture, CellPixels(ratio).size() device pixels square: its ground and frame
// drawn on whole device pixels, the drawing inside rendered at that size; cached.
QPixmap CellPixmap(Picture picture, qreal devicePixelRatio);
// Any drawing of the art folder ("emblem", "header", "bomb", ...) at a logical size, its words in
// the player's language (the picture follows a change of language).
QPixmap ArtPixmap(const QString& name, QSize size, qreal devicePixelRatio);
// An icon that renders the drawing crisply at whatever size it is asked for (for drawings without
// words).
QIcon ArtIcon(const QString& name);

} // namespace vexmoor
