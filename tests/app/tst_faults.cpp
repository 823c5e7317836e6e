// The whole program on a real disk when its files are not what they should be: a folder where
// a file belongs, a file of nothing but line feeds, a folder it may not write into, a full disk,
// and a program killed while it saves.
#include "app/thaupt.h"
#include "persistence/tladenmenu.h"
#include "persistence/tspeichermenu.h"
#include "settings/tsetup.h"
#include "support/testprogram.h"

#include "ui/qtstorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// What lies in the program's folder under a file's name.
QString kindOf(const TestProgram& t, const QString& name)
{
    // Anything that is neither a folder nor a regular file, a missing entry included, gives
    // "none".
    const QFileInfo info(t.Path(name));
    return info.isDir() ? QStringLiteral("folder") : info.isFile() ? QStringLiteral("file") : QStringLiteral("none");
}

// Puts the wrong thing under a file's name. For "folder" an existing file goes first, since mkdir
// fails on a taken name; any other kind writes 65536 line feeds.
void put(TestProgram& t, const QString& name, const QString& kind)
{
    if (kind == QLatin1String("folder")) {
        QFile::remove(t.Path(name));
        QVERIFY(QDir(t.dir.path()).mkdir(name));
    } else {
        t.WriteFile(name, std::string(64 * 1024, '\n'));
    }
}

QStringList entriesOf(const QString& folder)
{
    // Hidden entries are listed so that a leftover temporary with a dotted name shows up too. The
    // sort is case-sensitive, so "Vexmoor.stat" comes before "filler" in the expected lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Root writes into any folder whatever its permissions, and only root can mount a small disk that
// fills up. So as root the tests take mounts of their own, seen by this process alone; empty when
// they can, else why not.
QString privateMounts()
{
    // A static initialised by a lambda, so the process enters its own mount namespace once and
    // later calls return the remembered answer.
    static const QString why = [] {
        if (geteuid() != 0)
            return QStringLiteral("not running as root");
        // A new namespace alone is not enough: where "/" is shared, mounts would still spread to
        // the rest of the system until it is made private, recursively.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("no mount namespace of our own here: ") + QString::fromLocal8Bit(strerror(errno));
        return QString();
    }();
    return why;
}

// A mount over a folder, taken away again when the test ends.
class MountOver {
public:
    // mount() takes bytes, so the path is converted once and kept for the unmount.
    explicit MountOver(const QString& folder) : folder_(QFile::encodeName(folder)) {}
    ~MountOver()
    {
        // MNT_DETACH takes the mount out of the tree even while something in it is still open. The
        // tests declare the MountOver after the TestProgram, so it is destroyed first and the
        // folder is uncovered before the program's own cleanup.
        if (mounted_)
            umount2(folder_.constData(), MNT_DETACH);
    }
    bool Tmpfs(const char* size)
    {
        const QByteArray options = QByteArray("size=") + size;
        // Assigns and returns in one step, so the destructor knows whether there is a mount to
        // take away.
        return mounted_ = mount("vexmoor-test", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    bool ReadOnly()
    {
        // Two calls are needed: a bind mount ignores the read-only flag when it is made, and a
        // remount then applies it. The folder is bound onto itself, so its contents stay visible.
        return mounted_ = mount(folder_.constData(), folder_.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                          mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// Fills the disk under folder up to its last byte.
bool fillDisk(const QString& folder)
{
    // Unbuffered, so a write that finds no room fails in the loop below instead of succeeding into
    // a buffer.
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Whole blocks fill the disk quickly; the first short or failed write ends that loop, and
    // single bytes then take up what is left. True means that the filler could be created, not
    // that a given amount was written.
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    return true;
}

} // namespace

// Most tests prepare a folder through TestProgram, press the windows' buttons by calling their
// handlers, then compare the messages told and the files left behind. The kill test instead runs a
// separate program and examines its folder afterwards.
class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void slotThatIsNotASlot_data();
    void slotThatIsNotASlot();
    void statisticThatIsNotAStatistic_data();
    void statisticThatIsNotAStatistic();
    void settingsThatAreNotSettings_data();
    void settingsThatAreNotSettings();
    void readOnlyFolderLosesNothing();
    void fullDiskLosesNothing();
    void killedWhileSavingLeavesWholeFiles();
};

void TestFaults::slotThatIsNotASlot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("saved");  // the boxes of a save over it, answered Yes
    QTest::addColumn<QString>("after");      // what is left under the slot's name

    // A file cannot take the place of a folder, so the save fails even after the Yes and the
    // folder stays. The line feeds are an ordinary file, which the save replaces without a further
    // message.
    QTest::newRow("folder") << "folder"
                            << QStringList{"Savegame already exists. Overwrite?", "Could not save game to \"Slot1.save\"!"}
                            << "folder";
    QTest::newRow("line feeds") << "line feeds" << QStringList{"Savegame already exists. Overwrite?"} << "file";
}

void TestFaults::slotThatIsNotASlot()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, saved);
    QFETCH(QString, after);

    TestProgram t;
    put(t, QStringLiteral("Slot1.save"), kind);
    // A marker value: both the refused load and the save after it must leave the running game's
    // money at 777.
    t.session.Game.PlayerMoney = 777;
    t.shell->LadenMenu.Timer1Timer();
    t.shell->LadenMenu.BitBtn1Click();
    QCOMPARE(t.dialogs.texts(),
             QStringList{"Could not load from file \"Slot1.save\". The file is damaged; nothing was loaded."});
    QCOMPARE(t.session.Game.PlayerMoney, 777);

    // Forgets the load's message, so the comparison below sees the save's dialogs alone.
    t.dialogs.clear();
    t.dialogs.answers = {Answer::Yes};
    t.shell->SpeicherMenu.Timer1Timer();
    t.shell->SpeicherMenu.BitBtn1Click();
    QCOMPARE(t.dialogs.texts(), saved);
    QCOMPARE(kindOf(t, QStringLiteral("Slot1.save")), after);
    QCOMPARE(t.session.Game.PlayerMoney, 777);
}

void TestFaults::statisticThatIsNotAStatistic_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("line feeds") << "line feeds";
}

