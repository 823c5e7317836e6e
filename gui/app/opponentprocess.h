#pragma once
// The computer opponent as a program of its own that the game starts for "Duel the computer":
// it is handed the one connection the host's server admits, asked to leave when the duel ends,
// and killed if it does not go in time. Nothing here ever waits on the GUI thread.
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace vexmoor {

class LoopbackLink;

class OpponentProcess : public QObject {
    Q_OBJECT

public:
    // How long the opponent has to say goodbye once asked to go, before it is killed.
    static constexpr int LeaveWait = 2000;  // milliseconds

    explicit OpponentProcess(QObject* parent = nullptr);
    ~OpponentProcess() override;

    void SetProgram(const QString& path) { program_ = path; }
    const QString& Program() const { return program_; }
    // What the next start tells it beyond its connection (its level, the file it learns into).
    void SetExtraArguments(const QStringList& arguments) { extraArguments_ = arguments; }

    // Opens a connection to the host's server on the loopback port and starts the opponent with
    // it. Admit comes first with the port the connection calls from, for the server to take that
    // one caller only. An opponent still going from an earlier duel is ended first.
    void Start(quint16 serverPort);
    // Asks it to Leave (SIGTERM: it says "[dis]" and ends); it is killed if it has not gone in time.
    void Leave();
    // Whether it runs, or is about to.
    bool Running() const;
    // The process of the last start, while it is kept; nullptr before.
    QProcess* Process() const { return process_; }

signals:
    void Admit(quint16 callerPort);
    // It could not be started: no connection, or no program.
    void NotStarted(const QString& why);
    // It ended without being asked to.
    void Ended(int exitCode, QProcess::ExitStatus status);
    // It has gone after being asked to (at once when it was not running).
    void Gone();

private:
    void Launch();
    void Finished(int exitCode, QProcess::ExitStatus status);
    void Failed(const QString& why);

    QString program_;
    QStringList extraArguments_;
    QProcess* process_ = nullptr;  // a child of this
    std::unique_ptr<LoopbackLink> link_;  // its connection, until it holds it
    bool leaving_ = false;
    QTimer killTimer_;
};

} // namespace vexmoor
