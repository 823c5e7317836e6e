// Load on the duel windows over loopback: many connections at once, a megabyte in one burst, a
// flood of small messages, peers that vanish or reset their connection in the middle of a message.
// Each window keeps its bounds, and afterwards a well-behaved player still plays a whole duel.
#include "core/multiplayer/protocol.h"
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"
#include "gui/widgets/cellimage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <memory>
#include <sys/socket.h>
#include <vector>

using namespace vexmoor;
using namespace vexmoor::probe;

namespace {

QPlainTextEdit* ChatOf(QWidget* window) { return get<QPlainTextEdit>(window, QStringLiteral("Memo1")); }

// Ends a connection with a reset rather than a polite close.
void Reset(QTcpSocket& socket)
{
    const linger now{1, 0};
    ::setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    socket.abort();
}

// A caller from 127.0.0.<address> (every 127.x address is this machine's) to the host's port.
std::unique_ptr<QTcpSocket> Caller(int address, quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(address)), 0);
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket;
}

// The callers that fill every place of the host: four from each of eight addresses from 127.0.0.2.
int FillingAddress(int i)
{
    return 2 + i / TSimpleTCPServer::MaxConnectionsPerAddress;
}

// What a misbehaving peer does: the same deeds against the host and against the client window.
enum class Deed { FiftyAtOnce, HugeHandshake, MegabyteBurst, TenThousandMessages, VanishWithoutLeave, ResetMidMessage };

} // namespace

Q_DECLARE_METATYPE(Deed)

class tst_duelload : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostKeepsWorking_data();
    void hostKeepsWorking();
    void hostIsNotLockedOutBySilentConnections();
    void hostIsNotLockedOutBySquatters_data();
    void hostIsNotLockedOutBySquatters();
    void clientKeepsWorking_data();
    void clientKeepsWorking();
    void clientShowsTheOutcomeOfAHugeHandshake();

private:
    void startHost();
    // The client window joins the host window and both play a game to the end, then part.
    void playWholeDuel();
    void checkBounds(QWidget* window);
    // Sends what the deed asks for and waits until the window has read all of it.
    void misbehave(QTcpSocket& peer, Deed deed, qint64& heard);

    std::unique_ptr<TestProgram> program;
    Tvexmoor_host* host = nullptr;
    Tvexmoor_client* client = nullptr;
};

void tst_duelload::init()
{
    program = std::make_unique<TestProgram>();
    host = &program->shell->HostWindow();
    client = &program->shell->ClientWindow();
    program->ReadyDuelWindows(QStringLiteral("Load session"));
    edit(client, "adresse")->setText(QStringLiteral("127.0.0.1"));
}

void tst_duelload::cleanup()
{
    program.reset();
}

void tst_duelload::startHost()
{
    box(host, "allowbox")->setChecked(true);
    box(host, "serverbox")->setChecked(true);
    QVERIFY(host->server().Listen());
}

void tst_duelload::checkBounds(QWidget* window)
{
    QVERIFY(logOf(window).size() <= DuelWindow::MaxLogLines);
    QVERIFY(ChatOf(window)->blockCount() <= DuelWindow::MaxChatLines);
    for (const QString& line : ChatOf(window)->toPlainText().split('\n'))
        QVERIFY(line.size() <= int(MaxShownLineLength) + 6);
    for (const QString& line : logOf(window))
        QVERIFY(line.size() <= int(MaxShownLineLength) + 100);
    QVERIFY(host->server().ConnectionCount() <= TSimpleTCPServer::MaxConnections);
}

