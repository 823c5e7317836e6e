/*
 * Reads, shows, chooses and compares host addresses with free functions that keep no state; an
 * IPv4 address mapped into IPv6 is shown and compared as IPv4.
 */
#include "net/hostaddress.h"

#include <algorithm>

namespace vexmoor {

QString ShownAddress(const QHostAddress& address)
{
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    // The flag is set for a plain IPv4 address too, so the protocol test singles out the mapped
    // form.
    if (mapped && address.protocol() == QAbstractSocket::IPv6Protocol)
        return QHostAddress(ipv4).toString();
    return address.toString();
}

std::optional<QHostAddress> AddressLiteral(const QString& text)
{
    QString literal = text;
    // "[::1]" becomes "::1", while "[]" is too short to strip and fails to parse. The shorter
    // length later shows that brackets were removed.
    if (literal.size() > 2 && literal.startsWith(QLatin1Char('[')) && literal.endsWith(QLatin1Char(']')))
        literal = literal.mid(1, literal.size() - 2);
    QHostAddress address;
    if (!address.setAddress(literal))
        return std::nullopt;
    const QAbstractSocket::NetworkLayerProtocol family = address.protocol();
    if (family != QAbstractSocket::IPv4Protocol && family != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    // "[...]" only around IPv6, as in a web address
    if (literal.size() != text.size() && family != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    return address;
}

QHostAddress PreferredAddress(const QList<QHostAddress>& addresses)
{
    // The family is the outer loop, so an IPv4 address wins even when it stands after an IPv6 one.
    for (const QAbstractSocket::NetworkLayerProtocol family : {QAbstractSocket::IPv4Protocol, QAbstractSocket::IPv6Protocol}) {
        for (const QHostAddress& address : addresses) {
            if (address.protocol() == family)
                return address;
        }
    }
    return QHostAddress();
}

bool SameCaller(const QHostAddress& a, const QHostAddress& b)
{
    // an IPv4 caller of a dual-stack server arrives as ::ffff:a.b.c.d: compared as IPv4
    bool aIsV4 = false;
    bool bIsV4 = false;
    const quint32 a4 = a.toIPv4Address(&aIsV4);
    const quint32 b4 = b.toIPv4Address(&bIsV4);
    if (aIsV4 || bIsV4)
        return aIsV4 && bIsV4 && a4 == b4;
    const Q_IPV6ADDR a6 = a.toIPv6Address();
    const Q_IPV6ADDR b6 = b.toIPv6Address();
    // Eight bytes are the /64 prefix: 2001:db8:0:1::5 and 2001:db8:0:1::9 match, 2001:db8:0:2::5
    // does not.
    return std::equal(a6.c, a6.c + 8, b6.c);
}

} // namespace vexmoor
