// The computer opponent's choices: always a placement and a bombing a window could make, every
// cell within reach, and the same choices for the same seed.
#include "core/opponent/tactics.h"

#include <QTest>
#include <set>

using namespace vexmoor;

// The seeds are fixed, so a failure here repeats on each run instead of coming and going.
class tst_tactics : public QObject {
    Q_OBJECT

private slots:
    void choicesAreFiveDistinctCellsAndReachEveryCell()
    {
        // One source serves all rounds; making it anew inside the loop would repeat the first
        // round's choice a thousand times.
        RandomSource random(99);
        std::set<int> hidden;
        std::set<int> bombed;
        for (int round = 0; round < 1000; ++round) {
            const Hiding hiding = ChooseHiding(random);
            std::set<int> cells(hiding.victims.begin(), hiding.victims.end());
            cells.insert(hiding.dragons.begin(), hiding.dragons.end());
            // Ten entries in the set mean that no cell was chosen twice, neither within the
            // Victims or the Dragons nor between them.
            QCOMPARE(cells.size(), std::size_t(10));
            // A std::set is sorted, so its first and last entries are the bounds. Hiding uses
            // cells 26 to 50, bombing uses 1 to 25.
            QVERIFY(*cells.begin() >= 26 && *cells.rbegin() <= 50);
            hidden.insert(cells.begin(), cells.end());

            const std::array<int, 5> bombs = ChooseBombCells(random);
            const std::set<int> targets(bombs.begin(), bombs.end());
            QCOMPARE(targets.size(), std::size_t(5));
            QVERIFY(*targets.begin() >= 1 && *targets.rbegin() <= 25);
            bombed.insert(targets.begin(), targets.end());
        }
        // All values lie within a range of 25, so a union of 25 means that each cell came up at
        // least once.
        QCOMPARE(hidden.size(), std::size_t(25));
        QCOMPARE(bombed.size(), std::size_t(25));
    }

    void aSeedRepeatsItsChoices()
    {
        RandomSource first(7);
        RandomSource second(7);
        for (int round = 0; round < 10; ++round) {
            const Hiding a = ChooseHiding(first);
            const Hiding b = ChooseHiding(second);
            QCOMPARE(a.victims, b.victims);
            QCOMPARE(a.dragons, b.dragons);
            // Bombs are drawn between hidings, so both kinds of choice must use up the source
            // equally for the next round to match.
            QCOMPARE(ChooseBombCells(first), ChooseBombCells(second));
        }
    }

    void chatLinesAreShortPlainTextWithoutTags()
    {
        RandomSource random(1);
        for (int i = 0; i < 50; ++i) {
            for (const std::string& line : {GreetingLine(random), NextDuelLine(random),
                                            AfterDuelLine(random, DuelOutcome::Won), AfterDuelLine(random, DuelOutcome::Lost),
                                            AfterDuelLine(random, DuelOutcome::Draw)}) {
                QVERIFY(!line.empty() && line.size() <= 80);
                QVERIFY(line.find('[') == std::string::npos);  // nothing a receiver could take for a tag
                // Printable ASCII. A byte above 0x7F fails whether char is signed, where it is
                // negative, or unsigned, where it is too large.
                for (const char c : line)
                    QVERIFY(c >= 0x20 && c < 0x7F);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_tactics)
#include "tst_tactics.moc"
