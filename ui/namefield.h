#pragma once
// The name fields of the settings dialog and the duel windows: they take only names that can be stored.
#include <QString>

class QLineEdit;

namespace vexmoor {

// True when text passes the rule for names (IsStorableName) once in Windows-1252.
bool FitsName(const QString& text);

// Lets a field take only a storable name: a keystroke or a paste that would break the rule is refused,
// a longer paste is cut to the longest name.
void RestrictToStorableName(QLineEdit* field);

} // namespace vexmoor
