#pragma once
// The computer opponent: one end of a duel played without a window, through the same DuelDriver
// as the duel windows, so that every byte it sends is one a window would send. Its moves come from
// its tactics, which never see the other side's positions.
#include "core/game/randomsource.h"
#include "core/opponent/levels.h"
#include "net/dueldriver.h"
#include "opponent/opponentoptions.h"
#include "platform/qtstorage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <string>

namespace vexmoor {

// A text of the opponent's (context "vexmoor::Opponent") as the wire carries it: the
// translation's Windows-1252 bytes, a narrow no-break space sent as a no-break space; the
// English text when there is no translation or it has a character Windows-1252 lacks, so a line
// is never sent broken.
std::string WireText(const QTranslator& translator, const char* english);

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

    const DuelSession& Session() const { return driver_.Duel(); }
    std::uint64_t Seed() const { return seed_; }
    int DuelsPlayed() const { return duels_; }
    const OpponentMind& Mind() const { return mind_; }
    quint16 ListeningPort() const;  // host: the port it listens on (0 when it does not)
    TSimpleTCPServer* server() const { return driver_.server(); }  // host
    TSimpleTCPClient* client() const { return driver_.client(); }  // client

signals:
    // One line per event, as plain text: the other side's control characters come out as "?".
    void Logged(const QString& line);
    // Done: 0 when it left as planned or the other side left, 1 after a transport error.
    void Finished(int exitCode);

private:
    using Step = std::function<void()>;

    bool IsHost() const { return options_.role == DuelRole::Host; }
    // Shows what the duel decided as a duel window would, with the log going to Logged.
    void Show(const DuelEffects& effects);
    void Settled();
    void Note(const char* kind, const QString& text);
    void FlushLog();

    // A new game has started (its own or the other side's "Play again"): the last duel counts,
    // though it may have been over before anything was said about it.
    void FollowGame();

    void QueueThink();
    void Think();
    Step NextStep();
    int UntilNextSend() const;
    void Say(const std::string& line);
    void Hide();
    void Bomb();
    // Hard takes the duel in once both results were sent, and keeps it in its file.
    void Learn();
    void EndDuel();
    // The duel is over: counted and logged; true when that was the last one to play.
    bool CountDuel();
    void PlayAgain();

    void SayGoodbye();
    void OtherSideLeft();
    void StopServer();
    void FinishSoon();

    const OpponentOptions options_;
    const std::uint64_t seed_;
    RandomSource random_;  // hiding and bombing
    RandomSource talk_;    // chat lines: what it says never shifts where it bombs
    DuelDriver driver_;
    OpponentMind mind_;
    QtStorage storage_;
    std::string learnedPath_;   // the system's 8-bit name; empty: nothing is kept
    QTranslator language_;      // what it says in the chat; empty: English
    // The duel under way: fixed before the other side's positions are read, and those positions
    // as they were when it bombed.
    DuelPlan plan_;
    DuelSeen seen_;

    static constexpr int ReactionTime = 10;  // milliseconds, at most the gap
    QElapsedTimer sinceSend_;   // since its last message
    QElapsedTimer sinceEvent_;  // since the last message it received
    QTimer paceTimer_;          // the next step waits for the gap
    QTimer restartTimer_;       // host: the next duel
    QTimer leaveTimer_;         // host: the client's goodbye takes too long
    QString pendingLog_;        // a log line that may still be replaced ("Sending positions...")

    bool thinkQueued_ = false;
    bool failed_ = false;       // a transport error was met
    bool leaving_ = false;
    bool finished_ = false;
    // The duel under way, by the session's count of games.
    int game_ = 0;
    bool saidStart_ = false;
    bool placed_ = false;
    bool bombed_ = false;
    bool restartDue_ = false;
    int duels_ = 0;             // the duels over that it has counted
};

} // namespace vexmoor
