#pragma once
// The texts of transport errors as the duel windows show them, in the player's language.
#include <QAbstractSocket>
#include <QString>

namespace vexmoor {

// The conventional socket error text for a Qt socket error and Qt's description of it (which
// tells apart the system errors Qt folds into one); a refused connection gets the game's own
// text, an error without a conventional text "Not a WinSock error ?".
QString TransportErrorText(QAbstractSocket::SocketError error, const QString& description = QString());

} // namespace vexmoor
