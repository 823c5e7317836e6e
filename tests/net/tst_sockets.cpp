// The two socket components over real loopback connections on free ports.
#include "net/hostaddress.h"
#include "net/transporterror.h"
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"
#include "support/silenthost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QSignalSpy>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <sys/ioctl.h>
#include <sys/socket.h>

using namespace vexmoor;

namespace {

// A port on which nobody listens (taken from the system, then given back).
quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Records the client's events in order, so a test can check their sequence.
struct ClientEvents {
    explicit ClientEvents(TSimpleTCPClient& client)
    {
        QObject::connect(&client, &TSimpleTCPClient::OnConnected, [this] { events << "connected"; });
        QObject::connect(&client, &TSimpleTCPClient::OnDisconnected, [this] { events << "disconnected"; });
        QObject::connect(&client, &TSimpleTCPClient::OnRead,
                         [this](const std::string& bytes) { received += bytes; });
        QObject::connect(&client, &TSimpleTCPClient::OnError, [this](const QString& text) { events << "error: " + text; });
        QObject::connect(&client, &TSimpleTCPClient::OnConnectFailed,
                         [this](const QString& text) { events << "failed: " + text; });
    }
    QStringList events;
    std::string received;
};

// Waits, without running the event loop (so nobody on this side reads), until every byte the
// socket has written sits in the peer's system buffer: nothing is left unsent or unacknowledged.
void WaitUntilDelivered(QTcpSocket& socket)
{
    socket.flush();
    const QDeadlineTimer deadline(10000);
    int unacknowledged = 0;
    while (::ioctl(static_cast<int>(socket.socketDescriptor()), TIOCOUTQ, &unacknowledged) == 0 &&
           unacknowledged > 0 && !deadline.hasExpired())
        QThread::usleep(200);
}

// Closes the socket with a reset instead of an orderly close.
void ResetConnection(QTcpSocket& socket)
{
    const linger abortive{1, 0};
    ::setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    socket.abort();
}

// A caller from 127.0.0.<address> (every 127.x address is this machine's): a new socket in peers.
// Whatever it is told before the server closes it stays readable.
void ConnectFrom(std::vector<std::unique_ptr<QTcpSocket>>& peers, int address, quint16 port)
{
    peers.push_back(std::make_unique<QTcpSocket>());
    QTcpSocket& peer = *peers.back();
    peer.bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(address)), 0);
    peer.connectToHost(QHostAddress::LocalHost, port);
}

// An IPv4 address to which the system refuses a connect call at once (a multicast group).
const QString UnusableAddress = QStringLiteral("224.0.0.1");

} // namespace

class tst_sockets : public QObject {
    Q_OBJECT

private slots:
    void messagesTravelBothWays_data();
    void messagesTravelBothWays();
    void stoppedServerHearsOnlyTheOpponentsGoodbye_data();
    void stoppedServerHearsOnlyTheOpponentsGoodbye();
    void refusedAttemptClosesBeforeTheError();
    void addressAlreadyInUse();
    void hostCannotChangeWhileConnected();
    void disconnectingClosesAnAttemptOrNothing();
    void unresolvableAddressFailsTheAttempt_data();
    void unresolvableAddressFailsTheAttempt();
    void tooManyConnectionsAreClosed();
    void aLaterGreetingTakesNoPlayersPlace_data();
    void aLaterGreetingTakesNoPlayersPlace();
    void countsAnIPv6CallerByItsNetwork_data();
    void countsAnIPv6CallerByItsNetwork();
    void sendsLargerThanTheSystemTakesArriveWhole();
    void attemptFailingAtOnceClosesBeforeTheError();
    void attemptWithoutAnswer_data();
    void attemptWithoutAnswer();
    void oneArrivalIsOneString();
    void resetByAPeerEndsOnlyThatConnection();
    void resetByTheHostIsNoError();
    void localIPIsLookedUpInTheBackground();
    void distantNetworkFailuresAreTold_data();
    void distantNetworkFailuresAreTold();
};

void tst_sockets::messagesTravelBothWays_data()
{
    // the server listens on every address of both families; it names a client as a player reads it
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("from");
    QTest::newRow("IPv4") << QStringLiteral("127.0.0.1") << QStringLiteral("127.0.0.1");
    QTest::newRow("IPv6 as in a web address") << QStringLiteral("[::1]") << QStringLiteral("::1");
}

