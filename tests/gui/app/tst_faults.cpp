// The whole program on a real disk when its files are not what they should be: a folder, a named
// pipe or a device where a file belongs, a file the player may not read, one too large to be ours,
// a file of nothing but line feeds, a folder it may not write into, a full disk, and a program
// killed while it saves.
#include "gui/app/thaupt.h"
#include "gui/persistence/tladenmenu.h"
#include "gui/persistence/tshowstat.h"
#include "gui/persistence/tspeichermenu.h"
#include "gui/persistence/tstat.h"
#include "core/settings/tinifile.h"
#include "gui/settings/tsetup.h"
#include "support/filekinds.h"
#include "support/testprogram.h"

#include "net/cp1252.h"
#include "platform/qtstorage.h"
#include "support/sessiontestaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace vexmoor;

namespace {

// Puts kind under name in the program's folder: "line feeds" (a file of nothing else), "oversized"
// (a file of 2 MiB) or one of FileKinds' kinds, holding content where it is a file.
void Put(FileKinds& kinds, TestProgram& t, const QString& name, const QString& kind,
         const QByteArray& content = QByteArray(64 * 1024, '\n'))
{
    // The content argument is ignored here, so a caller that passes real settings still gets 64
    // KiB of bare line feeds.
    if (kind == QLatin1String("line feeds")) {
        QVERIFY(kinds.Make(t.Path(name), QStringLiteral("file"), QByteArray(64 * 1024, '\n')));
    } else if (kind == QLatin1String("oversized")) {
        // The filling goes behind content, so the start of the file may still look right. With the
        // default content it makes 65,536 + 2,097,152 = 2,162,688 bytes.
        QVERIFY(kinds.Make(t.Path(name), QStringLiteral("file"), content + QByteArray(2 * 1024 * 1024, '1')));
    } else if (!kinds.Make(t.Path(name), kind, content)) {
        QSKIP("this system cannot make it (a device needs root)");
    }
}

// Hidden entries are included, so a temporary file whose name starts with a dot shows up too.
// Sorting by name puts capitals before small letters, and the expected lists below rely on that
// order.
QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Root writes into any folder whatever its permissions, and only root can mount a small disk that
// fills up. So as root the tests take mounts of their own, seen by this process alone; empty when
// they can, else why not.
QString PrivateMounts()
{
    // The lambda runs once per process and its answer is kept: unshare must not be repeated for
    // each caller, and once it has worked the process stays in its own namespace for the tests
    // that follow.
    static const QString why = [] {
        if (geteuid() != 0)
            return QStringLiteral("not running as root");
        // A new namespace starts as a copy whose mounts may still be shared with the old one.
        // Making everything from "/" down private stops the tests' mounts from spreading to the
        // rest of the system. The mount runs only after unshare has succeeded.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("no mount namespace of our own here: ") + QString::fromLocal8Bit(strerror(errno));
        return QString();
    }();
    return why;
}

// A mount over a folder, taken away again when the test ends.
class MountOver {
public:
    // Nothing is mounted yet. The path is kept as encoded bytes because mount and umount2 take a C
    // string.
    explicit MountOver(const QString& folder) : folder_(QFile::encodeName(folder)) {}
    ~MountOver()
    {
        // MNT_DETACH takes the mount out of the tree at once even if something in it is still
        // open. The tests declare a MountOver after their TestProgram, so it is destroyed first
        // and the program's folder is itself again when that is cleaned up.
        if (mounted_)
            umount2(folder_.constData(), MNT_DETACH);
    }
    bool Tmpfs(const char* size)
    {
        const QByteArray options = QByteArray("size=") + size;
        // The assignment is meant: the result is both returned and remembered for the destructor.
        // The first argument is only a label, since a tmpfs has no device behind it.
        return mounted_ = mount("vexmoor-test", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    bool ReadOnly()
    {
        // The folder is bound onto itself to get a mount that can have its own flags. A bind
        // ignores the read-only flag when it is made, so a second call has to remount it with
        // MS_RDONLY.
        return mounted_ = mount(folder_.constData(), folder_.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                          mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// Fills the disk under folder up to its last byte.
bool FillDisk(const QString& folder)
{
    // Unbuffered, so that the result of each write is the disk's own answer and not that of a
    // buffer which would still accept data. The file stays behind, and a test that needs the room
    // back removes it.
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Whole blocks fill the disk quickly until one is refused or only partly written. The single
    // bytes after that use up whatever is smaller than a block.
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the one it is named after. The tests share no members: each builds its own folder, puts the
// trouble in place, works the program through its windows or session, and then compares the
// messages told, the game in memory and what lies on the disk.
class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void slotThatIsNotASlot_data();
    void slotThatIsNotASlot();
    void statisticThatIsNotAStatistic_data();
    void statisticThatIsNotAStatistic();
    void statisticElsewhereThatIsNotAFile_data();
    void statisticElsewhereThatIsNotAFile();
    void settingsThatCannotBeRead_data();
    void settingsThatCannotBeRead();
    void readOnlyFolderLosesNothing();
    void fullDiskLosesNothing();
    void killedWhileSavingLeavesWholeFiles();
};

void TestFaults::slotThatIsNotASlot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mode");       // what the slot windows show of it
    QTest::addColumn<QString>("loaded");     // the box of a load
    QTest::addColumn<QStringList>("saved");  // the boxes of a save over it, answered Yes
    QTest::addColumn<bool>("replaced");      // a file took its place

    const QString damaged = "Could not load from file \"Slot1.save\". The file is damaged; nothing was loaded.";
    const QString notAFile = "Could not load from file \"Slot1.save\". It is not a file; nothing was loaded.";
    // The question comes even for a folder or a pipe, because something already has the slot's
    // name. Only after the Yes does the save fail, hence two boxes.
    const QStringList refused{"Savegame already exists. Overwrite?", "Could not save game to \"Slot1.save\"!"};
    QTest::newRow("folder") << "folder" << "Not a file" << notAFile << refused << false;
    // The one row in which the save succeeds: this is an ordinary file, if a useless one, so after
    // the Yes a savegame may take its place.
    QTest::newRow("line feeds") << "line feeds" << "Damaged savegame" << damaged
                                << QStringList{"Savegame already exists. Overwrite?"} << true;
    QTest::newRow("pipe") << "pipe" << "Not a file" << notAFile << refused << false;
    QTest::newRow("link to a device") << "link to a device" << "Not a file" << notAFile << refused << false;
    QTest::newRow("device") << "device" << "Not a file" << notAFile << refused << false;
    QTest::newRow("not readable for the player")
        << "unreadable" << "Unreadable savegame"
        << "Could not load from file \"Slot1.save\". The file cannot be read; nothing was loaded." << refused << false;
}

void TestFaults::slotThatIsNotASlot()
{
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QFETCH(QString, loaded);
    QFETCH(QStringList, saved);
    QFETCH(bool, replaced);

    TestProgram t;
    FileKinds kinds;
    // Made and recorded before AsPlayer begins, because making a device needs root.
    Put(kinds, t, QStringLiteral("Slot1.save"), kind, "a savegame of someone else's\r\n");
    const QString before = FileKinds::At(t.Path(QStringLiteral("Slot1.save")));
    AsPlayer player;
    QVERIFY(player.Works());
    // A marker value: a load that fails must leave the running game as it was, so 777 has to be
    // there after the load and again after the save.
    SessionTestAccess::game(t.session).PlayerMoney = 777;
    // the overview looks at the slot without waiting on it
    t.shell->LoadWindow().Timer1Timer();
    QCOMPARE(t.shell->LoadWindow().findChild<QLabel*>(QStringLiteral("mode1"))->text(), mode);
    t.shell->LoadWindow().BitBtn1Click();
    QCOMPARE(t.dialogs.texts(), QStringList{loaded});
    QCOMPARE(t.session.Game().PlayerMoney, 777);

    // The load's box is dropped so that the texts compared below are the save's alone. The Yes
    // answers the overwrite question.
    t.dialogs.clear();
    t.dialogs.answers = {Answer::Yes};
    t.shell->SaveWindow().Timer1Timer();
    QCOMPARE(t.shell->SaveWindow().findChild<QLabel*>(QStringLiteral("mode1"))->text(), mode);
    t.shell->SaveWindow().BitBtn1Click();
    QCOMPARE(t.dialogs.texts(), saved);
    // Whatever may not be replaced must still be the same kind of thing as before, so a refused
    // save has neither removed it nor written through it to something else.
    QCOMPARE(FileKinds::At(t.Path(QStringLiteral("Slot1.save"))), replaced ? QStringLiteral("file") : before);
    QCOMPARE(t.session.Game().PlayerMoney, 777);
}

void TestFaults::statisticThatIsNotAStatistic_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString damaged = "Could not load \"Vexmoor.stat\"! The file is damaged; it was kept as "
                            "\"Vexmoor.stat.damaged\". Starting new statistic.";
    // Something that is not a file gets the same ".damaged" ending as a damaged file. Only the
    // unreadable one is kept under ".unreadable".
    const QString notAFile = "Could not load \"Vexmoor.stat\"! It is not a file; it was kept as "
                             "\"Vexmoor.stat.damaged\". Starting new statistic.";
    QTest::newRow("folder") << "folder" << notAFile;
    QTest::newRow("line feeds") << "line feeds" << damaged;
    QTest::newRow("oversized") << "oversized" << damaged;
    QTest::newRow("pipe") << "pipe" << notAFile;
    QTest::newRow("link to a device") << "link to a device" << notAFile;
    QTest::newRow("device") << "device" << notAFile;
    QTest::newRow("not readable for the player")
        << "unreadable"
        << "Could not load \"Vexmoor.stat\"! The file cannot be read; it was kept as \"Vexmoor.stat.unreadable\". "
           "Starting new statistic.";
}

void TestFaults::statisticThatIsNotAStatistic()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    // With false the program is not started yet. Create below does that once the faulty statistic
    // is in place, since it is the start that reads it.
    TestProgram t(TestProgram::QuietIni, false);
    FileKinds kinds;
    Put(kinds, t, QStringLiteral("Vexmoor.stat"), kind);
    const QString before = FileKinds::At(t.Path(QStringLiteral("Vexmoor.stat")));
    AsPlayer player;
    QVERIFY(player.Works());
    t.Create();

    // set aside under another name, so the next start is clean
    QCOMPARE(t.startupMessages, QStringList{message});
    // Takes the new name out of the message itself. Split at the quotes, field 1 is Vexmoor.stat,
    // field 2 the words between, and field 3 the name it was kept as, such as
    // Vexmoor.stat.damaged.
    const QString kept = message.section('"', 3, 3);
    QCOMPARE(FileKinds::At(t.Path(kept)), before);
    // The old name must be free again: closing writes an ordinary file there, which the second
    // start then reads without a message.
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    QCOMPARE(FileKinds::At(t.Path(QStringLiteral("Vexmoor.stat"))), QStringLiteral("file"));
    // The first run's windows go before the second start, as they would when the program is closed
    // and opened again.
    t.shell.reset();
    t.Create();
    QCOMPARE(t.startupMessages, QStringList{});
}

// These rows are for a path the player picks in a file dialog. Unlike the program's own statistic
// at the start, such a thing is not set aside under another name but left where it is.
void TestFaults::statisticElsewhereThatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("viewed"); // what viewing it says after "Could not load \"<path>\"!"
    QTest::newRow("folder") << "folder" << " It is not a readable Vexmoor statistic file.";
    QTest::newRow("pipe") << "pipe" << " It is not a readable Vexmoor statistic file.";
    QTest::newRow("link to a device") << "link to a device" << " It is not a readable Vexmoor statistic file.";
    QTest::newRow("not readable for the player") << "unreadable" << " The file cannot be read.";
}

void TestFaults::statisticElsewhereThatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, viewed);

