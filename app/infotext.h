#pragma once
// Reading the plain text files that the disclaimer and the help window show.
#include <QString>
#include <QStringList>

namespace vexmoor {

// The lines of a text file (UTF-8, or Windows-1252 when it is not valid UTF-8),
// split at CR LF, CR or LF. False when the file is missing or cannot be read.
bool ReadTextLines(const QString& fileName, QStringList& lines);

} // namespace vexmoor
