// A host at home opens its duel to the internet through its router, and a friend outside joins by
// the address the host window shows. run-three-homes.sh makes the three machines (home, router,
// outside: network namespaces on documentation addresses) and runs this program at home; the
// router's daemons and the friend's program start through the commands it names. Three routers in
// turn: none that answers; Debian's miniupnpd, which refuses while its own outside address is not
// on the internet (a router behind another router), where a duel by local address still works;
// and a NAT-PMP router of this test's own (natpmp-router.py) that forwards, where the friend
// plays a whole duel through the router and the forwarding is gone once serving stops.
// Without those namespaces every test is skipped.
#include "gui/multiplayer/tvexmoor_host.h"
#include "net/portmapping.h"
#include "net/tsimpletcpserver.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace vexmoor;
using namespace vexmoor::probe;

namespace {

const QString HomeAddress = QStringLiteral("192.0.2.2");
const QString RouterOutside = QStringLiteral("198.51.100.1");

bool LogHas(QWidget* window, const QString& line) { return logOf(window).contains(line); }

// The program on the router's or the friend's machine.
void StartOn(QProcess& process, const char* machine, const QStringList& command)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(qEnvironmentVariable(machine), command);
}

void Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

QString RouterRules()
{
    QProcess nft;
    StartOn(nft, "VEXMOOR_ON_ROUTER", {QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("chain"),
                                       QStringLiteral("ip"), QStringLiteral("router"), QStringLiteral("forwardings")});
    nft.waitForFinished();
    return QString::fromLocal8Bit(nft.readAll());
}

// The host's side of one duel against a computer opponent that has just joined: both place, both
// bomb, a result is shown.
bool PlayOneDuel(QWidget* host)
{
    for (const int n : {26, 27, 28, 29, 30})
        click(host, n, Qt::LeftButton);
    for (const int n : {31, 32, 33, 34, 35})
        click(host, n, Qt::RightButton);
    button(host, "sendit")->click();
    if (!Await([&] { return cell(host, 1)->isEnabled(); }))  // the friend's positions
        return false;
    for (const int n : {1, 2, 3, 4, 5})
        click(host, n);
    button(host, "BombIt")->click();
    return Await([&] { return textOf(host, "Label11") != QLatin1String("[ result ]"); });
}

} // namespace

class tst_internetduel : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    Tvexmoor_host* host = nullptr;

    // The host window, its nickname set and "Open to the internet" turned on as the player does.
    void OpenHost()
    {
        program = std::make_unique<TestProgram>();
        host = qobject_cast<Tvexmoor_host*>(program->Window(QStringLiteral("Tvexmoor_host")));
        QVERIFY(host);
        host->show();
        edit(host, "nick")->setText(QStringLiteral("Hosty"));
        auto* open = get<QAction>(host, QStringLiteral("OpenToInternet"));
        QVERIFY(!open->isChecked());  // off until the player turns it on
        open->trigger();
        QVERIFY(host->OpenToInternet());
    }

    void CloseHost()
    {
        box(host, "serverbox")->setChecked(false);
        host->close();
        program.reset();
        host = nullptr;
    }

