// The host and the client window of one program playing against each other over loopback
// sockets on a free port, and plain sockets acting as the other side to check the wire.
#include "net/discovery.h"
#include "net/hostaddress.h"
#include "net/tsimpletcpclient.h"
#include "core/multiplayer/messagereader.h"
#include "net/tsimpletcpserver.h"
#include "gui/widgets/look.h"
#include "gui/multiplayer/gamelistview.h"
#include "gui/multiplayer/tduelrecord.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "support/silenthost.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"
#include "gui/widgets/cellimage.h"

#include <QAccessible>
#include <QClipboard>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace vexmoor;
using namespace vexmoor::probe;

namespace {

QString ChatOf(QWidget* window) { return get<QPlainTextEdit>(window, QStringLiteral("Memo1"))->toPlainText(); }
// Places Victims with left and Dragons with right clicks on own cells 26..50.
void Place(QWidget* window, std::initializer_list<int> victims, std::initializer_list<int> dragons)
{
    for (const int n : victims)
        click(window, n, Qt::LeftButton);
    for (const int n : dragons)
        click(window, n, Qt::RightButton);
}

void Chat(QWidget* window, const QString& text)
{
    QLineEdit* line = edit(window, "sendtext");
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::AnyIPv4, 0);
    return probe.serverPort();
}

QByteArray ReadFrom(QTcpSocket& socket, qsizetype size)
{
    QByteArray data;
    // a short read shows in the caller's comparison of the bytes
    (void)QTest::qWaitFor([&] {
        data += socket.readAll();
        return data.size() >= size;
    });
    return data;
}

} // namespace

class tst_duel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeDuelWithRestartPrivilege_data();
    void wholeDuelWithRestartPrivilege();
    void deniedPrivilegeLeavesRestartToTheHost();
    void clientLeavesAndWindowsRefuseToCloseWhileActive();
    void refusedConnection();
    void attemptsFailingAtOnceOrWithoutAnswer();
    void joinByAddressAndPortOrLink_data();
    void joinByAddressAndPortOrLink();
    void pastedLinkShowsAsAddressAndPort();
    void addressAlreadyInUse();
    void hostShowsItsAddressOnceLookedUp();
    void hostBytesOnTheWire();
    void clientBytesOnTheWire();
    void messagesGluedOrSplitOnTheWire();
    void aStoppedServerTakesOnlyTheGoodbye();
    void secondClientAndLostClient();
    void floodKeepsWithinBounds();
    void placingMarkingAndReset();
    void namesRule();
    void contextMenus();
    void savingLogAndChat();
    void closingHandsTheServerNameToTheSettings();
    void openingToTheInternetIsRemembered();
    void errorBoxOpensOnceItsHandlerHasFinished();
    void twoErrorsInARowOpenTwoBoxesWithoutWaiting();
    void gamesOnTheLocalNetwork();
    void theTallyAndTheRecordCountEachDuelOnce();

private:
    // The host starts on a free port; the client joins it at the given address.
    void startHost(bool allowRestart);
    void joinClient(const QString& address = QStringLiteral("localhost"));
    void connectBoth(bool allowRestart, const QString& address = QStringLiteral("localhost"));

    std::unique_ptr<TestProgram> program;
    Tvexmoor_host* host = nullptr;
    Tvexmoor_client* client = nullptr;
};

void tst_duel::init()
{
    program = std::make_unique<TestProgram>();
    host = &program->shell->HostWindow();
    client = &program->shell->ClientWindow();
    program->ReadyDuelWindows(QStringLiteral("  Test session  "));
}

void tst_duel::cleanup()
{
    program.reset();
}

void tst_duel::startHost(bool allowRestart)
{
    box(host, "allowbox")->setChecked(allowRestart);
    box(host, "serverbox")->setChecked(true);
    QVERIFY(host->server().Listen());
    client->SetPort(host->server().ListeningPort());
}

void tst_duel::joinClient(const QString& address)
{
    edit(client, "adresse")->setText(address);
    box(client, "serverbox")->setChecked(true);
    QTRY_VERIFY(client->client().Connected());
}

void tst_duel::connectBoth(bool allowRestart, const QString& address)
{
    startHost(allowRestart);
    joinClient(address);
    QTRY_VERIFY(logOf(host).contains(QStringLiteral("[» Connected with \"Clienty\"!")));
    QTRY_VERIFY(logOf(client).contains(QStringLiteral("[» Test session")));
}

void tst_duel::wholeDuelWithRestartPrivilege_data()
{
    // the host listens on every address of both families; "localhost" is joined at its IPv4 address
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("from");
    QTest::newRow("IPv4") << QStringLiteral("localhost") << QStringLiteral("127.0.0.1");
    QTest::newRow("IPv6") << QStringLiteral("::1") << QStringLiteral("::1");
}

