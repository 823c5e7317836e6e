/*
 * Converts between Windows-1252 and UTF-8, one character at a time by way of its Unicode code.
 * Towards UTF-8 every byte has a result, so that conversion cannot fail; the way back returns none
 * as soon as the input is malformed or holds a character the code page lacks. Both directions
 * share the one table, the way back by searching it.
 */
#include "core/windows1252.h"

#include <array>
#include <cstddef>

namespace vexmoor {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// Three bytes are enough here, because the codes come from Windows1252Char and fit in 16 bits. The
// euro sign, 0x20AC, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The next character of a UTF-8 text, or none when the bytes there are no well-formed character.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at)
{
    // The caller must ensure that at is inside the text. It moves on only when a character is
    // returned.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest code that needs this length. C0 80 decodes to 0, which is below 0x80, and is
    // refused as overlong.
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // Subtracting from the size, rather than adding to at, cannot overflow, and it keeps the loop
    // below inside the text.
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // overlong forms, surrogates and codes past Unicode are no characters
    if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return std::nullopt;
    at += length;
    return c;
}
} // namespace

char16_t Windows1252Char(unsigned char byte)
{
    // The five codes without a character stand for themselves in the table, so 0x81 becomes U+0081
    // and converts back to 0x81.
    return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80u] : char16_t{byte};
}

int Windows1252Code(char32_t c)
{
    // Codes 0x80 to 0x9F must go through the table instead: U+0080 is not in it and gives -1, as
    // byte 0x80 is the euro sign.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes)
        AppendUtf8(utf8, Windows1252Char(static_cast<unsigned char>(byte)));
    return utf8;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    // The step is left out of the loop header because NextUtf8 advances at by the length of each
    // character.
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = NextUtf8(utf8, at);
        if (!c)
            return std::nullopt;
        const int code = Windows1252Code(*c);
        // One character that does not fit refuses the whole text; nothing is replaced or dropped,
        // so a name is never changed unnoticed.
        if (code < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(code));
    }
    return bytes;
}

} // namespace vexmoor
