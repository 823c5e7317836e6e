#include "ui/cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vexmoor {

namespace {
// The five codes that Windows-1252 leaves undefined are carried as themselves,
// so any byte a file or a peer sends still gives one character and reads back.
bool isUndefinedCode(char16_t c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }
} // namespace

bool FitsCp1252(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    for (const QChar ch : text) {
        if (isUndefinedCode(ch.unicode()))
            continue;
        // the encoder converts only when its result is taken
        const QByteArray one = encoder.encode(QStringView(&ch, 1));
        if (encoder.hasError() || one.size() != 1)
            return false;
    }
    return true;
}

std::string ToCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    QStringEncoder encoder("windows-1252");
    for (const QChar ch : text) {
        if (isUndefinedCode(ch.unicode())) {
            bytes.push_back(static_cast<char>(ch.unicode()));
            continue;
        }
        const QByteArray one = encoder.encode(QStringView(&ch, 1));
        if (encoder.hasError() || one.size() != 1) {
            encoder.resetState();
            bytes.push_back('?');
        } else {
            bytes.push_back(one.at(0));
        }
    }
    return bytes;
}

QString FromCp1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder("windows-1252");
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (isUndefinedCode(code)) {
            text.append(QChar(code));
            continue;
        }
        const QString one = decoder.decode(QByteArrayView(&byte, 1));
        text.append(one.size() == 1 ? one : QString(QChar(code)));
    }
    return text;
}

} // namespace vexmoor
