// The program's state without any window: start, saving with its price, loading, the slot overview.
#include "core/game/bombing.h"
#include "core/session/session.h"
#include "support/memorystorage.h"
#include "support/recordingprompts.h"
#include "support/sessiontestaccess.h"

#include <QTest>

using namespace vexmoor;

namespace {

// Drives a Session over a memory disk and checks the game, the view and the files together after
// each action. Playing() brings a session to the point where saving costs money, with
// SessionTestAccess reaching the state that Session itself does not let a caller change. Money,
// price and board have to agree between Game(), View() and the slot file, and an action that fails
// must leave them all as they were. Slot files are also written straight to the disk with the free
// function SaveSlot, so loading and the overview can be tested without playing first.
constexpr const char* Dir = "/game/";

// A game in its second round at $1000: saving costs $40.
void Playing(Session& s)
{
    s.NewGame(GameType::Endless);
    SessionTestAccess::game(s).SaveIsFree = false;
    // Has to come after the flag is changed, because the price is worked out from the game's state
    // at this moment and put into the view.
    UpdateSavePrice(SessionTestAccess::game(s), SessionTestAccess::view(s));
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartWritesTheDefaultsAndReadsThem()
    {
        MemoryStorage disk;
        Session s(disk, Dir);
        RecordingPrompts p;
        const StartSettings start = s.Start(1, p.prompts());
        // The whole text is compared, so the order of sections and keys and the CR LF line ends
        // count too.
        QCOMPARE(disk.at(s.IniPath()),
                 std::string("[Einstellungen]\r\nName=Mr. Victim\r\nSplash=ja\r\nFade=ja\r\nDisclaimer=ja\r\n"
                             "[Multiplayer]\r\nName=Remote Victim\r\nServer=Server of sadism\r\n"));
        // Start() returns settings read from the file it has just written: "ja" there becomes true
        // here.
        QVERIFY(start.Splash);
        QCOMPARE(s.Names().player, std::string("Mr. Victim"));
        QVERIFY(s.FadeOn());
        QVERIFY(s.DisclaimerPending());
        // The missing settings file is replaced without a word; the statistic is the only thing
        // the player is told about.
        QCOMPARE(p.messages, std::vector<std::string>{"Could not load \"Vexmoor.stat\"! Starting new statistic."});
    }

    void startRemovesWhatAnInterruptedSaveLeft()
    {
        MemoryStorage disk;
        Session s(disk, Dir);
        disk.files["/game/Slot2.save"] = "whole";
        // A leftover carries the full name of the real file plus a dot and six characters.
        disk.files["/game/Slot2.save.x1Y2z3"] = "half";
        disk.files["/game/Vexmoor.stat.Q9w8E7"] = "half";
        // "backup" has six characters as well, so the length of the ending alone must not be
        // enough to delete a file.
        disk.files["/game/Slot2.save.backup"] = "the player's own";
        RecordingPrompts p;
        s.Start(1, p.prompts());
        QCOMPARE(disk.at("/game/Slot2.save"), std::string("whole"));
        // at() answers "<missing>" for a file that is not there, which tells a deleted file from
        // an empty one.
        QCOMPARE(disk.at("/game/Slot2.save.x1Y2z3"), std::string("<missing>"));
        QCOMPARE(disk.at("/game/Vexmoor.stat.Q9w8E7"), std::string("<missing>"));
        QCOMPARE(disk.at("/game/Slot2.save.backup"), std::string("the player's own"));
    }

    void saveIsPaidOnlyForAFileWritten()
    {
        MemoryStorage disk;
        Session s(disk, Dir);
        Playing(s);
        RecordingPrompts p;
        // a name the file cannot hold: nothing written, nothing paid
        s.SetNames({std::string(300, 'x'), "", ""});
        QVERIFY(!s.SaveSlot(1, p.prompts()));
        // The price must not be lost with the failed save: the money is still 1000 and the next
        // attempt costs $40 again.
        QCOMPARE(s.Game().PlayerMoney, 1000);
        QCOMPARE(s.SavePriceLine(), std::string("Price for saving: $40"));

        s.SetNames({"Bob", "", ""});
        QVERIFY(s.SaveSlot(1, p.prompts()));
        // 1000 - 40 = 960, in the game and in the text the view shows.
        QCOMPARE(s.Game().PlayerMoney, 960);
        QCOMPARE(s.View().Money, std::string("960"));
        // The file holds the amount after paying. With 1000 in it, loading the slot would give the
        // $40 back.
        QCOMPARE(ReadSlotFile(disk, s.ExeDir(), 1).contents.PlayerMoney, 960);
        // the next save is free until the price is computed again
        QCOMPARE(s.SavePriceLine(), std::string("Price for saving: $0"));
        // Has a yes ready for a question about saving into slot 1 a second time, now that it holds
        // a file.
        p.answers = {true};
        QVERIFY(s.SaveSlot(1, p.prompts()));
        QCOMPARE(s.Game().PlayerMoney, 960);
    }

    void loadAppliesAWholeFileOnly()
    {
        MemoryStorage disk;
        Session s(disk, Dir);
        RecordingPrompts p;
        GameState saved;
        saved.PlayerMoney = 777;
        saved.DeadVictims = -42;
        saved.DeadDragons = 3;
        saved.GameType = 2;
        // Goes past the session, so nothing is paid and the session's own game and names stay out
        // of the file.
        QVERIFY(SaveSlot(disk, s.ExeDir(), 2, "Eve", saved, SessionTestAccess::random(s), p.prompts()));

        // a failed load changes nothing: not the money, not the round on the board
        Playing(s);
        // Leaves a visible trace on the board: cell 7 counted from 1 is Cells[6] in the view,
        // counted from 0.
        s.MarkCell(7);
        // A copy of the state, so the comparison after the failed load is against the old values.
        const GameState before = s.Game();
        const SlotLoad missing = s.LoadSlot(1, p.prompts());
        QVERIFY(!missing.loaded);
        QCOMPARE(p.messages.back(), std::string("Could not load from file \"Slot1.save\". File not found."));
        QCOMPARE(s.Game().PlayerMoney, before.PlayerMoney);
        QCOMPARE(s.Game().MarkCount, 1);
        QCOMPARE(s.View().Cells[6], Picture::Mark);

        const SlotLoad load = s.LoadSlot(2, p.prompts());
        QVERIFY(load.loaded);
        QCOMPARE(load.PlayerName, std::string("Eve"));
        QCOMPARE(s.Names().player, std::string("Eve"));  // the player goes by the saved name now
        QCOMPARE(s.Game().PlayerMoney, 777);
        QCOMPARE(s.View().Money, std::string("777"));
        QCOMPARE(s.View().DeadVictims, std::string("-42"));
        // The caption follows from the saved GameType of 2; the overview test below gets "200
        // killed Victims" from 3.
        QCOMPARE(s.View().GameCaption, std::string("100 dead Victims"));
        // a fresh board, the next save free
        QCOMPARE(s.Game().MarkCount, 0);
        // The mark set before loading is gone, because a slot brings back the figures but not a
        // round in progress.
        QCOMPARE(s.View().Cells[6], Picture::Smile);
        QVERIFY(!s.View().BombEnabled);
        QVERIFY(!s.View().NoGameYet);
        QVERIFY(s.View().SaveEnabled);
        QCOMPARE(s.SavePriceLine(), std::string("Price for saving: $0"));
    }

    void overviewShowsEachSlot()
    {
        MemoryStorage disk;
        Session s(disk, Dir);
        RecordingPrompts p;
        GameState saved;
        saved.PlayerMoney = 1234;
        saved.DeadVictims = 5;
        saved.GameType = 3;
        // \xF6 is a single Latin-1 byte and not valid UTF-8, so the name must come back byte for
        // byte without being converted.
        QVERIFY(SaveSlot(disk, s.ExeDir(), 1, "J\xF6rg", saved, SessionTestAccess::random(s), p.prompts()));
        disk.files[s.ExeDir() + "Slot3.save"] = "not a savegame\r\n";

        const SlotOverview one = s.ReadSlotOverview(1);
        QCOMPARE(one.PlayerName, std::string("J\xF6rg"));
        QCOMPARE(one.Money, std::string("1234"));
        QCOMPARE(one.DeadVictims, std::string("5"));
        QCOMPARE(one.Mode, std::string("200 killed Victims"));
        // Slot 2 was not written and slot 3 holds text that is no savegame; Mode carries the
        // explanation where a sound slot names its game type.
        QCOMPARE(s.ReadSlotOverview(2).Mode, std::string("No data present"));
        QCOMPARE(s.ReadSlotOverview(3).Mode, std::string("Damaged savegame"));
        QCOMPARE(s.ReadSlotOverview(3).status, DataFileStatus::Damaged);
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