void tst_sockets::messagesTravelBothWays()
{
    QFETCH(QString, address);
    QFETCH(QString, from);
    if (address.contains(QLatin1Char(':')) && !QTcpServer().listen(QHostAddress::LocalHostIPv6))
        QSKIP("this machine has no IPv6 loopback address");
    TSimpleTCPServer server(0);
    QVERIFY(server.SetListen(true).isEmpty());
    QVERIFY(server.Listen());
    QSignalSpy accepted(&server, &TSimpleTCPServer::OnClientConnected);
    std::string heard;
    connect(&server, &TSimpleTCPServer::OnClientRead, this, [&heard](const std::string& bytes, quintptr) { heard += bytes; });

    TSimpleTCPClient client(server.ListeningPort());
    ClientEvents events(client);
    QVERIFY(client.SetHost(address).isEmpty());
    QVERIFY(client.SetConnected(true).isEmpty());
    QVERIFY(!client.Connected());  // the attempt is asynchronous
    QTRY_VERIFY(client.Connected());
    QTRY_COMPARE(accepted.count(), 1);
    QCOMPARE(accepted.at(0).at(1).toString(), from);
    QCOMPARE(events.events, QStringList{"connected"});

    QVERIFY(client.Send("[nic] J\xF6rg").isEmpty());
    QTRY_COMPARE(heard, std::string("[nic] J\xF6rg"));

    QVERIFY(server.SendToAll("[nic] Host [aer] Game").isEmpty());
    QTRY_COMPARE(events.received, std::string("[nic] Host [aer] Game"));

    // the host closing its end is a disconnection, not an error
    server.SetListen(false);
    QSignalSpy gone(&server, &TSimpleTCPServer::OnClientDisconnected);
    QVERIFY(client.SetConnected(false).isEmpty());
    QCOMPARE(events.events, (QStringList{"connected", "disconnected"}));
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(gone.at(0).at(1).toInt(), 0);
}

void tst_sockets::stoppedServerHearsOnlyTheOpponentsGoodbye_data()
{
    QTest::addColumn<bool>("answers");  // the opponent answers the goodbye, or stays silent
    QTest::newRow("the opponent answers") << true;
    QTest::newRow("the opponent stays silent") << false;
}

void tst_sockets::stoppedServerHearsOnlyTheOpponentsGoodbye()
{
    QFETCH(bool, answers);
    TSimpleTCPServer server(0);
    server.SetGreetingTimeout(answers ? 600000 : 100);
    QVERIFY(server.SetListen(true).isEmpty());
    const quint16 port = server.ListeningPort();
    std::vector<quintptr> ids;
    connect(&server, &TSimpleTCPServer::OnClientConnected, this, [&ids](quintptr client) { ids.push_back(client); });
    std::vector<std::unique_ptr<QTcpSocket>> peers;  // the opponent, a guest, a stranger
    for (int i = 0; i < 3; ++i) {
        ConnectFrom(peers, 1, port);
        QTRY_COMPARE(int(ids.size()), i + 1);
    }
    server.Greeted(ids[0]);
    server.DuelMessage();
    server.Greeted(ids[1]);
    QCOMPARE(server.Opponent(), ids[0]);

    std::string heard;
    connect(&server, &TSimpleTCPServer::OnClientRead, this, [&heard](const std::string& bytes, quintptr) { heard += bytes; });
    QSignalSpy gone(&server, &TSimpleTCPServer::OnClientDisconnected);
    QVERIFY(server.SendToAll("[dis] Disconnect").isEmpty());
    QVERIFY(server.SetListen(false).isEmpty());
    QCOMPARE(server.ListedClientCount(), 0);  // off the send list
    QCOMPARE(server.ConnectionCount(), 1);    // and all but the opponent let go, told as gone
    QTRY_COMPARE(gone.count(), 2);
    QVERIFY(!server.Serves(ids[0]));
    QVERIFY(server.SendToAll("nobody hears this").isEmpty());
    // each was told goodbye before its connection closed
    for (const auto& peer : peers) {
        QTRY_COMPARE(peer->bytesAvailable(), qint64(16));
        QCOMPARE(peer->readAll(), QByteArray("[dis] Disconnect"));
    }
    QTRY_COMPARE(peers[1]->state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(peers[2]->state(), QAbstractSocket::UnconnectedState);

    if (answers) {
        peers[0]->write("[dis] Disconnect");
        QTRY_COMPARE(heard, std::string("[dis] Disconnect"));
        peers[0]->disconnectFromHost();
    }
    // an opponent that does not answer is let go once its time to say goodbye is over
    QTRY_COMPARE(gone.count(), 3);
    QCOMPARE(server.ConnectionCount(), 0);
    QTRY_COMPARE(peers[0]->state(), QAbstractSocket::UnconnectedState);

    // no longer accepting: a new attempt is refused
    TSimpleTCPClient late(port);
    ClientEvents events(late);
    late.SetHost(QStringLiteral("127.0.0.1"));
    late.SetConnected(true);
    QTRY_COMPARE(events.events.size(), 2);
}

void tst_sockets::refusedAttemptClosesBeforeTheError()
{
    TSimpleTCPClient client(FreePort());
    ClientEvents events(client);
    client.SetHost(QStringLiteral("127.0.0.1"));
    QVERIFY(client.SetConnected(true).isEmpty());
    QTRY_COMPARE(events.events.size(), 2);
    QCOMPARE(events.events,
             (QStringList{"disconnected", "error: Connection refused. No Vexmoor Server running."}));
    QVERIFY(!client.Connected());
    QVERIFY(!client.Open());
}

void tst_sockets::addressAlreadyInUse()
{
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::AnyIPv4, 0));
    TSimpleTCPServer server(squatter.serverPort());
    QCOMPARE(server.SetListen(true), QStringLiteral("Address already in use"));
    QVERIFY(!server.Listen());
    QVERIFY(server.SetListen(false).isEmpty());  // stopping a server that never started is quiet
}

