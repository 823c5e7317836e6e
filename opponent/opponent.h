#pragma once
// The computer opponent: one end of a duel played without a window, over the same socket
// components and through the same DuelSession as the duel windows, so that every byte it sends is
// one a window would send. Its moves come from its tactics, which never see the other side's
// positions.
#include "core/game/randomsource.h"
#include "core/multiplayer/duelsession.h"
#include "opponent/opponentoptions.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace vexmoor {

class TSimpleTCPClient;
class TSimpleTCPServer;

class Opponent : public QObject {
    Q_OBJECT

public:
    // How long a leaving host waits for the client's goodbye and the end of its connection.
    static constexpr int LeaveWait = 2000;  // milliseconds

    explicit Opponent(const OpponentOptions& options, QObject* parent = nullptr);
    ~Opponent() override;

    // Starts listening (host) or the attempt to join (client).
    void Start();
    // Says "[dis] Disconnect" as its role does, then finishes; asked again, it finishes at once.
    void Leave();

    const DuelSession& Session() const { return session_; }
    const OpponentOptions& Options() const { return options_; }
    std::uint64_t Seed() const { return seed_; }
    int DuelsPlayed() const { return duels_; }
    bool IsFinished() const { return finished_; }
    quint16 ListeningPort() const;  // host: the port it listens on (0 when it does not)
    TSimpleTCPServer* server() const { return server_.get(); }  // host
    TSimpleTCPClient* client() const { return client_.get(); }  // client

signals:
    // One line per event, as plain text: the other side's control characters come out as "?".
    void Logged(const QString& line);
    // Done: 0 when it left as planned or the other side left, 1 after a transport error.
    void Finished(int exitCode);

private:
    using Step = std::function<void()>;

    bool isHost() const { return options_.role == DuelRole::Host; }
    // Carries out the session's effects as a duel window does, with the log going to Logged.
    void apply(DuelEffects effects);
    void carryOut(const DuelEffect& effect);
    QString perform(const DuelEffect& operation);
    void note(const char* kind, const QString& text);
    void flushLog();

    // What arrived, read by its tag before the session handles it: the opponent's cues. A message
    // the session will not obey (a "[res]" without the privilege) is no cue.
    void cue(const std::string& bytes, bool obeyed = true);
    void newGame();

    void queueThink();
    void think();
    Step nextStep();
    int untilNextSend() const;
    void say(const std::string& line);
    void hide();
    void bomb();
    void endDuel();
    // The duel is over: counted and logged; true when that was the last one to play.
    bool countDuel();
    void playAgain();

    void sayGoodbye();
    void otherSideLeft();
    void stopServer();
    void finishSoon();

    const OpponentOptions options_;
    const std::uint64_t seed_;
    RandomSource random_;  // hiding and bombing
    RandomSource talk_;    // chat lines: what it says never shifts where it bombs
    DuelSession session_;
    std::unique_ptr<TSimpleTCPServer> server_;
    std::unique_ptr<TSimpleTCPClient> client_;

    static constexpr int ReactionTime = 10;  // milliseconds, at most the gap
    QElapsedTimer sinceSend_;   // since its last message
    QElapsedTimer sinceEvent_;  // since the last message it received
    QTimer paceTimer_;          // the next step waits for the gap
    QTimer restartTimer_;       // host: the next duel
    QTimer leaveTimer_;         // host: the client's goodbye takes too long
    int applying_ = 0;
    QString pendingLog_;        // a log line that may still be replaced ("Sending positions...")

    bool thinkQueued_ = false;
    bool peerKnown_ = false;    // the other side's "[nic]" has arrived
    bool peerLeft_ = false;     // its "[dis]" has arrived, or its connection has gone
    bool failed_ = false;       // a transport error was met
    bool leaving_ = false;
    bool finished_ = false;
    // The duel under way.
    bool saidStart_ = false;
    bool placed_ = false;
    bool bombed_ = false;
    bool peerBombed_ = false;
    bool ended_ = false;
    bool restartDue_ = false;
    DuelOutcome ownOutcome_ = DuelOutcome::Draw;   // of its bombing
    DuelOutcome peerOutcome_ = DuelOutcome::Draw;  // of the other side's bombing, for the opponent
    int duels_ = 0;
};

} // namespace vexmoor
