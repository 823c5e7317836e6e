// The statistics file: writing, reading at start-up, exporting, and what happens to a damaged one.
#include "core/persistence/codec.h"
#include "core/persistence/statistics.h"
#include "support/memorystorage.h"
#include "support/recordingprompts.h"

#include <QtTest>

using namespace vexmoor;

namespace {
// Puts statistics files into a memory storage through the saving functions or by hand, then checks
// what loading and viewing make of them. Sample() supplies known counters, RecordingPrompts
// collects the messages shown to the player, and init() empties the storage before each test
// function and each data row. LoadStatistic looks for "Vexmoor.stat" in the program's folder and
// moves a damaged file aside, while ReadStatisticFile takes a full path and only reports what it
// found.
StatRecord Sample()
{
    StatRecord r;
    // The last two counters are the ends of the signed 32-bit range. The lowest is written as a
    // subtraction because 2147483648 by itself does not fit a 32-bit int.
    r.SetCounters({1, 2, 3, 4, 250, 120, 400, 370, 1630, 400, 2147483647, -2147483647 - 1});
    return r;
}
} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writeAndReadBack();
    void exportUsesThePathAsGiven();
    void firstStart();
    void damagedFileIsKept_data();
    void damagedFileIsKept();

private:
    // Plain joining without a separator, so exeDir_ has to end in a slash.
    std::string path(const std::string& name) const { return exeDir_ + name; }
    const std::string exeDir_ = "/game/";
    MemoryStorage storage_;
    // init() leaves this alone, so both writes in writeAndReadBack() draw on one running source
    // and can come out different.
    RandomSource random_{4};
};

void StatisticsTest::init()
{
    storage_ = MemoryStorage();
}

void StatisticsTest::writeAndReadBack()
{
    RecordingPrompts asked;
    QVERIFY(SaveStatistic(storage_, exeDir_, "Vexmoor.stat", Sample(), random_, asked.prompts()));
    // A copy, because the second save below replaces the file it is compared with.
    const std::string content = storage_.at(path("Vexmoor.stat"));
    QCOMPARE(content.size(), std::size_t(52 * 290));
    const auto lines = SplitFileLines(content);
    // The line break that ends the file adds no empty 53rd line.
    QCOMPARE(lines.size(), std::size_t(52));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].size(), std::size_t(288));
        // Each line takes 288 characters plus CR LF, 290 in all: for i = 1 the break is expected
        // at 1 * 290 + 288 = 578.
        QCOMPARE(content.substr(i * 290 + 288, 2), std::string("\r\n"));
    }
    StatRecord loaded;
    QVERIFY(LoadStatistic(storage_, exeDir_, loaded, asked.prompts()));
    QCOMPARE(loaded.Counters(), Sample().Counters());
    QVERIFY(asked.messages.empty());

    // a second write differs everywhere it may, and reads back the same
    QVERIFY(SaveStatistic(storage_, exeDir_, "Vexmoor.stat", Sample(), random_, asked.prompts()));
    QVERIFY(storage_.at(path("Vexmoor.stat")) != content);
    QVERIFY(LoadStatistic(storage_, exeDir_, loaded, asked.prompts()));
    QCOMPARE(loaded.Counters(), Sample().Counters());
}

void StatisticsTest::exportUsesThePathAsGiven()
{
    const std::string exported = "/elsewhere/friend.stat";
    RecordingPrompts asked;
    // A bare name such as "Vexmoor.stat" lands in exeDir_, but a name that is already a full path
    // must not get that folder put in front.
    QVERIFY(SaveStatistic(storage_, exeDir_, exported, Sample(), random_, asked.prompts()));
    QVERIFY(!storage_.Exists(path("friend.stat")));
    // The values come back as texts in the order of Sample(), so index 4 is "250" and index 11 the
    // lowest 32-bit number.
    const DataFileValues file = ReadStatisticFile(storage_, exported);
    QCOMPARE(file.status, DataFileStatus::Read);
    QCOMPARE(file.values.size(), std::size_t(12));
    QCOMPARE(file.values[4], std::string("250"));
    QCOMPARE(file.values[11], std::string("-2147483648"));
}

void StatisticsTest::firstStart()
{
    // Filled beforehand, so that a failed load which cleared or partly overwrote the record would
    // show below.
    StatRecord record = Sample();
    RecordingPrompts asked;
    QVERIFY(!LoadStatistic(storage_, exeDir_, record, asked.prompts()));
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not load \"Vexmoor.stat\"! Starting new statistic."});
    QCOMPARE(record.Counters(), Sample().Counters());
    // Failing to load must not create the file either; it stays missing until something is saved.
    QCOMPARE(ReadStatisticFile(storage_, path("Vexmoor.stat")).status, DataFileStatus::Missing);
}

void StatisticsTest::damagedFileIsKept_data()
{
    QTest::addColumn<QString>("badValue");
    QTest::addColumn<int>("lines");
    // The value itself is sound here, so the missing line is the only damage.
    QTest::newRow("too few lines") << "5" << 51;
    QTest::newRow("not a number") << "5 " << 52;
    // One more than 2147483647, the largest value a counter can hold.
    QTest::newRow("past 32 bits") << "2147483648" << 52;
    QTest::newRow("empty value") << "" << 52;
}

void StatisticsTest::damagedFileIsKept()
{
    QFETCH(QString, badValue);
    QFETCH(int, lines);
    std::vector<std::string> values(12, "7");
    // One bad value among eleven sound ones, so that a loader applying values as it goes would
    // leave some 7s in the record.
    values[6] = badValue.toStdString();
    auto file = WriteScrambledLines(values, 8, random_);
    // Cuts the last line off when 51 is asked for; with 52 nothing changes.
    file.resize(static_cast<std::size_t>(lines));
    const std::string content = JoinFileLines(file);
    // Stored directly, since SaveStatistic takes a record of numbers and could not produce texts
    // like "5 ".
    storage_.files[path("Vexmoor.stat")] = content;

    StatRecord record; // cleared, as at start-up
    RecordingPrompts asked;
    QVERIFY(!LoadStatistic(storage_, exeDir_, record, asked.prompts()));
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not load \"Vexmoor.stat\"! The file is damaged; it was "
                                                      "kept as \"Vexmoor.stat.damaged\". Starting new statistic."});
    QCOMPARE(record.Counters(), StatRecord().Counters()); // nothing applied, not even the sound values
    // The damaged file is moved and not copied, so its old name is free for the next save.
    QVERIFY(!storage_.Exists(path("Vexmoor.stat")));
    QCOMPARE(storage_.at(path("Vexmoor.stat.damaged")), content);

    // a second damaged file keeps the first one too
    storage_.files[path("Vexmoor.stat")] = "0101\r\n";
    asked.messages.clear();
    QVERIFY(!LoadStatistic(storage_, exeDir_, record, asked.prompts()));
    // The plain ".damaged" name is taken by the first file, so the second gets a number, starting
    // at 2.
    QVERIFY(asked.messages.at(0).find("\"Vexmoor.stat.damaged2\"") != std::string::npos);
    QCOMPARE(storage_.at(path("Vexmoor.stat.damaged")), content);

    // the view of a file shows the texts as they are
    const DataFileValues shown = ReadStatisticFile(storage_, path("Vexmoor.stat.damaged"));
    // Viewing checks the form of the file but not whether its values are numbers. The rows with 52
    // lines therefore read normally here although LoadStatistic refused them.
    QCOMPARE(shown.status, lines == 52 ? DataFileStatus::Read : DataFileStatus::Damaged);
    if (lines == 52)
        QCOMPARE(shown.values[6], badValue.toStdString());
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
