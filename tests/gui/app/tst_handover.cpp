// One game per data folder: a later start of the program hands its invitation link to the game
// running for that folder and ends; the running game opens the client window filled in, ready
// for "connect to server", and never joins by itself.
// The running game is this test's own (its windows in a fresh folder); the later starts are the
// real program, copied into a folder of its own so that this folder is its data folder. The test
// runs twice: with a session bus of its own, where the games meet on the bus, and with none, where
// they meet at a local socket.
#include "gui/app/runninggame.h"
#include "net/tsimpletcpclient.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vexmoor;
using namespace vexmoor::probe;

class tst_handover : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void laterStartHandsItsLinkOver_data();
    void laterStartHandsItsLinkOver();
    void aLinkWaitsForTheStartToEnd();
    void aCrashedGameDoesNotHoldTheFolder();

private:
    // Runs the program in the folder to its end; its exit code, or -1 when it did not end by itself.
    int RunProgram(const QStringList& arguments);

    QTemporaryDir folder_;
    QString program_;
};

void tst_handover::initTestCase()
{
    QVERIFY(folder_.isValid());
    program_ = folder_.filePath(QStringLiteral("vexmoor"));
    QVERIFY(QFile::copy(QStringLiteral(VEXMOOR_PROGRAM), program_));
}

int tst_handover::RunProgram(const QStringList& arguments)
{
    QProcess later;
    later.setProcessChannelMode(QProcess::ForwardedChannels);
    later.start(program_, arguments);
    // the running game answers from this event loop
    if (!QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 60000)) {
        later.kill();
        later.waitForFinished();
        return -1;
    }
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
}

void tst_handover::laterStartHandsItsLinkOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("address");  // the client window's address field; empty: not opened
    QTest::addColumn<QString>("error");

    QTest::newRow("link") << QStringList{"vexmoor://192.0.2.7:10007"} << "192.0.2.7:10007" << "";
    QTest::newRow("IPv6 link with the desktop's slash")
        << QStringList{"vexmoor://[2001:db8::7]:9999/"} << "[2001:db8::7]" << "";
    QTest::newRow("link with a user") << QStringList{"vexmoor://me@192.0.2.7:9999"} << ""
                                      << "An invitation link holds only an address and a port (no path, user name "
                                         "or options): this one was not opened.";
    QTest::newRow("no link: the game comes to the front") << QStringList{} << "" << "";
    // Qt's own options keep working and are no link
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-reverse"} << "" << "";
}

void tst_handover::laterStartHandsItsLinkOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, address);
    QFETCH(QString, error);

    TestProgram first;
    RunningGame running(folder_.path());
    QCOMPARE(running.TakeOrHandOver(QString()), RunningGame::Start::First);
    // they meet on the session bus where there is one, at the local socket where there is none
    QCOMPARE(running.OnBus(), QDBusConnection::sessionBus().isConnected());
    QCOMPARE(QFile::exists(running.MeetingPoint()), !running.OnBus());
    connect(&running, &RunningGame::Requested, first.shell.get(), &Shell::OpenRequest);
    running.Deliver();
    Tvexmoor_client* client = &first.shell->ClientWindow();

    QCOMPARE(RunProgram(arguments), 0);
    if (!address.isEmpty()) {
        QTRY_VERIFY(client->isVisible());
        QCOMPARE(edit(client, "adresse")->text(), address);
        QCOMPARE(client->focusWidget(), box(client, "serverbox"));  // Space joins
        QVERIFY(!box(client, "serverbox")->isChecked());
        QVERIFY(!client->client().Open());
        QVERIFY(first.dialogs.messages.isEmpty());
    } else if (!error.isEmpty()) {
        QTRY_COMPARE(first.dialogs.texts(), QStringList{error});
        QVERIFY(!client->isVisible());
    } else {
        QVERIFY(!client->isVisible());
        QVERIFY(first.dialogs.messages.isEmpty());
    }
}

void tst_handover::aLinkWaitsForTheStartToEnd()
{
    // the disclaimer is due: the client window opens once it has been agreed to
    TestProgram first("[Einstellungen]\r\nSplash=nein\r\nDisclaimer=ja\r\nFade=nein\r\n");
    first.shell->OpenRequest(QStringLiteral("vexmoor://192.0.2.7:10007"));
    Tvexmoor_client* client = &first.shell->ClientWindow();
    QVERIFY(!client->isVisible());
    first.shell->DisclaimerWindow().BitBtn1Click();
    QVERIFY(client->isVisible());
    QCOMPARE(edit(client, "adresse")->text(), QStringLiteral("192.0.2.7:10007"));
    QVERIFY(!client->client().Open());
}

void tst_handover::aCrashedGameDoesNotHoldTheFolder()
{
    RunningGame game(folder_.path());
    QProcess crashing;
    crashing.setProcessChannelMode(QProcess::ForwardedChannels);
    crashing.start(program_, {});
    // it runs the game
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(game.MeetingPoint()) || (bus && bus->isServiceRegistered(game.BusName())), 60000);
    crashing.kill();
    QTRY_COMPARE(crashing.state(), QProcess::NotRunning);
    QVERIFY(QFile::exists(game.MeetingPoint() + QStringLiteral(".lock")));

    // its lock and its meeting point are taken over: the next start finds this game
    QCOMPARE(game.TakeOrHandOver(QString()), RunningGame::Start::First);
    QCOMPARE(RunProgram({}), 0);
}

QTEST_MAIN(tst_handover)
#include "tst_handover.moc"
