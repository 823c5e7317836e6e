/*
 * Reads a whole text file into memory, decodes it as UTF-8 with Windows-1252 as the fallback, and
 * hands back its lines.
 */
#include "app/infotext.h"

#include "settings/tinifile.h"
#include "ui/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace vexmoor {

bool ReadTextLines(const QString& fileName, QStringList& lines)
{
    // A folder of that name is turned away here too.
    if (!QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = FromCp1252(bytes.toStdString());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // Emptied only after the last failure exit, so a false result leaves the caller's list as it
    // was.
    lines.clear();
    // the same line breaks as every other text file of the game
    for (const std::string& line : SplitLines(text.toStdString()))
        lines.append(QString::fromStdString(line));
    return true;
}

} // namespace vexmoor
