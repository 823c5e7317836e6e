// The list of duels found on the local network, fed as the Avahi service feeds it (no daemon
// needed): what an announcement must say to be listed, how rows follow their sightings, how games
// of the same names are told apart, and a flood: bounded, and what it passed over listed as it
// leaves. Then discovery on a system without a daemon.
#include "net/discovery.h"
#include "net/gamelist.h"

#include <QSignalSpy>
#include <QTest>

using namespace vexmoor;

namespace {

using Sighting = GameList::Sighting;
using Announcement = GameList::Announcement;

constexpr int IPv4 = 0;  // the protocols as Avahi numbers them
constexpr int IPv6 = 1;

Sighting Seen(const QString& service, int protocol = IPv4, int interface = 2)
{
    return {interface, protocol, service, QStringLiteral("local")};
}

Announcement Game(const QString& nick, const QString& session, const char* address = "192.0.2.1")
{
    return {GameList::Txt(nick, session), QHostAddress(QLatin1String(address)), 9999};
}

QString Shown(const GameList& list, int row, int role)
{
    return list.data(list.index(row), role).toString();
}

} // namespace

Q_DECLARE_METATYPE(GameList::Verdict)

class tst_gamelist : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void whatAnAnnouncementMustSay_data();
    void whatAnAnnouncementMustSay();
    void rowsFollowTheirSightings();
    void gamesOfTheSameNamesAreToldApart();
    void floodStopsAtTheCap();
    void withoutDaemonTheListSaysSo();
};

void tst_gamelist::initTestCase()
{
    // this test never reaches the machine's own system bus or its Avahi daemon
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/vexmoor-test-bus");
}

void tst_gamelist::whatAnAnnouncementMustSay_data()
{
    QTest::addColumn<QList<QByteArray>>("txt");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("local");  // announced by this machine itself
    QTest::addColumn<GameList::Verdict>("verdict");
    QTest::addColumn<QString>("nick");
    QTest::addColumn<QString>("session");

    const auto listed = GameList::Verdict::Listed;
    const auto refused = GameList::Verdict::Refused;
    const QString v4 = QStringLiteral("192.0.2.1");
    using Txt = QList<QByteArray>;
    QTest::newRow("as this program announces, names as typed")
        << GameList::Txt(QStringLiteral(" Räuber "), QStringLiteral("Grüße & <b>€</b>")) << v4 << 9999 << false << listed
        << QStringLiteral(" Räuber ") << QStringLiteral("Grüße & <b>€</b>");
    QTest::newRow("the first record of a key counts, in any case")
        << Txt{"NICK=Hosty", "nick=Other", "Session=Fun", "txtvers=1"} << v4 << 9999 << false << listed
        << QStringLiteral("Hosty") << QStringLiteral("Fun");
    QTest::newRow("this machine's own, IPv6 link-local with its interface")
        << Txt{"nick=Hosty", "session=Fun"} << QStringLiteral("fe80::1%lo") << 9999 << true << listed
        << QStringLiteral("Hosty") << QStringLiteral("Fun");
    QTest::newRow("this machine's own on loopback") << Txt{"nick=Hosty", "session=Fun"} << QStringLiteral("127.0.0.1")
                                                    << 9999 << true << listed << QStringLiteral("Hosty")
                                                    << QStringLiteral("Fun");
    // another machine that names one of these points the player at the player's own machine or link
    for (const char* address : {"127.0.0.1", "127.1.2.3", "::1", "::ffff:127.0.0.1", "169.254.7.7", "fe80::1%lo"})
        QTest::addRow("from elsewhere, %s", address) << Txt{"nick=Hosty", "session=Fun"} << QString::fromLatin1(address)
                                                     << 9999 << false << refused << QString() << QString();
    QTest::newRow("no nickname") << Txt{"session=Fun"} << v4 << 9999 << false << refused << QString() << QString();
    QTest::newRow("a key without a value") << Txt{"nick", "nick=Hosty", "session=Fun"} << v4 << 9999 << false << refused
                                           << QString() << QString();
    QTest::newRow("blank session name") << Txt{"nick=Hosty", "session=   "} << v4 << 9999 << false << refused << QString()
                                        << QString();
    QTest::newRow("control character") << Txt{"nick=Ho\x1b[31msty", "session=Fun"} << v4 << 9999 << false << refused
                                       << QString() << QString();
    QTest::newRow("line break") << Txt{"nick=Hosty", "session=Fun\nand more"} << v4 << 9999 << false << refused << QString()
                                << QString();
    QTest::newRow("32 characters") << Txt{"nick=" + QByteArray(32, 'x'), "session=Fun"} << v4 << 9999 << false << refused
                                   << QString() << QString();
    QTest::newRow("not UTF-8") << Txt{"nick=R\xE4uber", "session=Fun"} << v4 << 9999 << false << refused << QString()
                               << QString();
    QTest::newRow("outside Windows-1252") << Txt{"nick=\xE6\xBC\xA2", "session=Fun"} << v4 << 9999 << false << refused
                                          << QString() << QString();
    QTest::newRow("an oversized record") << Txt{"nick=Hosty", "session=Fun", "x=" + QByteArray(300, 'x')} << v4
                                         << 9999 << false << refused << QString() << QString();
    QTest::newRow("too many records") << (Txt{"nick=Hosty", "session=Fun"} + Txt(15, "x=y")) << v4 << 9999 << false
                                      << refused << QString() << QString();
    QTest::newRow("a multicast address") << Txt{"nick=Hosty", "session=Fun"} << QStringLiteral("224.0.0.251")
                                         << 9999 << false << refused << QString() << QString();
    QTest::newRow("the unspecified address") << Txt{"nick=Hosty", "session=Fun"} << QStringLiteral("::") << 9999 << false
                                             << refused << QString() << QString();
    QTest::newRow("another port") << Txt{"nick=Hosty", "session=Fun"} << v4 << 10000 << false << refused << QString()
                                  << QString();
}

