#include "opponent/opponent.h"

#include "core/opponent/tactics.h"
#include "core/persistence/prompts.h"
#include "net/cp1252.h"
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace vexmoor {

namespace {

// Windows-1252 bytes as a line for a terminal: control characters, which a peer could use to
// move a terminal's cursor or change its title, come out as "?".
QString Printable(const std::string& bytes)
{
    QString text = FromCp1252(bytes);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            c = QLatin1Char('?');
    }
    return text;
}

// The opponent's lines are for scripts and stay English in every language.
QString Printable(const Text& text)
{
    return Printable(text.English());
}

QString CellList(const auto& cells)
{
    QStringList numbers;
    for (const int cell : cells)
        numbers << QString::number(cell);
    return numbers.join(QLatin1Char(' '));
}

} // namespace

std::string WireText(const QTranslator& translator, const char* english)
{
    QString text = translator.translate("vexmoor::Opponent", english);
    if (text.isEmpty())
        return english;
    text.replace(QChar(0x202F), QChar(0x00A0));
    return FitsCp1252(text) ? ToCp1252(text) : std::string(english);
}

namespace {

constexpr std::uint64_t TalkSalt = 0x9E3779B97F4A7C15ull;
constexpr int Linger = 50;  // ms for the last bytes to leave before the program ends

} // namespace

Opponent::Opponent(const OpponentOptions& options, QObject* parent)
    : QObject(parent)
    , options_(options)
    , seed_(options.seed ? *options.seed : QRandomGenerator::system()->generate64())
    , random_(seed_)
    , talk_(seed_ ^ TalkSalt)
    , driver_(options.role, options.port)
    , mind_(options.level)
{
    if (options_.level == OpponentLevel::Hard && !options_.learnedPath.isEmpty())
        learnedPath_ = QFile::encodeName(options_.learnedPath).toStdString();

    paceTimer_.setSingleShot(true);
    connect(&paceTimer_, &QTimer::timeout, this, &Opponent::Think);
    restartTimer_.setSingleShot(true);
    connect(&restartTimer_, &QTimer::timeout, this, [this] {
        restartDue_ = true;
        Think();
    });
    leaveTimer_.setSingleShot(true);
    connect(&leaveTimer_, &QTimer::timeout, this, &Opponent::StopServer);

    const bool translated = !options_.translation.isEmpty() && language_.load(options_.translation);
    std::string sessionName = options_.sessionName;
    if (translated && sessionName == OpponentOptions::DefaultSessionName)
        sessionName = WireText(language_, OpponentOptions::DefaultSessionName);
    driver_.SetNames(FromCp1252(options_.nick), IsHost() ? FromCp1252(sessionName) : options_.address);
    connect(&driver_, &DuelDriver::Decided, this, &Opponent::Show);
    connect(&driver_, &DuelDriver::Settled, this, &Opponent::Settled);
    connect(&driver_, &DuelDriver::Arrived, this, [this] { sinceEvent_.start(); });
    connect(&driver_, &DuelDriver::Sent, this, [this] { sinceSend_.start(); });
    connect(&driver_, &DuelDriver::ConnectFailed, this, [this](const QString& text) {
        failed_ = true;
        Note("error", text);
    });
    connect(&driver_, &DuelDriver::ClientGone, this, [this](int connectionsLeft) {
        // a leaving host waits for the last connection to end
        if (connectionsLeft == 0 && leaveTimer_.isActive()) {
            leaveTimer_.stop();
            StopServer();
        }
    });
}

Opponent::~Opponent()
{
    // The driver's last events must not reach a half-destroyed opponent.
    driver_.disconnect(this);
}

quint16 Opponent::ListeningPort() const
{
    return server() && server()->Listen() ? server()->ListeningPort() : 0;
}

void Opponent::Start()
{
    Note("start", QStringLiteral("%1 as \"%2\", seed %3")
                      .arg(IsHost() ? QStringLiteral("hosting on port %1").arg(options_.port)
                                    : QStringLiteral("joining %1 on port %2").arg(options_.address).arg(options_.port),
                           Printable(options_.nick))
                      .arg(seed_));
    Note("start", QStringLiteral("level %1").arg(QLatin1String(LevelName(options_.level))));
    if (!options_.translation.isEmpty() && language_.isEmpty())
        Note("info", QStringLiteral("could not read the translation %1: chatting in English").arg(options_.translation));
    if (!learnedPath_.empty()) {
        Prompts prompts;
        prompts.Inform = [this](const Text& text) { Note("info", Printable(text)); };
        mind_.SetMemory(LoadLearned(storage_, learnedPath_, prompts));
        Note("start", QStringLiteral("learned of %1 players in %2")
                          .arg(mind_.Memory().players.size())
                          .arg(options_.learnedPath));
    }
    driver_.Act(&DuelSession::Start);
    if (options_.descriptor)
        client()->UseDescriptor(*options_.descriptor);
    if (IsHost())
        driver_.Act(&DuelSession::AllowRestarts, options_.allowRestart);
    driver_.OpenLink(true);
    if (IsHost() && server()->Listen())
        Note("start", QStringLiteral("listening on port %1").arg(server()->ListeningPort()));
    QueueThink();
}