void TestFaults::statisticThatIsNotAStatistic()
{
    QFETCH(QString, kind);

    // The second argument puts off creating the program, so the broken file is in place before
    // Create reads it.
    TestProgram t(TestProgram::QuietIni, false);
    put(t, QStringLiteral("Vexmoor.stat"), kind);
    t.Create();

    // set aside under another name, so the next start is clean
    QCOMPARE(t.startupMessages, QStringList{"Could not load \"Vexmoor.stat\"! The file is damaged; it was kept as "
                                            "\"Vexmoor.stat.damaged\". Starting new statistic."});
    // What was set aside keeps its kind: a folder is renamed as a folder. That frees the name, so
    // the statistic saved next becomes a regular file.
    QCOMPARE(kindOf(t, QStringLiteral("Vexmoor.stat.damaged")), kind == QLatin1String("folder") ? "folder" : "file");
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    QCOMPARE(kindOf(t, QStringLiteral("Vexmoor.stat")), QStringLiteral("file"));
    // The first program goes before the second starts, and the second reads the statistic just
    // saved; no message proves that it is readable.
    t.shell.reset();
    t.Create();
    QCOMPARE(t.startupMessages, QStringList{});
}

void TestFaults::settingsThatAreNotSettings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("line feeds") << "line feeds";
}

void TestFaults::settingsThatAreNotSettings()
{
    QFETCH(QString, kind);

    TestProgram t(nullptr, false);
    put(t, QStringLiteral("setup.ini"), kind);
    t.Create();

    // nothing to read: every setting reads "0", and nothing is told
    QCOMPARE(t.shell->Setup.PlayerName(), QStringLiteral("0"));
    QCOMPARE(t.shell->Setup.ServerName(), QStringLiteral("0"));
    // Fading is off because "0" is not "ja".
    QVERIFY(!t.session.FadeOn());
    // "0" is not blank, so the name checks pass and the settings are written. Where setup.ini is a
    // folder that write fails without a dialog.
    t.shell->Setup.SpeedButton1Click();
    QCOMPARE(t.dialogs.texts(), QStringList{});
    if (kind == QLatin1String("folder")) {
        QCOMPARE(kindOf(t, QStringLiteral("setup.ini")), QStringLiteral("folder"));
    } else {
        // the blank lines stay, the settings follow them
        const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));
        // The store writes its lines with CR LF, so six characters are the first three of the
        // blank lines.
        QCOMPARE(ini.substr(0, 6), std::string("\r\n\r\n\r\n"));
        QVERIFY(ini.find("\r\n[Einstellungen]\r\nName=0\r\n") != std::string::npos);
    }
}

