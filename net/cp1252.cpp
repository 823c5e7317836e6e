/*
 * Converts between Qt's UTF-16 text and Windows-1252 bytes, one unit at a time.
 */
#include "net/cp1252.h"

#include "core/windows1252.h"

namespace vexmoor {

bool FitsCp1252(const QString& text)
{
    for (const QChar ch : text) {
        if (Windows1252Code(ch.unicode()) < 0)
            return false;
    }
    return true;
}

std::string ToCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const int code = Windows1252Code(ch.unicode());
        bytes.push_back(code < 0 ? '?' : static_cast<char>(code));
    }
    return bytes;
}

QString FromCp1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // char may be signed: without the cast, byte 0xE9 could arrive as -23.
    for (const char byte : bytes)
        text.append(QChar(Windows1252Char(static_cast<unsigned char>(byte))));
    return text;
}

} // namespace vexmoor
