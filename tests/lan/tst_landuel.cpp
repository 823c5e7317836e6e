// Two games on two machines of one local network find each other and duel without a typed
// address, once over IPv6 and once over IPv4; on the way, the host's game is found once a flood
// that filled the list has left, a game of the same names on the host's machine is told apart,
// and a game that leads from there to a loopback address is never listed while one of the
// client's own machine is. run-in-namespaces.sh makes the two machines (network
// namespaces joined by a veth pair, each with its own D-Bus and avahi-daemon) and runs this
// program on the client's machine, and the client's test starts this same program on the host's,
// where hostPlays runs the host window. Without those namespaces both tests are skipped.
#include "gui/multiplayer/gamelistview.h"
#include "net/discovery.h"
#include "net/gamelist.h"
#include "net/tsimpletcpserver.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

using namespace vexmoor;
using namespace vexmoor::probe;

namespace {

const QString HostNick = QStringLiteral("Hosty");
// the session names of the host's duels, one for each of the client's address families
const QStringList Sessions{QStringLiteral("Duel across the link"), QStringLiteral("Once more over IPv4")};

QStringList FromEnvironment(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString ChatOf(QWidget* window) { return get<QPlainTextEdit>(window, QStringLiteral("Memo1"))->toPlainText(); }

void Chat(QWidget* window, const QString& text)
{
    QLineEdit* line = edit(window, "sendtext");
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

void Place(QWidget* window, std::initializer_list<int> victims, std::initializer_list<int> dragons)
{
    for (const int n : victims)
        click(window, n, Qt::LeftButton);
    for (const int n : dragons)
        click(window, n, Qt::RightButton);
}

// Starts avahi-publish with these arguments, on the host's machine through the peer command when
// one is given, and waits until what it announces is up.
bool Publish(QProcess& process, const QString& peer, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (peer.isEmpty())
        process.start(QStringLiteral("avahi-publish"), arguments);
    else
        process.start(peer, QStringList{QStringLiteral("avahi-publish")} + arguments);
    QByteArray said;
    const bool up = Await([&] { return (said += process.readAll()).contains("Established"); });
    if (!up)
        qWarning("avahi-publish %s: %s", qPrintable(arguments.join(QLatin1Char(' '))), said.constData());
    return up;
}

void Stop(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

// Marks five of the other side's cells and bombs them.
void Bomb(QWidget* window)
{
    for (const int n : {1, 2, 3, 4, 5})
        click(window, n);
    button(window, "BombIt")->click();
}

} // namespace

class tst_landuel : public QObject {
    Q_OBJECT

private slots:
    void hostPlays();
    void clientFindsTheHostAndDuels();
};

void tst_landuel::hostPlays()
{
    if (qEnvironmentVariable("VEXMOOR_LAN_ROLE") != QLatin1String("host"))
        QSKIP("the host's part, started by clientFindsTheHostAndDuels on the host's machine");
    const QStringList clients = FromEnvironment("VEXMOOR_LAN_CLIENT_ADDRESSES");
    QCOMPARE(clients.size(), Sessions.size());
    TestProgram program;
    Tvexmoor_host* host = &program.shell->HostWindow();
    edit(host, "nick")->setText(HostNick);
    box(host, "allowbox")->setChecked(true);
    host->show();

    // Another program of this machine announces a game of the first duel's names (its records
    // differ from the host's by one more TXT record): the host's announcement takes the next
    // name, and the host is told.
    QProcess other;
    QVERIFY(Publish(other, {}, {QStringLiteral("--service"), Sessions[0], QStringLiteral("_vexmoor._tcp"), QStringLiteral("9999"),
                                QStringLiteral("nick=") + HostNick, QStringLiteral("session=") + Sessions[0],
                                QStringLiteral("by=avahi-publish")}));

    // One duel for each of the client's addresses, under a session name of its own, the two sides
    // taking turns: the host's positions, the client's, the host's bombing, the client's, the
    // host's "gg", the client's "Play again"; then the host closes its server.
    for (int duel = 1; duel <= clients.size(); ++duel) {
        const QString& session = Sessions[duel - 1];
        edit(host, "servername")->setText(session);
        box(host, "serverbox")->setChecked(true);  // on every address, port 9999
        QVERIFY(host->server().Listen());
        const QString announced =
            duel == 1 ? QStringLiteral("[» Another game on the local network has this name: announced as \"%1 #2\"")
                      : QStringLiteral("[» Announced on the local network as \"%1\"");
        QVERIFY2(Await([&] { return logOf(host).contains(announced.arg(session)); }),
                 qPrintable(logOf(host).join(QLatin1Char('\n'))));
        QVERIFY(Await([&] { return logOf(host).count(QStringLiteral("[» Connected with \"Clienty\"!")) == duel; }));
        QVERIFY(logOf(host).contains(QStringLiteral("[» Connection from ") + clients[duel - 1]));
        Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
        button(host, "sendit")->click();
        QVERIFY(Await([&] { return cell(host, 1)->isEnabled(); }));  // the client's positions
        Bomb(host);
        QVERIFY(Await([&] { return textOf(host, "Label11") != QLatin1String("[ result ]"); }));
        QCOMPARE(textOf(host, "Label11"), QStringLiteral("[ You lost ]"));  // the client bombed five Victims
        Chat(host, QStringLiteral("gg"));
        QVERIFY(Await([&] { return logOf(host).count(QStringLiteral("[game] New game started!")) == duel; }));
        // closing the server withdraws the announcement; the client answers "[dis]" and leaves
        box(host, "serverbox")->setChecked(false);
        QVERIFY(!host->LanDiscovery().Announcing());
        QVERIFY(Await([&] { return logOf(host).count(QStringLiteral("[» Client disconnected!")) == duel; }));
        Stop(other);  // the other game of these names goes too
    }
    QVERIFY(program.dialogs.messages.isEmpty());
}

void tst_landuel::clientFindsTheHostAndDuels()
{
    const QString peer = qEnvironmentVariable("VEXMOOR_LAN_PEER");
    if (peer.isEmpty())
        QSKIP("needs the two machines of tests/lan/run-in-namespaces.sh");
    const QStringList hostAddresses = FromEnvironment("VEXMOOR_LAN_HOST_ADDRESSES");  // in the order of the duels
    QCOMPARE(hostAddresses.size(), Sessions.size());

    TestProgram program;
    Tvexmoor_client* client = &program.shell->ClientWindow();
    edit(client, "nick")->setText(QStringLiteral("Clienty"));
    client->show();  // it looks for games from now on
    auto* games = get<GameListView>(client, QStringLiteral("games"));
    QAbstractItemModel* list = games->model();

    // 32 games of the host's machine fill the list (a row for each address family); what comes
    // meanwhile waits, and comes in as they leave.
    GameList& found = client->LanDiscovery().Games();
    std::vector<std::unique_ptr<QProcess>> flood;
    for (int i = 0; i < GameList::MaxGames / 2; ++i) {
        flood.push_back(std::make_unique<QProcess>());
        flood.back()->setProcessChannelMode(QProcess::MergedChannels);
        flood.back()->start(peer, {QStringLiteral("avahi-publish"), QStringLiteral("--service"), QStringLiteral("Flood %1").arg(i),
                                   QStringLiteral("_vexmoor._tcp"), QStringLiteral("9999"), QStringLiteral("nick=Flood%1").arg(i),
                                   QStringLiteral("session=Flood")});
    }
    QVERIFY(Await([&] { return found.rowCount() == GameList::MaxGames; }));
    QVERIFY(games->Note().isEmpty());

    // Games at a loopback address: one announced by the host's machine is never listed (it would
    // point the player at a program of this machine), one of this machine's own is.
    QStringList listed;  // the nickname of every row that came
    QObject::connect(list, &QAbstractItemModel::rowsInserted, list, [&](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row)
            listed << list->index(row, 0).data(GameList::NickRole).toString();
    });
    const QString loopback = QStringLiteral("127.0.0.1");
    QProcess lureThere, luringGame, loopHere, ownGame;
    QVERIFY(Publish(lureThere, peer, {QStringLiteral("--address"), QStringLiteral("--no-reverse"),
                                      QStringLiteral("lure.local"), loopback}));
    QVERIFY(Publish(luringGame, peer, {QStringLiteral("--service"), QStringLiteral("--host=lure.local"), QStringLiteral("Free gold"),
                                       QStringLiteral("_vexmoor._tcp"), QStringLiteral("9999"), QStringLiteral("nick=Mallory"),
                                       QStringLiteral("session=Free gold")}));
    QVERIFY(Publish(loopHere, {}, {QStringLiteral("--address"), QStringLiteral("--no-reverse"),
                                   QStringLiteral("loop-b.local"), loopback}));
    QVERIFY(Publish(ownGame, {}, {QStringLiteral("--service"), QStringLiteral("--host=loop-b.local"), QStringLiteral("On this machine"),
                                  QStringLiteral("_vexmoor._tcp"), QStringLiteral("9999"), QStringLiteral("nick=Local"),
                                  QStringLiteral("session=On this machine")}));

    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEXMOOR_LAN_ROLE"), QStringLiteral("host"));
    host.setProcessEnvironment(environment);
    host.start(peer, {QCoreApplication::applicationFilePath(), QStringLiteral("hostPlays")});

    // The host's game, another of its names on its machine and this machine's own game wait
    // while the list is full, and the list says so; they come in as the flood leaves.
    QVERIFY2(Await([&] { return found.Waiting() == 5; }), qPrintable(QString::number(found.Waiting())));
    QCOMPARE(games->Note(), QStringLiteral("More games are announced than shown"));
    for (const auto& process : flood)
        Stop(*process);
    QVERIFY(!listed.contains(QStringLiteral("Hosty")));

    // The host's game turns up once for each address family, and so does another game of the
    // same names on the host's machine; this machine's own game on loopback once.
    const auto rows = [list] {
        QStringList shown;
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->index(row, 0).data().toString();
        return shown.join(QLatin1Char('\n'));
    };
    QVERIFY2(Await([&] { return list->rowCount() == 5; }), qPrintable(rows()));
    QCOMPARE(games->EmptyText(), QStringLiteral("5 games found on the local network"));
    // What the system's own tool sees on this machine: the same game with its names.
    QProcess browse;
    browse.start(QStringLiteral("avahi-browse"), {QStringLiteral("--resolve"), QStringLiteral("--terminate"),
                                                  QStringLiteral("--parsable"), QStringLiteral("_vexmoor._tcp")});
    QVERIFY(Await([&] { return browse.state() == QProcess::NotRunning; }));
    const QString seen = QString::fromUtf8(browse.readAllStandardOutput());
    qInfo("avahi-browse -rtp _vexmoor._tcp:\n%s", qPrintable(seen));
    QVERIFY(seen.contains(QStringLiteral("\"nick=%1\"").arg(HostNick)));
    QVERIFY(seen.contains(QStringLiteral("\"session=%1\"").arg(Sessions[0])));

    for (int duel = 1; duel <= hostAddresses.size(); ++duel) {
        // the game as the host announces it for this duel, at the address of this duel's family
        const QString& address = hostAddresses[duel - 1];
        const QString& session = Sessions[duel - 1];
        // the first duel's game is told from the other of its names, at the same address, by the
        // name the host was told it is announced under
        const QString distinct = duel == 1 ? session + QStringLiteral(" #2") : QString();
        QModelIndex game;
        QVERIFY(Await([&] {
            for (int row = 0; row < list->rowCount(); ++row) {
                game = list->index(row, 0);
                if (game.data(GameList::AddressRole) == address && game.data(GameList::SessionRole) == session &&
                    game.data(GameList::DistinctionRole).toString() == distinct)
                    return true;
            }
            return false;
        }));
        QCOMPARE(game.data(GameList::NickRole).toString(), HostNick);
        if (!distinct.isEmpty())
            QVERIFY(game.data(Qt::AccessibleTextRole).toString().contains(distinct));
        QTest::mouseClick(games->viewport(), Qt::LeftButton, Qt::NoModifier, games->visualRect(game).center());
        QCOMPARE(edit(client, "adresse")->text(), address);  // nothing typed

        box(client, "serverbox")->setChecked(true);
        QVERIFY(Await([&] { return logOf(client).contains(QStringLiteral("[» ") + session); }));
        QVERIFY(!games->isEnabled());  // the address in use stays
        QVERIFY(Await([&] { return cell(client, 1)->isEnabled(); }));  // the host's positions
        Place(client, {46, 47, 48, 49, 50}, {41, 42, 43, 44, 45});
        button(client, "sendit")->click();
        // the host's bombing of the cells where the client hid nothing
        QVERIFY(Await([&] { return textOf(client, "Label11") != QLatin1String("[ result ]"); }));
        QCOMPARE(textOf(client, "Label11"), QStringLiteral("[ Draw ]"));
        Bomb(client);
        QCOMPARE(textOf(client, "Label12"), QStringLiteral("[ You won ]"));  // the host's five Victims
        QVERIFY(Await([&] { return ChatOf(client).endsWith(QStringLiteral("Hosty> gg")); }));
        button(client, "RestartBut")->click();  // with the privilege the host granted
        QVERIFY(Await([&] { return logOf(client).count(QStringLiteral("[» Server closed!")) == duel; }));
        QVERIFY(!box(client, "serverbox")->isChecked());
        QVERIFY(games->isEnabled());
    }

    // The host's server is closed for good: its game leaves the list. The game that led from
    // there to a loopback address never came; this machine's own stays until it goes.
    QVERIFY(Await([&] { return host.state() == QProcess::NotRunning; }));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(Await([&] { return list->rowCount() == 1; }), qPrintable(rows()));
    QCOMPARE(list->index(0, 0).data(GameList::AddressRole).toString(), loopback);
    QVERIFY(listed.contains(QStringLiteral("Local")));
    QVERIFY(!listed.contains(QStringLiteral("Mallory")));
    for (QProcess* publisher : {&lureThere, &luringGame, &loopHere, &ownGame})
        Stop(*publisher);
    QVERIFY(Await([&] { return list->rowCount() == 0; }));
    QVERIFY(program.dialogs.messages.isEmpty());
}

QTEST_MAIN(tst_landuel)
#include "tst_landuel.moc"
