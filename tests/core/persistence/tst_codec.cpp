// The bit-text codec and the scrambled line layout.
#include "core/persistence/codec.h"

#include <QtTest>

using namespace vexmoor;

namespace {
// Keeps the array's length, so zero bytes inside are not cut off.
std::string S(const QByteArray& bytes) { return bytes.toStdString(); }

// AddRandomLines appends to a list, so a key is drawn as a list of one line. It has KeyLength
// characters from the range that real key lines use.
std::string RandomKey(RandomSource& random)
{
    std::vector<std::string> keys;
    AddRandomLines(1, KeyLength, keys, random);
    return keys.front();
}

// Twelve values, as many as the statistics layout below holds. They include a repeated value, a
// negative one and both ends of the 32-bit range.
std::vector<std::string> StatValues()
{
    return {"3", "2", "1", "0", "812", "455", "250", "1267", "-1", "250", "2147483647", "-2147483648"};
}
} // namespace

// The early tests take the bit routines one by one; the later ones build on them to check whole
// files, from values to lines to file text and back.
class CodecTest : public QObject {
    Q_OBJECT

private slots:
    void routines_data();
    void routines();
    void scrambleRoundTrip();
    void keyIsUsedCyclically();
    void randomLinesStayInKeyRange();
    void fileLayout_data();
    void fileLayout();
    void writesDifferButReadEqual();
    void paddingAndDecoysDoNotMatter();
    void unreadableLines_data();
    void unreadableLines();
    void splitFileLines_data();
    void splitFileLines();
};

void CodecTest::routines_data()
{
    // The routines differ in their parameters, so a row names its routine and the test picks the
    // call. The key stays empty where a routine takes none.
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("NumberToBits 0") << "NumberToBits" << QByteArray("0") << QByteArray() << QByteArray("00000000");
    QTest::newRow("NumberToBits 5") << "NumberToBits" << QByteArray("5") << QByteArray() << QByteArray("00000101");
    QTest::newRow("NumberToBits 255") << "NumberToBits" << QByteArray("255") << QByteArray() << QByteArray("11111111");
    // Eight is the least width, not a fixed one: 256 needs nine digits and gets them.
    QTest::newRow("NumberToBits 256 never cut") << "NumberToBits" << QByteArray("256") << QByteArray()
                                                << QByteArray("100000000");
    // A "0" becomes "1", and any other character, the x included, becomes "0".
    QTest::newRow("InvertBits other characters") << "InvertBits" << QByteArray("0x1") << QByteArray() << QByteArray("100");
    QTest::newRow("BitsToNumber first 8 only") << "BitsToNumber" << QByteArray("111111111") << QByteArray() << QByteArray("255");
    // The first character weighs 128, so a short text is read as if zeros followed it.
    QTest::newRow("BitsToNumber short text") << "BitsToNumber" << QByteArray("1") << QByteArray() << QByteArray("128");
    QTest::newRow("BitsToNumber empty") << "BitsToNumber" << QByteArray() << QByteArray() << QByteArray("0");
    // Each character's eight bits are inverted: a is 97 or 01100001, which gives 10011110.
    QTest::newRow("TextToBits abc") << "TextToBits" << QByteArray("abc") << QByteArray()
                                    << QByteArray("100111101001110110011100");
    QTest::newRow("TextToBits empty") << "TextToBits" << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("BitsToText abc") << "BitsToText" << QByteArray("100111101001110110011100") << QByteArray()
                                    << QByteArray("abc");
    // Fewer than eight characters make no letter, so the result is empty.
    QTest::newRow("BitsToText 7 characters") << "BitsToText" << QByteArray("1001111") << QByteArray() << QByteArray();
    // Sixteen characters give two letters and the seventeenth is dropped.
    QTest::newRow("BitsToText 17 characters") << "BitsToText" << QByteArray("10011110100111010") << QByteArray()
                                              << QByteArray("ab");
    // 24 is 00011000, inverted 11100111.
    QTest::newRow("NumberTextToBits 24") << "NumberTextToBits" << QByteArray("24") << QByteArray() << QByteArray("11100111");
    QTest::newRow("NumberTextToBits 256") << "NumberTextToBits" << QByteArray("256") << QByteArray()
                                          << QByteArray("011111111");
    QTest::newRow("BitsToNumberText 24") << "BitsToNumberText" << QByteArray("11100111") << QByteArray() << QByteArray("24");
    // The ninth character is ignored: 01111111 inverted is 10000000, so 256 written by
    // NumberTextToBits comes back as 128. Numbers up to 255 survive the round trip.
    QTest::newRow("BitsToNumberText reads 8") << "BitsToNumberText" << QByteArray("011111111") << QByteArray()
                                              << QByteArray("128");
    QTest::newRow("ScrambleText empty") << "ScrambleText" << QByteArray() << QByteArray("key") << QByteArray();
    // 97 + 33 = 130 = 10000010
    QTest::newRow("ScrambleText a") << "ScrambleText" << QByteArray("a") << QByteArray("!") << QByteArray("01111101");
    // 250 + 121 = 371, minus 255 (not 256) = 116 = 01110100
    QTest::newRow("ScrambleText modulo 255") << "ScrambleText" << QByteArray("\xFA") << QByteArray("y")
                                             << QByteArray("10001011");
    // The way back: inverted, the bits are 01110100 or 116; less the key's 121 that is -5, and
    // adding 255 gives 250 again.
    QTest::newRow("UnscrambleText modulo 255") << "UnscrambleText" << QByteArray("10001011") << QByteArray("y")
                                               << QByteArray("\xFA");
    // The first eight characters give 130 - 33 = 97, the letter a; the two left over are dropped.
    QTest::newRow("UnscrambleText partial group") << "UnscrambleText" << QByteArray("0111110101") << QByteArray("!")
                                                  << QByteArray("a");
}

