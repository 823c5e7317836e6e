#pragma once
// The game's art: our own SVG drawings, rendered on first use at the screen's scale.
#include "core/game/gamestate.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vexmoor {

// The 25 x 25 cell picture, rendered for the given device pixel ratio and cached.
QPixmap CellPixmap(Picture picture, qreal devicePixelRatio);
// Any drawing of the art folder ("emblem", "header", "bomb", ...) at a logical size, its words in
// the player's language.
QPixmap ArtPixmap(const QString& name, QSize size, qreal devicePixelRatio);
// An icon that renders the drawing crisply at whatever size it is asked for (for drawings without
// words).
QIcon ArtIcon(const QString& name);

} // namespace vexmoor
