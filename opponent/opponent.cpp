#include "opponent/opponent.h"

#include "core/multiplayer/duelboard.h"
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"
#include "core/opponent/tactics.h"
#include "net/cp1252.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace vexmoor {

namespace {

// Windows-1252 bytes as a line for a terminal: control characters, which a peer could use to
// move a terminal's cursor or change its title, come out as "?".
QString printable(const std::string& bytes)
{
    QString text = FromCp1252(bytes);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            c = QLatin1Char('?');
    }
    return text;
}

QString cellList(const auto& cells)
{
    QStringList numbers;
    for (const int cell : cells)
        numbers << QString::number(cell);
    return numbers.join(QLatin1Char(' '));
}

constexpr std::uint64_t TalkSalt = 0x9E3779B97F4A7C15ull;
constexpr int Linger = 50;  // ms for the last bytes to leave before the program ends

} // namespace

Opponent::Opponent(const OpponentOptions& options, QObject* parent)
    : QObject(parent)
    , options_(options)
    , seed_(options.seed ? *options.seed : QRandomGenerator::system()->generate64())
    , random_(seed_)
    , talk_(seed_ ^ TalkSalt)
    , session_(options.role)
{
    paceTimer_.setSingleShot(true);
    connect(&paceTimer_, &QTimer::timeout, this, &Opponent::think);
    restartTimer_.setSingleShot(true);
    connect(&restartTimer_, &QTimer::timeout, this, [this] {
        restartDue_ = true;
        think();
    });
    leaveTimer_.setSingleShot(true);
    connect(&leaveTimer_, &QTimer::timeout, this, &Opponent::stopServer);

    if (isHost()) {
        server_ = std::make_unique<TSimpleTCPServer>(options_.port);
        TSimpleTCPServer* server = server_.get();
        server->SetSignature(options_.nick);
        connect(server, &TSimpleTCPServer::OnClientConnected, this, [this](quintptr client) {
            apply(session_.ClientConnected(options_.nick, options_.sessionName, client));
        });
        connect(server, &TSimpleTCPServer::OnClientRead, this, [this](const std::string& bytes, quintptr client) {
            if (TagOf(bytes) == MessageTag::Nic)
                server_->Greeted(client);
            // a "[res]" the session refuses (no privilege granted) starts no new duel here either
            cue(bytes, TagOf(bytes) != MessageTag::Res || session_.MayRestart(client));
            apply(session_.ClientRead(bytes, client));
        });
        connect(server, &TSimpleTCPServer::OnClientDisconnected, this, [this](quintptr client, int left) {
            apply(session_.ClientDisconnected(client, left));
            if (left == 0 && peerKnown_)
                peerLeft_ = true;
            if (left == 0 && leaveTimer_.isActive()) {
                leaveTimer_.stop();
                stopServer();
            }
            queueThink();
        });
        connect(server, &TSimpleTCPServer::OnConnectionRefused, this, [this](const QString& address, Refusal why) {
            apply(session_.ConnectionRefused(ToCp1252(address), why));
        });
        connect(server, &TSimpleTCPServer::OnError, this, [this](const QString& text) {
            failed_ = true;
            apply(session_.NetworkError(ToCp1252(text), server_->Listen()));
        });
    } else {
        client_ = std::make_unique<TSimpleTCPClient>(options_.port);
        TSimpleTCPClient* client = client_.get();
        connect(client, &TSimpleTCPClient::OnConnected, this, [this] { apply(session_.Connected(options_.nick)); });
        connect(client, &TSimpleTCPClient::OnDisconnected, this, [this] {
            apply(session_.Disconnected());
            if (peerKnown_)
                peerLeft_ = true;
        });
        connect(client, &TSimpleTCPClient::OnRead, this, [this](const std::string& bytes) {
            cue(bytes);
            apply(session_.Received(bytes));
        });
        connect(client, &TSimpleTCPClient::OnError, this, [this](const QString& text) {
            failed_ = true;
            apply(session_.NetworkError(ToCp1252(text), client_->Connected()));
        });
        connect(client, &TSimpleTCPClient::OnConnectFailed, this, [this](const QString& text) {
            failed_ = true;
            note("error", text);
            apply(session_.ConnectFailed());
        });
    }
}

Opponent::~Opponent()
{
    // The components go first: their last events must not reach a half-destroyed opponent.
    server_.reset();
    client_.reset();
}

quint16 Opponent::ListeningPort() const
{
    return server_ && server_->Listen() ? server_->ListeningPort() : 0;
}