void CodecTest::routines()
{
    QFETCH(QString, routine);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    const std::string in = S(input);
    std::string out;
    // The input column is text throughout, so this routine's number is parsed first, and
    // BitsToNumber's result is turned into text for the comparison.
    if (routine == "NumberToBits")
        out = NumberToBits(std::stoll(in));
    else if (routine == "InvertBits")
        out = InvertBits(in);
    else if (routine == "BitsToNumber")
        out = std::to_string(BitsToNumber(in));
    else if (routine == "TextToBits")
        out = TextToBits(in);
    else if (routine == "BitsToText")
        out = BitsToText(in);
    else if (routine == "NumberTextToBits")
        out = NumberTextToBits(in);
    else if (routine == "BitsToNumberText")
        out = BitsToNumberText(in);
    else if (routine == "ScrambleText")
        out = ScrambleText(in, S(key));
    else if (routine == "UnscrambleText")
        out = UnscrambleText(in, S(key));
    else
        QFAIL("unknown routine");
    // A misspelt routine name has already failed above, so an empty result here really comes from
    // the routine.
    QCOMPARE(QByteArray::fromStdString(out), expected);
}

void CodecTest::scrambleRoundTrip()
{
    RandomSource random(7);
    std::string all;
    // Code 255 is left out because sums are taken modulo 255, where it cannot be told from 0.
    for (int c = 0; c <= 254; ++c)
        all.push_back(static_cast<char>(c));
    for (int round = 0; round < 50; ++round) {
        const std::string key = RandomKey(random);
        QCOMPARE(UnscrambleText(ScrambleText(all, key), key), all);
        QCOMPARE(BitsToText(TextToBits(all)), all);
    }
    // code 255 scrambles like code 0 and reads back as 0
    const std::string key = RandomKey(random);
    // The length 3 is given because a plain literal would end at the zero byte.
    QCOMPARE(ScrambleText("x\xFFy", key), ScrambleText(std::string("x\0y", 3), key));
    QCOMPARE(UnscrambleText(ScrambleText("x\xFFy", key), key), std::string("x\0y", 3));
}

void CodecTest::keyIsUsedCyclically()
{
    RandomSource random(11);
    // The key has 20 characters, five fewer than the text below.
    const std::string key = RandomKey(random);
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXY"; // 25 characters
    const std::string bits = ScrambleText(text, key);
    QCOMPARE(bits.size(), std::size_t(200));
    // Characters 21 to 25 meet the key's first five again, so scrambling the two parts separately
    // must give the same bits.
    QCOMPARE(bits, ScrambleText(text.substr(0, 20), key) + ScrambleText(text.substr(20), key.substr(0, 5)));
    QCOMPARE(UnscrambleText(bits, key), text);
}

void CodecTest::randomLinesStayInKeyRange()
{
    RandomSource random(3);
    // A line already in the list must stay in front and unchanged, as the function appends.
    std::vector<std::string> lines{"kept"};
    AddRandomLines(200, KeyLength, lines, random);
    QCOMPARE(lines.size(), std::size_t(201));
    QCOMPARE(lines.front(), std::string("kept"));
    // 200 lines of 20 characters give 4000 draws, and both ends of the range must turn up among
    // them; a bound that is off by one would show here.
    bool low = false;
    bool high = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines[i].size(), std::size_t(KeyLength));
        for (const char c : lines[i]) {
            QVERIFY(c >= KeyCodeLow && c <= KeyCodeHigh);
            low = low || c == KeyCodeLow;
            high = high || c == KeyCodeHigh;
        }
    }
    QVERIFY(low && high);
}

void CodecTest::fileLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("decoys");
    // 12 values with 8 decoys in each of two blocks make 3 * 12 + 2 * 8 = 52 lines; the savegame
    // row makes 25.
    QTest::newRow("statistics file") << 12 << 8;
    QTest::newRow("savegame file") << 5 << 5;
}