void tst_sockets::hostCannotChangeWhileConnected()
{
    TSimpleTCPServer server(0);
    server.SetListen(true);
    TSimpleTCPClient client(server.ListeningPort());
    QVERIFY(client.SetHost(QStringLiteral("localhost")).isEmpty());  // a name, looked up
    client.SetConnected(true);
    QTRY_VERIFY(client.Connected());
    QCOMPARE(client.SetHost(QStringLiteral("127.0.0.2")), QStringLiteral("Can not change Host while connected"));
    QCOMPARE(client.Host(), QStringLiteral("localhost"));
    QVERIFY(client.SetHost(QStringLiteral("localhost")).isEmpty());
}

void tst_sockets::disconnectingClosesAnAttemptOrNothing()
{
    TSimpleTCPClient client(FreePort());
    ClientEvents events(client);
    QVERIFY(client.SetConnected(false).isEmpty());
    QVERIFY(events.events.isEmpty());  // nothing was open

    // a pending attempt (the name lookup is still under way) closes with one disconnected event
    client.SetHost(QStringLiteral("localhost"));
    client.SetConnected(true);
    QVERIFY(client.Open());
    client.SetConnected(false);
    QCOMPARE(events.events, QStringList{"disconnected"});
    QVERIFY(!client.Open());
}

void tst_sockets::unresolvableAddressFailsTheAttempt_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("no name at all") << QString();
    QTest::newRow("a name nobody has") << QStringLiteral("nonexistent.invalid");  // a reserved name
}

void tst_sockets::unresolvableAddressFailsTheAttempt()
{
    QFETCH(QString, host);
    TSimpleTCPClient client(FreePort());
    ClientEvents events(client);
    client.SetHost(host);
    QVERIFY(client.SetConnected(true).isEmpty());
    // the name server may be slow to say no, or not answer at all before the resolver gives up
    QTRY_COMPARE_WITH_TIMEOUT(events.events, QStringList{"failed: Host not found"}, 120000);
    QVERIFY(!client.Open());
}

