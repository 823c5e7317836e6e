#include "gui/app/infotext.h"

#include "core/settings/tinifile.h"
#include "net/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace vexmoor {

bool ReadTextLines(const QString& fileName, QStringList& lines)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > InfoTextLimit)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // one byte more than the limit tells a file that has grown since it was measured
    const QByteArray bytes = file.read(InfoTextLimit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > InfoTextLimit)
        return false;

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = FromCp1252(bytes.toStdString());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    lines.clear();
    // the same line breaks as every other text file of the game
    for (const std::string& line : SplitLines(text.toStdString()))
        lines.append(QString::fromStdString(line));
    return true;
}

bool ReadInfoText(const QString& name, const QStringList& folders, QStringList& lines)
{
    for (const QString& folder : folders) {
        if (ReadTextLines(QDir(folder).filePath(name), lines))
            return true;
    }
    return false;
}

} // namespace vexmoor