void tst_duel::wholeDuelWithRestartPrivilege()
{
    QFETCH(QString, address);
    QFETCH(QString, from);
    if (address == QLatin1String("::1") && !QTcpServer().listen(QHostAddress::LocalHostIPv6))
        QSKIP("this machine has no IPv6 loopback address");
    connectBoth(true, address);
    QCOMPARE(logOf(host), (QStringList{"[» Server active", "[» Connection from " + from,
                                       "Client connected! Sending & getting informations...",
                                       "[» Connected with \"Clienty\"!"}));
    QCOMPARE(logOf(client), (QStringList{"Connected to server! Sending & getting informations...",
                                         "[» Restart-privilege granted", "[» Connected with \"Hosty\"!",
                                         "[» Test session"}));
    QCOMPARE(ChatOf(host), QStringLiteral("[» Connected with \"Clienty\"!"));
    QCOMPARE(ChatOf(client), QStringLiteral("[» Connected with \"Hosty\"!"));
    QVERIFY(edit(host, "sendtext")->isEnabled() && edit(client, "sendtext")->isEnabled());
    QVERIFY(get<QTabWidget>(host, "PageControl1")->isEnabled());
    QVERIFY(get<QTabWidget>(client, "PageControl1")->isEnabled());
    QCOMPARE(button(client, "RestartBut")->text(), QStringLiteral("Play again"));

    // positions both ways: the host hides Victims in the top rows, the client in the bottom rows
    Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
    Place(client, {46, 47, 48, 49, 50}, {41, 42, 43, 44, 45});
    button(host, "sendit")->click();
    QTRY_VERIFY(logOf(client).contains(QStringLiteral("Positions received! Bombfield enabled!")));
    button(client, "sendit")->click();
    QTRY_VERIFY(logOf(host).contains(QStringLiteral("Positions received! Bombfield enabled!")));
    QVERIFY(logOf(host).contains(QStringLiteral("Sending positions... ...OK!")));
    QVERIFY(!cell(host, 26)->isEnabled() && cell(host, 1)->isEnabled());

    // the host bombs five Victims: he won, the client lost
    for (const int n : {21, 22, 23, 24, 25})
        click(host, n);
    QCOMPARE(textOf(host, "Label10"), QStringLiteral("Ready to bomb!!!"));
    button(host, "BombIt")->click();
    QCOMPARE(textOf(host, "Label12"), QStringLiteral("[ You won ]"));
    QCOMPARE(textOf(host, "Label3"), QStringLiteral("Bombed Victims: 5"));
    QCOMPARE(textOf(host, "Label4"), QStringLiteral("Bombed Dragons: 0"));
    QCOMPARE(cell(host, 21)->ShownPicture(), Picture::VictimHit);
    QCOMPARE(cell(host, 16)->ShownPicture(), Picture::Dragon);
    QCOMPARE(logOf(host).last(), QStringLiteral("[game] You won against Clienty!"));
    QTRY_COMPARE(textOf(client, "Label11"), QStringLiteral("[ You lost ]"));
    QCOMPARE(logOf(client).last(), QStringLiteral("[game] Hosty won!"));
    QVERIFY(button(host, "RestartBut")->isEnabled() && !button(host, "BombIt")->isEnabled());

    // the client bombs five Dragons: he lost, the host won
    for (const int n : {6, 7, 8, 9, 10})
        click(client, n);
    button(client, "BombIt")->click();
    QCOMPARE(textOf(client, "Label12"), QStringLiteral("[ You lost ]"));
    QTRY_COMPARE(textOf(host, "Label11"), QStringLiteral("[ You won ]"));
    QCOMPARE(logOf(host).last(), QStringLiteral("[game] Clienty lost!"));
    QVERIFY(button(client, "RestartBut")->isEnabled());  // with the privilege

    // "Play again" from the client is honoured by the host
    button(client, "RestartBut")->click();
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[game] New game started!"));
    QCOMPARE(logOf(client).last(), QStringLiteral("[game] New game started!"));
    for (QWidget* window : {static_cast<QWidget*>(host), static_cast<QWidget*>(client)}) {
        QCOMPARE(textOf(window, "Label11"), QStringLiteral("[ result ]"));
        QCOMPARE(textOf(window, "Label12"), QStringLiteral("[ result ]"));
        QVERIFY(!button(window, "RestartBut")->isEnabled());
        QVERIFY(!button(window, "BombIt")->isEnabled());
        QVERIFY(cell(window, 26)->isEnabled() && !cell(window, 1)->isEnabled());
        QCOMPARE(cell(window, 21)->ShownPicture(), Picture::Smile);
    }

    // second game: the client bombs a draw, then "Play again" from the host
    Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
    button(host, "sendit")->click();
    QTRY_VERIFY(cell(client, 1)->isEnabled());
    for (const int n : {1, 2, 6, 7, 11})
        click(client, n);
    button(client, "BombIt")->click();
    QCOMPARE(textOf(client, "Label12"), QStringLiteral("[ Draw ]"));
    QCOMPARE(logOf(client).last(), QStringLiteral("[game] Draw against Hosty!"));
    QTRY_COMPARE(textOf(host, "Label11"), QStringLiteral("[ Draw ]"));
    QCOMPARE(logOf(host).last(), QStringLiteral("[game] Clienty bombed a draw!"));
    button(host, "RestartBut")->setEnabled(true);  // the host may restart before he has bombed
    button(host, "RestartBut")->click();
    QTRY_COMPARE(textOf(client, "Label12"), QStringLiteral("[ result ]"));
    QCOMPARE(cell(client, 1)->ShownPicture(), Picture::Smile);

    // chat both ways, an empty line included
    Chat(host, QStringLiteral("hello <b>there</b>"));
    QCOMPARE(edit(host, "sendtext")->text(), QString());
    QTRY_VERIFY(ChatOf(client).endsWith(QStringLiteral("Hosty> hello <b>there</b>")));
    Chat(client, QString());
    QTRY_VERIFY(ChatOf(host).endsWith(QStringLiteral("\nClienty> ")));
    QVERIFY(ChatOf(client).endsWith(QStringLiteral("\nClienty> ")));

    // the host stops: the client answers "[dis]" and leaves; the stopped host still hears it
    box(host, "serverbox")->setChecked(false);
    QCOMPARE(logOf(host).last(), QStringLiteral("[» Server closed"));
    QVERIFY(!host->server().Listen());
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Client disconnected!"));
    QCOMPARE(logOf(client).mid(logOf(client).size() - 2),
             (QStringList{"[» Server closed!", "[» Disconnected from server!"}));
    QVERIFY(ChatOf(client).endsWith(QStringLiteral("[» Server closed!")));
    QVERIFY(!box(client, "serverbox")->isChecked());
    QVERIFY(!edit(client, "sendtext")->isEnabled() && !get<QTabWidget>(client, "PageControl1")->isEnabled());
    QVERIFY(!edit(host, "sendtext")->isEnabled() && !get<QTabWidget>(host, "PageControl1")->isEnabled());
    // the closing of a client that said goodbye is not reported again
    QTRY_COMPARE(host->server().ConnectionCount(), 0);
    QCOMPARE(logOf(host).last(), QStringLiteral("[» Client disconnected!"));
    QVERIFY(program->dialogs.messages.isEmpty());
}