    TestProgram t;
    FileKinds kinds;
    const QString path = t.Path(QStringLiteral("friend.stat"));
    Put(kinds, t, QStringLiteral("friend.stat"), kind, "a statistic of someone else's\r\n");
    const QString before = FileKinds::At(path);
    AsPlayer player;
    QVERIFY(player.Works());

    // One name for each of the two file dialogs: the first button views a statistic, the second
    // saves one, and both are pointed at the same bad path.
    t.dialogs.fileNames = {path, path};
    t.shell->StatisticWindow().SpeedButton1Click();
    t.shell->StatisticWindow().SpeedButton2Click();
    QCOMPARE(t.dialogs.texts(), (QStringList{"Could not load \"" + path + "\"!" + viewed,
                                             "Could not save statistic to \"" + path + "\"!"}));
    // After a failed view the window for foreign statistics must stay closed, and neither button
    // may have changed what lies at the path.
    QVERIFY(!t.shell->StatisticFileWindow().isVisible());
    QCOMPARE(FileKinds::At(path), before);
}

void TestFaults::settingsThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // told at the start, after the statistic's; empty: nothing
    QTest::addColumn<QString>("player");  // the name the start shows
    const QString damaged = "Could not load \"setup.ini\"! The file is damaged; it was kept as "
                            "\"setup.ini.damaged\". Starting with the default settings.";
    const QString notAFile = "Could not load \"setup.ini\"! It is not a file; it was kept as "
                             "\"setup.ini.damaged\". Starting with the default settings.";
    // kept aside: a first start's defaults take its place
    QTest::newRow("folder") << "folder" << notAFile << "Mr. Victim";
    QTest::newRow("pipe") << "pipe" << notAFile << "Mr. Victim";
    QTest::newRow("link to a device") << "link to a device" << notAFile << "Mr. Victim";
    QTest::newRow("device") << "device" << notAFile << "Mr. Victim";
    QTest::newRow("oversized") << "oversized" << damaged << "Mr. Victim";
    QTest::newRow("not readable for the player")
        << "unreadable"
        << "Could not load \"setup.ini\"! The file cannot be read; it was kept as \"setup.ini.unreadable\". "
           "Starting with the default settings."
        << "Mr. Victim";
    // read: nothing to tell
    QTest::newRow("nothing but line feeds") << "line feeds" << "" << "0";
    // Put does not know this kind; the test below makes the file itself.
    QTest::newRow("settings followed by line feeds") << "settings and line feeds" << "" << "Tester";
}

