#pragma once
// Reading the plain text files that the disclaimer and the help window show.
#include <QString>
#include <QStringList>

namespace vexmoor {

// Far above license.txt and help.txt: a larger file is not ours and is never read whole.
inline constexpr qint64 InfoTextLimit = 1024 * 1024;

// The lines of a text file (UTF-8, or Windows-1252 when it is not valid UTF-8),
// split at CR LF, CR or LF. False when the file is missing, cannot be read or holds more than
// InfoTextLimit bytes.
bool ReadTextLines(const QString& fileName, QStringList& lines);

// ReadTextLines on the first file of that name, in the folders in order, that can be read.
bool ReadInfoText(const QString& name, const QStringList& folders, QStringList& lines);

} // namespace vexmoor