void tst_duel::deniedPrivilegeLeavesRestartToTheHost()
{
    connectBoth(false);
    QVERIFY(logOf(client).contains(QStringLiteral("[» Restart-privilege denied")));
    QCOMPARE(button(client, "RestartBut")->text(), QStringLiteral("[ denied ]"));
    QVERIFY(!client->RestartPrivilege());

    Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
    button(host, "sendit")->click();
    QTRY_VERIFY(cell(client, 1)->isEnabled());
    for (const int n : {1, 2, 3, 6, 7})
        click(client, n);
    button(client, "BombIt")->click();
    QCOMPARE(textOf(client, "Label12"), QStringLiteral("[ You won ]"));
    QVERIFY(!button(client, "RestartBut")->isEnabled());
    QTRY_COMPARE(textOf(host, "Label11"), QStringLiteral("[ You lost ]"));

    // only the host restarts: "Play again" with the button of the host resets the client too
    button(host, "RestartBut")->setEnabled(true);
    button(host, "RestartBut")->click();
    QTRY_COMPARE(logOf(client).last(), QStringLiteral("[game] New game started!"));
    QCOMPARE(textOf(client, "Label12"), QStringLiteral("[ result ]"));

    // a client that restarts all the same is not obeyed: the host logs it and keeps its game
    Place(client, {46, 47, 48, 49, 50}, {41, 42, 43, 44, 45});
    button(client, "sendit")->click();
    QTRY_VERIFY(cell(host, 1)->isEnabled());
    button(client, "RestartBut")->setEnabled(true);
    button(client, "RestartBut")->click();
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Refused \"[res]\" from \"Clienty\": no restart-privilege"));
    QVERIFY(cell(host, 1)->isEnabled());
    QCOMPARE(logOf(host).count(QStringLiteral("[game] New game started!")), 1);

    // a later handshake with "[aer]" brings the privilege back; one without a tag keeps it
    client->HandleMessage("[nic] Other [aer] Elsewhere");
    QVERIFY(client->RestartPrivilege());
    QCOMPARE(button(client, "RestartBut")->text(), QStringLiteral("Play again"));
    client->HandleMessage("[nic] Nobody");
    QVERIFY(client->RestartPrivilege());
    QCOMPARE(logOf(client).mid(logOf(client).size() - 2),
             (QStringList{"[» Connected with \"\"!", "[» Could not receive server-informations!"}));
}

void tst_duel::clientLeavesAndWindowsRefuseToCloseWhileActive()
{
    connectBoth(true);
    QVERIFY(!client->close());
    QVERIFY(!host->close());
    QCOMPARE(program->dialogs.texts(), (QStringList{"Can not close while client is active!",
                                                    "Can not close while server is active!"}));

    box(client, "serverbox")->setChecked(false);
    QCOMPARE(logOf(client).last(), QStringLiteral("[» Disconnected from server!"));
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Client disconnected!"));
    QCOMPARE(ChatOf(host).split('\n').last(), QStringLiteral("[» Client disconnected!"));
    QVERIFY(!edit(host, "sendtext")->isEnabled());
    QVERIFY(client->close());

    // a host with no client sends its chat and "[dis]" nowhere, without an error
    Chat(host, QStringLiteral("anyone?"));
    box(host, "serverbox")->setChecked(false);
    QVERIFY(host->close());
    QCOMPARE(program->dialogs.messages.size(), 2);
}

void tst_duel::refusedConnection()
{
    client->SetPort(FreePort());
    edit(client, "adresse")->setText(QStringLiteral("127.0.0.1"));
    box(client, "serverbox")->setChecked(true);
    QTRY_COMPARE(program->dialogs.texts(), QStringList{"Connection refused. No Vexmoor Server running."});
    QCOMPARE(logOf(client), QStringList{"[» Disconnected from server!"});
    QVERIFY(box(client, "serverbox")->isChecked());  // the box stays checked although not connected
    QVERIFY(client->close());
    box(client, "serverbox")->setChecked(false);     // back to idle: nothing to log
    QCOMPARE(logOf(client).size(), 1);

    // an address that cannot be resolved: logged, the box cleared, no error box
    edit(client, "adresse")->setText(QStringLiteral("no host here!"));
    box(client, "serverbox")->setChecked(true);
    QTRY_COMPARE(logOf(client).last(), QStringLiteral("[» Could not connect to server! «]"));
    QVERIFY(!box(client, "serverbox")->isChecked());
    QCOMPARE(program->dialogs.messages.size(), 1);
}

void tst_duel::attemptsFailingAtOnceOrWithoutAnswer()
{
    // a connect call that fails at once: the attempt is closed first, then it could not connect
    client->SetPort(FreePort());
    edit(client, "adresse")->setText(QStringLiteral("224.0.0.1"));
    box(client, "serverbox")->setChecked(true);
    QCOMPARE(logOf(client), (QStringList{"[» Disconnected from server!", "[» Could not connect to server! «]"}));
    QVERIFY(!box(client, "serverbox")->isChecked());
    QVERIFY(program->dialogs.messages.isEmpty());

    // an address that never answers: the attempt gives up with the timeout error; the box stays checked
    constexpr int timeout = 300;
    SilentHost silent;
    client->SetPort(silent.Port());
    client->client().SetConnectTimeout(timeout);
    edit(client, "adresse")->setText(QStringLiteral("127.0.0.1"));
    box(client, "serverbox")->setChecked(true);
    QTRY_COMPARE(program->dialogs.texts(), QStringList{"Connection timed out"});
    QCOMPARE(logOf(client).last(), QStringLiteral("[» Disconnected from server!"));
    QVERIFY(box(client, "serverbox")->isChecked());
    box(client, "serverbox")->setChecked(false);

    // closing the window ends a pending attempt: no box turns up after the window has gone
    box(client, "serverbox")->setChecked(true);
    QVERIFY(client->client().Open());
    QVERIFY(client->close());
    QVERIFY(!client->client().Open());
    QCOMPARE(logOf(client).last(), QStringLiteral("[» Disconnected from server!"));
    QVERIFY(!box(client, "serverbox")->isChecked());
    QTest::qWait(4 * timeout);
    QCOMPARE(program->dialogs.messages.size(), 1);
}

void tst_duel::hostShowsItsAddressOnceLookedUp()
{
    // the lookup runs in the background from the window's first showing; the label follows its
    // answer: the first IPv4 address of the machine's name, or its first IPv6 one without IPv4
    const QHostAddress expected = PreferredAddress(QHostInfo::fromName(QHostInfo::localHostName()).addresses());
    QTRY_COMPARE_WITH_TIMEOUT(textOf(host, "ip"), expected.isNull() ? QString() : ShownAddress(expected), 20000);
}

void tst_duel::joinByAddressAndPortOrLink_data()
{
    QTest::addColumn<QString>("typed");  // %1: the host's port
    QTest::addColumn<bool>("joins");

    QTest::newRow("address and port") << "127.0.0.1:%1" << true;
    QTest::newRow("link") << " VEXMOOR://127.0.0.1:%1/ " << true;
    QTest::newRow("port 0") << "127.0.0.1:0" << false;
    QTest::newRow("port not a number") << "127.0.0.1:%1x" << false;
    QTest::newRow("link with a path") << "vexmoor://127.0.0.1:%1/duel" << false;
    QTest::newRow("link with options") << "vexmoor://127.0.0.1:%1?nick=x" << false;
    QTest::newRow("other link") << "telnet://127.0.0.1:%1" << false;
}

