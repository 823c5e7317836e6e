// Money rounding, the rates, the save price and marking cells on the board.
#include "core/game/gamestate.h"
#include "core/game/rounding.h"

#include <QTest>

#include <limits>

using namespace vexmoor;

// Checks the game's money arithmetic and what marking does to the board. Most tests build a fresh
// GameState and GameView, call the function under test on them, and compare fields of both, so no
// state passes from one test to the next. Rounding and rates are table driven: Qt Test calls the
// slot ending in _data first, then runs the slot of the same name once per row. MarkCell takes
// cell numbers counted from 1 while the arrays start at 0, so cell n is found at index n - 1.
class TestGameState : public QObject {
    Q_OBJECT

private slots:
    void roundDiv_data()
    {
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<qint64>("expected");
        // 1005 / 10 is 100.5, a tie, and goes to the even neighbour 100; 1015 / 10 is 101.5 and
        // goes to 102. The negative rows mirror this, which rules out rounding ties always up or
        // always away from zero.
        QTest::newRow("half down to even") << qint64(1005) << qint64(10) << qint64(100);
        QTest::newRow("half up to even") << qint64(1015) << qint64(10) << qint64(102);
        QTest::newRow("negative half to even") << qint64(-1005) << qint64(10) << qint64(-100);
        QTest::newRow("negative half up to even") << qint64(-1015) << qint64(10) << qint64(-102);
        QTest::newRow("below half") << qint64(1000) << qint64(9) << qint64(111);
        QTest::newRow("above half") << qint64(1004) << qint64(9) << qint64(112);
        QTest::newRow("negative above half") << qint64(-1004) << qint64(9) << qint64(-112);
        QTest::newRow("exact") << qint64(-50) << qint64(25) << qint64(-2);
        QTest::newRow("zero") << qint64(0) << qint64(25) << qint64(0);
        QTest::newRow("largest money") << std::numeric_limits<qint64>::max() << qint64(1) << std::numeric_limits<qint64>::max();
        // The exact quotient is -922337203685477580.8, so it rounds away from zero. The numerator
        // has no positive counterpart in qint64, so negating it first would overflow.
        QTest::newRow("smallest money / 10") << std::numeric_limits<qint64>::min() << qint64(10) << qint64(-922337203685477581);
    }
    void roundDiv()
    {
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(qint64, expected);
        QCOMPARE(RoundDiv(num, den), expected);
    }

    void moneySaturates()
    {
        constexpr auto max = std::numeric_limits<std::int64_t>::max();
        constexpr auto min = std::numeric_limits<std::int64_t>::min();
        QCOMPARE(AddMoney(max - 1, 5), max);
        QCOMPARE(AddMoney(min + 1, -5), min);
        QCOMPARE(MulMoney(max / 2, 5), max);
        QCOMPARE(MulMoney(max / 2, -5), min);
        QCOMPARE(AddCount(std::numeric_limits<std::int32_t>::max(), 1), std::numeric_limits<std::int32_t>::max());
        // The amount itself lies outside 32 bits. Cut down to 32 bits before the addition it would
        // become -705032704, and the result would miss the lower limit.
        QCOMPARE(AddCount(0, -5000000000LL), std::numeric_limits<std::int32_t>::min());
    }

    void rates_data()
    {
        QTest::addColumn<qint64>("money");
        QTest::addColumn<QString>("provic");
        QTest::addColumn<QString>("prodra");
        QTest::newRow("new game") << qint64(1000) << "$111" << "$100";
        // The expected rates fit a ninth and a tenth of the money, rounded separately: 1005 / 9 is
        // 111.67 and gives 112, while 1005 / 10 is 100.5 and ties down to 100.
        QTest::newRow("tie down") << qint64(1005) << "$112" << "$100";
        QTest::newRow("tie up") << qint64(1015) << "$113" << "$102";
        QTest::newRow("no money") << qint64(0) << "$0" << "$0";
        QTest::newRow("debt") << qint64(-1000) << "$-111" << "$-100";
    }
    void rates()
    {
        QFETCH(qint64, money);
        QFETCH(QString, provic);
        QFETCH(QString, prodra);
        GameState s;
        GameView v;
        s.PlayerMoney = money;
        UpdateRates(s, v);
        QCOMPARE(QString::fromStdString(v.GainPerVictim), provic);
        QCOMPARE(QString::fromStdString(v.LossPerDragon), prodra);
    }