void TestFaults::readOnlyFolderLosesNothing()
{
    TestProgram t;
    // The text before the attempt, to show afterwards that the failed write left it alone.
    const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));
    t.session.Game.PlayerMoney = 5000;
    t.session.Game.GameType = 1;
    // root writes through permissions: for root the folder is on a read-only mount
    const bool root = geteuid() == 0;
    MountOver readOnly(t.dir.path());
    // Ordinary users skip both mount attempts through the short circuit; they lose the write
    // permission below instead.
    if (root && (!privateMounts().isEmpty() || !readOnly.ReadOnly()))
        QSKIP(qPrintable("a read-only folder for root needs a mount: " + privateMounts()));
    if (!root)
        QVERIFY(QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    t.shell->SpeicherMenu.Timer1Timer();
    t.shell->SpeicherMenu.BitBtn1Click();
    // The result is kept and checked only after the permissions are back: a failing check returns
    // at once and would leave a folder that cannot be cleaned up.
    const bool statSaved = t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs));
    t.shell->Setup.SpeedButton1Click();
    if (!root)
        QVERIFY(QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(!statSaved);
    QCOMPARE(t.dialogs.texts(), (QStringList{"Could not save game to \"Slot1.save\"!",
                                             "Could not save statistic to \"Vexmoor.stat\"!"}));
    QCOMPARE(t.session.Game.PlayerMoney, 5000);
    // The settings window tells nothing about its failed write, so the unchanged text is the only
    // sign checked here.
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), ini);
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"setup.ini"});
}

void TestFaults::fullDiskLosesNothing()
{
    // Permissions cannot stand in for a full disk, so without root the test is skipped.
    if (!privateMounts().isEmpty())
        QSKIP(qPrintable("a full disk is a small tmpfs, which needs root and a mount namespace: " + privateMounts()));
    TestProgram t(TestProgram::QuietIni, false);
    MountOver disk(t.dir.path());
    // Mounted before setup.ini is written, because a mount hides what the folder held until then.
    QVERIFY(disk.Tmpfs("256k"));
    t.WriteFile(QStringLiteral("setup.ini"), TestProgram::QuietIni);
    t.Create();
    t.session.Game.PlayerMoney = 5000;
    t.session.Game.GameType = 1;
    t.shell->SpeicherMenu.Timer1Timer();
    t.shell->SpeicherMenu.BitBtn1Click();
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    QCOMPARE(t.dialogs.texts(), QStringList{});
    // The contents of three good files, against which the failed saves are measured.
    const std::string slot = t.ReadFile(QStringLiteral("Slot1.save"));
    const std::string stat = t.ReadFile(QStringLiteral("Vexmoor.stat"));
    const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));

    QVERIFY(fillDisk(t.dir.path()));
    // Changed values make the next save differ from the first, so an overwritten file could not
    // pass for the old one.
    t.session.Game.PlayerMoney = 6000;
    t.session.Stats.Rounds = 99;
    t.dialogs.answers = {Answer::Yes};
    t.shell->SpeicherMenu.BitBtn1Click();
    const bool statSaved = t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs));
    t.shell->Setup.SpeedButton1Click();

    QVERIFY(!statSaved);
    QCOMPARE(t.dialogs.texts(), (QStringList{"Savegame already exists. Overwrite?",
                                             "Could not save game to \"Slot1.save\"!",
                                             "Could not save statistic to \"Vexmoor.stat\"!"}));
    QCOMPARE(t.session.Game.PlayerMoney, 6000);
    QCOMPARE(t.ReadFile(QStringLiteral("Slot1.save")), slot);
    QCOMPARE(t.ReadFile(QStringLiteral("Vexmoor.stat")), stat);
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), ini);
    // No temporary of a failed write remains beside the three files and the filler.
    QCOMPARE(entriesOf(t.dir.path()), (QStringList{"Slot1.save", "Vexmoor.stat", "filler", "setup.ini"}));

    // room again: the next save goes through
    QVERIFY(QFile::remove(t.Path(QStringLiteral("filler"))));
    t.dialogs.messages.clear();
    t.dialogs.answers = {Answer::Yes};
    t.shell->SpeicherMenu.BitBtn1Click();
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    QCOMPARE(t.dialogs.texts(), QStringList{"Savegame already exists. Overwrite?"});
    // Now the slot holds the changed game, so the earlier failure came from the lack of room
    // alone.
    QVERIFY(t.ReadFile(QStringLiteral("Slot1.save")) != slot);
}