void tst_duel::joinByAddressAndPortOrLink()
{
    QFETCH(QString, typed);
    QFETCH(bool, joins);
    startHost(true);
    const QString port = QString::number(host->server().ListeningPort());
    client->SetPort(FreePort());  // the usual port leads nowhere: only the one typed reaches the host
    edit(client, "adresse")->setText(typed.arg(port));
    box(client, "serverbox")->setChecked(true);
    if (joins) {
        QTRY_VERIFY(client->client().Connected());
        QCOMPARE(edit(client, "adresse")->text(), "127.0.0.1:" + port);  // a link shows what it holds
        QVERIFY(program->dialogs.messages.isEmpty());
        box(client, "serverbox")->setChecked(false);
    } else {
        // the reason, and no attempt to go anywhere
        QCOMPARE(program->dialogs.messages.size(), 1);
        QCOMPARE(program->dialogs.messages.first().kind, MessageKind::Error);
        QVERIFY(!box(client, "serverbox")->isChecked());
        QVERIFY(!client->client().Open());
        QVERIFY(logOf(client).isEmpty());
        QCOMPARE(edit(client, "adresse")->text(), typed.arg(port));  // kept for mending
    }
    box(host, "serverbox")->setChecked(false);
}

void tst_duel::pastedLinkShowsAsAddressAndPort()
{
    QLineEdit* address = edit(client, "adresse");
    address->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral(" vexmoor://[2001:db8::7]:10007/ "));
    address->paste();
    QCOMPARE(address->text(), QStringLiteral("[2001:db8::7]:10007"));
    // typed by hand, a link stays as it is until the field is left
    address->clear();
    QTest::keyClicks(address, QStringLiteral("vexmoor://192.0.2.7:99"));
    QCOMPARE(address->text(), QStringLiteral("vexmoor://192.0.2.7:99"));
    emit address->editingFinished();
    QCOMPARE(address->text(), QStringLiteral("192.0.2.7:99"));
}

void tst_duel::addressAlreadyInUse()
{
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::AnyIPv4, 0));
    host->SetPort(squatter.serverPort());
    box(host, "serverbox")->setChecked(true);
    QCOMPARE(program->dialogs.texts(), QStringList{"Address already in use"});
    QVERIFY(logOf(host).isEmpty());
    QVERIFY(box(host, "serverbox")->isChecked());
    QVERIFY(!host->server().Listen());
    QVERIFY(host->close());  // not listening, so it may close
    box(host, "serverbox")->setChecked(false);
    QCOMPARE(logOf(host), QStringList{"[» Server closed"});
}

void tst_duel::hostBytesOnTheWire()
{
    startHost(false);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
    QCOMPARE(ReadFrom(peer, 30), QByteArray("[nic] Hosty [ser] Test session"));
    // a nickname is shown as the rule for names allows one: no control characters, 31 at most
    peer.write("[nic] \x1b[31mR\xE4uber\x07 of the Thirty-Second Character");
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"?[31mRäuber? of the Thirty-Seco\"!"));
    peer.write("[nic] R\xE4uber");
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"Räuber\"!"));

    Place(host, {50, 30, 26, 41, 33}, {49, 27, 45, 31, 36});
    button(host, "sendit")->click();
    QCOMPARE(ReadFrom(peer, 26), QByteArray("[pos] 26303341502731364549"));
    Chat(host, QStringLiteral("Grüße"));
    QCOMPARE(ReadFrom(peer, 12), QByteArray("Hosty> Gr\xFC\xDF" "e"));

    // the peer's positions, then a bombing of two Victims and two Dragons
    peer.write("[pos] 26272829303132333435");
    QTRY_VERIFY(cell(host, 1)->isEnabled());
    for (const int n : {1, 2, 6, 7, 20})
        click(host, n);
    button(host, "BombIt")->click();
    QCOMPARE(ReadFrom(peer, 10), QByteArray("[702] Draw"));
    button(host, "RestartBut")->click();
    QCOMPARE(ReadFrom(peer, 5), QByteArray("[res]"));

    // peer text is plain text, and a bad "[pos]" is refused without touching the board
    peer.write("<img src=x>[not a tag]");
    QTRY_VERIFY(ChatOf(host).endsWith(QStringLiteral("<img src=x>[not a tag]")));
    peer.write("[pos] 26272829303132333499");
    QTRY_VERIFY(logOf(host).last().startsWith(QStringLiteral("[» Refused positions (field 10 is outside 26 to 50)")));
    QVERIFY(!cell(host, 1)->isEnabled());
    QCOMPARE(host->Board().EnemyVictimCells, (std::array<int, 5>{1, 2, 3, 4, 5}));

    box(host, "serverbox")->setChecked(false);
    QCOMPARE(ReadFrom(peer, 16), QByteArray("[dis] Disconnect"));
}

void tst_duel::clientBytesOnTheWire()
{
    QTcpServer fakeHost;
    QVERIFY(fakeHost.listen(QHostAddress::AnyIPv4, 0));
    client->SetPort(fakeHost.serverPort());
    joinClient(QStringLiteral("127.0.0.1"));
    QTRY_VERIFY(fakeHost.hasPendingConnections());
    std::unique_ptr<QTcpSocket> peer(fakeHost.nextPendingConnection());
    QCOMPARE(ReadFrom(*peer, 13), QByteArray("[nic] Clienty"));

    peer->write("[nic] <b>Bad</b> [ser] [aer] x");
    QTRY_VERIFY(logOf(client).contains(QStringLiteral("[» x")));
    QVERIFY(client->RestartPrivilege());  // the last tag decides
    QVERIFY(logOf(client).contains(QStringLiteral("[» Connected with \"<b>Bad</b> [ser]\"!")));

    Place(client, {46, 47, 48, 49, 50}, {26, 27, 28, 29, 30});
    button(client, "sendit")->click();
    QCOMPARE(ReadFrom(*peer, 26), QByteArray("[pos] 46474849502627282930"));

    // the host leaves: the client answers and disconnects
    peer->write("[dis] Disconnect");
    QCOMPARE(ReadFrom(*peer, 16), QByteArray("[dis] Disconnect"));
    QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!box(client, "serverbox")->isChecked());
    QVERIFY(!client->client().Connected());
}

