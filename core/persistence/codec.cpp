/*
 * Turns short texts and numbers into lines of "0" and "1" and back, and lays them out as a line
 * file with fixed blocks of keys, decoys, data and lengths. WriteScrambledLines draws a key per
 * value, scrambles the values and pads the lines; ReadScrambledLines finds the blocks again by
 * arithmetic alone, so both need the same number of values and decoys. AppendInvertedByte and
 * InvertedByteAt must stay mirror images. Nothing is kept between calls.
 */
#include "core/persistence/codec.h"

#include <algorithm>
#include <charconv>

namespace vexmoor {

namespace {
// Without the cast a code above 127 is negative where char is signed: "ÿ" would give -1 instead of
// 255 and upset the sums with the key.
unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// Appends the 8 bits of a code, most significant first, inverted as the files store them.
void AppendInvertedByte(std::string& bits, int value)
{
    // Just the low 8 bits are written, so value has to lie within 0..255; 5 (00000101) becomes
    // "11111010".
    for (int bit = 7; bit >= 0; --bit)
        bits.push_back(((value >> bit) & 1) ? '0' : '1');
}

// The code of 8 stored (inverted) characters from at: a stored "0" is a 1 bit.
int InvertedByteAt(const std::string& bits, std::size_t at)
{
    // There is no bounds check: callers make sure that at + 8 does not pass the end.
    int value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value = (value << 1) | (bits[at + i] == '0' ? 1 : 0);
    return value;
}
} // namespace

std::string NumberToBits(std::int64_t value)
{
    // only values of 0 or more are ever given; anything else is written as 0
    auto rest = static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0));
    // Digits are gathered from the lowest bit up, so the zeros appended below end up in front
    // after the reversal: 5 gives "101", then "10100000", then "00000101". A 0 skips the loop and
    // comes out as eight zeros.
    std::string digits;
    while (rest > 0) {
        digits.push_back((rest & 1U) ? '1' : '0');
        rest >>= 1U;
    }
    if (digits.size() < 8)
        digits.append(8 - digits.size(), '0');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string InvertBits(const std::string& text)
{
    std::string result(text.size(), '0');
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '0')
            result[i] = '1';
    return result;
}

int BitsToNumber(const std::string& text)
{
    int value = 0;
    const std::size_t n = std::min<std::size_t>(text.size(), 8);
    for (std::size_t i = 0; i < n; ++i)
        if (text[i] == '1')
            value += 1 << (7 - i);
    return value;
}

std::string TextToBits(const std::string& text)
{
    std::string bits;
    bits.reserve(text.size() * 8);
    for (const char c : text)
        AppendInvertedByte(bits, Code(c));
    return bits;
}

std::string BitsToText(const std::string& bits)
{
    std::string text;
    text.reserve(bits.size() / 8);
    for (std::size_t at = 0; at + 8 <= bits.size(); at += 8)
        text.push_back(static_cast<char>(InvertedByteAt(bits, at)));
    return text;
}

std::string NumberTextToBits(const std::string& decimal)
{
    // The whole text must parse: "12x", an empty text or a number beyond 64 bits counts as 0.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (error != std::errc() || end != decimal.data() + decimal.size())
        value = 0;
    return InvertBits(NumberToBits(value));
}

std::string BitsToNumberText(const std::string& bits)
{
    return std::to_string(BitsToNumber(InvertBits(bits.substr(0, 8))));
}

std::string ScrambleText(const std::string& text, const std::string& key)
{
    std::string bits;
    bits.reserve(text.size() * 8);
    std::size_t k = 0;
    for (const char c : text) {
        if (k >= key.size())
            k = 0;
        // Code 200 with key code 100 adds up to 300 and is stored as 45; UnscrambleText gets 45 -
        // 100 = -55 and adds 255 to reach 200. A sum of exactly 255 is left alone and subtracts
        // back correctly too.
        int v = Code(c) + Code(key[k]);
        // modulo 255, not 256: the reader subtracts in the same ring
        if (v > 255)
            v -= 255;
        AppendInvertedByte(bits, v);
        ++k;
    }
    return bits;
}

std::string UnscrambleText(const std::string& bits, const std::string& key)
{
    std::string text;
    text.reserve(bits.size() / 8);
    std::size_t k = 0;
    for (std::size_t at = 0; at + 8 <= bits.size(); at += 8) {
        int v = InvertedByteAt(bits, at);
        if (k >= key.size())
            k = 0;
        v -= Code(key[k]);
        if (v < 0)
            v += 255;
        text.push_back(static_cast<char>(v));
        ++k;
    }
    return text;
}

