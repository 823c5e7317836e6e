#include "net/invitation.h"

#include "net/hostaddress.h"

#include <QCoreApplication>
#include <QUrl>

namespace vexmoor {

namespace {

constexpr char Context[] = "vexmoor::Invitation";

QString Said(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

JoinParse Refused(const char* text)
{
    return {std::nullopt, Said(text)};
}

const char* const TooLong = QT_TRANSLATE_NOOP("vexmoor::Invitation", "This address is too long to be the address of a game.");
const char* const Empty = QT_TRANSLATE_NOOP("vexmoor::Invitation", "Type the host's address, or paste the invitation link.");
const char* const NotOurLink = QT_TRANSLATE_NOOP("vexmoor::Invitation", "Only Vexmoor invitation links (vexmoor://address:port) can be opened.");
const char* const MoreThanAddress = QT_TRANSLATE_NOOP("vexmoor::Invitation",
    "An invitation link holds only an address and a port (no path, user name or options): this one was not opened.");
const char* const BadPort = QT_TRANSLATE_NOOP("vexmoor::Invitation", "The port must be a number from 1 to 65535.");
const char* const BadHost = QT_TRANSLATE_NOOP("vexmoor::Invitation",
    "This is not the address of a game: use an IPv4 address, a host name, or an IPv6 address in brackets.");

constexpr QLatin1String Scheme("vexmoor");

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// 1 to 65535 in plain decimal digits.
std::optional<quint16> ParsePort(QStringView text)
{
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<quint16>(value);
}

// A host name of letters, digits and hyphens between dots (an international name in its ASCII
// form). A last label of digits, or 0x and hex digits, is refused: the system's resolver would
// read "192.0.2" or "0x7f.1" as some address that nobody wrote.
bool IsHostName(const QString& text)
{
    const QByteArray ascii = QUrl::toAce(text, QUrl::AceTransitionalProcessing);
    if (ascii.isEmpty() || ascii.size() > 254)
        return false;
    QByteArray name = ascii;
    if (name.endsWith('.'))
        name.chop(1);
    if (name.isEmpty() || name.size() > 253)
        return false;
    const QList<QByteArray> labels = name.split('.');
    for (const QByteArray& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith('-') || label.endsWith('-'))
            return false;
        for (const char c : label) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
            if (!ok)
                return false;
        }
    }
    const QByteArray last = labels.last().toLower();
    bool digits = true;
    for (const char c : last)
        digits = digits && c >= '0' && c <= '9';
    if (digits)
        return false;
    if (last.startsWith("0x")) {
        bool hex = true;
        for (const char c : last.mid(2))
            hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        if (hex)
            return false;
    }
    return true;
}

// host, host:port, [IPv6] or [IPv6]:port. Typed, an IPv6 address may stand without brackets (it
// then has no port) and with the scope of an interface of this machine; a link has neither.
JoinParse ParseAuthority(const QString& text, bool typed)
{
    QString host;
    QStringView portText;
    bool hasPort = false;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return Refused(BadHost);
        const std::optional<QHostAddress> address = AddressLiteral(text.left(close + 1));
        if (!address || address->protocol() != QAbstractSocket::IPv6Protocol)
            return Refused(BadHost);
        host = text.mid(1, close - 1);
        const QStringView rest = QStringView(text).mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return Refused(BadHost);
            hasPort = true;
            portText = rest.mid(1);
        }
    } else if (text.count(QLatin1Char(':')) > 1) {
        if (!typed)
            return Refused(BadHost);
        const std::optional<QHostAddress> address = AddressLiteral(text);
        if (!address || address->protocol() != QAbstractSocket::IPv6Protocol)
            return Refused(BadHost);
        host = text;
    } else {
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        host = colon < 0 ? text : text.left(colon);
        if (colon >= 0) {
            hasPort = true;
            portText = QStringView(text).mid(colon + 1);
        }
        // IPv4 as four decimal numbers: the short and hex forms the system would also take
        // ("192.0.2", "0x7f.1") name addresses nobody means
        const std::optional<QHostAddress> address = AddressLiteral(host);
        if (address ? address->toString() != host : !IsHostName(host))
            return Refused(BadHost);
    }
    if (!typed && host.contains(QLatin1Char('%')))
        return Refused(BadHost);
    JoinAddress address{host, std::nullopt};
    if (hasPort) {
        address.port = ParsePort(portText);
        if (!address.port)
            return Refused(BadPort);
    }
    return {address, QString()};
}

bool StartsWithScheme(const QString& text)
{
    // letters, then digits, '+', '-' or '.', then ':' (a scheme as web addresses have them)
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 1 || !IsAsciiLetter(text.front()))
        return false;
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = text.at(i);
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    // "host:9999" is no scheme: a scheme is followed by "//"
    return QStringView(text).mid(colon + 1).startsWith(QLatin1String("//"));
}

JoinParse ParseLink(const QString& link)
{
    const QString prefix = Scheme + QLatin1String("://");
    if (!link.startsWith(prefix, Qt::CaseInsensitive))
        return Refused(NotOurLink);
    QString rest = link.mid(prefix.size());
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);  // desktops add one
    for (const QChar c : rest) {
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('@'))
            return Refused(MoreThanAddress);
    }
    if (rest.isEmpty())
        return Refused(BadHost);
    return ParseAuthority(rest, false);
}

} // namespace

JoinParse ParseInvitationLink(const QString& text)
{
    if (text.size() > MaxInvitationLength)
        return Refused(TooLong);
    const QString link = text.trimmed();
    if (link.isEmpty())
        return Refused(NotOurLink);
    return ParseLink(link);
}

JoinParse ParseJoinAddress(const QString& text)
{
    if (text.size() > MaxInvitationLength)
        return Refused(TooLong);
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return Refused(Empty);
    if (StartsWithScheme(typed))
        return ParseLink(typed);
    // A host as the field has always taken it: whatever the lookup makes of it (a name that it
    // cannot resolve is logged as a failed attempt).
    static const QString marks = QStringLiteral(":/[]@?#");
    bool plain = true;
    for (const QChar c : typed)
        plain = plain && !marks.contains(c);
    if (plain)
        return {JoinAddress{typed, std::nullopt}, QString()};
    for (const QChar c : typed) {
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('@'))
            return Refused(BadHost);
    }
    return ParseAuthority(typed, true);
}

QString InvitationLink(const QString& address, quint16 port)
{
    QString host = address.trimmed();
    if (host.size() > 2 && host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.contains(QLatin1Char(':'))) {
        const qsizetype scope = host.indexOf(QLatin1Char('%'));
        if (scope >= 0)
            host.truncate(scope);
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    return Scheme + QLatin1String("://") + host + QLatin1Char(':') + QString::number(port);
}

QString InvitationLink(const QHostAddress& address, quint16 port)
{
    QHostAddress shown(ShownAddress(address));
    shown.setScopeId(QString());
    return InvitationLink(shown.toString(), port);
}

QString JoinAddressText(const JoinAddress& address, quint16 usualPort)
{
    // brackets around IPv6 even alone: a port typed after it then reads as a port
    const QString host = address.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + address.host + QLatin1Char(']')
                                                                 : address.host;
    if (!address.port || *address.port == usualPort)
        return host;
    return host + QLatin1Char(':') + QString::number(*address.port);
}

} // namespace vexmoor