void Opponent::Show(const DuelEffects& effects)
{
    for (const DuelEffect& effect : effects)
        std::visit(Overloaded{
                       [this](const effect::Log& e) {
                           FlushLog();
                           pendingLog_ = Printable(e.text);
                       },
                       [this](const effect::ReplaceLastLog& e) { pendingLog_ = Printable(e.text); },
                       [this](const effect::Chat& e) { Note("chat", Printable(e.text)); },
                       [this](const effect::ErrorBox& e) {
                           failed_ = true;
                           Note("error", Printable(e.text));
                       },
                       [this](const effect::InfoBox& e) { Note("info", Printable(e.text)); },
                       [](const auto&) {},  // what a window shows on its widgets has no place here
                   },
                   effect);
}

void Opponent::Settled()
{
    FlushLog();
    QueueThink();
}

void Opponent::Note(const char* kind, const QString& text)
{
    FlushLog();
    emit Logged(QLatin1String(kind) + QLatin1String(": ") + text);
}

void Opponent::FlushLog()
{
    if (pendingLog_.isNull())
        return;
    const QString line = std::exchange(pendingLog_, QString());
    emit Logged(QLatin1String("log: ") + line);
}

void Opponent::FollowGame()
{
    const DuelSession& session = driver_.Duel();
    if (session.GamesStarted() == game_)
        return;
    if (session.DuelsOver() > duels_)
        CountDuel();
    game_ = session.GamesStarted();
    saidStart_ = placed_ = bombed_ = restartDue_ = false;
    restartTimer_.stop();
}

void Opponent::QueueThink()
{
    if (thinkQueued_ || finished_)
        return;
    thinkQueued_ = true;
    QMetaObject::invokeMethod(this, &Opponent::Think, Qt::QueuedConnection);
}

void Opponent::Think()
{
    thinkQueued_ = false;
    if (finished_ || leaving_)
        return;
    FollowGame();
    if (leaving_)  // that was the last duel to play
        return;
    const DuelSession& session = driver_.Duel();
    // The link has gone: a failed start or attempt, a transport error, or the client's end closed.
    if (!driver_.LinkOpen()) {
        leaving_ = true;
        if (session.DuelsOver() > duels_)
            CountDuel();
        if (!IsHost() && session.PeerLeft())
            Note("end", QStringLiteral("the other side has left"));
        FinishSoon();
        return;
    }
    if (session.PeerLeft() && IsHost()) {
        OtherSideLeft();
        return;
    }
    const Step step = NextStep();
    if (!step)
        return;
    if (const int wait = UntilNextSend(); wait > 0) {
        paceTimer_.start(wait);
        return;
    }
    step();
    QueueThink();
}

Opponent::Step Opponent::NextStep()
{
    const DuelSession& session = driver_.Duel();
    if (!session.PeerGreeted())
        return {};
    if (!saidStart_)
        return [this] {
            saidStart_ = true;
            Say(duels_ == 0 ? GreetingLine(talk_) : NextDuelLine(talk_));
        };
    if (!placed_ && session.OwnCellsOpen())
        return [this] { Hide(); };
    if (placed_ && !bombed_ && session.EnemyCellsOpen())
        return [this] { Bomb(); };
    if (session.DuelsOver() > duels_)
        return [this] { EndDuel(); };
    if (restartDue_)
        return [this] { PlayAgain(); };
    return {};
}

int Opponent::UntilNextSend() const
{
    qint64 left = 0;
    if (sinceSend_.isValid())
        left = options_.gap - sinceSend_.elapsed();
    // Never in the same pass of the event loop as what it answers: a peer in this process reads
    // what it has been sent first (its socket is served before the timer fires).
    if (sinceEvent_.isValid())
        left = std::max(left, std::min<qint64>(options_.gap, ReactionTime) - sinceEvent_.elapsed());
    return left > 0 ? static_cast<int>(left) : 0;
}

void Opponent::Say(const std::string& line)
{
    driver_.Act(&DuelSession::Say, WireText(language_, line.c_str()));
}

