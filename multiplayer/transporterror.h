#pragma once
// The texts of transport errors as the duel windows show them.
#include <QString>

namespace vexmoor {

// The conventional socket error text for a system error number; a refused connection gets the
// game's own text, an error without a conventional text "Not a WinSock error ?".
QString TransportErrorText(int systemError);
// A host name or address that does not resolve.
QString HostNotFoundText();

} // namespace vexmoor
