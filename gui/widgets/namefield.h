#pragma once
// The name fields of the settings dialog and the duel windows: they take only names that can be stored.
#include <QString>
#include <string>

class QLineEdit;

namespace vexmoor {

// True when text passes the rule for names (IsStorableName) once in Windows-1252.
bool FitsName(const QString& text);

// The Windows-1252 bytes of a name as a field holds it. A character the code page lacks becomes a
// control character, so that the rule for names refuses the name instead of storing a "?".
std::string NameAsTyped(const QString& text);

// Lets a field take only a storable name: a keystroke or a paste that would break the rule is refused,
// a longer paste is cut to the longest name.
void RestrictToStorableName(QLineEdit* field);

} // namespace vexmoor