void CodecTest::fileLayout()
{
    QFETCH(int, count);
    QFETCH(int, decoys);
    RandomSource random(5);
    std::vector<std::string> values = StatValues();
    values.resize(static_cast<std::size_t>(count));
    // 31 characters scramble to 248 bits, a length that still fits the eight bits read back from a
    // length line; 32 would need 256.
    values[0] = std::string(31, 'N'); // the longest value the format can hold
    const std::vector<std::string> lines = WriteScrambledLines(values, decoys, random);
    QCOMPARE(lines.size(), std::size_t(3 * count + 2 * decoys));
    for (const std::string& line : lines) {
        // Every line has the same length, whatever its block, so the padding hides how long the
        // content is.
        QCOMPARE(line.size(), std::size_t(288));
        QVERIFY(line.find_first_not_of("01") == std::string::npos);
    }
    // the blocks: keys, decoys, data, decoys, lengths
    const auto n = static_cast<std::size_t>(count);
    const auto d = static_cast<std::size_t>(decoys);
    for (std::size_t i = 0; i < n; ++i) {
        // A key takes 20 * 8 = 160 bits; what follows on the line is padding.
        const std::string key = BitsToText(lines[i].substr(0, 160));
        QCOMPARE(key.size(), std::size_t(KeyLength));
        const std::string data = ScrambleText(values[i], key);
        // Compares just the front of the line, since the rest is padding that differs from write
        // to write.
        QCOMPARE(lines[n + d + i].substr(0, data.size()), data);
        // The length counts bits, not characters, and is itself stored as eight inverted bits.
        QCOMPARE(lines[2 * n + 2 * d + i].substr(0, 8), NumberTextToBits(std::to_string(data.size())));
    }
    const std::string file = JoinFileLines(lines);
    // 288 characters and the two of the line end make 290 per line, the last line included.
    QCOMPARE(file.size(), lines.size() * 290);
    QCOMPARE(file.substr(file.size() - 2), std::string("\r\n"));
    QCOMPARE(SplitFileLines(file), lines);
    QCOMPARE(ReadScrambledLines(lines, count, decoys).value(), values);
}

void CodecTest::writesDifferButReadEqual()
{
    RandomSource random(9);
    const auto values = StatValues();
    const auto first = WriteScrambledLines(values, 8, random);
    // The source has moved on since the first write, so keys, decoys and padding come out
    // differently for the same values.
    const auto second = WriteScrambledLines(values, 8, random);
    QVERIFY(first != second);
    QCOMPARE(ReadScrambledLines(first, 12, 8).value(), values);
    QCOMPARE(ReadScrambledLines(second, 12, 8).value(), values);
}

void CodecTest::paddingAndDecoysDoNotMatter()
{
    RandomSource random(13);
    const auto values = StatValues();
    auto lines = WriteScrambledLines(values, 8, random);
    const auto flip = [](char& c) { c = c == '0' ? '1' : '0'; };
    for (std::size_t i = 12; i < 20; ++i) // first decoy block
        for (char& c : lines[i])
            flip(c);
    for (std::size_t i = 32; i < 40; ++i) // second decoy block
        lines[i] = "garbage";
    for (std::size_t i = 0; i < 12; ++i) {
        // The last character lies behind the key's 160 bits. The same holds for the data line
        // below, whose longest value here has 11 characters, or 88 bits.
        flip(lines[i].back());                 // key padding
        flip(lines[20 + i].back());            // data padding
        lines[40 + i].replace(8, 4, "xyz1"); // length padding
    }
    // Lines beyond the expected count are ignored, while too few make the whole file unreadable.
    lines.push_back("an extra line at the end");
    QCOMPARE(ReadScrambledLines(lines, 12, 8).value(), values);
}

void CodecTest::unreadableLines_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("too few lines") << 0;
    QTest::newRow("length line past its data line") << 1;
    QTest::newRow("key line without a key") << 2;
}

void CodecTest::unreadableLines()
{
    QFETCH(int, damage);
    RandomSource random(17);
    // Five values and five decoys: keys at 0 to 4, data at 10 to 14, lengths at 20 to 24.
    auto lines = WriteScrambledLines({"Name", "1000", "-37", "4", "2"}, 5, random);
    switch (damage) {
    case 0: lines.pop_back(); break;
    // The data line is cut to 40 characters while its length line claims 48. Both are whole groups
    // of eight, so the overrun is the one thing wrong.
    case 1: lines[10].resize(40); lines[20] = NumberTextToBits("48"); break;
    // Seven characters are too few for a single letter, so this line yields an empty key.
    case 2: lines[1] = "1010101"; break;
    }
    // One bad line refuses the whole set; no partial list of values is returned.
    QVERIFY(!ReadScrambledLines(lines, 5, 5).has_value());
}

void CodecTest::splitFileLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF, CR and LF") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    // A line end closes a line and does not open another, so no empty line follows b.
    QTest::newRow("last line ended") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\r\rb") << QStringList{"a", "", "", "", "b"};
    // CR LF counts as one end in that order only; the other way round, an empty line lies between
    // the two.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void CodecTest::splitFileLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QStringList got;
    // The lines are collected as a QStringList to match the column's type.
    for (const std::string& line : SplitFileLines(content.toStdString()))
        got.append(QString::fromStdString(line));
    QCOMPARE(got, lines);
}

// No application object is created, as nothing in these tests needs an event loop.
QTEST_APPLESS_MAIN(CodecTest)
#include "tst_codec.moc"
