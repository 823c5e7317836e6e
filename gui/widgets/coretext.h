#pragma once
// The texts the Qt-free core makes, as a window shows them.
#include "core/text.h"

#include <QString>

namespace vexmoor {

// How the bytes of a text's verbatim parts are read: Windows-1252 in a duel, UTF-8 elsewhere.
// The marked patterns are ASCII and read the same either way.
enum class TextBytes { Utf8, Cp1252 };

// A text of the core in the player's language: each marked pattern translated (context
// "vexmoor::Core"), then its parts put in; a verbatim text or part as it came.
QString CoreText(const Text& text, TextBytes bytes = TextBytes::Utf8);

} // namespace vexmoor