    void savePrice()
    {
        GameState s;
        GameView v;
        s.PlayerMoney = 1000;
        s.SaveIsFree = true;
        UpdateSavePrice(s, v);
        QCOMPARE(s.SavePrice, std::int64_t(0));
        QCOMPARE(v.SaveCaption, std::string("Save game"));
        QCOMPARE(SavePriceLineOf(s), std::string("Price for saving: $0"));

        // Without the free save the price is one twenty-fifth of the money: 1000 / 25 = 40. The
        // caption then carries the price in brackets, which the free save leaves out.
        s.SaveIsFree = false;
        UpdateSavePrice(s, v);
        QCOMPARE(s.SavePrice, std::int64_t(40));
        QCOMPARE(v.SaveCaption, std::string("Save game [ $40 ]"));
        QCOMPARE(SavePriceLineOf(s), std::string("Price for saving: $40"));

        s.PlayerMoney = 1050; // 42 exactly
        UpdateSavePrice(s, v);
        QCOMPARE(s.SavePrice, std::int64_t(42));
    }

    void markingSequence()
    {
        GameState s;
        GameView v;
        ClearBoard(s, v);
        const char* expected[] = {"4 fields left", "3 fields left", "2 fields left", "1 fields left", "Ready to bomb!!!"};
        // Marks cells 3, 6, 9, 12 and 15. The bomb must stay disabled until the fifth mark.
        for (int n = 1; n <= 5; ++n) {
            MarkCell(s, v, n * 3);
            QCOMPARE(QString::fromStdString(v.Status.English()), QString::fromLatin1(expected[n - 1]));
            QCOMPARE(v.BombEnabled, n == 5);
            QCOMPARE(v.Cells[n * 3 - 1], Picture::Mark);
        }
        MarkCell(s, v, 1); // a sixth mark is taken, but the bomb waits
        QCOMPARE(s.MarkCount, 6);
        QCOMPARE(v.Status, std::string("Only 5 fields max!"));
        QVERIFY(!v.BombEnabled);
        // Marking a marked cell takes its mark away, so six marks become five and the bomb is
        // ready again.
        MarkCell(s, v, 3); // back to five
        QCOMPARE(v.Status, std::string("Ready to bomb!!!"));
        QVERIFY(v.BombEnabled);
        QCOMPARE(v.Cells[2], Picture::Smile);
        MarkCell(s, v, 6);
        QCOMPARE(v.Status, std::string("1 fields left"));
        QVERIFY(!v.BombEnabled);
        // These are the four marks left after cells 3 and 6 were cleared; toggling them brings the
        // count to 0.
        for (int n : {9, 12, 15, 1})
            MarkCell(s, v, n);
        QCOMPARE(s.MarkCount, 0);
        QCOMPARE(v.Status, std::string("5 fields left"));
    }

    void disabledCellIgnoresClicks()
    {
        GameState s;
        GameView v;
        ClearBoard(s, v);
        // Set after ClearBoard, so that the text found at the end shows whether MarkCell touched
        // the status.
        v.Status = "summary";
        v.CellEnabled[6] = false;
        MarkCell(s, v, 7);
        QCOMPARE(s.MarkCount, 0);
        QVERIFY(!s.MarkedCells[6]);
        QCOMPARE(v.Status, std::string("summary"));
    }

    void clearBoardResetsMarks()
    {
        GameState s;
        GameView v;
        MarkCell(s, v, 4);
        // Disabling the cells first means that an enabled cell afterwards must be the work of
        // ClearBoard.
        v.CellEnabled.fill(false);
        ClearBoard(s, v);
        QCOMPARE(s.MarkCount, 0);
        QVERIFY(!s.MarkedCells[3]);
        QCOMPARE(v.Cells[3], Picture::Smile);
        QVERIFY(v.CellEnabled[24]);
    }
};

// Runs the tests without creating an application object, so they can't rely on an event loop.
QTEST_APPLESS_MAIN(TestGameState)
#include "tst_gamestate.moc"