void tst_duelload::playWholeDuel()
{
    if (!client->client().Connected()) {
        if (box(client, "serverbox")->isChecked())
            box(client, "serverbox")->setChecked(false);  // a lost connection: the box is cleared first
        client->SetPort(host->server().ListeningPort());
        box(client, "serverbox")->setChecked(true);
        QTRY_VERIFY(client->client().Connected());
    }
    QTRY_VERIFY(logOf(host).contains(QStringLiteral("[» Connected with \"Clienty\"!")));
    QTRY_COMPARE(logOf(client).last(), QStringLiteral("[» Load session"));
    QCOMPARE(button(client, "RestartBut")->text(), QStringLiteral("Play again"));

    for (const int n : {26, 27, 28, 29, 30})
        click(host, n);
    for (const int n : {31, 32, 33, 34, 35})
        click(host, n, Qt::RightButton);
    for (const int n : {46, 47, 48, 49, 50})
        click(client, n);
    for (const int n : {41, 42, 43, 44, 45})
        click(client, n, Qt::RightButton);
    button(host, "sendit")->click();
    button(client, "sendit")->click();
    QTRY_COMPARE(logOf(client).last(), QStringLiteral("Positions received! Bombfield enabled!"));
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("Positions received! Bombfield enabled!"));

    for (const int n : {21, 22, 23, 24, 25})  // five Victims
        click(host, n);
    button(host, "BombIt")->click();
    QCOMPARE(textOf(host, "Label12"), QStringLiteral("[ You won ]"));
    QTRY_COMPARE(textOf(client, "Label11"), QStringLiteral("[ You lost ]"));
    for (const int n : {6, 7, 8, 9, 10})  // five Dragons
        click(client, n);
    button(client, "BombIt")->click();
    QCOMPARE(textOf(client, "Label12"), QStringLiteral("[ You lost ]"));
    QTRY_COMPARE(textOf(host, "Label11"), QStringLiteral("[ You won ]"));
    button(client, "RestartBut")->click();
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[game] New game started!"));

    box(client, "serverbox")->setChecked(false);
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Client disconnected!"));
    QVERIFY(host->server().Listen());
}

void tst_duelload::misbehave(QTcpSocket& peer, Deed deed, qint64& heard)
{
    qint64 sent = 0;
    switch (deed) {
    case Deed::FiftyAtOnce:
        return;
    case Deed::HugeHandshake:
        sent = peer.write(QByteArray::fromStdString(HugeHandshake()));
        break;
    case Deed::MegabyteBurst:
        sent = peer.write("Evil> " + QByteArray(1 << 20, 'x'));
        break;
    case Deed::TenThousandMessages:
        for (int i = 0; i < 10000; ++i) {
            sent += peer.write("Evil> line " + QByteArray::number(i));
            peer.flush();
        }
        break;
    case Deed::VanishWithoutLeave:
        peer.abort();
        return;
    case Deed::ResetMidMessage:
        peer.write("[pos] 2627");
        peer.flush();
        Reset(peer);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(heard, sent, 20000);
}

void tst_duelload::hostKeepsWorking_data()
{
    QTest::addColumn<Deed>("deed");
    QTest::addColumn<QString>("logged");  // a line the host's log shows afterwards
    QTest::newRow("50 clients at once")
        << Deed::FiftyAtOnce << QStringLiteral("refused: too many connections");
    QTest::newRow("1 MiB in one burst") << Deed::MegabyteBurst << QStringLiteral("[» Connected with \"Evil\"!");
    QTest::newRow("10 000 small messages") << Deed::TenThousandMessages << QStringLiteral("[» Connected with \"Evil\"!");
    QTest::newRow("gone without [dis]") << Deed::VanishWithoutLeave << QStringLiteral("[» Client Evil disconnected");
    QTest::newRow("reset mid-message") << Deed::ResetMidMessage << QStringLiteral("[» Client Evil disconnected");
}

void tst_duelload::hostKeepsWorking()
{
    QFETCH(Deed, deed);
    QFETCH(QString, logged);
    startHost();
    qint64 heard = 0;
    connect(&host->server(), &TSimpleTCPServer::OnClientRead, this,
            [&heard](const std::string& bytes, quintptr) { heard += qint64(bytes.size()); });

    std::vector<std::unique_ptr<QTcpSocket>> peers;
    const int count = deed == Deed::FiftyAtOnce ? 50 : 1;
    for (int i = 0; i < count; ++i) {
        peers.push_back(Caller(FillingAddress(i), host->server().ListeningPort()));
        // The accept queue holds five: the host takes them between the bursts, so that no caller
        // waits for the system's second try.
        if (i % 5 == 4)
            QCoreApplication::processEvents();
    }
    if (deed == Deed::FiftyAtOnce) {  // a refused connection may be gone before its caller looks
        QTRY_COMPARE(logOf(host).filter(logged).size(), 50 - TSimpleTCPServer::MaxConnections);
        QTRY_COMPARE(host->server().ConnectionCount(), TSimpleTCPServer::MaxConnections);
    } else {
        QVERIFY(peers[0]->waitForConnected(5000));
        peers[0]->write("[nic] Evil");
        QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"Evil\"!"));
        heard = 0;
        misbehave(*peers[0], deed, heard);
        QTRY_VERIFY(logOf(host).contains(logged));
    }
    checkBounds(host);
    peers.clear();  // every connection that is left ends
    QTRY_COMPARE(host->server().ConnectionCount(), 0);
    QVERIFY(program->dialogs.messages.isEmpty());

    playWholeDuel();
    checkBounds(host);
}