void TestFaults::settingsThatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, player);

    // No settings are handed over and nothing is started, as the test puts its own setup.ini in
    // place first.
    TestProgram t(nullptr, false);
    FileKinds kinds;
    const QByteArray settings = TestProgram::QuietIni;
    if (kind == QLatin1String("settings and line feeds")) {
        // each line feed would gain a CR: 1.2 MiB, more than the next start reads
        QByteArray lf = settings;
        // The settings' own line ends become bare line feeds too, so the whole file has one kind.
        // With the 600 * 1024 = 614,400 that follow, writing each as CR LF would take 1,228,800
        // bytes for those alone.
        lf.replace("\r\n", "\n");
        QVERIFY(kinds.Make(t.Path(QStringLiteral("setup.ini")), QStringLiteral("file"),
                           lf + QByteArray(600 * 1024, '\n')));
    } else {
        Put(kinds, t, QStringLiteral("setup.ini"), kind, settings);
    }
    // Kind and bytes are recorded before the start and outside the AsPlayer block, as is the
    // comparison afterwards, so the test looks at the file with its own rights both times.
    const QString before = FileKinds::At(t.Path(QStringLiteral("setup.ini")));
    const std::string bytes = t.ReadFile(QStringLiteral("setup.ini"));
    {
        // The block limits the player's rights to the start, which is where the settings are read.
        // The checks and the second start run after it.
        AsPlayer asPlayer;
        QVERIFY(asPlayer.Works());
        t.Create();
    }

    // The folder holds no statistic in any row, so this message always comes first and the one
    // about the settings, if there is one, second.
    const QString newStatistic = "Could not load \"Vexmoor.stat\"! Starting new statistic.";
    QCOMPARE(t.startupMessages, message.isEmpty() ? QStringList{newStatistic} : (QStringList{newStatistic, message}));
    if (!message.isEmpty()) {
        const QString kept = message.section('"', 3, 3);
        QCOMPARE(FileKinds::At(t.Path(kept)), before);
        QCOMPARE(t.ReadFile(kept), bytes);
        // The mask 07777 drops the file type and leaves the permission bits, so zero means that
        // nobody was given any right to the file. The mode is looked at only if stat succeeded.
        struct stat seen {};
        if (kind == QLatin1String("unreadable")) // kept with its mode, not made writable
            QVERIFY(::stat(QFile::encodeName(t.Path(kept)).constData(), &seen) == 0 && (seen.st_mode & 07777) == 0);
    }
    QCOMPARE(FromCp1252(t.session.Names().player), player);

    // what the player stores is there at the next start, which tells nothing more
    t.shell->SettingsWindow().SpeedButton1Click();
    // Storing the settings must succeed silently, and setup.ini must be an ordinary file again
    // whatever stood there before.
    QCOMPARE(t.dialogs.texts(), QStringList{});
    QCOMPARE(FileKinds::At(t.Path(QStringLiteral("setup.ini"))), QStringLiteral("file"));
    // What is stored must stay within what a start will read. This matters for the rows full of
    // line feeds: copying them all back with a CR each could push the file over the limit, and the
    // next start would then refuse the program's own settings.
    QVERIFY(t.ReadFile(QStringLiteral("setup.ini")).size() <= IniFileLimit);
    // Without a saved statistic the next start would tell of a new one, and the empty list
    // expected below would not hold.
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    t.shell.reset();
    t.Create();
    QCOMPARE(t.startupMessages, QStringList{});
    QCOMPARE(FromCp1252(t.session.Names().player), player);
}

