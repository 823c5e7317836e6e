#include "net/runninggame.h"

#include "net/invitation.h"

#include <QCryptographicHash>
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

QString MeetingPointFor(const QString& dataFolder)
{
    // the runtime folder belongs to this user alone (XDG_RUNTIME_DIR, or Qt's private one in /tmp)
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QFileInfo folder(dataFolder);
    QString path = folder.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(folder.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256);
    return runtime + QStringLiteral("/vexmoor-") + QString::fromLatin1(hash.toHex().left(24));
}

} // namespace

RunningGame::RunningGame(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , meetingPoint_(MeetingPointFor(dataFolder))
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
            if (!Listen())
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
        QLocalSocket socket;
        socket.connectToServer(meetingPoint_);
        if (socket.waitForConnected(500))
            return HandOver(socket, request) ? Start::HandedOver : Start::NoAnswer;
        if (clock.elapsed() > AnswerTimeout)
            return Start::NoAnswer;
        QThread::msleep(50);
    }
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