void tst_duelload::hostIsNotLockedOutBySilentConnections()
{
    // long enough that all of them are in before the first is turned out, on a busy machine too
    host->server().SetGreetingTimeout(2000);
    startHost();
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < TSimpleTCPServer::MaxConnections; ++i) {
        silent.push_back(Caller(FillingAddress(i), host->server().ListeningPort()));
        if (i % 5 == 4)
            QCoreApplication::processEvents();
    }
    QTRY_COMPARE(host->server().ConnectionCount(), TSimpleTCPServer::MaxConnections);

    // The player who comes now finds every place taken: he is turned away, and the host sees it.
    client->SetPort(host->server().ListeningPort());
    box(client, "serverbox")->setChecked(true);
    const QString refused = QStringLiteral("[» Connection from 127.0.0.1 refused: too many connections");
    QTRY_COMPARE(logOf(host).count(refused), 1);
    QTRY_COMPARE(logOf(client).last(), QStringLiteral("[» Disconnected from server!"));

    // The silent ones are closed once their time is up, and the player's next try plays.
    QTRY_COMPARE(host->server().ConnectionCount(), 0);
    for (const auto& socket : silent)
        QTRY_COMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    box(client, "serverbox")->setChecked(false);
    box(client, "serverbox")->setChecked(true);
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"Clienty\"!"));
    // a player who has said "[nic]" stays as long as he likes
    QTest::qWait(2 * host->server().GreetingTimeout());
    QCOMPARE(host->server().ConnectionCount(), 1);
    QVERIFY(client->client().Connected());
    playWholeDuel();
    QCOMPARE(logOf(host).count(refused), 1);
}

void tst_duelload::hostIsNotLockedOutBySquatters_data()
{
    QTest::addColumn<int>("addresses");  // the squatters' addresses, from 127.0.0.2 on
    QTest::addColumn<QString>("told");   // what the callers turned away read in their chat
    QTest::newRow("32 from one address") << 1
        << QStringLiteral("Hosty> Sorry, too many connections from your address. Please try again later.");
    QTest::newRow("32 from eight addresses, every place")
        << 8 << QStringLiteral("Hosty> Sorry, too many connections. Please try again later.");
}

void tst_duelload::hostIsNotLockedOutBySquatters()
{
    QFETCH(int, addresses);
    QFETCH(QString, told);
    // Squatters say "[nic]" once and then nothing. Until the test says otherwise, none of them
    // stays too long.
    host->server().SetGuestTimeout(600000);
    startHost();
    const int squatting = std::min(TSimpleTCPServer::MaxConnections, addresses * TSimpleTCPServer::MaxConnectionsPerAddress);
    const int turnedAway = TSimpleTCPServer::MaxConnections - squatting;
    std::vector<QByteArray> heard(TSimpleTCPServer::MaxConnections);
    std::vector<std::unique_ptr<QTcpSocket>> squatters;
    for (int i = 0; i < TSimpleTCPServer::MaxConnections; ++i) {
        squatters.push_back(Caller(2 + i % addresses, host->server().ListeningPort()));
        QTcpSocket* squatter = squatters.back().get();
        connect(squatter, &QTcpSocket::connected, this, [squatter] { squatter->write("[nic] Squatter"); });
        connect(squatter, &QTcpSocket::readyRead, this, [squatter, &heard, i] { heard[i] += squatter->readAll(); });
        if (i % 5 == 4)
            QCoreApplication::processEvents();
    }
    QTRY_COMPARE(logOf(host).count(QStringLiteral("[» Connected with \"Squatter\"!")), squatting);
    QCOMPARE(host->server().ConnectionCount(), squatting);
    // each caller turned away is told why before its connection closes
    const auto toldWhy = [&heard, &told] {
        return int(std::count_if(heard.begin(), heard.end(),
                                 [&told](const QByteArray& bytes) { return bytes == told.toLatin1(); }));
    };
    QTRY_COMPARE(toldWhy(), turnedAway);
    QCOMPARE(logOf(host).filter(QStringLiteral("refused: too many connections")).size(), turnedAway);

    // The player comes from an address of his own. While a place is left, he joins the host at once,
    // with the squatters still there.
    client->SetPort(host->server().ListeningPort());
    box(client, "serverbox")->setChecked(true);
    if (squatting < TSimpleTCPServer::MaxConnections) {
        QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Connected with \"Clienty\"!"));
        QCOMPARE(host->server().ConnectionCount(), squatting + 1);
        playWholeDuel();
        return;
    }
    // Every place is taken: he too is told why, and his box is clear again.
    QTRY_COMPARE(ChatOf(client)->toPlainText().split('\n').last(), told);
    QTRY_COMPARE(logOf(client).last(), QStringLiteral("[» Disconnected from server!"));
    QVERIFY(!box(client, "serverbox")->isChecked());
    // The squatters have stayed too long now: all go but the newest, whom nothing of a duel has
    // passed with yet.
    host->server().SetGuestTimeout(200);
    QTRY_COMPARE(host->server().ConnectionCount(), 1);
    const qsizetype before = logOf(host).size();
    box(client, "serverbox")->setChecked(true);
    // the last squatter's departure may be logged before or after the player's greeting
    QTRY_VERIFY(logOf(host).mid(before).contains(QStringLiteral("[» Connected with \"Clienty\"!")));
    // the player takes the place of the silent squatter, who goes; the player stays as long as he likes
    QTRY_COMPARE(int(std::count_if(squatters.begin(), squatters.end(), [](const auto& squatter) {
                     return squatter->state() == QAbstractSocket::ConnectedState;
                 })),
                 0);
    QCOMPARE(host->server().ConnectionCount(), 1);
    playWholeDuel();
}