void AddRandomLines(int count, int width, std::vector<std::string>& lines, RandomSource& random)
{
    for (int i = 0; i < count; ++i) {
        std::string line(static_cast<std::size_t>(std::max(width, 0)), ' ');
        for (char& c : line)
            c = static_cast<char>(random.Between(KeyCodeLow, KeyCodeHigh));
        lines.push_back(std::move(line));
    }
}

std::vector<std::string> WriteScrambledLines(const std::vector<std::string>& values, int decoys,
                                             RandomSource& random)
{
    const auto n = values.size();
    const auto d = static_cast<std::size_t>(std::max(decoys, 0));
    std::vector<std::string> keys;
    keys.reserve(n);
    AddRandomLines(static_cast<int>(n), KeyLength, keys, random);
    std::vector<std::string> decoyKeys;
    decoyKeys.reserve(2 * d);
    AddRandomLines(static_cast<int>(2 * d), KeyLength, decoyKeys, random);

    std::vector<std::string> lines;
    lines.reserve(3 * n + 2 * d);
    // With 5 values and 2 decoys per block, the keys start at index 0, the data at 7 and the
    // lengths at 14. ReadScrambledLines computes the same positions, so the order of these loops
    // is part of the format.
    for (const std::string& key : keys)
        lines.push_back(TextToBits(key));
    for (std::size_t j = 0; j < d; ++j)
        lines.push_back(ScrambleText(DecoyText, decoyKeys[j]));
    std::vector<std::string> lengths;
    lengths.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        lines.push_back(ScrambleText(values[i], keys[i]));
        // Measured before the padding, which cannot be told from data afterwards. The length
        // counts bits: 31 characters give 248, while 32 give 256, whose nine digits would be read
        // back as 128.
        lengths.push_back(NumberTextToBits(std::to_string(lines.back().size())));
    }
    for (std::size_t j = d; j < 2 * d; ++j)
        lines.push_back(ScrambleText(DecoyText, decoyKeys[j]));
    for (std::string& length : lengths)
        lines.push_back(std::move(length));

    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    // every padding character is one fair random bit; a draw gives 30 of them at once
    constexpr int bitsPerDraw = 30;
    int pool = 0;
    int poolBits = 0;
    for (std::string& line : lines) {
        line.reserve(longest);
        while (line.size() < longest) {
            if (poolBits == 0) {
                // Bits left over from one line go on to the next, so a new draw is made when all
                // 30 are used up.
                pool = random.Between(0, (1 << bitsPerDraw) - 1);
                poolBits = bitsPerDraw;
            }
            line.push_back((pool & 1) ? '1' : '0');
            pool >>= 1;
            --poolBits;
        }
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadScrambledLines(const std::vector<std::string>& lines, int count,
                                                           int decoys)
{
    if (count < 0 || decoys < 0)
        return std::nullopt;
    const auto n = static_cast<std::size_t>(count);
    const auto d = static_cast<std::size_t>(decoys);
    if (lines.size() < 3 * n + 2 * d)
        return std::nullopt;
    std::vector<std::string> values;
    values.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Beyond these 160 characters the key line is padding. A line cut short yields a shorter
        // key, which UnscrambleText repeats sooner.
        const std::string key = BitsToText(lines[i].substr(0, 8 * KeyLength));
        const std::string& data = lines[n + d + i];
        // std::stoi cannot throw here, as BitsToNumberText returns a number from 0 to 255. A
        // length below 8 decodes to an empty text without touching the key, which is why an empty
        // key is accepted for it.
        const auto length = static_cast<std::size_t>(std::stoi(BitsToNumberText(lines[2 * n + 2 * d + i])));
        // a length beyond the data line, or data without a key, was not written by a writer of this format
        if (length > data.size() || (length >= 8 && key.empty()))
            return std::nullopt;
        values.push_back(UnscrambleText(data.substr(0, length), key));
    }
    return values;
}

std::string JoinFileLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string content;
    content.reserve(size);
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

std::vector<std::string> SplitFileLines(const std::string& content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < content.size()) {
        const char c = content[at];
        if (c == '\r' || c == '\n') {
            lines.push_back(content.substr(start, at - start));
            // A CR LF pair is passed over in one step, or it would add an empty line: "a\r\n\r\nb"
            // gives "a", "", "b".
            at += (c == '\r' && at + 1 < content.size() && content[at + 1] == '\n') ? 2 : 1;
            start = at;
        } else {
            ++at;
        }
    }
    if (start < content.size())
        lines.push_back(content.substr(start));
    return lines;
}

} // namespace vexmoor
