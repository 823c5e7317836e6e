#include "net/cp1252.h"

#include <array>

namespace vexmoor {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) are carried as themselves, so any byte a file or a peer
// sends still gives one character and reads back.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

char16_t Decoded(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80u] : char16_t{byte};
}

// The code of c, or -1 when Windows-1252 has none.
int Encoded(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}
} // namespace

bool FitsCp1252(const QString& text)
{
    for (const QChar ch : text) {
        if (Encoded(ch.unicode()) < 0)
            return false;
    }
    return true;
}

std::string ToCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const int code = Encoded(ch.unicode());
        bytes.push_back(code < 0 ? '?' : static_cast<char>(code));
    }
    return bytes;
}

QString FromCp1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(Decoded(static_cast<unsigned char>(byte))));
    return text;
}

} // namespace vexmoor
