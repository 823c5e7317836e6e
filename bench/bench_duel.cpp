// Duel benchmarks: the round trip of a message between the host's and the client's socket
// components on loopback, the time the host window takes to handle a received "[pos]" and a chat
// line, and the time the client window takes for a 1 MiB handshake full of "[aer]"/"[ser]" tags
// and a 1 MiB chat line. Prints median and 99th percentile; run from a Release build (preset "bench").
// Last, the resident memory of both windows while peers abuse them round after round: it must not grow.
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <functional>
#include <vector>

using namespace vexmoor;

namespace {

void Report(const char* what, std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto at = [&](double share) {
        return nanoseconds[std::min(nanoseconds.size() - 1, static_cast<std::size_t>(share * nanoseconds.size()))];
    };
    std::printf("%-44s n=%zu  median %8.1f us  p99 %8.1f us  max %8.1f us\n", what, nanoseconds.size(),
                at(0.5) / 1000.0, at(0.99) / 1000.0, nanoseconds.back() / 1000.0);
}

std::vector<qint64> TimeEach(int count, const std::function<void()>& step)
{
    std::vector<qint64> times;
    times.reserve(static_cast<std::size_t>(count));
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        clock.start();
        step();
        times.push_back(clock.nsecsElapsed());
    }
    return times;
}

void RoundTrip(int count)
{
    TSimpleTCPServer server(0);
    if (!server.SetListen(true).isEmpty())
        return;
    QObject::connect(&server, &TSimpleTCPServer::OnClientRead,
                     [&server](const std::string& bytes, quintptr) { server.SendToAll(bytes); });
    TSimpleTCPClient client(server.ListeningPort());
    client.SetHost(QStringLiteral("127.0.0.1"));
    QEventLoop loop;
    QObject::connect(&client, &TSimpleTCPClient::OnConnected, &loop, &QEventLoop::quit);
    QObject::connect(&client, &TSimpleTCPClient::OnRead, &loop, &QEventLoop::quit);
    client.SetConnected(true);
    loop.exec();
    const std::string message = "Remote Victim> the quick brown fox";
    Report("round trip host <-> client, loopback", TimeEach(count, [&] {
               client.Send(message);
               loop.exec();
           }));
}

void HostWindow(int count)
{
    TestProgram program;
    Tvexmoor_host* host = &program.shell->HostWindow();
    host->show();
    QCoreApplication::processEvents();
    Report("host window: received [pos]", TimeEach(count, [&] { host->HandleMessage("[pos] 26272829303132333435"); }));
    Report("host window: received chat line", TimeEach(count, [&] { host->HandleMessage("Remote Victim> hello there"); }));
    const std::string huge(1 << 16, 'x');
    Report("host window: received 64 KiB chat line", TimeEach(count / 10, [&] { host->HandleMessage(huge); }));
}

void ClientWindow(int count)
{
    TestProgram program;
    Tvexmoor_client* client = &program.shell->ClientWindow();
    client->show();
    QCoreApplication::processEvents();
    const std::string handshake = probe::HugeHandshake();
    const std::string normal = "[nic] Remote Victim [aer] Test session";
    Report("client window: received handshake", TimeEach(count * 10, [&] { client->HandleMessage(normal); }));
    Report("client window: 1 MiB handshake, 174762 tags", TimeEach(count, [&] { client->HandleMessage(handshake); }));
    const std::string chat = "Evil> " + std::string(1 << 20, 'x');
    Report("client window: received 1 MiB chat line", TimeEach(count, [&] { client->HandleMessage(chat); }));
}

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Bytes the heap hands out now: what the program holds, apart from the heap's own leftovers.
long HeapInUseKiB() { return long(mallinfo2().uordblks / 1024); }

// Runs the event loop until done, for at most half a minute; a wait that gives up is told.
// (QTest::qWaitFor sleeps between its turns and deletes what waits for deletion; with it, the
// floods below never finished within the half minute.)
template <typename Done>
void WaitUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!done())
        std::fprintf(stderr, "bench_duel: a wait gave up after 30 s; this round's figures are not sound\n");
}

// What one abuser does to a window: a megabyte in one burst, then ten thousand small messages.
void Abuse(QTcpSocket& peer, qint64& heard)
{
    heard = 0;
    qint64 sent = peer.write("Evil> " + QByteArray(1 << 20, 'x'));
    for (int i = 0; i < 10000; ++i) {
        sent += peer.write("Evil> line " + QByteArray::number(i));
        peer.flush();
    }
    WaitUntil([&] { return heard == sent; });
}