void tst_duel::messagesGluedOrSplitOnTheWire()
{
    // On a real network two messages may arrive in one piece and one in two: each is still the
    // message its sender meant.
    startHost(false);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
    QCOMPARE(ReadFrom(peer, 30), QByteArray("[nic] Hosty [ser] Test session"));
    peer.write("[nic] Bob");
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"Bob\"!"));
    Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
    button(host, "sendit")->click();
    QCOMPARE(ReadFrom(peer, 26), QByteArray("[pos] 26272829303132333435"));

    peer.write("Bob> hi[pos] 26272829303132333435");  // glued
    QTRY_VERIFY(cell(host, 1)->isEnabled());
    QTRY_VERIFY(ChatOf(host).endsWith(QStringLiteral("\nBob> hi")));
    peer.write("[70");  // split, and the rest delayed longer than a pause between two messages
    peer.flush();
    QTest::qWait(2 * MessageReader::QuietTime);
    peer.write("0] You lost");
    QTRY_COMPARE(textOf(host, "Label11"), QStringLiteral("[ You lost ]"));
    QVERIFY(!ChatOf(host).contains(QStringLiteral("[70")));
}

void tst_duel::aStoppedServerTakesOnlyTheGoodbye()
{
    startHost(true);
    QTcpSocket peer;
    QTcpSocket stranger;
    peer.connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
    QCOMPARE(ReadFrom(peer, 30), QByteArray("[nic] Hosty [aer] Test session"));
    peer.write("[nic] Bob");
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"Bob\"!"));
    stranger.connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
    QTRY_COMPARE(host->server().ConnectionCount(), 2);

    box(host, "serverbox")->setChecked(false);
    QTRY_COMPARE(stranger.state(), QAbstractSocket::UnconnectedState);  // let go at once
    QCOMPARE(ReadFrom(peer, 46), QByteArray("[nic] Hosty [aer] Test session[dis] Disconnect"));
    const qsizetype logged = logOf(host).size();
    // the opponent's last words are not taken, nor a restart or a result; its goodbye is
    peer.write("Bob> one more thing");
    peer.write("[res]");
    peer.write("[700] You lost");
    peer.write("[dis] Disconnect");
    QTRY_VERIFY(logOf(host).mid(logged).contains(QStringLiteral("[» Client disconnected!")));
    QVERIFY(!ChatOf(host).contains(QStringLiteral("one more thing")));
    QVERIFY(!logOf(host).mid(logged).contains(QStringLiteral("[game] New game started!")));
    QCOMPARE(textOf(host, "Label11"), QStringLiteral("[ result ]"));
}

void tst_duel::secondClientAndLostClient()
{
    connectBoth(true);
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
    QCOMPARE(ReadFrom(second, 30), QByteArray("[nic] Hosty [aer] Test session"));
    QCOMPARE(logOf(host).count(QStringLiteral("Client connected! Sending & getting informations...")), 2);
    // the handshake goes to every client: the first one reads it again
    QTRY_COMPARE(logOf(client).count(QStringLiteral("[» Test session")), 2);
    second.write("[nic] Second");
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"Second\"!"));
    QCOMPARE(host->Board().PeerNick, std::string("Second"));

    // a connection that ends without "[dis]" is noticed; the chat line stays while a client is left
    second.abort();
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Client Second disconnected"));
    QVERIFY(edit(host, "sendtext")->isEnabled());
    client->client().SetConnected(false);  // the client's program ends without a word
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Client Clienty disconnected"));
    QTRY_VERIFY(!edit(host, "sendtext")->isEnabled());
}

void tst_duel::floodKeepsWithinBounds()
{
    startHost(true);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
    QVERIFY(peer.waitForConnected(5000));
    qint64 heard = 0;
    connect(&host->server(), &TSimpleTCPServer::OnClientRead, this,
            [&heard](const std::string& bytes, quintptr) { heard += qint64(bytes.size()); });
    qint64 sent = peer.write(QByteArray(1 << 20, 'x'));
    for (int i = 0; i < 3000; ++i) {
        sent += peer.write("spam line\n");
        peer.flush();
    }
    QTRY_COMPARE_WITH_TIMEOUT(heard, sent, 20000);
    auto* memo = get<QPlainTextEdit>(host, "Memo1");
    QVERIFY(memo->blockCount() <= DuelWindow::MaxChatLines);
    QVERIFY(memo->blockCount() > 1);
    for (const QString& line : ChatOf(host).split('\n'))
        QVERIFY(line.size() <= int(MaxShownLineLength) + 6);
    peer.write("[pos] 26272829303132333435");  // and the window still plays
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("Positions received! Bombfield enabled!"));

    for (int i = 0; i < DuelWindow::MaxLogLines + 10; ++i)
        host->HandleMessage("[pos] bad");
    QCOMPARE(logOf(host).size(), DuelWindow::MaxLogLines);
    QVERIFY(logOf(host).last().startsWith(QStringLiteral("[» Refused positions")));
}

void tst_duel::placingMarkingAndReset()
{
    get<QTabWidget>(host, "PageControl1")->setEnabled(true);  // as when a client connects
    for (const int n : {26, 27, 28, 29, 30, 31})
        click(host, n);
    QCOMPARE(textOf(host, "vLeft"), QStringLiteral("-1"));
    QVERIFY(!button(host, "sendit")->isEnabled());
    Place(host, {}, {32, 33, 34, 35, 36});
    click(host, 31, Qt::RightButton);  // the sixth Victim becomes a Dragon
    QCOMPARE(textOf(host, "vLeft"), QStringLiteral("0"));
    QCOMPARE(textOf(host, "dLeft"), QStringLiteral("-1"));
    click(host, 36, Qt::RightButton);
    QCOMPARE(textOf(host, "dLeft"), QStringLiteral("0"));
    QVERIFY(button(host, "sendit")->isEnabled());
    button(host, "sendit")->click();  // no client: it goes nowhere
    click(host, 40);
    QCOMPARE(cell(host, 40)->ShownPicture(), Picture::Smile);  // the own cells no longer react

    host->HandleMessage("[pos] 26272829303132333435");
    for (const int n : {1, 2, 3, 4})
        click(host, n);
    QCOMPARE(textOf(host, "Label10"), QStringLiteral("1 fields left"));
    click(host, 5);
    QCOMPARE(textOf(host, "Label10"), QStringLiteral("Ready to bomb!!!"));
    QVERIFY(button(host, "BombIt")->isEnabled());
    click(host, 6);
    QCOMPARE(textOf(host, "Label10"), QStringLiteral("Only 5 fields max!"));
    QVERIFY(!button(host, "BombIt")->isEnabled());
    click(host, 6);
    QVERIFY(button(host, "BombIt")->isEnabled());

    // a "[res]" from the other side never leaves the bomb armed over a board without marks
    host->HandleMessage("[res]");
    QVERIFY(!button(host, "BombIt")->isEnabled());
    QCOMPARE(textOf(host, "Label10"), QStringLiteral("5 fields left"));
    QCOMPARE(textOf(host, "vLeft"), QStringLiteral("5"));
    QVERIFY(cell(host, 40)->isEnabled() && !cell(host, 1)->isEnabled());
    QCOMPARE(cell(host, 26)->ShownPicture(), Picture::Smile);
}

