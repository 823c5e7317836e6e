/*
 * Turns a Qt socket error into a short message for the player, translated when the function is
 * called. Most of the listed codes lead straight to one text. NetworkError is too broad for that,
 * so the description is searched for telling phrases, and whatever stays unrecognised ends at the
 * general text at the bottom.
 */
#include "net/transporterror.h"

#include <QCoreApplication>

namespace vexmoor {

namespace {

// in the player's language where the program has installed one
QString text(const char* english)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, because translations
    // are found by context and source text together. Without a match the English text comes back.
    return QCoreApplication::translate("vexmoor::TransportError", english);
}

} // namespace

QString TransportErrorText(QAbstractSocket::SocketError error, const QString& description)
{
    // Matches part of the description in either case, but only English words: a description in
    // another language matches none of them.
    const auto says = [&description](const char* words) {
        return description.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Connection refused. No Vexmoor Server running."));
    case QAbstractSocket::RemoteHostClosedError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Connection reset by peer"));
    case QAbstractSocket::HostNotFoundError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Host not found"));
    case QAbstractSocket::SocketAccessError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Permission denied"));
    case QAbstractSocket::SocketResourceError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Too many open files"));
    case QAbstractSocket::SocketTimeoutError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Connection timed out"));
    case QAbstractSocket::DatagramTooLargeError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Message too long"));
    case QAbstractSocket::AddressInUseError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Address already in use"));
    case QAbstractSocket::SocketAddressNotAvailableError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Can't assign requested address"));
    case QAbstractSocket::UnsupportedSocketOperationError:
        return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Operation not supported"));
    case QAbstractSocket::NetworkError:
        // Qt folds several system errors into this one; its description (Qt's own words or the
        // system's) tells them apart.
        if (says("timed out"))
            return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Connection timed out"));
        // Must stay ahead of the bare "unreachable" test: "Host unreachable" contains that word
        // too and would be reported as a network fault. "Network unreachable" matches neither
        // phrase here and goes on to the later test.
        if (says("host unreachable") || says("no route"))
            return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "No route to host"));
        if (says("host is down"))
            return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Host is down"));
        // The stem covers both "abort" and "aborted".
        if (says("abort"))
            return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Software caused connection abort"));
        if (says("reset"))
            return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Connection reset by peer"));
        if (says("unreachable") || says("network is down"))
            return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Network is unreachable"));
        // No phrase matched, so this ends at the same text as an unlisted code.
        break;
    default:
        break;
    }
    return text(QT_TRANSLATE_NOOP("vexmoor::TransportError", "Not a WinSock error ?"));
}

} // namespace vexmoor
