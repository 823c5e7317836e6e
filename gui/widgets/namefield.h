#pragma once
// The name fields of the settings dialog and the duel windows: they take only names that can be stored.
#include <QString>
#include <string>

class QLineEdit;

namespace vexmoor {

// True when text passes the rule for names (IsStorableName) once in Windows-1252.
bool FitsName(const QString& text);

// A name as setup.ini holds it (UTF-8), for a field or the player line: a name that breaks the rule
// for names is taken as a blank one, so it never reaches the wire or a savegame.
QString NameFromSettings(const std::string& utf8);

// Lets a field take only a storable name: a keystroke or a paste that would break the rule is refused,
// a longer paste is cut to the longest name.
void RestrictToStorableName(QLineEdit* field);

} // namespace vexmoor
