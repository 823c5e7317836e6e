#pragma once
// The 8-bit Windows-1252 text of savegames, statistics files and the duel's wire.
#include <QString>
#include <string>

namespace vexmoor {

// True when every character of text has a Windows-1252 code.
bool FitsCp1252(const QString& text);
// The Windows-1252 bytes of text; characters without a code become "?".
std::string ToCp1252(const QString& text);
// Decodes Windows-1252 bytes; every byte gives one character.
QString FromCp1252(const std::string& bytes);

} // namespace vexmoor
