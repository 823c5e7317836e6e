// The two socket components over real loopback connections on free ports.
#include "multiplayer/tsimpletcpclient.h"
#include "multiplayer/tsimpletcpserver.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace vexmoor;

namespace {

// A port on which nobody listens (taken from the system, then given back).
quint16 freePort()
{
    QTcpServer probe;
    // Port 0 makes the system choose a free port. The probe is a local, so its listener closes as
    // the function returns, and the number is not reserved after that.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Records the client's events in order, so a test can check their sequence.
struct ClientEvents {
    // The lambdas capture this record, so it must stay at its address while the client can emit.
    // Build it before calling SetConnected, or the first events go unrecorded.
    explicit ClientEvents(TSimpleTCPClient& client)
    {
        QObject::connect(&client, &TSimpleTCPClient::OnConnected, [this] { events << "connected"; });
        QObject::connect(&client, &TSimpleTCPClient::OnDisconnected, [this] { events << "disconnected"; });
        // TCP keeps no message boundaries, so one send may arrive in several reads. The pieces are
        // joined here and kept out of the event list, whose length then does not depend on how the
        // stream was cut.
        QObject::connect(&client, &TSimpleTCPClient::OnRead,
                         [this](const std::string& bytes) { received += bytes; });
        QObject::connect(&client, &TSimpleTCPClient::OnError, [this](const QString& text) { events << "error: " + text; });
        QObject::connect(&client, &TSimpleTCPClient::OnConnectFailed,
                         [this](const QString& text) { events << "failed: " + text; });
    }
    QStringList events;
    std::string received;
};

} // namespace

// Each test builds its own server or client on a port the system picked, so the tests share no
// state. The QTRY macros run the event loop, where network events arrive; a plain QCOMPARE or
// QVERIFY straight after a call checks what that call did before returning.
class tst_sockets : public QObject {
    Q_OBJECT

private slots:
    void messagesTravelBothWays();
    void stoppedServerStillHearsItsClients();
    void refusedAttemptClosesBeforeTheError();
    void addressAlreadyInUse();
    void hostCannotChangeWhileConnected();
    void disconnectingClosesAnAttemptOrNothing();
    void unresolvableAddressFailsTheAttempt();
    void tooManyConnectionsAreClosed();
    void sendsLargerThanTheSystemTakesArriveWhole();
};

void tst_sockets::messagesTravelBothWays()
{
    // With port 0 the real number exists only once SetListen has succeeded, so the client has to
    // be built after it, from ListeningPort.
    TSimpleTCPServer server(0);
    // SetListen, SetHost, SetConnected and the send calls return an error text; an empty one means
    // success.
    QVERIFY(server.SetListen(true).isEmpty());
    QVERIFY(server.Listen());
    QSignalSpy accepted(&server, &TSimpleTCPServer::OnClientConnected);
    std::string heard;
    connect(&server, &TSimpleTCPServer::OnClientRead, this, [&heard](const std::string& bytes, quintptr) { heard += bytes; });

    TSimpleTCPClient client(server.ListeningPort());
    ClientEvents events(client);
    QVERIFY(client.SetHost(QStringLiteral("127.0.0.1")).isEmpty());
    QVERIFY(client.SetConnected(true).isEmpty());
    QVERIFY(!client.Connected());  // the attempt is asynchronous
    QTRY_VERIFY(client.Connected());
    // The client can be connected before the server has accepted the connection from the system's
    // queue, so the server's side is waited for separately.
    QTRY_COMPARE(accepted.count(), 1);
    QCOMPARE(events.events, QStringList{"connected"});

    // The byte F6 on its own is not valid UTF-8. It arrives unchanged only if neither end converts
    // the text.
    QVERIFY(client.Send("[nic] J\xF6rg").isEmpty());
    QTRY_COMPARE(heard, std::string("[nic] J\xF6rg"));

    QVERIFY(server.SendToAll("[nic] Host [aer] Game").isEmpty());
    QTRY_COMPARE(events.received, std::string("[nic] Host [aer] Game"));

    // the host closing its end is a disconnection, not an error
    server.SetListen(false);
    QSignalSpy gone(&server, &TSimpleTCPServer::OnClientDisconnected);
    QVERIFY(client.SetConnected(false).isEmpty());
    // No wait is needed: the client records its own disconnection inside SetConnected(false),
    // while the server learns of it later through the event loop.
    QCOMPARE(events.events, (QStringList{"connected", "disconnected"}));
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(gone.at(0).at(1).toInt(), 0);
}

void tst_sockets::stoppedServerStillHearsItsClients()
{
    TSimpleTCPServer server(0);
    QVERIFY(server.SetListen(true).isEmpty());
    const quint16 port = server.ListeningPort();
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    // The server must have accepted the peer before SendToAll, which would otherwise have nobody
    // to send to.
    QTRY_COMPARE(server.ConnectionCount(), 1);

    std::string heard;
    connect(&server, &TSimpleTCPServer::OnClientRead, this, [&heard](const std::string& bytes, quintptr) { heard += bytes; });
    QSignalSpy gone(&server, &TSimpleTCPServer::OnClientDisconnected);
    // The farewell has to go out before SetListen(false), because stopping empties the send list.
    QVERIFY(server.SendToAll("[dis] Disconnect").isEmpty());
    QVERIFY(server.SetListen(false).isEmpty());
    QCOMPARE(server.ListedClientCount(), 0);   // dropped from the send list...
    QCOMPARE(server.ConnectionCount(), 1);     // ...but not closed
    // Sending to an empty list succeeds and does nothing.
    QVERIFY(server.SendToAll("nobody hears this").isEmpty());

    // "[dis] Disconnect" is 16 bytes long: 5 for the tag, 1 for the space and 10 for the word.
    // Waiting for all of them keeps readAll from returning only a part.
    QTRY_COMPARE(peer.bytesAvailable(), qint64(16));
    QCOMPARE(peer.readAll(), QByteArray("[dis] Disconnect"));
    peer.write("[dis] Disconnect");
    // Leaving the send list does not stop reading: bytes from a peer that is still connected are
    // reported as before.
    QTRY_COMPARE(heard, std::string("[dis] Disconnect"));
    peer.disconnectFromHost();
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(server.ConnectionCount(), 0);

    // no longer accepting: a new attempt is refused
    TSimpleTCPClient late(port);
    ClientEvents events(late);
    late.SetHost(QStringLiteral("127.0.0.1"));
    late.SetConnected(true);
    // A refusal gives two events, the closing and the error; refusedAttemptClosesBeforeTheError
    // checks their order and text.
    QTRY_COMPARE(events.events.size(), 2);
}

void tst_sockets::refusedAttemptClosesBeforeTheError()
{
    TSimpleTCPClient client(freePort());
    ClientEvents events(client);
    client.SetHost(QStringLiteral("127.0.0.1"));
    QVERIFY(client.SetConnected(true).isEmpty());
    QTRY_COMPARE(events.events.size(), 2);
    // SetConnected could not report the refusal, which arrives later through the event loop. The
    // order is part of the check: the attempt is closed first, then the error is told.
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
    // Setting the name it already has changes nothing, so it is accepted even while connected.
    QVERIFY(client.SetHost(QStringLiteral("localhost")).isEmpty());
}

void tst_sockets::disconnectingClosesAnAttemptOrNothing()
{
    TSimpleTCPClient client(freePort());
    ClientEvents events(client);
    QVERIFY(client.SetConnected(false).isEmpty());
    QVERIFY(events.events.isEmpty());  // nothing was open

    // a pending attempt (the name lookup is still under way) closes with one disconnected event
    client.SetHost(QStringLiteral("localhost"));
    client.SetConnected(true);
    // Open is true from the start of an attempt, Connected only once the connection stands. No
    // event loop runs between the two SetConnected calls, so the attempt cannot complete in
    // between.
    QVERIFY(client.Open());
    client.SetConnected(false);
    QCOMPARE(events.events, QStringList{"disconnected"});
    QVERIFY(!client.Open());
}

void tst_sockets::unresolvableAddressFailsTheAttempt()
{
    TSimpleTCPClient client(freePort());
    ClientEvents events(client);
    client.SetHost(QString());  // no name at all never resolves
    QVERIFY(client.SetConnected(true).isEmpty());
    // A failed lookup is told through OnConnectFailed alone; unlike a refusal, it brings no
    // "disconnected" event.
    QTRY_COMPARE(events.events, QStringList{"failed: Host not found"});
    QVERIFY(!client.Open());
}

void tst_sockets::tooManyConnectionsAreClosed()
{
    TSimpleTCPServer server(0);
    server.SetListen(true);
    // The sockets are kept until the end of the test, since destroying one would close its
    // connection and lower the server's count.
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < TSimpleTCPServer::MaxConnections + 4; ++i) {
        peers.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket& peer = *peers.back();
        peer.connectToHost(QHostAddress::LocalHost, server.ListeningPort());
        if (i < TSimpleTCPServer::MaxConnections) {
            // Waiting for each connection before opening the next fixes their order, so it is
            // certain that the last four are the ones beyond the bound.
            QTRY_COMPARE(server.ConnectionCount(), i + 1);
        } else {
            // beyond the bound the server closes the connection at once
            QTRY_COMPARE(peer.state(), QAbstractSocket::UnconnectedState);
            QCOMPARE(server.ConnectionCount(), TSimpleTCPServer::MaxConnections);
        }
    }
    // Reaching the bound turns away single connections but does not stop the listener.
    QVERIFY(server.Listen());
}

void tst_sockets::sendsLargerThanTheSystemTakesArriveWhole()
{
    // far more than the system buffers at once: the rest waits in the sender and follows
    std::string big(16 << 20, '\0');
    // The pattern repeats every 26 bytes, which divides no power of two, so a lost block of such a
    // size shifts the letters and shows in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);

    TSimpleTCPServer server(0);
    server.SetListen(true);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, server.ListeningPort());
    QTRY_COMPARE(server.ConnectionCount(), 1);
    QVERIFY(server.SendToAll(big).isEmpty());
    QByteArray got;
    // Each evaluation also takes what has arrived, and the macro may evaluate the expression many
    // times. The exact size is checked afterwards, because the wait would also accept too many
    // bytes.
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
    // The server reports a client's last bytes before its disconnection, so once that is counted
    // the text must be complete without another wait.
    QCOMPARE(heard.size(), big.size());
    QVERIFY(heard == big);
}

// Sockets need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(tst_sockets)
#include "tst_sockets.moc"