void tst_sockets::tooManyConnectionsAreClosed()
{
    TSimpleTCPServer server(0);
    server.SetSignature("Hosty");
    server.SetListen(true);
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    // Every place taken, four callers from each of eight addresses, then one caller more: each one
    // beyond the bound is told why and closed at once.
    for (int i = 0; i < TSimpleTCPServer::MaxConnections + 4; ++i) {
        const int address = 2 + i / TSimpleTCPServer::MaxConnectionsPerAddress;
        ConnectFrom(peers, address, server.ListeningPort());
        if (i < TSimpleTCPServer::MaxConnections) {
            QTRY_COMPARE(server.ConnectionCount(), i + 1);
        } else {
            QTRY_COMPARE(peers.back()->state(), QAbstractSocket::UnconnectedState);
            QCOMPARE(peers.back()->readAll(), QByteArray("Hosty> Sorry, too many connections. Please try again later."));
            QCOMPARE(server.ConnectionCount(), TSimpleTCPServer::MaxConnections);
        }
    }
    QVERIFY(server.Listen());

    // one address may hold only a few places, however many are free
    peers.clear();
    QTRY_COMPARE(server.ConnectionCount(), 0);
    QStringList refused;
    connect(&server, &TSimpleTCPServer::OnConnectionRefused, this,
            [&refused](const QString& address, Refusal) { refused << address; });
    for (int i = 0; i <= TSimpleTCPServer::MaxConnectionsPerAddress; ++i)
        ConnectFrom(peers, 2, server.ListeningPort());
    QTRY_COMPARE(peers.back()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(peers.back()->readAll(),
             QByteArray("Hosty> Sorry, too many connections from your address. Please try again later."));
    QCOMPARE(refused, QStringList{"127.0.0.2"});
    QCOMPARE(server.ConnectionCount(), TSimpleTCPServer::MaxConnectionsPerAddress);
    ConnectFrom(peers, 3, server.ListeningPort());  // another address still finds a place
    QTRY_COMPARE(server.ConnectionCount(), TSimpleTCPServer::MaxConnectionsPerAddress + 1);
    QCOMPARE(refused.size(), 1);
}

void tst_sockets::aLaterGreetingTakesNoPlayersPlace_data()
{
    QTest::addColumn<bool>("duelOn");  // something of the duel has passed with the first
    QTest::newRow("a duel is on: the first keeps the place") << true;
    QTest::newRow("the first greeted and fell silent: the next takes the place") << false;
}

void tst_sockets::aLaterGreetingTakesNoPlayersPlace()
{
    QFETCH(bool, duelOn);
    TSimpleTCPServer server(0);
    server.SetGuestTimeout(600000);
    server.SetListen(true);
    std::vector<quintptr> clients;
    connect(&server, &TSimpleTCPServer::OnClientConnected, this, [&clients](quintptr client) { clients.push_back(client); });
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < 3; ++i) {
        ConnectFrom(peers, 1, server.ListeningPort());
        QTRY_COMPARE(int(clients.size()), i + 1);
    }
    server.Greeted(clients[0]);
    if (duelOn)
        server.DuelMessage(clients[0]);  // say, its positions
    server.Greeted(clients[1]);
    server.Greeted(clients[2]);
    const std::size_t player = duelOn ? 0 : 2;  // the newest greeting, while no duel was on
    QCOMPARE(server.Opponent(), clients[player]);

    // The others are guests: they go after their time, whatever they send, and a greeting again
    // buys none. The player stays, silent, as long as the duel lasts.
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (i != player)
            peers[i]->write("[nic] again, and chatting");
        server.Greeted(clients[i]);
    }
    server.SetGuestTimeout(50);
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (i != player)
            QTRY_COMPARE(peers[i]->state(), QAbstractSocket::UnconnectedState);
    }
    QCOMPARE(server.ConnectionCount(), 1);
    QTest::qWait(200);  // several guest times
    QCOMPARE(peers[player]->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(server.Opponent(), clients[player]);
}

void tst_sockets::countsAnIPv6CallerByItsNetwork_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("one IPv4 address") << "192.0.2.7" << "192.0.2.7" << true;
    QTest::newRow("two IPv4 addresses of one network") << "192.0.2.7" << "192.0.2.8" << false;
    QTest::newRow("IPv4 seen through a dual-stack socket") << "::ffff:192.0.2.7" << "192.0.2.7" << true;
    QTest::newRow("two IPv6 addresses of one /64") << "2001:db8:1:2::7" << "2001:db8:1:2:a:b:c:d" << true;
    QTest::newRow("IPv6 of two /64 networks") << "2001:db8:1:2::7" << "2001:db8:1:3::7" << false;
    QTest::newRow("IPv4 and IPv6") << "192.0.2.7" << "2001:db8::7" << false;
}

void tst_sockets::countsAnIPv6CallerByItsNetwork()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SameCaller(QHostAddress(a), QHostAddress(b)), same);
    QCOMPARE(SameCaller(QHostAddress(b), QHostAddress(a)), same);
}

