#include "net/transporterror.h"

namespace vexmoor {

QString TransportErrorText(QAbstractSocket::SocketError error, const QString& description)
{
    const auto says = [&description](const char* words) {
        return description.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Connection refused. No Vexmoor Server running.");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("Connection reset by peer");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Host not found");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("Permission denied");
    case QAbstractSocket::SocketResourceError:
        return QStringLiteral("Too many open files");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Connection timed out");
    case QAbstractSocket::DatagramTooLargeError:
        return QStringLiteral("Message too long");
    case QAbstractSocket::AddressInUseError:
        return QStringLiteral("Address already in use");
    case QAbstractSocket::SocketAddressNotAvailableError:
        return QStringLiteral("Can't assign requested address");
    case QAbstractSocket::UnsupportedSocketOperationError:
        return QStringLiteral("Operation not supported");
    case QAbstractSocket::NetworkError:
        // Qt folds several system errors into this one; its description (Qt's own words or the
        // system's) tells them apart.
        if (says("timed out"))
            return QStringLiteral("Connection timed out");
        if (says("host unreachable") || says("no route"))
            return QStringLiteral("No route to host");
        if (says("host is down"))
            return QStringLiteral("Host is down");
        if (says("abort"))
            return QStringLiteral("Software caused connection abort");
        if (says("reset"))
            return QStringLiteral("Connection reset by peer");
        if (says("unreachable") || says("network is down"))
            return QStringLiteral("Network is unreachable");
        break;
    default:
        break;
    }
    return QStringLiteral("Not a WinSock error ?");
}

} // namespace vexmoor
