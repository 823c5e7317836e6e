/*
 * Turns system error numbers into the fixed texts shown to the player, with a separate text for
 * failed lookups, which bring no error number here.
 */
#include "multiplayer/transporterror.h"

#include <cerrno>

namespace vexmoor {

// Related numbers share one text, for instance ECONNRESET and EPIPE. A number without a case, such
// as the ENOTCONN that TcpConnection::Send() can return, reaches the last line. Labels must differ
// in value: on Linux ENOTSUP equals EOPNOTSUPP, so adding it beside that one would not compile.
QString TransportErrorText(int systemError)
{
    switch (systemError) {
    case ECONNREFUSED:
        return QStringLiteral("Connection refused. No Vexmoor Server running.");
    case ECONNRESET:
    case EPIPE:
        return QStringLiteral("Connection reset by peer");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission denied");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case ETIMEDOUT:
        return QStringLiteral("Connection timed out");
    case EMSGSIZE:
        return QStringLiteral("Message too long");
    case EADDRINUSE:
        return QStringLiteral("Address already in use");
    case EADDRNOTAVAIL:
        return QStringLiteral("Can't assign requested address");
    case EOPNOTSUPP:
        return QStringLiteral("Operation not supported");
    case EHOSTUNREACH:
        return QStringLiteral("No route to host");
    case EHOSTDOWN:
        return QStringLiteral("Host is down");
    case ECONNABORTED:
        return QStringLiteral("Software caused connection abort");
    case ENETUNREACH:
    case ENETDOWN:
        return QStringLiteral("Network is unreachable");
    default:
        break;
    }
    return QStringLiteral("Not a WinSock error ?");
}

QString HostNotFoundText()
{
    return QStringLiteral("Host not found");
}

} // namespace vexmoor
