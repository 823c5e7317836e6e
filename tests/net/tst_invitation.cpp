// Invitation links and typed addresses, read as untrusted text, and the links made for a friend.
#include "net/invitation.h"

#include <QTest>

using namespace vexmoor;

namespace {

// The messages are written out here and compared whole, so a change of wording in the program has
// to be repeated in this test.
const QString BadHost = QStringLiteral(
    "This is not the address of a game: use an IPv4 address, a host name, or an IPv6 address in brackets.");
const QString BadPort = QStringLiteral("The port must be a number from 1 to 65535.");
const QString NotOurs = QStringLiteral("Only Vexmoor invitation links (vexmoor://address:port) can be opened.");
const QString MoreThanAddress = QStringLiteral(
    "An invitation link holds only an address and a port (no path, user name or options): this one was not opened.");
const QString TooLong = QStringLiteral("This address is too long to be the address of a game.");
const QString Empty = QStringLiteral("Type the host's address, or paste the invitation link.");

} // namespace

// Both tests run from tables. The first feeds text to the two readers: the one for links insists
// on the scheme and on a strict host, the one for typed text takes links too and leaves odd names
// to the lookup. The second makes a link and sends it back through both readers.
class tst_invitation : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void linkForAFriend_data();
    void linkForAFriend();
};

