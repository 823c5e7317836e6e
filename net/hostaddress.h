#pragma once
// Addresses as the duel reads and shows them, IPv4 and IPv6 alike.
#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

namespace vexmoor {

// An address as a player reads it: an IPv4 client of a dual-stack server shows as IPv4 again
// ("192.0.2.7", not "::ffff:192.0.2.7"); an IPv6 address keeps its scope ("fe80::1%eth0").
QString ShownAddress(const QHostAddress& address);

// The address a player typed when the text is one: dotted IPv4, or IPv6 with or without the
// brackets of a web address ("::1", "[::1]", "fe80::1%eth0"); nothing for a name.
std::optional<QHostAddress> AddressLiteral(const QString& text);

// The address of a name to use, of those it resolved to: the first IPv4 one, as ever, and the
// first IPv6 one for a name that has no IPv4 address; a null address when there is none.
QHostAddress PreferredAddress(const QList<QHostAddress>& addresses);

// Whether two connections come from one caller, for the cap on connections per caller: the same
// IPv4 address, or the same /64 network for IPv6. A home or a server is given a whole /64 and may
// pick any address in it (privacy addresses change by themselves), so counting exact IPv6
// addresses would let one machine take every place.
bool SameCaller(const QHostAddress& a, const QHostAddress& b);

} // namespace vexmoor