void tst_sockets::sendsLargerThanTheSystemTakesArriveWhole()
{
    // far more than the system buffers at once: the rest waits in the sender and follows
    std::string big(16 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);

    TSimpleTCPServer server(0);
    // these peers never say "[nic]"; on a busy machine 16 MiB take longer than a stranger may stay
    server.SetGreetingTimeout(120000);
    server.SetListen(true);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, server.ListeningPort());
    QTRY_COMPARE(server.ConnectionCount(), 1);
    QVERIFY(server.SendToAll(big).isEmpty());
    QByteArray got;
    QTRY_VERIFY_WITH_TIMEOUT((got += peer.readAll()).size() >= qsizetype(big.size()), 20000);
    QCOMPARE(got.size(), qsizetype(big.size()));
    QVERIFY(got == QByteArray::fromStdString(big));

    // a client closing with bytes still queued sends them all before the connection ends
    std::string heard;
    connect(&server, &TSimpleTCPServer::OnClientRead, this,
            [&heard](const std::string& bytes, quintptr) { heard += bytes; });
    QSignalSpy gone(&server, &TSimpleTCPServer::OnClientDisconnected);
    TSimpleTCPClient client(server.ListeningPort());
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetConnected(true);
    QTRY_VERIFY(client.Connected());
    QVERIFY(client.Send(big).isEmpty());
    QVERIFY(client.SetConnected(false).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, 20000);
    QCOMPARE(heard.size(), big.size());
    QVERIFY(heard == big);
}

void tst_sockets::attemptFailingAtOnceClosesBeforeTheError()
{
    TSimpleTCPClient client(FreePort());
    ClientEvents events(client);
    client.SetHost(UnusableAddress);
    QCOMPARE(client.SetConnected(true), QStringLiteral("Network is unreachable"));
    QCOMPARE(events.events, QStringList{"disconnected"});  // told before the caller sees the error
    QVERIFY(!client.Open());
    QVERIFY(!client.Connected());
}

void tst_sockets::attemptWithoutAnswer_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("gives up") << "wait" << QStringList{"disconnected", "error: Connection timed out"};
    QTest::newRow("closed by the caller") << "close" << QStringList{"disconnected"};
    QTest::newRow("client destroyed") << "destroy" << QStringList{};
}

void tst_sockets::attemptWithoutAnswer()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, expected);
    constexpr int timeout = 300;
    QVERIFY(TSimpleTCPClient::DefaultConnectTimeout <= 30000);

    SilentHost silent;
    auto client = std::make_unique<TSimpleTCPClient>(silent.Port());
    ClientEvents events(*client);
    client->SetConnectTimeout(timeout);
    client->SetHost(QStringLiteral("127.0.0.1"));
    QVERIFY(client->SetConnected(true).isEmpty());
    QVERIFY(client->Open());
    if (ending == "close")
        QVERIFY(client->SetConnected(false).isEmpty());
    else if (ending == "destroy")
        client.reset();
    if (ending == "wait")
        QTRY_COMPARE(events.events.size(), 2);
    else
        QTest::qWait(4 * timeout);  // long past the timeout: nothing of the closed attempt comes
    QCOMPARE(events.events, expected);
    if (client)
        QVERIFY(!client->Open());
}

void tst_sockets::oneArrivalIsOneString()
{
    // Two writes that have both arrived before anyone reads are handed over as one string.
    TSimpleTCPServer server(0);
    QVERIFY(server.SetListen(true).isEmpty());
    QSignalSpy hostReads(&server, &TSimpleTCPServer::OnClientRead);
    QTcpSocket peer;
    peer.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    peer.connectToHost(QHostAddress::LocalHost, server.ListeningPort());
    QTRY_COMPARE(server.ConnectionCount(), 1);
    peer.write("[pos] 2627282930");
    peer.flush();
    peer.write("3132333435");
    WaitUntilDelivered(peer);
    QTRY_VERIFY(!hostReads.isEmpty());
    QCOMPARE(hostReads.count(), 1);
    QCOMPARE(hostReads.at(0).at(0).value<std::string>(), std::string("[pos] 26272829303132333435"));

    QTcpServer fakeHost;
    QVERIFY(fakeHost.listen(QHostAddress::LocalHost, 0));
    TSimpleTCPClient client(fakeHost.serverPort());
    QSignalSpy clientReads(&client, &TSimpleTCPClient::OnRead);
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetConnected(true);
    QTRY_VERIFY(client.Connected());
    QTRY_VERIFY(fakeHost.hasPendingConnections());
    std::unique_ptr<QTcpSocket> hostSide(fakeHost.nextPendingConnection());
    hostSide->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    hostSide->write("[nic] Host ");
    hostSide->flush();
    hostSide->write("[aer] Session");
    WaitUntilDelivered(*hostSide);
    QTRY_VERIFY(!clientReads.isEmpty());
    QCOMPARE(clientReads.count(), 1);
    QCOMPARE(clientReads.at(0).at(0).value<std::string>(), std::string("[nic] Host [aer] Session"));
}