void Opponent::Start()
{
    note("start", QStringLiteral("%1 as \"%2\", seed %3")
                      .arg(isHost() ? QStringLiteral("hosting on port %1").arg(options_.port)
                                    : QStringLiteral("joining %1 on port %2").arg(options_.address).arg(options_.port),
                           printable(options_.nick))
                      .arg(seed_));
    apply(session_.Start(true));
    if (isHost())
        apply(session_.AllowboxClicked(options_.allowRestart));
    apply(session_.ServerBoxClicked(true));
    if (isHost() && server_->Listen())
        note("start", QStringLiteral("listening on port %1").arg(server_->ListeningPort()));
    queueThink();
}

void Opponent::apply(DuelEffects effects)
{
    ++applying_;
    for (;;) {
        for (const DuelEffect& effect : effects) {
            if (!IsTransportOperation(effect))
                carryOut(effect);
        }
        if (effects.empty() || !IsTransportOperation(effects.back()))
            break;
        const QString error = perform(effects.back());
        effects = session_.OperationDone(ToCp1252(error));
    }
    if (--applying_ == 0)
        flushLog();
    queueThink();
}

void Opponent::carryOut(const DuelEffect& effect)
{
    std::visit(Overloaded{
                   [this](const effect::Log& e) {
                       flushLog();
                       pendingLog_ = printable(e.text);
                   },
                   [this](const effect::ReplaceLastLog& e) { pendingLog_ = printable(e.text); },
                   [this](const effect::Chat& e) { note("chat", printable(e.text)); },
                   [this](const effect::ErrorBox& e) {
                       failed_ = true;
                       note("error", printable(e.text));
                   },
                   [this](const effect::InfoBox& e) { note("info", printable(e.text)); },
                   [](const auto&) {},  // what a window shows on its widgets has no place here
               },
               effect);
}

QString Opponent::perform(const DuelEffect& operation)
{
    if (const auto* send = std::get_if<effect::Send>(&operation)) {
        sinceSend_.start();
        return isHost() ? server_->SendToAll(send->bytes) : client_->Send(send->bytes);
    }
    if (const auto* listen = std::get_if<effect::Listen>(&operation))
        return server_->SetListen(listen->on);
    if (std::holds_alternative<effect::SetHost>(operation))
        return client_->SetHost(options_.address);
    if (const auto* connect = std::get_if<effect::Connect>(&operation))
        return client_->SetConnected(connect->on);
    return QString();
}

void Opponent::note(const char* kind, const QString& text)
{
    flushLog();
    emit Logged(QLatin1String(kind) + QLatin1String(": ") + text);
}

void Opponent::flushLog()
{
    if (pendingLog_.isNull())
        return;
    const QString line = std::exchange(pendingLog_, QString());
    emit Logged(QLatin1String("log: ") + line);
}

void Opponent::cue(const std::string& bytes, bool obeyed)
{
    sinceEvent_.start();
    if (!obeyed)
        return;
    switch (TagOf(bytes)) {
    case MessageTag::Nic: peerKnown_ = true; break;
    case MessageTag::Res:
        // A duel that is over counts, though the other side restarted before it was said.
        if (bombed_ && peerBombed_ && !ended_)
            countDuel();
        newGame();
        break;
    case MessageTag::Dis: peerLeft_ = true; break;
    case MessageTag::Lost700:
    case MessageTag::Won701:
    case MessageTag::Draw702:
        peerBombed_ = true;
        if (const std::optional<PeerMessage> message = ParsePeerMessage(bytes.substr(0, 5), session_.Role()))
            if (const auto* result = std::get_if<peer::Result>(&*message))
                peerOutcome_ = result->outcome;
        break;
    default: break;
    }
}

void Opponent::newGame()
{
    saidStart_ = placed_ = bombed_ = peerBombed_ = ended_ = restartDue_ = false;
    restartTimer_.stop();
}

void Opponent::queueThink()
{
    if (thinkQueued_ || finished_)
        return;
    thinkQueued_ = true;
    QMetaObject::invokeMethod(this, &Opponent::think, Qt::QueuedConnection);
}

void Opponent::think()
{
    thinkQueued_ = false;
    if (finished_ || leaving_)
        return;
    // The link has gone: a failed start or attempt, a transport error, or the client's end closed.
    if (isHost() ? !server_->Listen() : !client_->Open()) {
        leaving_ = true;
        if (bombed_ && peerBombed_ && !ended_)
            countDuel();
        if (!isHost() && peerLeft_)
            note("end", QStringLiteral("the other side has left"));
        finishSoon();
        return;
    }
    if (peerLeft_ && isHost()) {
        otherSideLeft();
        return;
    }
    const Step step = nextStep();
    if (!step)
        return;
    if (const int wait = untilNextSend(); wait > 0) {
        paceTimer_.start(wait);
        return;
    }
    step();
    queueThink();
}

