#include "gui/app/infotext.h"

#include "core/settings/tinifile.h"
#include "net/cp1252.h"
#include "platform/qtstorage.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace vexmoor {

bool ReadTextLines(const QString& fileName, QStringList& lines)
{
    // the program's one reader of files: only a regular file, never opened in a way that blocks,
    // and never read whole beyond the limit
    QtStorage files;
    const ReadResult file =
        files.Read(QFile::encodeName(fileName).toStdString(), static_cast<std::size_t>(InfoTextLimit));
    if (file.status != ReadStatus::Ok)
        return false;
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);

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