void TestFaults::readOnlyFolderLosesNothing()
{
    TestProgram t;
    // Read before the folder is closed to writing, as the yardstick for the settings file
    // afterwards.
    const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));
    SessionTestAccess::game(t.session).PlayerMoney = 5000;
    SessionTestAccess::game(t.session).GameType = 1;
    // root writes through permissions: for root the folder is on a read-only mount
    const bool root = geteuid() == 0;
    // Constructing it mounts nothing, so without root it has no effect and its destructor has
    // nothing to undo.
    MountOver readOnly(t.dir.path());
    // The order matters: the mount is tried only once PrivateMounts has put this process into a
    // namespace of its own.
    if (root && (!PrivateMounts().isEmpty() || !readOnly.ReadOnly()))
        QSKIP(qPrintable("a read-only folder for root needs a mount: " + PrivateMounts()));
    // Without the write right no entry can be added, renamed or removed, while read and execute
    // still let the program list the folder and open what is in it.
    if (!root)
        QVERIFY(QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    t.shell->SaveWindow().Timer1Timer();
    t.shell->SaveWindow().BitBtn1Click();
    // Only remembered here and checked further down. A failing QVERIFY leaves the function at
    // once, which would skip giving the write right back, and the folder could then not be cleared
    // away.
    const bool statSaved = t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs));
    t.shell->SettingsWindow().SpeedButton1Click();
    if (!root)
        QVERIFY(QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(!statSaved);
    // No overwrite question, since the slot was empty. Storing the settings fails without a box of
    // its own, so two messages are all there are.
    QCOMPARE(t.dialogs.texts(), (QStringList{"Could not save game to \"Slot1.save\"!",
                                             "Could not save statistic to \"Vexmoor.stat\"!"}));
    QCOMPARE(t.session.Game().PlayerMoney, 5000);
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), ini);
    // Only setup.ini may be listed: the failed saves must not leave a started or empty file
    // behind.
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"setup.ini"});
}