void tst_invitation::parse_data()
{
    // typed: read as the client window's address field reads it; else as a link to open
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");  // 0: none named
    // An empty error means the text is accepted. Rows with an error leave host and port blank,
    // since parse() does not compare them then.
    QTest::addColumn<QString>("error");

    const QString name63 = QString(63, QLatin1Char('a'));
    // Four labels of 63 and three dots make 255, and the x makes 256. The last label thereby grows
    // to 64, one more than a DNS label may have.
    const QString longName = QStringList(4, name63).join(QLatin1Char('.')) + QStringLiteral("x");  // 256 characters

    QTest::newRow("link IPv4") << false << "vexmoor://192.0.2.7:10007" << "192.0.2.7" << 10007 << "";
    QTest::newRow("link name") << false << "vexmoor://duel.example.org:9999" << "duel.example.org" << 9999 << "";
    QTest::newRow("link IPv6") << false << "vexmoor://[2001:db8::7]:9999" << "2001:db8::7" << 9999 << "";
    QTest::newRow("link scheme in capitals, spaces, trailing slash")
        << false << " \tVexMoor://192.0.2.7:65535/\n" << "192.0.2.7" << 65535 << "";
    // Leaving the port out is allowed and leaves it unset, but a colon with nothing after it is a
    // bad port, as a later row shows.
    QTest::newRow("link without port") << false << "vexmoor://192.0.2.7" << "192.0.2.7" << 0 << "";
    QTest::newRow("link international name") << false << "vexmoor://bücher.example:9999" << "bücher.example" << 9999 << "";
    QTest::newRow("link path") << false << "vexmoor://192.0.2.7:9999/join" << "" << 0 << MoreThanAddress;
    // A single trailing slash is accepted as no path at all; a second one already counts as a
    // path.
    QTest::newRow("link two slashes") << false << "vexmoor://192.0.2.7:9999//" << "" << 0 << MoreThanAddress;
    QTest::newRow("link query") << false << "vexmoor://192.0.2.7:9999?nick=x" << "" << 0 << MoreThanAddress;
    QTest::newRow("link fragment") << false << "vexmoor://192.0.2.7:9999#x" << "" << 0 << MoreThanAddress;
    QTest::newRow("link user") << false << "vexmoor://me@192.0.2.7:9999" << "" << 0 << MoreThanAddress;
    QTest::newRow("link port 0") << false << "vexmoor://192.0.2.7:0" << "" << 0 << BadPort;
    // 65536 is one past the highest port and would wrap to 0 in 16 bits, so the range must be
    // checked before narrowing.
    QTest::newRow("link port too big") << false << "vexmoor://192.0.2.7:65536" << "" << 0 << BadPort;
    QTest::newRow("link port words") << false << "vexmoor://192.0.2.7:99x" << "" << 0 << BadPort;
    // Qt's own number conversion would accept the plus sign and read 99, so the reader has to
    // insist on digits.
    QTest::newRow("link port sign") << false << "vexmoor://192.0.2.7:+99" << "" << 0 << BadPort;
    QTest::newRow("link port empty") << false << "vexmoor://192.0.2.7:" << "" << 0 << BadPort;
    // These are Arabic-Indic digits, which Unicode also classes as digits; only 0 to 9 may count.
    QTest::newRow("link port other digits") << false << "vexmoor://192.0.2.7:٩٩" << "" << 0 << BadPort;
    QTest::newRow("link other scheme") << false << "http://192.0.2.7:9999" << "" << 0 << NotOurs;
    QTest::newRow("link without slashes") << false << "vexmoor:192.0.2.7:9999" << "" << 0 << NotOurs;
    QTest::newRow("link bare address") << false << "192.0.2.7:9999" << "" << 0 << NotOurs;
    // Without brackets the port cannot be told apart: 2001:db8::7:9999 is itself a complete IPv6
    // address.
    QTest::newRow("link IPv6 without brackets") << false << "vexmoor://2001:db8::7:9999" << "" << 0 << BadHost;
    QTest::newRow("link IPv4 in brackets") << false << "vexmoor://[192.0.2.7]:9999" << "" << 0 << BadHost;
    QTest::newRow("link unclosed bracket") << false << "vexmoor://[2001:db8::7:9999" << "" << 0 << BadHost;
    // %25 is the percent sign as a URL escapes it. A scope names an interface of one machine and
    // means nothing on a friend's, so a link may not hold one, though the typed field accepts it.
    QTest::newRow("link IPv6 scope") << false << "vexmoor://[fe80::1%25eth0]:9999" << "" << 0 << BadHost;
    QTest::newRow("link space in name") << false << "vexmoor://duel example:9999" << "" << 0 << BadHost;
    QTest::newRow("link numeric name") << false << "vexmoor://192.0.2:9999" << "" << 0 << BadHost;
    QTest::newRow("link hex name") << false << "vexmoor://0x7f.1:9999" << "" << 0 << BadHost;
    QTest::newRow("link empty host") << false << "vexmoor://:9999" << "" << 0 << BadHost;
    QTest::newRow("link nothing") << false << "vexmoor://" << "" << 0 << BadHost;
    // With the scheme this text has 266 characters, short enough to be read, so the host is what
    // fails. The next row has 610 and is refused for its length before its host is judged.
    QTest::newRow("link name too long") << false << "vexmoor://" + longName << "" << 0 << BadHost;
    QTest::newRow("link too long") << false << "vexmoor://" + QString(600, QLatin1Char('a')) << "" << 0 << TooLong;

    QTest::newRow("typed name") << true << "localhost" << "localhost" << 0 << "";
    QTest::newRow("typed name and port") << true << " duel.example.org:10007 " << "duel.example.org" << 10007 << "";
    QTest::newRow("typed IPv4 and port") << true << "192.0.2.7:10007" << "192.0.2.7" << 10007 << "";
    // Several colons without brackets are read as one whole IPv6 address, so a port can follow
    // only after brackets.
    QTest::newRow("typed IPv6 alone") << true << "2001:db8::7" << "2001:db8::7" << 0 << "";
    QTest::newRow("typed IPv6 in brackets") << true << "[2001:db8::7]" << "2001:db8::7" << 0 << "";
    QTest::newRow("typed IPv6 and port") << true << "[2001:db8::7]:10007" << "2001:db8::7" << 10007 << "";
    QTest::newRow("typed IPv6 with scope") << true << "fe80::1%eth0" << "fe80::1%eth0" << 0 << "";
    QTest::newRow("typed link") << true << "vexmoor://[2001:db8::7]:10007/" << "2001:db8::7" << 10007 << "";
    // whatever has no mark of a port or a link goes to the lookup, as the field always did
    QTest::newRow("typed unresolvable words") << true << "no host here!" << "no host here!" << 0 << "";
    QTest::newRow("typed bad port") << true << "192.0.2.7:70000" << "" << 0 << BadPort;
    QTest::newRow("typed other link") << true << "https://192.0.2.7/" << "" << 0 << NotOurs;
    // Without a scheme the text is not a link, so the slash makes a bad host here and not the
    // message about links that hold too much.
    QTest::newRow("typed path") << true << "192.0.2.7/x" << "" << 0 << BadHost;
    QTest::newRow("typed user") << true << "me@192.0.2.7" << "" << 0 << BadHost;
    QTest::newRow("typed bad IPv6") << true << "[2001:db8::7::1]:9999" << "" << 0 << BadHost;
    QTest::newRow("typed empty") << true << "   " << "" << 0 << Empty;
    QTest::newRow("typed too long") << true << QString(513, QLatin1Char('a')) << "" << 0 << TooLong;
}