void Opponent::Hide()
{
    placed_ = true;
    // The duel is planned here, bombs too (but at Normal), from what was learned before it alone.
    plan_ = mind_.Plan(random_, driver_.Duel().Board().PeerNick);
    const Hiding& hiding = plan_.hiding;
    Note("duel", QStringLiteral("%1 hides Victims at %2 and Dragons at %3")
                     .arg(duels_ + 1)
                     .arg(CellList(hiding.victims), CellList(hiding.dragons)));
    for (const int cell : hiding.victims)
        driver_.Act(&DuelSession::Place, cell, false);
    for (const int cell : hiding.dragons)
        driver_.Act(&DuelSession::Place, cell, true);
    driver_.Act(&DuelSession::SendPositions);
}

void Opponent::Bomb()
{
    bombed_ = true;
    // Chosen with the hiding, before the positions received were read, or at Normal drawn now from
    // its random source alone: they play no part.
    mind_.DrawBombs(random_, plan_);
    const std::array<int, 5> cells = plan_.bombs;
    const DuelBoard& board = driver_.Duel().Board();
    seen_.victims = board.EnemyVictimCells;
    seen_.dragons = board.EnemyDragonCells;
    Note("duel", QStringLiteral("%1 bombs %2").arg(duels_ + 1).arg(CellList(cells)));
    for (const int cell : cells)
        driver_.Act(&DuelSession::Mark, cell);
    driver_.Act(&DuelSession::Bomb);
}

void Opponent::EndDuel()
{
    Say(AfterDuelLine(talk_, driver_.Duel().LastDuel().own));
    if (CountDuel())
        return;
    // The host starts the next duel; a client waits for it, so that two opponents never both restart.
    if (IsHost())
        restartTimer_.start(options_.restartDelay);
}

bool Opponent::CountDuel()
{
    ++duels_;
    const DuelSession::Result result = driver_.Duel().LastDuel();
    if (placed_ && bombed_) {
        seen_.ownField = result.peer;
        Learn();
    }
    // As the windows' result labels would show it: its bombing, then the other side's of its field.
    Note("duel", QStringLiteral("%1 over: enemy battlefield %2, own battlefield %3")
                     .arg(duels_)
                     .arg(Printable(OutcomeLabel(result.own)), Printable(OutcomeLabel(result.peer))));
    if (options_.games > 0 && duels_ >= options_.games && !leaving_) {
        Note("end", QStringLiteral("%1 duels played").arg(duels_));
        Leave();
        return true;
    }
    return false;
}

void Opponent::Learn()
{
    if (mind_.Level() != OpponentLevel::Hard)
        return;
    mind_.Learn(driver_.Duel().Board().PeerNick, plan_, seen_);
    if (!learnedPath_.empty() && !SaveLearned(storage_, learnedPath_, mind_.Memory()))
        Note("info", QStringLiteral("could not keep what was learned in %1").arg(options_.learnedPath));
}

void Opponent::PlayAgain()
{
    restartDue_ = false;
    driver_.Act(&DuelSession::PlayAgain);
}

void Opponent::Leave()
{
    if (finished_)
        return;
    if (leaving_) {
        Note("end", QStringLiteral("asked again: leaving at once"));
        FinishSoon();
        return;
    }
    leaving_ = true;
    paceTimer_.stop();
    restartTimer_.stop();
    Note("end", QStringLiteral("leaving"));
    // The goodbye keeps its distance from the last message, or it would arrive as part of it.
    QTimer::singleShot(UntilNextSend(), this, &Opponent::SayGoodbye);
}

void Opponent::SayGoodbye()
{
    if (finished_)
        return;
    if (driver_.Duel().ServerBoxChecked())
        driver_.OpenLink(false);
    if (IsHost() && server()->ConnectionCount() > 0) {
        leaveTimer_.start(LeaveWait);  // the client's answer and its closing end the wait
        return;
    }
    FinishSoon();
}

void Opponent::OtherSideLeft()
{
    leaving_ = true;
    if (driver_.Duel().DuelsOver() > duels_)
        CountDuel();  // the last duel counts, though nobody is left to hear about it
    paceTimer_.stop();
    restartTimer_.stop();
    Note("end", QStringLiteral("the other side has left"));
    // The host stops once the client's connection has closed: its "[dis]" then goes to nobody.
    if (server()->ConnectionCount() > 0)
        leaveTimer_.start(LeaveWait);
    else
        StopServer();
}

void Opponent::StopServer()
{
    if (finished_)
        return;
    if (driver_.Duel().ServerBoxChecked())
        driver_.OpenLink(false);
    FinishSoon();
}

void Opponent::FinishSoon()
{
    if (finished_)
        return;
    finished_ = true;
    paceTimer_.stop();
    restartTimer_.stop();
    leaveTimer_.stop();
    Note("end", QStringLiteral("finished after %1 duels").arg(duels_));
    // A transport error may still be on its way from the event that ended the link.
    QTimer::singleShot(Linger, this, [this] { emit Finished(failed_ ? 1 : 0); });
}

} // namespace vexmoor
