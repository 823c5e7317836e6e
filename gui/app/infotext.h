#pragma once
// Reading the plain text files that the disclaimer and the help window show.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vexmoor {

// Far above license.txt and help.txt: a larger file is not ours and is never read whole.
inline constexpr qint64 InfoTextLimit = 1024 * 1024;
// What a text view lays out of such a file. A real line has some 70 characters and a real file
// some 300 lines; a megabyte in one line, or a million empty lines, would hold the window up for
// a minute or take half a gigabyte.
inline constexpr qsizetype InfoTextLineLength = 4000;
inline constexpr qsizetype InfoTextLines = 10000;

// The lines of text as a text view shows them: split at CR LF, CR or LF as every text file of the
// game, the text ending at its first NUL. A line longer than InfoTextLineLength characters is cut
// there and ends in " …"; after InfoTextLines lines a last line says that the rest is left out.
QStringList BoundedLines(QStringView text);

// The lines of a text file (UTF-8, or Windows-1252 when it is not valid UTF-8) as BoundedLines
// gives them. False when the file is missing, cannot be read or holds more than InfoTextLimit bytes.
bool ReadTextLines(const QString& fileName, QStringList& lines);

// ReadTextLines on the first file of that name, in the folders in order, that can be read.
bool ReadInfoText(const QString& name, const QStringList& folders, QStringList& lines);

} // namespace vexmoor
