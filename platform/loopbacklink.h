#pragma once
// A TCP connection on this machine's loopback address that the game opens itself and hands to a
// program it starts: only that program holds the other end, so no other user of the machine can
// join, watch or block what runs over it. Nothing secret travels on a command line: the program
// inherits the open connection.
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>

class QProcess;

namespace vexmoor {

class LoopbackLink : public QObject {
    Q_OBJECT

public:
    // An attempt that is not answered in this time fails with "Connection timed out".
    static constexpr int ConnectTimeout = 5000;  // milliseconds

    explicit LoopbackLink(QObject* parent = nullptr);
    ~LoopbackLink() override;

    // Makes the socket and binds it to 127.0.0.1 on a free port, which it returns: the server can
    // be told whom to admit before the call is made. 0 on failure, with the system's words in error.
    quint16 Bind(QString* error);
    // Calls the port on 127.0.0.1; Connected or Failed follows.
    void ConnectTo(quint16 port);
    // The open connection, to hand on (see HandTo); -1 before it is open or once closed.
    int Descriptor() const { return fd_; }
    // The process, when started, finds the connection as its descriptor target. Call before start.
    void HandTo(QProcess& process, int target);
    // This end is closed here; a program that inherited it keeps it.
    void Close();

signals:
    void Connected();
    void Failed(const QString& text);

private:
    void FinishConnect();
    void Fail(int error);

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> writable_;
    QTimer timeout_;
};

} // namespace vexmoor
