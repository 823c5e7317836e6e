#pragma once
// The texts the Qt-free core makes, as a window shows them.
#include <QString>
#include <string>

namespace vexmoor {

// A text of the core in the player's language when it is one the core marked for translation
// (VEXMOOR_TRANSLATE_NOOP); any other text (one with a number or a name in it) as it came.
// utf8: the core's text as UTF-8 (its marked texts are ASCII, so Windows-1252 ones read the same).
QString CoreText(const QString& text);
inline QString CoreText(const std::string& utf8) { return CoreText(QString::fromStdString(utf8)); }

} // namespace vexmoor