void tst_duelload::clientKeepsWorking_data()
{
    QTest::addColumn<Deed>("deed");
    QTest::newRow("1 MiB handshake") << Deed::HugeHandshake;
    QTest::newRow("1 MiB chat line") << Deed::MegabyteBurst;
    QTest::newRow("10 000 small messages") << Deed::TenThousandMessages;
    QTest::newRow("gone without [dis]") << Deed::VanishWithoutLeave;
    QTest::newRow("reset mid-message") << Deed::ResetMidMessage;
}

void tst_duelload::clientKeepsWorking()
{
    QFETCH(Deed, deed);
    QTcpServer evil;  // a host that misbehaves
    QVERIFY(evil.listen(QHostAddress::LocalHost, 0));
    client->SetPort(evil.serverPort());
    box(client, "serverbox")->setChecked(true);
    QTRY_VERIFY(evil.hasPendingConnections());
    std::unique_ptr<QTcpSocket> peer(evil.nextPendingConnection());
    QByteArray greeting;
    QTRY_COMPARE((greeting += peer->readAll()), QByteArray("[nic] Clienty"));
    QTRY_VERIFY(client->client().Connected());

    qint64 heard = 0;
    connect(&client->client(), &TSimpleTCPClient::OnRead, this,
            [&heard](const std::string& bytes) { heard += qint64(bytes.size()); });
    misbehave(*peer, deed, heard);
    if (deed == Deed::VanishWithoutLeave || deed == Deed::ResetMidMessage) {
        QTRY_VERIFY(!client->client().Connected());
        QTRY_COMPARE(logOf(client).last(), QStringLiteral("[» Disconnected from server!"));
        QVERIFY(!edit(client, "sendtext")->isEnabled());
        QVERIFY(!box(client, "serverbox")->isChecked());  // the connection has ended: checking it again reconnects
    } else {
        QVERIFY(client->client().Connected());
    }
    checkBounds(client);
    peer.reset();
    QTRY_VERIFY(!client->client().Connected());

    startHost();
    playWholeDuel();
    checkBounds(client);
}

void tst_duelload::clientShowsTheOutcomeOfAHugeHandshake()
{
    // Every tag is acted on in order: the last one decides, and the log shows its newest lines.
    client->HandleMessage("[nic] Earlier [aer] One");
    client->HandleMessage(HugeHandshake());
    const QStringList log = logOf(client);
    QCOMPARE(log.size(), DuelWindow::MaxLogLines);
    QCOMPARE(log.mid(log.size() - 5, 3), (QStringList{"[» Restart-privilege denied", "[» Restart-privilege granted",
                                                      "[» Restart-privilege denied"}));
    const QString connected = QStringLiteral("[» Connected with \"Evil [aer] [ser] [aer] [ser] [a\"!");
    QCOMPARE(log.at(log.size() - 2), connected);
    QCOMPARE(log.last(), QStringLiteral("[» Session"));
    QVERIFY(!client->RestartPrivilege());
    QCOMPARE(button(client, "RestartBut")->text(), QStringLiteral("[ denied ]"));
    QVERIFY(client->Board().PeerNick.starts_with("Evil [aer] [ser] [aer]"));
    QCOMPARE(ChatOf(client)->toPlainText().split('\n').last(), connected);
}

QTEST_MAIN(tst_duelload)
#include "tst_duelload.moc"