void TestFaults::fullDiskLosesNothing()
{
    if (!PrivateMounts().isEmpty())
        QSKIP(qPrintable("a full disk is a small tmpfs, which needs root and a mount namespace: " + PrivateMounts()));
    // Not started yet, because the small disk has to be mounted over the folder first. The mount
    // hides what the folder held, so setup.ini is written again onto the new disk.
    TestProgram t(TestProgram::QuietIni, false);
    MountOver disk(t.dir.path());
    // 256k is 262,144 bytes: room for the first round of saves, and quickly filled afterwards.
    QVERIFY(disk.Tmpfs("256k"));
    t.WriteFile(QStringLiteral("setup.ini"), TestProgram::QuietIni);
    t.Create();
    SessionTestAccess::game(t.session).PlayerMoney = 5000;
    SessionTestAccess::game(t.session).GameType = 1;
    t.shell->SaveWindow().Timer1Timer();
    t.shell->SaveWindow().BitBtn1Click();
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    QCOMPARE(t.dialogs.texts(), QStringList{});
    // The good state, taken after a save that worked. The failed saves below must leave these
    // three files the same to the byte.
    const std::string slot = t.ReadFile(QStringLiteral("Slot1.save"));
    const std::string stat = t.ReadFile(QStringLiteral("Vexmoor.stat"));
    const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));

    QVERIFY(FillDisk(t.dir.path()));
    // Both values are changed after the good save, so a write that got through would show as a
    // difference in the files.
    SessionTestAccess::game(t.session).PlayerMoney = 6000;
    SessionTestAccess::stats(t.session).Rounds = 99;
    t.dialogs.answers = {Answer::Yes};
    t.shell->SaveWindow().BitBtn1Click();
    // The result is kept so that the settings are stored on the full disk as well before anything
    // is checked.
    const bool statSaved = t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs));
    t.shell->SettingsWindow().SpeedButton1Click();

    QVERIFY(!statSaved);
    QCOMPARE(t.dialogs.texts(), (QStringList{"Savegame already exists. Overwrite?",
                                             "Could not save game to \"Slot1.save\"!",
                                             "Could not save statistic to \"Vexmoor.stat\"!"}));
    // The failed save must not roll the game back either: memory keeps 6000 while the file still
    // holds the earlier state.
    QCOMPARE(t.session.Game().PlayerMoney, 6000);
    QCOMPARE(t.ReadFile(QStringLiteral("Slot1.save")), slot);
    QCOMPARE(t.ReadFile(QStringLiteral("Vexmoor.stat")), stat);
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), ini);
    // An exact list, hidden entries included, so a temporary file left by one of the failed writes
    // would be noticed.
    QCOMPARE(EntriesOf(t.dir.path()), (QStringList{"Slot1.save", "Vexmoor.stat", "filler", "setup.ini"}));

    // room again: the next save goes through
    QVERIFY(QFile::remove(t.Path(QStringLiteral("filler"))));
    t.dialogs.messages.clear();
    t.dialogs.answers = {Answer::Yes};
    t.shell->SaveWindow().BitBtn1Click();
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    QCOMPARE(t.dialogs.texts(), QStringList{"Savegame already exists. Overwrite?"});
    // The slot was last written with 5000 and the game now has 6000, so different bytes prove that
    // this save reached the disk.
    QVERIFY(t.ReadFile(QStringLiteral("Slot1.save")) != slot);
}