void tst_gamelist::whatAnAnnouncementMustSay()
{
    QFETCH(QList<QByteArray>, txt);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(bool, local);
    QFETCH(GameList::Verdict, verdict);
    QFETCH(QString, nick);
    QFETCH(QString, session);

    GameList list;
    QCOMPARE(list.Add(Seen(QStringLiteral("Fun")), {txt, QHostAddress(address), static_cast<quint16>(port), local}),
             verdict);
    QCOMPARE(list.rowCount(), verdict == GameList::Verdict::Listed ? 1 : 0);
    if (verdict != GameList::Verdict::Listed)
        return;
    QCOMPARE(Shown(list, 0, GameList::NickRole), nick);
    QCOMPARE(Shown(list, 0, GameList::SessionRole), session);
    QCOMPARE(Shown(list, 0, GameList::AddressRole), address);
    QCOMPARE(Shown(list, 0, Qt::DisplayRole), nick + QStringLiteral(" \u2014 ") + session + '\n' + address);
}

void tst_gamelist::rowsFollowTheirSightings()
{
    GameList list;
    // one host over both families: a row each, IPv4 first; the same game on a second interface is no new row
    QCOMPARE(list.Add(Seen("Fun", IPv6, 2), Game("Hosty", "Fun", "2001:db8::1")), GameList::Verdict::Listed);
    QCOMPARE(list.Add(Seen("Fun", IPv4, 2), Game("Hosty", "Fun", "192.0.2.1")), GameList::Verdict::Listed);
    QCOMPARE(list.Add(Seen("Fun", IPv4, 3), Game("Hosty", "Fun", "198.51.100.1")), GameList::Verdict::Listed);
    QCOMPARE(list.Add(Seen("Alpha", IPv4, 2), Game("anna", "Zzz", "192.0.2.9")), GameList::Verdict::Listed);
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(Shown(list, 0, GameList::NickRole), QStringLiteral("anna"));  // by nickname, without case
    QCOMPARE(Shown(list, 1, GameList::AddressRole), QStringLiteral("198.51.100.1"));  // the newest sighting
    QCOMPARE(Shown(list, 2, GameList::AddressRole), QStringLiteral("2001:db8::1"));

    // a game that announces itself anew under another nickname keeps its place in the list's order
    QCOMPARE(list.Add(Seen("Alpha", IPv4, 2), Game("Zoe", "Zzz", "192.0.2.9")), GameList::Verdict::Listed);
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(Shown(list, 2, GameList::NickRole), QStringLiteral("Zoe"));
    QCOMPARE(Shown(list, 0, GameList::AddressRole), QStringLiteral("198.51.100.1"));

    // gone from one interface: the other's address shows; gone from the last: the row goes
    list.Remove(Seen("Fun", IPv4, 3));
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(Shown(list, 0, GameList::AddressRole), QStringLiteral("192.0.2.1"));
    list.Remove(Seen("Fun", IPv4, 2));
    list.Remove(Seen("Never seen", IPv4, 2));
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(Shown(list, 0, GameList::AddressRole), QStringLiteral("2001:db8::1"));
    list.Clear();
    QCOMPARE(list.rowCount(), 0);
}

