// Duel benchmarks: the round trip of a message between the host's and the client's socket
// components on loopback, the time the host window takes to handle a received "[pos]" and a chat
// line, and the time the client window takes for a 1 MiB handshake full of "[aer]"/"[ser]" tags
// and a 1 MiB chat line. Prints median and 99th percentile; run from a Release build (preset "bench").
#include "multiplayer/tsimpletcpclient.h"
#include "multiplayer/tsimpletcpserver.h"
#include "multiplayer/tvexmoor_client.h"
#include "multiplayer/tvexmoor_host.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vexmoor;

namespace {

void report(const char* what, std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto at = [&](double share) {
        return nanoseconds[std::min(nanoseconds.size() - 1, static_cast<std::size_t>(share * nanoseconds.size()))];
    };
    std::printf("%-44s n=%zu  median %8.1f us  p99 %8.1f us  max %8.1f us\n", what, nanoseconds.size(),
                at(0.5) / 1000.0, at(0.99) / 1000.0, nanoseconds.back() / 1000.0);
}

std::vector<qint64> timeEach(int count, const std::function<void()>& step)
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

void roundTrip(int count)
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
    report("round trip host <-> client, loopback", timeEach(count, [&] {
               client.Send(message);
               loop.exec();
           }));
}

void hostWindow(int count)
{
    TestProgram program;
    Tvexmoor_host* host = &program.shell->vexmoor_host;
    host->show();
    QCoreApplication::processEvents();
    report("host window: received [pos]", timeEach(count, [&] { host->HandleMessage("[pos] 26272829303132333435"); }));
    report("host window: received chat line", timeEach(count, [&] { host->HandleMessage("Remote Victim> hello there"); }));
    const std::string huge(1 << 16, 'x');
    report("host window: received 64 KiB chat line", timeEach(count / 10, [&] { host->HandleMessage(huge); }));
}

void clientWindow(int count)
{
    TestProgram program;
    Tvexmoor_client* client = &program.shell->vexmoor_client;
    client->show();
    QCoreApplication::processEvents();
    std::string handshake = "[nic] Evil";
    while (handshake.size() < (1u << 20))
        handshake += " [aer] [ser]";
    handshake += " Session";
    const std::string normal = "[nic] Remote Victim [aer] Test session";
    report("client window: received handshake", timeEach(count * 10, [&] { client->HandleMessage(normal); }));
    report("client window: 1 MiB handshake, 174762 tags", timeEach(count, [&] { client->HandleMessage(handshake); }));
    const std::string chat = "Evil> " + std::string(1 << 20, 'x');
    report("client window: received 1 MiB chat line", timeEach(count, [&] { client->HandleMessage(chat); }));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    roundTrip(10000);
    hostWindow(10000);
    clientWindow(50);
    return 0;
}