void tst_duel::namesRule()
{
    QCheckBox* serverbox = box(host, "serverbox");
    QVERIFY(serverbox->isEnabled());
    edit(host, "nick")->setText(QStringLiteral("   "));
    QCOMPARE(edit(host, "nick")->text(), QString());  // a blank name is wiped
    QVERIFY(!serverbox->isEnabled());
    edit(host, "nick")->setText(QStringLiteral("Back"));
    QVERIFY(serverbox->isEnabled());

    startHost(true);
    QVERIFY(!edit(host, "sendtext")->isEnabled());
    edit(host, "nick")->setText(QStringLiteral("Again"));  // while listening it enables the chat line
    QVERIFY(edit(host, "sendtext")->isEnabled());
    edit(host, "nick")->setText(QString());
    QVERIFY(!edit(host, "sendtext")->isEnabled());
    QVERIFY(serverbox->isEnabled());

    QVERIFY(box(client, "serverbox")->isEnabled());
    edit(client, "adresse")->setText(QStringLiteral(" "));
    QCOMPARE(edit(client, "adresse")->text(), QString());
    QVERIFY(!box(client, "serverbox")->isEnabled());

    // names travel in Windows-1252: a character without a code cannot be typed
    QLineEdit* nick = edit(client, "nick");
    nick->clear();
    for (const char16_t typed : {u'A', u'\u4E00', u'\u00E4'}) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(typed)));
        QApplication::sendEvent(nick, &key);
    }
    QCOMPARE(nick->text(), QStringLiteral("Aä"));

    // the names take only what the settings can store: the session name becomes setup.ini's server name
    for (QLineEdit* name : {edit(host, "servername"), edit(host, "nick"), nick}) {
        name->clear();
        name->insert(QStringLiteral("Ann\tBob"));
        QCOMPARE(name->text(), QString());
        name->insert(QString(40, QLatin1Char('s')));
        QCOMPARE(name->text(), QString(31, QLatin1Char('s')));
    }
}

void tst_duel::contextMenus()
{
    auto items = [](QWidget* window) {
        QStringList list;
        for (QAction* action : get<QMenu>(window, "PopupMenu1")->actions())
            list << (action->isSeparator() ? QStringLiteral("-")
                                           : action->text() + (action->isEnabled() ? "" : " (off)"));
        return list;
    };
    QCOMPARE(items(host), (QStringList{"Vexmoor MP Beta2 (off)", "-", "Start server", "Close server (off)",
                                       "Open to the internet", "Copy invitation (off)", "-", "Your battlefield", "Enemy battlefield", "-", "Erase log", "Save log to file...",
                                       "-", "Erase chat", "Save chat to file..."}));
    QCOMPARE(items(client).mid(0, 5), (QStringList{"Vexmoor MP Beta2 (off)", "-", "Connect to server",
                                                   "Disconnect from server (off)", "-"}));
    get<QAction>(host, "Startserver1")->trigger();
    QVERIFY(host->server().Listen());
    QCOMPARE(items(host).mid(2, 2), (QStringList{"Start server (off)", "Close server"}));
    QVERIFY(!edit(host, "servername")->isEnabled() && !box(host, "allowbox")->isEnabled());
    get<QAction>(host, "Yourbattlefield1")->trigger();
    QCOMPARE(get<QTabWidget>(host, "PageControl1")->currentIndex(), 0);
    get<QAction>(host, "Closeserver1")->trigger();
    QVERIFY(!host->server().Listen());
    QCOMPARE(cell(host, 26)->contextMenuPolicy(), Qt::PreventContextMenu);
}

void tst_duel::savingLogAndChat()
{
    host->AddLogLine(QStringLiteral("first"));
    host->AddLogLine(QStringLiteral("[» second"));
    host->AddChatLine(QStringLiteral("Bob> hi"));
    program->dialogs.fileNames = {program->Path("log.txt"), program->Path("chat.txt"),
                                  program->Path("missing/folder/log.txt")};
    host->SaveLogToFile();
    host->SaveChatToFile();
    QCOMPARE(QString::fromStdString(program->ReadFile("log.txt")), QStringLiteral("first\n[» second\n"));
    QCOMPARE(program->ReadFile("chat.txt"), std::string("Bob> hi\n"));
    QCOMPARE(program->dialogs.fileRequests.first().defaultSuffix, QStringLiteral("txt"));
    QVERIFY(program->dialogs.fileRequests.first().save);

    host->SaveLogToFile();
    QCOMPARE(program->dialogs.texts(),
             QStringList{QStringLiteral("Could not save to file \"%1\"").arg(program->Path("missing/folder/log.txt"))});
    host->SaveLogToFile();  // cancelled: nothing happens
    QCOMPARE(program->dialogs.messages.size(), 1);

    host->EraseLog();
    host->EraseChat();
    QVERIFY(logOf(host).isEmpty() && ChatOf(host).isEmpty());
}

void tst_duel::closingHandsTheServerNameToTheSettings()
{
    // stored once the close has finished, blanks kept, with the settings dialog never built
    QVERIFY(host->close());
    QVERIFY(program->ReadFile("setup.ini").find("Server=  Test session  \r\n") == std::string::npos);
    QCoreApplication::processEvents();
    QVERIFY(program->ReadFile("setup.ini").find("Server=  Test session  \r\n") != std::string::npos);

    edit(host, "servername")->setText(QStringLiteral("New name"));
    host->show();
    QVERIFY(host->close());
    QCoreApplication::processEvents();
    QVERIFY(program->ReadFile("setup.ini").find("Server=New name\r\n") != std::string::npos);
    ShowModal(&program->shell->SettingsWindow());
    QCOMPARE(edit(&program->shell->SettingsWindow(), "Servername")->text(), QStringLiteral("New name"));
    program->shell->SettingsWindow().close();
}