void tst_gamelist::gamesOfTheSameNamesAreToldApart()
{
    // Two games of one host with the same names: the network made the second one's service name
    // unique, and that name is what its row shows besides (the other, under its session name,
    // needs none); alone, a row says no more than its names.
    GameList list;
    QCOMPARE(list.Add(Seen("Fun"), Game("Hosty", "Fun")), GameList::Verdict::Listed);
    QCOMPARE(list.Add(Seen("Fun #2"), Game("Hosty", "Fun")), GameList::Verdict::Listed);
    QCOMPARE(Shown(list, 0, Qt::DisplayRole), QStringLiteral("Hosty \u2014 Fun\n192.0.2.1"));
    QCOMPARE(Shown(list, 1, Qt::DisplayRole), QStringLiteral("Hosty \u2014 Fun (Fun #2)\n192.0.2.1"));
    QCOMPARE(Shown(list, 0, Qt::AccessibleTextRole), QStringLiteral("Hosty, session Fun, at 192.0.2.1"));
    QCOMPARE(Shown(list, 1, Qt::AccessibleTextRole),
             QStringLiteral("Hosty, session Fun, announced as \"Fun #2\", at 192.0.2.1"));
    list.Remove(Seen("Fun"));
    QCOMPARE(Shown(list, 0, Qt::DisplayRole), QStringLiteral("Hosty \u2014 Fun\n192.0.2.1"));
}

void tst_gamelist::floodStopsAtTheCap()
{
    GameList list;
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy overflowing(&list, &GameList::OverflowingChanged);
    const auto flood = [](int i) { return Seen(QStringLiteral("Flood %1").arg(i)); };
    for (int i = 0; i < 1000; ++i)
        list.Add(flood(i), Game(QStringLiteral("Flood%1").arg(i), "Flood"));
    QCOMPARE(list.rowCount(), GameList::MaxGames);
    QCOMPARE(inserted.size(), GameList::MaxGames);
    QVERIFY(list.Overflowing());  // the list says it is full
    // a listed game is still brought up to date; a game announced meanwhile waits its turn
    QCOMPARE(list.Add(Seen("Flood 0"), Game("Flood0", "Renamed")), GameList::Verdict::Listed);
    QCOMPARE(list.Add(Seen("Late"), Game("Late", "Game")), GameList::Verdict::Full);
    // as the flood leaves, the games it passed over take the room, the late one too
    const auto listed = [&list](const QString& nick) {
        const QModelIndexList rows = list.match(list.index(0), GameList::NickRole, nick, 1, Qt::MatchExactly);
        return !rows.isEmpty();
    };
    QVERIFY(!listed("Flood64"));
    list.Remove(flood(1));
    QCOMPARE(list.rowCount(), GameList::MaxGames);
    QVERIFY(listed("Flood64"));  // the first one passed over
    for (int i = 0; i < 1000; ++i)
        list.Remove(flood(i));
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(Shown(list, 0, GameList::NickRole), QStringLiteral("Late"));
    QVERIFY(!list.Overflowing());
    QCOMPARE(overflowing.size(), 2);

    // what waits for room is bounded too
    for (int i = 0; i < GameList::MaxGames + GameList::MaxWaiting + 100; ++i)
        list.Add(flood(i), Game(QStringLiteral("Flood%1").arg(i), "Flood"));
    QCOMPARE(list.rowCount(), GameList::MaxGames);
    QCOMPARE(list.Waiting(), GameList::MaxWaiting);
}

void tst_gamelist::withoutDaemonTheListSaysSo()
{
    Discovery discovery;
    QCOMPARE(discovery.State(), LanState::Off);  // nothing starts before it is used
    discovery.Browse(true);
    discovery.Announce(QStringLiteral("Hosty"), QStringLiteral("Fun"), 9999);
    QTRY_COMPARE_WITH_TIMEOUT(discovery.State(), LanState::Unavailable, 30000);
    QCOMPARE(discovery.Games().rowCount(), 0);
    QVERIFY(discovery.AnnouncedName().isEmpty());
}

QTEST_GUILESS_MAIN(tst_gamelist)
#include "tst_gamelist.moc"