void MemoryUnderAbuse(int rounds)
{
    using namespace probe;
    TestProgram program;
    Tvexmoor_host* host = &program.shell->HostWindow();
    Tvexmoor_client* client = &program.shell->ClientWindow();
    program.ReadyDuelWindows(QStringLiteral("Load session"));
    edit(client, "adresse")->setText(QStringLiteral("127.0.0.1"));
    box(host, "allowbox")->setChecked(true);
    box(host, "serverbox")->setChecked(true);
    qint64 hostHeard = 0;
    qint64 clientHeard = 0;
    QObject::connect(&host->server(), &TSimpleTCPServer::OnClientRead,
                     [&](const std::string& bytes, quintptr) { hostHeard += qint64(bytes.size()); });
    QObject::connect(&client->client(), &TSimpleTCPClient::OnRead,
                     [&](const std::string& bytes) { clientHeard += qint64(bytes.size()); });
    QTcpServer evilHost;
    evilHost.listen(QHostAddress::LocalHost, 0);
    client->SetPort(evilHost.serverPort());

    const auto round = [&] {
        // fifty callers at once from thirteen addresses, more than the host takes, then all gone
        std::vector<std::unique_ptr<QTcpSocket>> callers;
        for (int i = 0; i < 50; ++i) {
            callers.push_back(std::make_unique<QTcpSocket>());
            callers.back()->bind(
                QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i / TSimpleTCPServer::MaxConnectionsPerAddress)), 0);
            callers.back()->connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
            if (i % 5 == 4)
                QCoreApplication::processEvents();
        }
        WaitUntil([&] { return host->server().ConnectionCount() == TSimpleTCPServer::MaxConnections; });
        callers.clear();
        WaitUntil([&] { return host->server().ConnectionCount() == 0; });
        // a client that greets, floods and vanishes without "[dis]"
        QTcpSocket evil;
        evil.connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
        evil.waitForConnected(5000);
        evil.write("[nic] Evil");
        WaitUntil([&] { return host->server().ConnectionCount() == 1 && hostHeard > 0; });
        Abuse(evil, hostHeard);
        evil.abort();
        WaitUntil([&] { return host->server().ConnectionCount() == 0; });
        // a host that sends a huge handshake, floods and vanishes
        box(client, "serverbox")->setChecked(true);
        WaitUntil([&] { return evilHost.hasPendingConnections(); });
        std::unique_ptr<QTcpSocket> peer(evilHost.nextPendingConnection());
        WaitUntil([&] { return client->client().Connected(); });
        clientHeard = 0;
        const qint64 sent = peer->write(QByteArray::fromStdString(probe::HugeHandshake()));
        WaitUntil([&] { return clientHeard == sent; });
        Abuse(*peer, clientHeard);
        peer->abort();
        WaitUntil([&] { return !client->client().Connected(); });
        box(client, "serverbox")->setChecked(false);
        QCoreApplication::processEvents();
    };

    std::printf("abuse rounds (50 callers, 1 MiB + 10 000 messages each way, a 1 MiB handshake)\n");
    round();
    const long first = ResidentKiB();
    const long firstHeap = HeapInUseKiB();
    std::printf("  after round 1: resident %ld KiB, heap in use %ld KiB\n", first, firstHeap);
    QElapsedTimer clock;
    clock.start();
    for (int i = 2; i <= rounds; ++i) {
        round();
        if (i % 10 == 0 || i == rounds)
            std::printf("  after round %d: resident %ld KiB (%+ld), heap in use %ld KiB (%+ld)\n", i, ResidentKiB(),
                        ResidentKiB() - first, HeapInUseKiB(), HeapInUseKiB() - firstHeap);
    }
    std::printf("  %.0f ms per round\n", double(clock.elapsed()) / std::max(1, rounds - 1));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // bench_duel [ROUNDS]: only the memory under ROUNDS rounds of abuse
    if (argc > 1) {
        MemoryUnderAbuse(std::max(2, std::atoi(argv[1])));
        return 0;
    }
    RoundTrip(10000);
    HostWindow(10000);
    ClientWindow(50);
    MemoryUnderAbuse(40);
    return 0;
}