void tst_duel::openingToTheInternetIsRemembered()
{
    // off by default; the player's choice goes to a file of its own, setup.ini is never touched
    const std::string setup = program->ReadFile("setup.ini");
    auto* open = get<QAction>(host, "OpenToInternet");
    QVERIFY(!open->isChecked());
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    open->trigger();
    QVERIFY(logOf(host).contains(
        QStringLiteral("[» Open to the internet: anyone who has your address can join while the server is active")));
    QCoreApplication::processEvents();
    QCOMPARE(program->ReadFile("internet.ini"), std::string("[Host]\nOpenToInternet=yes\n"));
    QCOMPARE(program->ReadFile("setup.ini"), setup);

    // the next time the host window opens, it is on again; turned off, it stays off
    QVERIFY(host->close());
    host->SetOpenToInternet(false);
    get<QAction>(&program->shell->MainWindow(), "Spielbeitreten1")->trigger();
    QVERIFY(open->isChecked());
    open->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(program->ReadFile("internet.ini"), std::string("[Host]\nOpenToInternet=no\n"));
}

void tst_duel::errorBoxOpensOnceItsHandlerHasFinished()
{
    // what the window shows at the moment each box opens
    QStringList seen;
    program->dialogs.onOpen = [this, &seen](const MessageRequest& request) {
        seen << request.text + " | " + logOf(client).join(" / ") + " | pages " +
                    (get<QTabWidget>(client, "PageControl1")->isEnabled() ? "on" : "off");
    };

    // a refused attempt: the handler that closed the attempt has logged before the box opens
    client->SetPort(FreePort());
    edit(client, "adresse")->setText(QStringLiteral("127.0.0.1"));
    box(client, "serverbox")->setChecked(true);
    QTRY_COMPARE(seen.size(), 1);
    box(client, "serverbox")->setChecked(false);

    // the host leaves while the client's address has been changed: "[dis]" clears the box, the new
    // address is refused, and the box opens only after the handler has shut the pages
    connectBoth(true);
    edit(client, "adresse")->setText(QStringLiteral("127.0.0.2"));
    box(host, "serverbox")->setChecked(false);
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen, (QStringList{
                       "Connection refused. No Vexmoor Server running. | [» Disconnected from server! | pages off",
                       "Can not change Host while connected | [» Disconnected from server! / Connected to server! "
                       "Sending & getting informations... / [» Restart-privilege granted / [» Connected with "
                       "\"Hosty\"! / [» Test session / [» Server closed! | pages off"}));
    QCOMPARE(program->dialogs.opened.size(), 2);  // both opened without waiting
    QCOMPARE(program->dialogs.messages.size(), 2);
    QVERIFY(program->dialogs.openedOver.first() == client && program->dialogs.openedOver.last() == client);
    // the connection stays while the box shows clear
    QVERIFY(client->client().Connected());
    QVERIFY(!box(client, "serverbox")->isChecked());
}

void tst_duel::twoErrorsInARowOpenTwoBoxesWithoutWaiting()
{
    startHost(true);
    QtDialogs real;
    program->dialogs.realBoxesOpen = &real;
    // a box that waited would hold the test here; this closes it, and the checks below fail
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(5000);

    emit host->server().OnError(QStringLiteral("Connection reset by peer"));
    emit host->server().OnError(QStringLiteral("Software caused connection abort"));

    closer.stop();
    program->dialogs.realBoxesOpen = nullptr;
    const QList<QMessageBox*> boxes = host->findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 2);
    QStringList texts;
    for (QMessageBox* messageBox : boxes) {
        QVERIFY(messageBox->isVisible());
        QCOMPARE(messageBox->windowModality(), Qt::WindowModal);
        QCOMPARE(messageBox->textFormat(), Qt::PlainText);
        texts << messageBox->text();
        messageBox->close();
    }
    QCOMPARE(texts, (QStringList{"Connection reset by peer", "Software caused connection abort"}));
    QCOMPARE(logOf(host), QStringList{"[» Server active"});  // the window's box, menu and log stay as they were
}

void tst_duel::gamesOnTheLocalNetwork()
{
    // No Avahi daemon here (the tests reach no system bus): the list says so, and duels go on by address.
    auto* games = get<GameListView>(client, QStringLiteral("games"));
    QTRY_VERIFY_WITH_TIMEOUT(games->EmptyText().contains(QStringLiteral("cannot be found automatically")), 30000);
    QVERIFY(!games->accessibleName().isEmpty());

    // A game found as the daemon would report it: a click (or Enter) on it fills in its address.
    startHost(false);
    QVERIFY(host->LanDiscovery().Announcing());  // a server on every address is announced
    // the host's address tells that its game is not announced, and how players join instead
    QTRY_VERIFY_WITH_TIMEOUT(get<QLabel>(host, QStringLiteral("ip"))->toolTip().contains(QStringLiteral("join by this address")),
                             30000);
    // As a daemon would confirm it: under the session name, or under another one when a game on
    // the network has that name, which the host is told.
    host->LanDiscovery().AnnouncedAs(QStringLiteral("Test session #2"));
    QCOMPARE(logOf(host).last(),
             QStringLiteral("[» Another game on the local network has this name: announced as \"Test session #2\""));
    QVERIFY(get<QLabel>(host, QStringLiteral("ip"))->toolTip().contains(QStringLiteral("another game there has this name")));
    host->LanDiscovery().AnnouncedAs(QStringLiteral("Test session"));
    QCOMPARE(logOf(host).last(), QStringLiteral("[» Announced on the local network as \"Test session\""));
    GameList& found = client->LanDiscovery().Games();
    const auto announce = [&](const QString& service, const char* address) {
        // this machine's own games, as its daemon reports them
        return found.Add({2, 0, service, QStringLiteral("local")},
                         {GameList::Txt(QStringLiteral("Hosty"), service), QHostAddress(QLatin1String(address)),
                          host->server().ListeningPort(), true});
    };
    QCOMPARE(announce(QStringLiteral("Test session"), "127.0.0.1"), GameList::Verdict::Listed);
    QCOMPARE(announce(QStringLiteral("Unreachable"), "192.0.2.1"), GameList::Verdict::Listed);
    QCOMPARE(games->EmptyText(), QStringLiteral("2 games found on the local network"));
    QTest::mouseClick(games->viewport(), Qt::LeftButton, Qt::NoModifier, games->visualRect(found.index(0)).center());
    QCOMPARE(edit(client, "adresse")->text(), QStringLiteral("127.0.0.1"));
    edit(client, "adresse")->clear();
    games->setCurrentIndex(found.index(1));
    QTest::keyClick(games, Qt::Key_Up);
    QTest::keyClick(games, Qt::Key_Return);
    QCOMPARE(edit(client, "adresse")->text(), QStringLiteral("127.0.0.1"));

    // Connected, the address in use stays: the list cannot be chosen from.
    box(client, "serverbox")->setChecked(true);
    QTRY_VERIFY(logOf(client).contains(QStringLiteral("[» Test session")));
    QVERIFY(!games->isEnabled());
    client->ChooseGame(found.index(1));
    QCOMPARE(edit(client, "adresse")->text(), QStringLiteral("127.0.0.1"));
    box(client, "serverbox")->setChecked(false);
    QVERIFY(games->isEnabled());

    // More games than the list shows: a line at its foot says so, to the eye and to a screen
    // reader, in the list's own place, until there is room for all.
    const QRect place = games->geometry();
    for (int i = 0; i < GameList::MaxGames - 1; ++i)  // with the two above, one more than it shows
        announce(QStringLiteral("Game %1").arg(i), "192.0.2.1");
    const QString full = QStringLiteral("More games are announced than shown");
    QCOMPARE(games->Note(), full);
    QVERIFY(games->accessibleDescription().endsWith(full));
    QCOMPARE(games->geometry(), place);
    found.Remove({2, 0, QStringLiteral("Game 0"), QStringLiteral("local")});
    QVERIFY(games->Note().isEmpty());
    QVERIFY(!games->accessibleDescription().contains(full));

    // Stopped, the host withdraws its game; a private duel (against the computer) is never announced.
    box(host, "serverbox")->setChecked(false);
    QVERIFY(!host->LanDiscovery().Announcing());
    host->SetPrivate(true);
    QVERIFY(host->StartServer());
    QVERIFY(!host->LanDiscovery().Announcing());
    host->StopServer();
}