void TestFaults::killedWhileSavingLeavesWholeFiles()
{
    QTemporaryDir dir;
    const QString slotPath = dir.filePath(QStringLiteral("Slot1.save"));
    const QString statPath = dir.filePath(QStringLiteral("Vexmoor.stat"));
    // Starts the save loop on the folder, waits for its first output as a sign that it is running,
    // then waits until ready returns true and kills it. SIGKILL cannot be caught, so the child has
    // no chance to tidy up. The folder is the same each time, so each child starts on what the
    // last one left.
    const auto killAfter = [&dir](auto ready) {
        QProcess child;
        child.start(QStringLiteral(VEXMOOR_SAVELOOP), {dir.path()});
        QVERIFY(child.waitForReadyRead(20000));
        QVERIFY(QTest::qWaitFor(ready, 20000));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(20000));
        // A child that had ended by itself would report NormalExit, and the kill would have tested
        // nothing.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);  // killed while saving, not stopped by a failure
    };
    // once until both files are there, then at random moments
    killAfter([&] { return QFile::exists(slotPath) && QFile::exists(statPath); });
    // The checks inside killAfter return only from the lambda, so the test has to ask whether one
    // of them failed and stop itself.
    if (QTest::currentTestFailed())
        return;
    // The seed is drawn first and printed, so that the same series of delays can be used again
    // after a failure.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("killed at random moments drawn from seed %u", seed);
    QRandomGenerator random(seed);
    for (int i = 0; i < 20; ++i) {
        // Gives 0 to 14,999 microseconds, so each kill comes at some point in roughly the first 15
        // ms after the child's first output.
        const int micros = static_cast<int>(random.bounded(15000u));
        // The wait sits inside the condition, which is true at its first call. For 7250 the child
        // is thus killed about 7.25 ms after its output, without the pauses of a repeated poll.
        killAfter([micros] {
            QThread::usleep(static_cast<unsigned long>(micros));
            return true;
        });
        if (QTest::currentTestFailed())
            return;
    }

    // every file left behind is either whole or a temporary of an interrupted write
    for (const QString& name : EntriesOf(dir.path())) {
        if (name != QLatin1String("Slot1.save") && name != QLatin1String("Vexmoor.stat")) {
            const std::string left = QFile::encodeName(dir.filePath(name)).toStdString();
            // It is enough that the name fits an unfinished write of one of the two files.
            // Anything else in the folder fails the test, with its name as the message.
            QVERIFY2(QtStorage::IsUnfinishedWrite(left, "Slot1.save") ||
                         QtStorage::IsUnfinishedWrite(left, "Vexmoor.stat"),
                     qPrintable(name));
        }
    }
    QtStorage storage;
    Session next(storage, QFile::encodeName(dir.path()).toStdString());
    QStringList told;
    Prompts prompts;
    // Inform collects each text in English, so the comparisons with an empty list also catch
    // messages this test did not foresee.
    prompts.Inform = [&told](const Text& text) { told << QString::fromStdString(text.English()); };
    next.Start(1, prompts);
    QCOMPARE(told, QStringList{});  // the statistic was read: no "Could not load"
    QVERIFY(next.Stats().Rounds > 0);
    // The slot must load as a whole and not merely exist. The values checked around it show that
    // the contents were really read, beyond the mere lack of a complaint.
    QVERIFY(next.LoadSlot(1, prompts).loaded);
    QVERIFY(next.Game().PlayerMoney > 1000);
    QCOMPARE(told, QStringList{});
    // By now the temporaries accepted above must be gone. The setup.ini is new: the loop above
    // would have rejected it, so it was made by this session.
    QCOMPARE(EntriesOf(dir.path()), (QStringList{"Slot1.save", "Vexmoor.stat", "setup.ini"}));
}

// Supplies main with the application object the windows need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