void tst_sockets::resetByAPeerEndsOnlyThatConnection()
{
    TSimpleTCPServer server(0);
    QVERIFY(server.SetListen(true).isEmpty());
    QSignalSpy errors(&server, &TSimpleTCPServer::OnError);
    QSignalSpy gone(&server, &TSimpleTCPServer::OnClientDisconnected);
    QTcpSocket player;
    player.connectToHost(QHostAddress::LocalHost, server.ListeningPort());
    QTRY_COMPARE(server.ConnectionCount(), 1);
    QTcpSocket stranger;
    stranger.connectToHost(QHostAddress::LocalHost, server.ListeningPort());
    QTRY_COMPARE(server.ConnectionCount(), 2);

    ResetConnection(stranger);
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(gone.at(0).at(1).toInt(), 1);
    QVERIFY(server.Listen());

    // still accepting, still talking to the others, and no error was ever reported
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, server.ListeningPort());
    QTRY_COMPARE(server.ConnectionCount(), 2);
    QVERIFY(server.SendToAll("[nic] Host [aer] Game").isEmpty());
    QTRY_COMPARE(player.bytesAvailable(), qint64(21));
    QTRY_COMPARE(late.bytesAvailable(), qint64(21));
    QCOMPARE(errors.count(), 0);
}

void tst_sockets::resetByTheHostIsNoError()
{
    // the host's program gone in the middle of a duel: the client is told it is disconnected, no more
    QTcpServer fakeHost;
    QVERIFY(fakeHost.listen(QHostAddress::LocalHost, 0));
    TSimpleTCPClient client(fakeHost.serverPort());
    ClientEvents events(client);
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetConnected(true);
    QTRY_VERIFY(client.Connected());
    QTRY_VERIFY(fakeHost.hasPendingConnections());
    std::unique_ptr<QTcpSocket> hostSide(fakeHost.nextPendingConnection());
    ResetConnection(*hostSide);
    QTRY_VERIFY(events.events.size() >= 2);
    QCoreApplication::processEvents();  // an error would have been posted by now
    QCOMPARE(events.events, (QStringList{"connected", "disconnected"}));
    QVERIFY(!client.Open());
}

void tst_sockets::localIPIsLookedUpInTheBackground()
{
    TSimpleTCPServer server(0);
    QSignalSpy answers(&server, &TSimpleTCPServer::OnLocalIP);
    server.LookUpLocalIP();
    QCOMPARE(answers.count(), 0);  // the call returned before the answer
    QVERIFY(answers.wait(20000));
    QCOMPARE(answers.count(), 1);

    QString expected;
    for (const QHostAddress& address : QHostInfo::fromName(QHostInfo::localHostName()).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            expected = address.toString();
            break;
        }
    }
    QCOMPARE(answers.at(0).at(0).toString(), expected);
}

// What a real network adds and loopback cannot bring about (a router without a route, a host
// switched off, a connection cut on the way): Qt reports all of these as one NetworkError, with
// a description in its own words or the system's, and the player is told which one it was.
void tst_sockets::distantNetworkFailuresAreTold_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    QTest::newRow("connect timed out") << "Connection timed out" << "Connection timed out";
    QTest::newRow("host unreachable") << "Host unreachable" << "No route to host";
    QTest::newRow("no route") << "No route to host" << "No route to host";
    QTest::newRow("system network unreachable") << "Network is unreachable" << "Network is unreachable";
    QTest::newRow("host down") << "Host is down" << "Host is down";
    QTest::newRow("aborted") << "Software caused connection abort" << "Software caused connection abort";
    QTest::newRow("reset") << "Connection reset by peer" << "Connection reset by peer";
    QTest::newRow("other network error") << "Unable to read from socket" << "Not a WinSock error ?";
}

void tst_sockets::distantNetworkFailuresAreTold()
{
    QFETCH(QString, description);
    QFETCH(QString, text);
    QCOMPARE(TransportErrorText(QAbstractSocket::NetworkError, description), text);
}

QTEST_GUILESS_MAIN(tst_sockets)
#include "tst_sockets.moc"