// Every duel counts once in the record of duels, against the opponent's nickname, however often
// its result is told; each window shows its tally, and "Duel record" lists every opponent.
void tst_duel::theTallyAndTheRecordCountEachDuelOnce()
{
    // neither the start nor a window without an opponent reads the record
    program->WriteFile(QStringLiteral("duels.txt"), "not a record\n");
    TestProgram other(TestProgram::QuietIni, false);
    other.WriteFile(QStringLiteral("duels.txt"), "not a record\n");
    other.Create();
    QVERIFY(other.startupMessages.filter(QStringLiteral("duels.txt")).isEmpty());
    QCOMPARE(other.ReadFile(QStringLiteral("duels.txt")), std::string("not a record\n"));
    QCOMPARE(host->TallyText(), QString());

    // the damaged record is kept aside once an opponent is known, and the record starts afresh
    connectBoth(true);
    QCOMPARE(host->TallyText(), QStringLiteral("You 0 \u2013 0 Clienty, 0 draws"));
    QCOMPARE(program->dialogs.texts(),
             QStringList{"Could not load \"duels.txt\"! The file is damaged; it was kept as \"duels.txt.damaged\". "
                         "Starting a new duel record."});
    QTRY_COMPARE(client->TallyText(), QStringLiteral("You 0 \u2013 0 Hosty, 0 draws"));
    program->dialogs.clear();

    // the host bombs five Victims, the client five Dragons: both bombings go to the host
    Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
    Place(client, {46, 47, 48, 49, 50}, {41, 42, 43, 44, 45});
    button(host, "sendit")->click();
    button(client, "sendit")->click();
    QTRY_VERIFY(cell(host, 1)->isEnabled() && cell(client, 1)->isEnabled());
    for (const int n : {21, 22, 23, 24, 25})
        click(host, n);
    button(host, "BombIt")->click();
    for (const int n : {6, 7, 8, 9, 10})
        click(client, n);
    button(client, "BombIt")->click();
    QTRY_COMPARE(host->TallyText(), QStringLiteral("You 2 \u2013 0 Clienty, 0 draws"));
    QTRY_COMPARE(client->TallyText(), QStringLiteral("You 0 \u2013 2 Hosty, 0 draws"));
    // told once more, the result counts nothing
    host->HandleMessage("[701] You won");
    QCOMPARE(host->TallyText(), QStringLiteral("You 2 \u2013 0 Clienty, 0 draws"));
    // a screen reader reads it as it stands
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(get<QLabel>(host, "DuelTally"));
    QCOMPARE(spoken->text(QAccessible::Name), host->TallyText());
    QCOMPARE(spoken->text(QAccessible::Description), QStringLiteral("Duel tally"));

    // a second game: the client bombs a draw, the host a loss
    button(host, "RestartBut")->click();
    QTRY_COMPARE(logOf(client).last(), QStringLiteral("[game] New game started!"));
    Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
    Place(client, {46, 47, 48, 49, 50}, {41, 42, 43, 44, 45});
    button(host, "sendit")->click();
    button(client, "sendit")->click();
    QTRY_VERIFY(cell(host, 1)->isEnabled() && cell(client, 1)->isEnabled());
    for (const int n : {16, 17, 18, 19, 20})
        click(host, n);
    button(host, "BombIt")->click();
    QTRY_COMPARE(textOf(client, "Label11"), QStringLiteral("[ You won ]"));  // the client's duel ends with its bombing
    for (const int n : {1, 2, 6, 7, 11})
        click(client, n);
    button(client, "BombIt")->click();
    QTRY_COMPARE(host->TallyText(), QStringLiteral("You 2 \u2013 1 Clienty, 1 draw"));
    QTRY_COMPARE(client->TallyText(), QStringLiteral("You 1 \u2013 2 Hosty, 1 draw"));
    QCOMPARE(program->ReadFile(QStringLiteral("duels.txt")),
             std::string("Vexmoor duel record 1\n"
                         "player\tClienty\t1\t0\t1\t1\t1\t0\n"
                         "player\tHosty\t0\t1\t1\t1\t0\t1\n"));
    QCOMPARE(program->ReadFile(QStringLiteral("duels.txt.damaged")), std::string("not a record\n"));

    // "Duel record" from the main menu: the most recent opponent first (the host's duel ended last)
    program->shell->MainWindow().findChild<QAction*>(QStringLiteral("Duelrecord1"))->trigger();
    TDuelRecord* record = program->shell->DuelRecordWindow();
    QVERIFY(record && record->isVisible());
    auto* table = get<QTableWidget>(record, "Opponents");
    QCOMPARE(table->rowCount(), 2);
    // each direction as its bomber saw it: the host won and lost his bombings, the client lost one and drew one
    const QStringList rows[] = {{"Clienty", "1", "0", "1", "0", "1", "1"}, {"Hosty", "0", "1", "1", "1", "0", "1"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 7; ++column)
            QCOMPARE(table->item(row, column)->text(), rows[row][column]);
    QVERIFY(program->dialogs.messages.isEmpty());
    record->close();
}

QTEST_MAIN(tst_duel)
#include "tst_duel.moc"
