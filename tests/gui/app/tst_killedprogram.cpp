// The whole program killed (SIGKILL) while it writes its files: at each step of a write (strace
// kills it on entering the Nth call of each system call a save, a statistic write or a settings
// close makes) and at random moments while it saves, writes its statistic, closes its settings and
// duels the computer. After each kill the program starts again over what is left: every file is
// the old or the new one (never half, never missing), nothing of an unfinished write is left, and
// no box says a file is damaged. strace attaches to a running program only as root: without root
// the kills at each step are skipped, the kills at random moments run all the same.
//
// The player is this executable itself, started with VEXMOOR_PLAYER set: the real windows over a
// portable folder, with boxes answered Yes and written to standard output.
#include "gui/app/shell.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/look.h"
#include "support/duelprobe.h"
#include "support/scripteddialogs.h"
#include "support/sessiontestaccess.h"

#include "platform/qtstorage.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <sys/types.h>
#include <unistd.h>

using namespace vexmoor;

namespace {

const QStringList DataFiles{"Slot1.save", "Slot2.save", "Slot3.save", "Vexmoor.stat", "setup.ini"};

const char* QuietIni = "[Einstellungen]\r\nName=Killed\r\nSplash=nein\r\nFade=nein\r\nDisclaimer=nein\r\n"
                       "[Multiplayer]\r\nName=Remote Killed\r\nServer=Killed server\r\n";

// Each data file in the folder as "name=sha1", the missing ones left out; setup.ini as its bytes
// in hex, to be compared setting by setting.
QString Fingerprints(const QString& folder)
{
    QStringList parts;
    for (const QString& name : DataFiles) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        parts << name + QLatin1Char('=') +
                     QString::fromLatin1(name == QLatin1String("setup.ini")
                                             ? bytes.toHex()
                                             : QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
    return parts.join(QLatin1Char(' '));
}

// The settings of a setup.ini given in hex, as "section/key" and value.
std::map<QString, QString> SettingsOf(const QString& hex)
{
    std::map<QString, QString> values;
    QString section;
    for (const QByteArray& raw : QByteArray::fromHex(hex.toLatin1()).split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            section = line;
        else if (line.contains(QLatin1Char('=')))
            values[section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    }
    return values;
}

std::map<QString, QString> ParseFingerprints(const QString& text)
{
    std::map<QString, QString> files;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        files[part.section(QLatin1Char('='), 0, 0)] = part.section(QLatin1Char('='), 1);
    return files;
}

// ---- the player ----

void Say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class PlayerDialogs final : public Dialogs {
public:
    Answer Message(const MessageRequest& request) override
    {
        Say(QStringLiteral("box: ") + request.text);
        return request.kind == MessageKind::Confirmation ? Answer::Yes : Answer::Ok;
    }
    QString FileName(const FileRequest&) override { return {}; }
    void OpenUrl(const QString&) override {}
};

class Player {
public:
    Player(Shell& shell, QString folder) : shell_(shell), folder_(std::move(folder)) {}

    // One step of what: "save" (over slot 1, then into slot 2), "statistic", "settings".
    void Step(const QString& what, int round)
    {
        if (what == QLatin1String("save")) {
            bomb();
            shell_.SaveWindow().SaveButtonClick(1 + (round - 1) % 3);
            if (round == 1)
                shell_.SaveWindow().SaveButtonClick(2);
        } else if (what == QLatin1String("statistic")) {
            bomb();
            shell_.StatisticWindow().SpeedButton3Click();
        } else if (what == QLatin1String("settings")) {
            probe::edit(&shell_.SettingsWindow(), "Spielername")->setText(QStringLiteral("Killed %1").arg(round));
            probe::edit(&shell_.SettingsWindow(), "Multiname")->setText(QStringLiteral("Remote %1").arg(round));
            probe::edit(&shell_.SettingsWindow(), "Servername")->setText(QStringLiteral("Moor %1").arg(round));
            shell_.SettingsWindow().SpeedButton1Click();
        }
    }

    // Steps of what one after another, until killed; a duel waits for the computer opponent to
    // join and closes the host window, which stores the session name.
    void Loop(const QString& what)
    {
        ++round_;
        if (what != QLatin1String("duel")) {
            Say(QStringLiteral("writing"));
            Step(what, round_);
            Say(QStringLiteral("done ") + Fingerprints(folder_));
            QTimer::singleShot(0, [this, what] { Loop(what); });
            return;
        }
        logSeen_ = probe::logOf(&shell_.HostWindow()).size();
        shell_.MainWindow().findChild<QAction*>(QStringLiteral("Duelthecomputer1"))->trigger();
        waitForOpponent(0);
    }

private:
    void bomb()
    {
        shell_.MainWindow().StartNewGame(GameType::Endless);
        for (int n = 1; n <= 5; ++n)
            shell_.MainWindow().ImageClick(n);
        shell_.MainWindow().BombItClick();
    }

    // Once the duel is on (both have hidden their Victims), the player stops the server and
    // closes the window.
    void waitForOpponent(int tries)
    {
        Tvexmoor_host& host = shell_.HostWindow();
        if (!probe::logOf(&host).mid(logSeen_).filter(QStringLiteral("Positions received")).isEmpty()) {
            probe::edit(&host, "servername")->setText(QStringLiteral("Den %1").arg(round_));
            Say(QStringLiteral("writing"));
            probe::box(&host, "serverbox")->setChecked(false);
            host.close();
            // the session name is stored once the close has finished
            QCoreApplication::sendPostedEvents(&shell_, QEvent::MetaCall);
            Say(QStringLiteral("done ") + Fingerprints(folder_));
            if (host.isVisible())
                Say(QStringLiteral("box: the host window stayed open"));
            else
                QTimer::singleShot(0, [this] { Loop(QStringLiteral("duel")); });
        } else if (tries > 1000) {
            Say(QStringLiteral("box: the computer opponent did not join: ") + probe::logOf(&host).mid(logSeen_).join(QStringLiteral(" / ")));
        } else {
            QTimer::singleShot(10, [this, tries] { waitForOpponent(tries + 1); });
        }
    }

    Shell& shell_;
    QString folder_;
    int round_ = 0;
    qsizetype logSeen_ = 0;  // the host window's log lines before this duel
};

int Play(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallFonts();
    const QString folder = qEnvironmentVariable("VEXMOOR_PLAYER_FOLDER");
    const QString what = qEnvironmentVariable("VEXMOOR_PLAYER");
    QtStorage storage;
    Session session(storage, QFile::encodeName(folder).toStdString());
    PlayerDialogs dialogs;
    Shell shell(session, dialogs, {folder});
    shell.SetOpponentProgram(QStringLiteral(VEXMOOR_OPPONENT_PROGRAM));
    for (QWidget* window : shell.All()) {
        if (auto* lazy = qobject_cast<LazyWindow*>(window))
            lazy->EnsureBuilt();
    }
    SessionTestAccess::random(session).Seed(7);  // the same bombing, and so the same files, each time
    Player player(shell, folder);
    Say(QStringLiteral("ready ") + Fingerprints(folder));
    if (qEnvironmentVariableIsSet("VEXMOOR_PLAYER_LOOP")) {
        shell.MainWindow().show();  // as the program shows it: closing the host window does not end the program
        QTimer::singleShot(0, [&player, what] { player.Loop(what); });
        return app.exec();
    }
    // one step, once told to go: strace attaches in between
    std::string go;
    std::getline(std::cin, go);
    player.Step(what, 1);
    Say(QStringLiteral("done ") + Fingerprints(folder));
    return 0;
}

// ---- the test ----

// The player's lines, as far as they came.
struct PlayerLog {
    QStringList boxesAtStart;  // boxes before "ready": the start-up's
    QStringList boxes;         // boxes after
    bool ready = false;
    std::map<QString, QString> known;  // the files as last reported whole
    bool writing = false;              // a step began after that report
    int steps = 0;                     // the steps done
    QString lastDone;

    void Take(const QByteArray& bytes)
    {
        for (const QByteArray& raw : bytes.split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (line.startsWith(QLatin1String("box: "))) {
                (ready ? boxes : boxesAtStart) << line.mid(5);
            } else if (line.startsWith(QLatin1String("ready"))) {
                ready = true;
                known = ParseFingerprints(line.mid(5));
            } else if (line == QLatin1String("writing")) {
                writing = true;
            } else if (line.startsWith(QLatin1String("done"))) {
                writing = false;
                ++steps;
                known = ParseFingerprints(line.mid(4));
                lastDone = line.mid(5);
            }
        }
    }
};

class Run {
public:
    Run(const QString& folder, const QString& what, bool loop)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VEXMOOR_PLAYER_FOLDER"), folder);
        environment.insert(QStringLiteral("VEXMOOR_PLAYER"), what);
        if (loop)
            environment.insert(QStringLiteral("VEXMOOR_PLAYER_LOOP"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        // a group of its own: a kill ends the computer opponent it started too
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        process.start(QCoreApplication::applicationFilePath(), {});
    }
    ~Run()
    {
        if (process.state() != QProcess::NotRunning) {
            ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
            process.waitForFinished(10000);
        }
    }
    bool WaitForReady()
    {
        while (!log.ready && process.waitForReadyRead(30000))
            readLines();
        return log.ready;
    }
    void readLines()
    {
        while (process.canReadLine())
            log.Take(process.readLine().trimmed());
    }
    // Kills the player and what it started, and reads what it said to the end.
    void Kill()
    {
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(10000);
        log.Take(process.readAllStandardOutput());
    }

    QProcess process;
    PlayerLog log;
};

QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// What a kill left in folder: each data file as it was known before (old), or else, while a step
// was under way, as that step wrote it (newer, when known) or whole as the program reads it; no
// other file but what is left of an unfinished write. Then the program starts again over it with
// no box, nothing unfinished is left, and every savegame loads.
void CheckKilled(const QString& folder, const std::map<QString, QString>& old, bool writing,
                 const std::map<QString, QString>& newer, const QString& where)
{
    const std::map<QString, QString> now = ParseFingerprints(Fingerprints(folder));
    for (const QString& name : DataFiles) {
        const auto before = old.find(name);
        const auto after = newer.find(name);
        const auto found = now.find(name);
        const QString state = found == now.end() ? QStringLiteral("missing") : found->second;
        const bool isOld = before == old.end() ? found == now.end() : found != now.end() && state == before->second;
        bool isNew = writing && found != now.end() && (newer.empty() || (after != newer.end() && state == after->second));
        if (!isOld && writing && found != now.end() && name == QLatin1String("setup.ini") && before != old.end()) {
            // the settings dialog stores its settings one after another, each a whole file: each
            // setting is its old or its new value, and none is lost
            std::map<QString, QString> was = SettingsOf(before->second), is = SettingsOf(state), will;
            if (after != newer.end())
                will = SettingsOf(after->second);
            isNew = true;
            for (const auto& [key, value] : was) {
                const auto next = will.find(key);
                const auto kept = is.find(key);
                isNew = isNew && kept != is.end() &&
                        (kept->second == value || newer.empty() || (next != will.end() && kept->second == next->second));
            }
        }
        QVERIFY2(isOld || isNew, qPrintable(QStringLiteral("%1: %2 is neither the old nor the new one").arg(where, name)));
    }
    for (const QString& name : EntriesOf(folder)) {
        if (DataFiles.contains(name))
            continue;
        const std::string left = QFile::encodeName(folder + QLatin1Char('/') + name).toStdString();
        bool unfinished = false;
        for (const QString& data : DataFiles)
            unfinished = unfinished || QtStorage::IsUnfinishedWrite(left, data.toStdString());
        QVERIFY2(unfinished, qPrintable(QStringLiteral("%1: %2 was left, and a start does not take it for an unfinished write").arg(where, name)));
    }

    QtStorage storage;
    Session session(storage, QFile::encodeName(folder).toStdString());
    ScriptedDialogs dialogs;
    {
        Shell shell(session, dialogs, {folder});
        QVERIFY2(dialogs.texts().isEmpty(), qPrintable(where + QStringLiteral(": ") + dialogs.texts().join(" | ")));
        for (int n = 1; n <= 3; ++n) {
            if (QFile::exists(folder + QStringLiteral("/Slot%1.save").arg(n)))
                QVERIFY2(session.LoadSlot(n, DialogPrompts(dialogs)).loaded, qPrintable(where));
        }
        QVERIFY2(dialogs.texts().isEmpty(), qPrintable(where + QStringLiteral(": ") + dialogs.texts().join(" | ")));
    }
    for (const QString& name : EntriesOf(folder))
        QVERIFY2(DataFiles.contains(name), qPrintable(QStringLiteral("%1: %2 is left after a start").arg(where, name)));
}

// Empty when strace can stop this program's children, else why not.
QString WhyNoStrace()
{
    if (geteuid() != 0)
        return QStringLiteral("the kill at each step of a write needs root for strace to attach to the running "
                              "program (./test.sh as root, as .ci/run runs it)");
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        return QStringLiteral("strace is missing (./test.sh installs it)");
    return {};
}

// An old version of every file but slot 2: the step "save" replaces one savegame and makes one.
void PrepareOldFiles(const QString& folder)
{
    QFile ini(folder + QStringLiteral("/setup.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QuietIni);
    ini.close();
    for (const QString& what : {QStringLiteral("save"), QStringLiteral("statistic")}) {
        Run first(folder, what, false);
        QVERIFY(first.WaitForReady());
        first.process.write("go\n");
        QVERIFY(first.process.waitForFinished(30000));
        QCOMPARE(first.process.exitCode(), 0);
    }
    QVERIFY(QFile::remove(folder + QStringLiteral("/Slot2.save")));
}

// Starts strace on the waiting player, and tells the player to go once strace is attached.
bool Attach(Run& run, QProcess& strace, const QStringList& options)
{
    strace.setProcessChannelMode(QProcess::SeparateChannels);
    strace.start(QStringLiteral("strace"),
                 QStringList{QStringLiteral("-p"), QString::number(run.process.processId())} + options);
    strace.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!said.contains("attached") && strace.waitForReadyRead(10000))
        said += strace.readAllStandardError();
    if (!said.contains("attached")) {
        qWarning("strace: %s", said.constData());
        return false;
    }
    run.process.write("go\n");
    return true;
}

} // namespace

class TestKilledProgram : public QObject {
    Q_OBJECT

private slots:
    void killedAtEachStepOfAWrite_data();
    void killedAtEachStepOfAWrite();
    void killedAtRandomMoments();
};

void TestKilledProgram::killedAtEachStepOfAWrite_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("save over a slot and into an empty one") << "save";
    QTest::newRow("statistic") << "statistic";
    QTest::newRow("settings close") << "settings";
}

void TestKilledProgram::killedAtEachStepOfAWrite()
{
    QFETCH(QString, what);
    if (const QString why = WhyNoStrace(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir oldFiles;
    PrepareOldFiles(oldFiles.path());
    if (QTest::currentTestFailed())
        return;
    const auto copyOfOld = [&oldFiles](QTemporaryDir& into) {
        for (const QString& name : EntriesOf(oldFiles.path()))
            QVERIFY(QFile::copy(oldFiles.filePath(name), into.filePath(name)));
    };
    // the calls that change what is on the disk, and the openings before them (a close changes nothing there)
    const QStringList calls{"openat", "write", "fchmod", "fsync", "fdatasync", "rename", "renameat2", "linkat", "unlinkat"};

    // once unharmed: each call the step makes, and the files it leaves
    std::map<QString, int> counts;
    std::map<QString, QString> old, newer;
    {
        QTemporaryDir folder;
        copyOfOld(folder);
        Run run(folder.path(), what, false);
        QVERIFY(run.WaitForReady());
        old = run.log.known;
        QProcess strace;
        QTemporaryDir traceFolder;
        const QString trace = traceFolder.filePath(QStringLiteral("trace"));
        if (!Attach(run, strace, {"-e", "trace=" + calls.join(','), "-o", trace}))
            QSKIP("strace cannot attach to a running program here (no ptrace)");
        QVERIFY(run.process.waitForFinished(30000));
        QVERIFY(strace.waitForFinished(30000));
        run.readLines();
        QCOMPARE(run.log.boxes.filter(QStringLiteral("Could not")), QStringList());
        newer = ParseFingerprints(run.log.lastDone);
        QVERIFY(newer != old);
        QFile log(trace);
        QVERIFY(log.open(QIODevice::ReadOnly));
        for (const QByteArray& line : log.readAll().split('\n')) {
            const QString call = QString::fromLatin1(line.left(line.indexOf('(')));
            if (calls.contains(call))
                ++counts[call];
        }
    }

    int kills = 0;
    for (const auto& [call, count] : counts) {
        for (int n = 1; n <= count; ++n) {
            QTemporaryDir folder;
            copyOfOld(folder);
            Run run(folder.path(), what, false);
            QVERIFY(run.WaitForReady());
            QProcess strace;
            QVERIFY(Attach(run, strace,
                           {"-o", "/dev/null", "-e", "trace=" + call,
                            "-e", QStringLiteral("inject=%1:signal=KILL:when=%2").arg(call).arg(n)}));
            QVERIFY(run.process.waitForFinished(30000));
            QVERIFY(strace.waitForFinished(30000));
            QCOMPARE(run.process.exitStatus(), QProcess::CrashExit);
            run.log.Take(run.process.readAllStandardOutput());
            CheckKilled(folder.path(), old, true, newer, QStringLiteral("killed at %1 #%2").arg(call).arg(n));
            if (QTest::currentTestFailed())
                return;
            ++kills;
        }
    }
    qInfo("killed at %d steps", kills);
}

void TestKilledProgram::killedAtRandomMoments()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("killed at random moments drawn from seed %u", seed);
    QRandomGenerator random(seed);
    QTemporaryDir folder;
    PrepareOldFiles(folder.path());
    if (QTest::currentTestFailed())
        return;

    // the same folder throughout, as a player who starts the game again after each kill
    const QStringList steps{"save", "statistic", "settings", "duel"};
    std::map<QString, QString> known = ParseFingerprints(Fingerprints(folder.path()));
    int duringWrite = 0, duelsClosed = 0;
    for (int round = 0; round < 24; ++round) {
        const QString what = steps[round % steps.size()];
        const QString where = QStringLiteral("round %1 (%2)").arg(round).arg(what);
        Run run(folder.path(), what, true);
        QVERIFY2(run.WaitForReady(), qPrintable(where));
        QVERIFY2(run.log.boxesAtStart.isEmpty(), qPrintable(where + QStringLiteral(": ") + run.log.boxesAtStart.join(" | ")));
        QVERIFY2(run.log.known == known, qPrintable(where + QStringLiteral(": the start changed a file")));
        // a duel takes seconds to come to its close; a write, milliseconds
        const int millis = static_cast<int>(random.bounded(what == QLatin1String("duel") ? 2500u : 300u));
        QTest::qWait(millis);
        run.readLines();
        run.Kill();
        QCOMPARE(run.process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(run.log.boxes.filter(QStringLiteral("Could not")), QStringList());
        QCOMPARE(run.log.boxes.filter(QStringLiteral("computer opponent")), QStringList());
        QCOMPARE(run.log.boxes.filter(QStringLiteral("host window")), QStringList());
        CheckKilled(folder.path(), run.log.known, run.log.writing, {}, where);
        if (QTest::currentTestFailed())
            return;
        duringWrite += run.log.writing;
        if (what == QLatin1String("duel"))
            duelsClosed += run.log.steps;
        known = ParseFingerprints(Fingerprints(folder.path()));
    }
    qInfo("%d of 24 kills came while a step was writing; %d duels came to their close", duringWrite, duelsClosed);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("VEXMOOR_PLAYER"))
        return Play(argc, argv);
    QApplication app(argc, argv);
    InstallFonts();
    TestKilledProgram test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedprogram.moc"
