#include "gui/app/runninggame.h"

#include "net/invitation.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <utility>

namespace vexmoor {

namespace {

// A request on the way: this mark, its length (4 bytes, big-endian), its UTF-8 bytes. The answer
// is Taken once the running game has it.
constexpr char Mark[] = "VXM1";
constexpr qsizetype HeaderBytes = 8;
constexpr char Taken[] = "ok";
// Later starts talking to the running game at once; more wait their turn in the system.
constexpr int MaxCallers = 8;

// On the session bus, the game of a folder is the one object at this path.
constexpr char BusPath[] = "/org/example/vexmoor";
constexpr char BusInterface[] = "org.example.vexmoor.Game";

// Names the folder without saying where it is: the first 24 hex digits of its real path's hash.
QString FolderKey(const QString& dataFolder)
{
    const QFileInfo folder(dataFolder);
    QString path = folder.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(folder.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(24));
}

QString MeetingPointFor(const QString& dataFolder)
{
    // the runtime folder belongs to this user alone (XDG_RUNTIME_DIR, or Qt's private one in /tmp)
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    return runtime + QStringLiteral("/vexmoor-") + FolderKey(dataFolder);
}

} // namespace

RunningGame::RunningGame(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , meetingPoint_(MeetingPointFor(dataFolder))
    , busName_(QStringLiteral("org.example.vexmoor.Game_") + FolderKey(dataFolder))
{
}

RunningGame::~RunningGame()
{
    // callers still connected must not reach a half-destroyed object
    if (server_) {
        for (QLocalSocket* socket : server_->findChildren<QLocalSocket*>())
            socket->disconnect(this);
        server_->close();
    }
    if (onBus_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QString::fromLatin1(BusPath));
        bus.unregisterService(busName_);
    }
}

RunningGame::Start RunningGame::TakeOrHandOver(const QString& request)
{
    if (meetingPoint_.isEmpty())
        return Start::First;
    lock_ = std::make_unique<QLockFile>(meetingPoint_ + QStringLiteral(".lock"));
    // Only a game that runs holds the folder: the lock of a game that crashed is taken over (the
    // lock file names its process), however old; a running game's lock never grows stale.
    lock_->setStaleLockTime(0);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (lock_->tryLock(0)) {
            if (!ListenOnBus() && !Listen())
                qWarning("vexmoor: later starts cannot reach this game (%s)", qPrintable(server_->errorString()));
            return Start::First;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            qWarning("vexmoor: cannot lock %s: the game runs without checking for another one", qPrintable(lock_->fileName()));
            lock_.reset();
            return Start::First;
        }
        // The running game may still be on its way to listening, or just ending (then the lock is
        // free at the next turn).
        switch (CallOnBus(request)) {
        case Call::Taken:
            return Start::HandedOver;
        case Call::NoAnswer:
            return Start::NoAnswer;
        case Call::NobodyThere:
            break;
        }
        QLocalSocket socket;
        socket.connectToServer(meetingPoint_);
        if (socket.waitForConnected(500))
            return HandOver(socket, request) ? Start::HandedOver : Start::NoAnswer;
        if (clock.elapsed() > AnswerTimeout)
            return Start::NoAnswer;
        QThread::msleep(50);
    }
}

bool RunningGame::ListenOnBus()
{
    // Qt Gui has the session bus open already (the accessibility bridge asks it); where there is
    // none, later starts come to the local socket
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(QString::fromLatin1(BusPath), this, QDBusConnection::ExportScriptableSlots))
        return false;
    // the name is this folder's alone: whoever holds it holds the lock too, so it is never queued
    // behind another owner
    if (!bus.registerService(busName_)) {
        bus.unregisterObject(QString::fromLatin1(BusPath));
        return false;
    }
    onBus_ = true;
    return true;
}

RunningGame::Call RunningGame::CallOnBus(const QString& request) const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Call::NobodyThere;
    QDBusMessage call = QDBusMessage::createMethodCall(busName_, QString::fromLatin1(BusPath),
                                                      QString::fromLatin1(BusInterface), QStringLiteral("Open"));
    // what is cut off here is never the part that decides: a link is never this long
    call << request.left(MaxInvitationLength + 1);
    const QDBusMessage answer = bus.call(call, QDBus::Block, AnswerTimeout);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return Call::Taken;
    // nobody has the name (yet): the game is still on its way, or it waits at the local socket
    if (answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Call::NobodyThere;
    return Call::NoAnswer;
}

void RunningGame::Open(const QString& request)
{
    // the bus carries a message of any length: one longer than a request can be is dropped
    if (request.size() > MaxRequestBytes || request.toUtf8().size() > MaxRequestBytes)
        return;
    Take(request);
}

bool RunningGame::Listen()
{
    // this program holds the lock: a meeting point left here is a crashed game's
    QLocalServer::removeServer(meetingPoint_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &RunningGame::Accept);
    return server_->listen(meetingPoint_);
}

bool RunningGame::HandOver(QLocalSocket& socket, const QString& request)
{
    // The running game reads the request as untrusted text, and refuses one longer than a link
    // can be: what is cut off here is never the part that decides.
    const QByteArray bytes = request.left(MaxInvitationLength + 1).toUtf8();
    QByteArray message(Mark, 4);
    quint32 size = qToBigEndian(static_cast<quint32>(bytes.size()));
    message.append(reinterpret_cast<const char*>(&size), 4);
    message.append(bytes);
    socket.write(message);
    if (!socket.waitForBytesWritten(AnswerTimeout))
        return false;
    QByteArray answer;
    while (answer.size() < 2 && socket.waitForReadyRead(AnswerTimeout))
        answer.append(socket.read(2 - answer.size()));
    return answer == Taken;
}

void RunningGame::Accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (server_->findChildren<QLocalSocket*>().size() > MaxCallers) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(HeaderBytes + MaxRequestBytes);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // a caller that says nothing is not waited for
        QTimer::singleShot(AnswerTimeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        Read(socket);
    }
}

void RunningGame::Read(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < HeaderBytes)
        return;
    const QByteArray header = socket->peek(HeaderBytes);
    const quint32 size = qFromBigEndian<quint32>(header.constData() + 4);
    if (!header.startsWith(Mark) || size > MaxRequestBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < HeaderBytes + size)
        return;
    socket->skip(HeaderBytes);
    const QString request = QString::fromUtf8(socket->read(size));
    socket->write(Taken, 2);
    socket->disconnectFromServer();
    Take(request);
}

void RunningGame::Take(const QString& request)
{
    if (delivering_)
        emit Requested(request);
    else
        waiting_ = request;
}

void RunningGame::Deliver()
{
    delivering_ = true;
    if (waiting_)
        emit Requested(*std::exchange(waiting_, std::nullopt));
}

} // namespace vexmoor
