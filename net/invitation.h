#pragma once
// Invitation links (vexmoor://ADDRESS:PORT) and the addresses a player types to join a duel: made
// for a friend, and read back from a link, the command line or the client window's address field,
// always as untrusted text.
#include <QHostAddress>
#include <QString>
#include <optional>

namespace vexmoor {

// Longer texts are refused before anything else looks at them (the longest host name with the
// scheme and a port takes under 270 characters).
inline constexpr int MaxInvitationLength = 512;

// Where to join: a host and, when the text named one, its port.
struct JoinAddress {
    QString host;                 // an IPv4 or IPv6 address (no brackets) or a host name
    std::optional<quint16> port;  // none: the window's port (9999)

    friend bool operator==(const JoinAddress&, const JoinAddress&) = default;
};

// What a text says: an address, or why it is none (a sentence in the player's language).
struct JoinParse {
    std::optional<JoinAddress> address;
    QString error;
};

// An invitation link, as a desktop or the command line hands it over: only the vexmoor scheme
// (in any case), then an address (IPv4, a host name, or IPv6 in brackets) and a port, with
// surrounding white space and a single trailing slash ignored. No path, query, fragment or user.
JoinParse ParseInvitationLink(const QString& text);

// What the client window's address field takes: an invitation link, host:port, [IPv6]:port, an
// IPv6 address alone, or a host as the field always took it (looked up by name when it is not an
// address).
JoinParse ParseJoinAddress(const QString& text);

// The link that invites a friend to this address and port: vexmoor://192.0.2.7:9999,
// vexmoor://[2001:db8::7]:9999. An IPv6 scope is left out: it names an interface of this machine.
QString InvitationLink(const QString& address, quint16 port);
QString InvitationLink(const QHostAddress& address, quint16 port);

// The address as the client window's field shows it: the host alone on the usual port, else
// host:port; IPv6 in brackets.
QString JoinAddressText(const JoinAddress& address, quint16 usualPort);

} // namespace vexmoor