private slots:
    void init()
    {
        if (qEnvironmentVariableIsEmpty("VEXMOOR_ON_ROUTER"))
            QSKIP("needs the three machines of tests/internet/run-three-homes.sh");
    }

    void noRouterAnswers()
    {
        OpenHost();
        QElapsedTimer asked;
        asked.start();
        box(host, "serverbox")->setChecked(true);
        QVERIFY(host->server().Listen());
        const QString silence = QStringLiteral(
            "[» Your router did not answer (UPnP and NAT-PMP are off or missing): friends outside your network cannot join");
        QVERIFY2(Await([&] { return LogHas(host, silence); }, 15000), qPrintable(logOf(host).join(QLatin1Char('\n'))));
        qInfo("no router: told after %lld ms", asked.elapsed());
        // what to do instead, with the address to forward to
        QVERIFY2(logOf(host).contains(QStringLiteral(
            "[» To let them in, forward TCP port 9999 on your router to %1, port 9999, by hand (see Help)").arg(HomeAddress)),
                 qPrintable(logOf(host).join(QLatin1Char('\n'))));
        QVERIFY(!get<QAction>(host, QStringLiteral("CopyInvitation"))->isEnabled());
        QVERIFY(host->Invitation().isEmpty());
        CloseHost();
    }

    void routerBehindRouterSaysNo()
    {
        // Debian's miniupnpd, UPnP IGD and NAT-PMP on the home side; its outside address is a
        // documentation address, which it takes for one that is not on the internet
        const QString work = qEnvironmentVariable("VEXMOOR_HOMES_WORK");
        QFile config(work + QStringLiteral("/miniupnpd.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("ext_ifname=veth-out\nlistening_ip=veth-home\nport=0\nenable_natpmp=yes\nenable_upnp=yes\n"
                     "secure_mode=yes\nuuid=7c2bd3d8-5f1b-4b3e-9a57-0f2f6c1d9e11\n"
                     "allow 1024-65535 192.0.2.0/24 1024-65535\ndeny 0-65535 0.0.0.0/0 0-65535\n");
        config.close();
        QProcess router;
        StartOn(router, "VEXMOOR_ON_ROUTER", {QStringLiteral("/usr/sbin/miniupnpd"), QStringLiteral("-d"),
                                              QStringLiteral("-f"), config.fileName(), QStringLiteral("-P"),
                                              work + QStringLiteral("/miniupnpd.pid")});
        QByteArray said;
        QVERIFY2(Await([&] { return (said += router.readAll()).contains("Listening for NAT-PMP"); }, 20000), said.constData());

        OpenHost();
        box(host, "serverbox")->setChecked(true);
        const QString doubleNat = QStringLiteral("[» Your router is itself behind another router (double NAT)");
        QVERIFY2(Await([&] { return LogHas(host, doubleNat); }, 20000), qPrintable(logOf(host).join(QLatin1Char('\n'))));
        QVERIFY(logOf(host).contains(QStringLiteral(
            "[» To let them in, forward TCP port 9999 on your router to %1, port 9999, by hand (see Help)").arg(HomeAddress)));
        QCOMPARE(host->InternetMapping().Result().method, MappingMethod::Upnp);
        said += router.readAll();
        QVERIFY2(said.contains("GetExternalIPAddress"), said.constData());  // the router was asked

        // a duel on the local network still works: a neighbour at home joins by the local address
        QProcess neighbour;
        neighbour.setProcessChannelMode(QProcess::MergedChannels);
        neighbour.start(QStringLiteral(VEXMOOR_OPPONENT_PROGRAM),
                        {QStringLiteral("--join"), HomeAddress, QStringLiteral("--name"), QStringLiteral("Neighbour"),
                         QStringLiteral("--games"), QStringLiteral("1"), QStringLiteral("--gap"), QStringLiteral("20")});
        QVERIFY(Await([&] { return LogHas(host, QStringLiteral("[» Connected with \"Neighbour\"!")); }));
        QVERIFY(PlayOneDuel(host));
        Stop(neighbour);
        CloseHost();
        Stop(router);
    }

    void natPmpRouterForwards()
    {
        // port 9999 is in use on this router: the mapping gets another outside port
        QProcess router;
        StartOn(router, "VEXMOOR_ON_ROUTER",
                {QStringLiteral("/usr/bin/python3"), QStringLiteral(VEXMOOR_NATPMP_ROUTER), QStringLiteral("--listen"),
                 QStringLiteral("192.0.2.1"), QStringLiteral("--outside"), RouterOutside,
                 QStringLiteral("--outside-interface"), QStringLiteral("veth-out"), QStringLiteral("--taken"),
                 QStringLiteral("9999")});
        QByteArray said;
        QVERIFY2(Await([&] { return (said += router.readAll()).contains("NAT-PMP on"); }, 20000), said.constData());

        OpenHost();
        box(host, "serverbox")->setChecked(true);
        const QString open = QStringLiteral("[» Open to the internet: friends outside your network join at %1:10007").arg(RouterOutside);
        QVERIFY2(Await([&] { return LogHas(host, open); }, 20000), qPrintable(logOf(host).join(QLatin1Char('\n'))));
        QVERIFY(logOf(host).contains(QStringLiteral("[» Port 9999 is taken on your router: using 10007")));
        QCOMPARE(host->InternetMapping().Result().method, MappingMethod::NatPmp);
        QVERIFY(RouterRules().contains(QStringLiteral("dnat to %1:9999").arg(HomeAddress)));

        // the invitation names the router's outside address and port
        auto* copy = get<QAction>(host, QStringLiteral("CopyInvitation"));
        QVERIFY(copy->isEnabled());
        copy->trigger();
        const QString invitation = QGuiApplication::clipboard()->text();
        QVERIFY2(invitation.startsWith(QStringLiteral("vexmoor://%1:10007\n").arg(RouterOutside)), qPrintable(invitation));

        // the friend outside joins by that address and port, through the router, and a whole duel is played
        QProcess friendOutside;
        StartOn(friendOutside, "VEXMOOR_ON_OUTSIDE",
                {QStringLiteral(VEXMOOR_OPPONENT_PROGRAM), QStringLiteral("--join"), RouterOutside, QStringLiteral("--port"),
                 QStringLiteral("10007"), QStringLiteral("--name"), QStringLiteral("Friend"), QStringLiteral("--games"),
                 QStringLiteral("1"), QStringLiteral("--gap"), QStringLiteral("20")});
        QVERIFY2(Await([&] { return LogHas(host, QStringLiteral("[» Connected with \"Friend\"!")); }),
                 qPrintable(logOf(host).join(QLatin1Char('\n'))));
        // the router's outside address is where the friend seems to come from: his own is not seen
        QVERIFY(logOf(host).contains(QStringLiteral("[» Connection from 198.51.100.2")));
        QVERIFY(PlayOneDuel(host));
        QVERIFY(Await([&] { return LogHas(host, QStringLiteral("[» Client disconnected!")); }));
        Stop(friendOutside);

        // serving stops: the router forwards nothing any more
        box(host, "serverbox")->setChecked(false);
        QVERIFY(logOf(host).contains(QStringLiteral("[» Closed to the internet: your router no longer lets friends outside in")));
        QVERIFY2(Await([&] { return !RouterRules().contains(QStringLiteral("dnat")); }, 10000), qPrintable(RouterRules()));

        // serving again, then the game ends while it serves: the forwarding goes with it
        box(host, "serverbox")->setChecked(true);
        QVERIFY(Await([&] { return logOf(host).count(open) == 2; }, 20000));
        QVERIFY(RouterRules().contains(QStringLiteral("dnat")));
        program.reset();
        host = nullptr;
        QVERIFY2(Await([&] { return !RouterRules().contains(QStringLiteral("dnat")); }, 10000), qPrintable(RouterRules()));
        Stop(router);
    }
};

QTEST_MAIN(tst_internetduel)
#include "tst_internetduel.moc"
