#include "gui/app/opponentprocess.h"

#include "platform/loopbacklink.h"

#include <utility>

namespace vexmoor {

OpponentProcess::OpponentProcess(QObject* parent)
    : QObject(parent)
{
    killTimer_.setSingleShot(true);
    connect(&killTimer_, &QTimer::timeout, this, [this] {
        if (process_ && process_->state() != QProcess::NotRunning)
            process_->kill();
    });
}

OpponentProcess::~OpponentProcess()
{
    link_.reset();
    if (process_ && process_->state() != QProcess::NotRunning) {
        // The program ends while the opponent still runs: it goes with a kill, and nobody waits.
        process_->disconnect(this);
        process_->kill();
    }
}

bool OpponentProcess::Running() const
{
    return link_ || (process_ && process_->state() != QProcess::NotRunning);
}

void OpponentProcess::Start(quint16 serverPort)
{
    if (process_) {
        // one opponent at a time: one that has not yet gone goes now, and is done away with once
        // it has ended
        QProcess* old = std::exchange(process_, nullptr);
        old->disconnect(this);
        if (old->state() == QProcess::NotRunning) {
            old->deleteLater();
        } else {
            connect(old, &QProcess::finished, old, &QObject::deleteLater);
            old->kill();
        }
    }
    killTimer_.stop();
    leaving_ = false;
    // the program is known at once; it starts once its connection is open
    process_ = new QProcess(this);
    process_->setProgram(program_);
    link_ = std::make_unique<LoopbackLink>();
    QString error;
    const quint16 callerPort = link_->Bind(&error);
    if (callerPort == 0) {
        Failed(error);
        return;
    }
    emit Admit(callerPort);
    connect(link_.get(), &LoopbackLink::Connected, this, &OpponentProcess::Launch);
    connect(link_.get(), &LoopbackLink::Failed, this, &OpponentProcess::Failed);
    link_->ConnectTo(serverPort);
}

void OpponentProcess::Launch()
{
    // the connection is its descriptor 3 (after standard input, output and error)
    constexpr int Descriptor = 3;
    link_->HandTo(*process_, Descriptor);
    process_->setArguments(QStringList{QStringLiteral("--connection"), QString::number(Descriptor)} + extraArguments_);
    // its log of events is for a terminal of its own; its complaints go where the game's go
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Failed(program_);
    });
    connect(process_, &QProcess::finished, this, &OpponentProcess::Finished);
    process_->start();
    // the opponent holds its end now (or never will): the game's copy goes
    link_.reset();
}

void OpponentProcess::Failed(const QString& why)
{
    link_.reset();
    leaving_ = true;  // nothing more to tell of it
    emit NotStarted(why);
}

void OpponentProcess::Leave()
{
    link_.reset();
    if (!process_ || process_->state() == QProcess::NotRunning) {
        emit Gone();
        return;
    }
    if (leaving_)
        return;  // asked already: its answer or the kill is on its way
    leaving_ = true;
    process_->terminate();
    killTimer_.start(LeaveWait);
}

void OpponentProcess::Finished(int exitCode, QProcess::ExitStatus status)
{
    killTimer_.stop();
    if (leaving_)
        emit Gone();
    else
        emit Ended(exitCode, status);
}

} // namespace vexmoor