void TestFaults::killedWhileSavingLeavesWholeFiles()
{
    QTemporaryDir dir;
    const QString slotPath = dir.filePath(QStringLiteral("Slot1.save"));
    const QString statPath = dir.filePath(QStringLiteral("Vexmoor.stat"));
    // Starts the saving program on the folder, waits for its first output, then until ready
    // returns true, and kills it. SIGKILL cannot be caught, so the child has no chance to finish a
    // write or tidy up.
    const auto killAfter = [&dir](auto ready) {
        QProcess child;
        child.start(QStringLiteral(VEXMOOR_SAVELOOP), {dir.path()});
        QVERIFY(child.waitForReadyRead(20000));
        QVERIFY(QTest::qWaitFor(ready, 20000));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);  // killed while saving, not stopped by a failure
    };
    // once until both files are there, then at random moments
    killAfter([&] { return QFile::exists(slotPath) && QFile::exists(statPath); });
    // A failed QVERIFY inside the lambda returns from the lambda only, so the test has to ask and
    // stop itself.
    if (QTest::currentTestFailed())
        return;
    // The seed is printed so that a failing run's delays can be drawn again, though what the child
    // had reached at each kill still varies.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("killed at random moments drawn from seed %u", seed);
    QRandomGenerator random(seed);
    for (int i = 0; i < 20; ++i) {
        // 0 to 14999 microseconds, so the kill falls within about 15 ms of the child's first
        // output, plus the time the wait itself takes.
        const int micros = static_cast<int>(random.bounded(15000u));
        killAfter([micros] {
            QThread::usleep(static_cast<unsigned long>(micros));
            return true;
        });
        if (QTest::currentTestFailed())
            return;
    }

    // every file left behind is either whole or a temporary of an interrupted write
    for (const QString& name : entriesOf(dir.path())) {
        // This also shows that the child writes no setup.ini: that name would fail the check
        // below.
        if (name != QLatin1String("Slot1.save") && name != QLatin1String("Vexmoor.stat")) {
            QVERIFY2(IsUnfinishedWriteOf(name.toStdString(), "Slot1.save") ||
                         IsUnfinishedWriteOf(name.toStdString(), "Vexmoor.stat"),
                     qPrintable(name));
        }
    }
    QtStorage storage;
    // A new session over the same folder stands for the next start of the game after the kills.
    Session next(storage, QFile::encodeName(dir.path()).toStdString());
    QStringList told;
    Prompts prompts;
    prompts.Inform = [&told](const std::string& text) { told << QString::fromStdString(text); };
    next.Start(1, prompts);
    QCOMPARE(told, QStringList{});  // the statistic was read: no "Could not load"
    // More than 0 rounds means that the statistic came from the child and was not started anew.
    QVERIFY(next.Stats.Rounds > 0);
    QVERIFY(next.LoadSlot(1, prompts).loaded);
    QVERIFY(next.Game.PlayerMoney > 1000);
    QCOMPARE(told, QStringList{});
    // The temporaries are gone and setup.ini is there, so the new session cleared up the first and
    // wrote the second.
    QCOMPARE(entriesOf(dir.path()), (QStringList{"Slot1.save", "Vexmoor.stat", "setup.ini"}));
}

// Provides an application object, which the windows in these tests need.
QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