Opponent::Step Opponent::nextStep()
{
    if (!peerKnown_)
        return {};
    if (!saidStart_)
        return [this] {
            saidStart_ = true;
            say(duels_ == 0 ? GreetingLine(talk_) : NextDuelLine(talk_));
        };
    if (!placed_ && session_.OwnCellsOpen())
        return [this] { hide(); };
    if (placed_ && !bombed_ && session_.EnemyCellsOpen())
        return [this] { bomb(); };
    if (bombed_ && peerBombed_ && !ended_)
        return [this] { endDuel(); };
    if (ended_ && restartDue_)
        return [this] { playAgain(); };
    return {};
}

int Opponent::untilNextSend() const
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

void Opponent::say(const std::string& line)
{
    apply(session_.ChatEntered(options_.nick, line));
}

void Opponent::hide()
{
    placed_ = true;
    const Hiding hiding = ChooseHiding(random_);
    note("duel", QStringLiteral("%1 hides Victims at %2 and Dragons at %3")
                     .arg(duels_ + 1)
                     .arg(cellList(hiding.victims), cellList(hiding.dragons)));
    for (const int cell : hiding.victims)
        apply(session_.OwnCellClicked(cell, false));
    for (const int cell : hiding.dragons)
        apply(session_.OwnCellClicked(cell, true));
    apply(session_.SendBattlefield());
}

void Opponent::bomb()
{
    bombed_ = true;
    // Chosen from its own random source alone: the positions received play no part.
    const std::array<int, 5> cells = ChooseBombCells(random_);
    note("duel", QStringLiteral("%1 bombs %2").arg(duels_ + 1).arg(cellList(cells)));
    for (const int cell : cells)
        apply(session_.EnemyCellClicked(cell));
    // The result as the session works it out for the bomb button; the board keeps it until the next game.
    ownOutcome_ = Bomb(session_.Board()).outcome;
    apply(session_.BombIt());
}

void Opponent::endDuel()
{
    say(AfterDuelLine(talk_, ownOutcome_));
    if (countDuel())
        return;
    // The host starts the next duel; a client waits for it, so that two opponents never both restart.
    if (isHost())
        restartTimer_.start(options_.restartDelay);
}

bool Opponent::countDuel()
{
    ended_ = true;
    ++duels_;
    // As the windows' result labels would show it: its bombing, then the other side's of its field.
    note("duel", QStringLiteral("%1 over: enemy battlefield %2, own battlefield %3")
                     .arg(duels_)
                     .arg(printable(OutcomeLabel(ownOutcome_)), printable(OutcomeLabel(peerOutcome_))));
    if (options_.games > 0 && duels_ >= options_.games && !leaving_) {
        note("end", QStringLiteral("%1 duels played").arg(duels_));
        Leave();
        return true;
    }
    return false;
}

void Opponent::playAgain()
{
    newGame();
    apply(session_.PlayAgain());
}

void Opponent::Leave()
{
    if (finished_)
        return;
    if (leaving_) {
        note("end", QStringLiteral("asked again: leaving at once"));
        finishSoon();
        return;
    }
    leaving_ = true;
    paceTimer_.stop();
    restartTimer_.stop();
    note("end", QStringLiteral("leaving"));
    // The goodbye keeps its distance from the last message, or it would arrive as part of it.
    QTimer::singleShot(untilNextSend(), this, &Opponent::sayGoodbye);
}

void Opponent::sayGoodbye()
{
    if (finished_)
        return;
    if (session_.ServerBoxChecked())
        apply(session_.ServerBoxClicked(false));
    if (isHost() && server_->ConnectionCount() > 0) {
        leaveTimer_.start(LeaveWait);  // the client's answer and its closing end the wait
        return;
    }
    finishSoon();
}

void Opponent::otherSideLeft()
{
    leaving_ = true;
    if (bombed_ && peerBombed_ && !ended_)
        countDuel();  // the last duel counts, though nobody is left to hear about it
    paceTimer_.stop();
    restartTimer_.stop();
    note("end", QStringLiteral("the other side has left"));
    // The host stops once the client's connection has closed: its "[dis]" then goes to nobody.
    if (server_->ConnectionCount() > 0)
        leaveTimer_.start(LeaveWait);
    else
        stopServer();
}

void Opponent::stopServer()
{
    if (finished_)
        return;
    if (session_.ServerBoxChecked())
        apply(session_.ServerBoxClicked(false));
    finishSoon();
}

void Opponent::finishSoon()
{
    if (finished_)
        return;
    finished_ = true;
    paceTimer_.stop();
    restartTimer_.stop();
    leaveTimer_.stop();
    note("end", QStringLiteral("finished after %1 duels").arg(duels_));
    // A transport error may still be on its way from the event that ended the link.
    QTimer::singleShot(Linger, this, [this] { emit Finished(failed_ ? 1 : 0); });
}

} // namespace vexmoor
