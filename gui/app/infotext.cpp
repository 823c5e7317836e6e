#include "gui/app/infotext.h"

#include "net/cp1252.h"
#include "platform/qtstorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace vexmoor {

namespace {

QString BoundedLine(QStringView line)
{
    if (line.size() <= InfoTextLineLength)
        return line.toString();
    // never half a character: a pair of surrogates stays whole or goes
    qsizetype kept = InfoTextLineLength;
    if (line.at(kept - 1).isHighSurrogate())
        --kept;
    return line.first(kept).toString() + QStringLiteral(" …");
}

} // namespace

QStringList BoundedLines(QStringView text)
{
    // the same line breaks as every other text file of the game, and the same end at a NUL
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text = text.first(nul);
    QStringList lines;
    qsizetype start = 0;
    qsizetype at = 0;
    const auto take = [&](qsizetype end) {
        if (lines.size() == InfoTextLines) {
            lines.append(QCoreApplication::translate("vexmoor::InfoText", "… The rest of this file is not shown."));
            return false;
        }
        lines.append(BoundedLine(text.sliced(start, end - start)));
        return true;
    };
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c == u'\r' || c == u'\n') {
            if (!take(at))
                return lines;
            at += (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n') ? 2 : 1;
            start = at;
        } else {
            ++at;
        }
    }
    if (start < text.size())
        take(text.size());
    return lines;
}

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

    lines = BoundedLines(text);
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