void tst_invitation::parse()
{
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, error);

    const JoinParse parse = typed ? ParseJoinAddress(text) : ParseInvitationLink(text);
    QCOMPARE(parse.error, error);
    // A result holds either an address or an error text, never both and never neither.
    QCOMPARE(parse.address.has_value(), error.isEmpty());
    if (parse.address) {
        QCOMPARE(parse.address->host, host);
        // An unset port is compared as 0, which cannot be mistaken for a real one because the
        // readers reject port 0.
        QCOMPARE(parse.address->port.value_or(0), port);
    }
}

void tst_invitation::linkForAFriend_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("field");  // as the client window's address field shows it

    QTest::newRow("IPv4") << "192.0.2.7" << 9999 << "vexmoor://192.0.2.7:9999" << "192.0.2.7";
    // The link names its port in every row, while the field leaves out the usual 9999: port 10007
    // is shown, 9999 in the row above is not.
    QTest::newRow("other port") << "192.0.2.7" << 10007 << "vexmoor://192.0.2.7:10007" << "192.0.2.7:10007";
    QTest::newRow("IPv6") << "2001:db8::7" << 10007 << "vexmoor://[2001:db8::7]:10007" << "[2001:db8::7]:10007";
    // The brackets stay in the field even when the port is left out.
    QTest::newRow("IPv6 usual port") << "2001:db8::7" << 9999 << "vexmoor://[2001:db8::7]:9999" << "[2001:db8::7]";
    QTest::newRow("IPv6 scope left out") << "fe80::7%eth0" << 9999 << "vexmoor://[fe80::7]:9999" << "[fe80::7]";
    QTest::newRow("name") << "duel.example.org" << 9999 << "vexmoor://duel.example.org:9999" << "duel.example.org";
}

void tst_invitation::linkForAFriend()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, link);
    QFETCH(QString, field);

    QCOMPARE(InvitationLink(address, static_cast<quint16>(port)), link);
    // The overload for QHostAddress must give the same link. A host name is not an address, so
    // setAddress fails for that row and the check is skipped.
    if (QHostAddress ip; ip.setAddress(address))
        QCOMPARE(InvitationLink(ip, static_cast<quint16>(port)), link);

    // the friend's game reads back what was made
    const JoinParse parse = ParseInvitationLink(link);
    // On failure QVERIFY2 leaves the function, so the address is there wherever it is dereferenced
    // below.
    QVERIFY2(parse.address, qPrintable(parse.error));
    QCOMPARE(parse.address->port, std::optional<quint16>(static_cast<quint16>(port)));
    QCOMPARE(JoinAddressText(*parse.address, 9999), field);
    const JoinParse typed = ParseJoinAddress(field);
    QVERIFY2(typed.address, qPrintable(typed.error));
    QCOMPARE(typed.address->host, parse.address->host);
}

QTEST_GUILESS_MAIN(tst_invitation)
#include "tst_invitation.moc"
