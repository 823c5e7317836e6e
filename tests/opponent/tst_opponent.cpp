// The computer opponent in process against a real host window and a real client window of one
// test program, over loopback sockets on free ports: whole duels, and every message the windows
// receive from it checked byte for byte.
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "opponent/opponent.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace vexmoor;
using namespace vexmoor::probe;

namespace {

// The opponent keeps a gap between its messages, for older games that take one arrival as one
// message; the tests keep the program's own gap.
const int TestGap = OpponentOptions().gap;

// How the bombed side reads the result the bomber sends it.
DuelOutcome ToldOutcome(DuelOutcome bomberOutcome)
{
    return std::get<peer::Result>(*ParsePeerMessage(OutcomeMessage(bomberOutcome), DuelRole::Client)).outcome;
}

void Place(QWidget* window, std::initializer_list<int> victims, std::initializer_list<int> dragons)
{
    for (const int n : victims)
        click(window, n, Qt::LeftButton);
    for (const int n : dragons)
        click(window, n, Qt::RightButton);
}

// What one window received from the other side, one entry per arrival.
using Arrivals = QList<std::string>;

// One message: its exact bytes, or for the opponent's chat lines the form they take.
struct Expected {
    std::string exact;
    bool chat = false;
};
Expected Exactly(std::string bytes) { return {std::move(bytes), false}; }
Expected ChatLine() { return {{}, true}; }

// Every arrival is one whole message and they come in the expected order.
void CompareArrivals(const Arrivals& arrivals, const QList<Expected>& expected)
{
    const QRegularExpression chat(QStringLiteral("^Computer> [A-Z][^\\[\\]]*[.!]$"));
    QCOMPARE(arrivals.size(), expected.size());
    for (qsizetype i = 0; i < arrivals.size(); ++i) {
        const QString got = QString::fromLatin1(arrivals[i]);
        if (expected[i].chat)
            QVERIFY2(chat.match(got).hasMatch(), qPrintable(QStringLiteral("arrival %1: %2").arg(i).arg(got)));
        else
            QCOMPARE(arrivals[i], expected[i].exact);
    }
}

// The five own cells (26..50) of each kind that a "[pos]" names, and the bombing result of
// marking the given enemy cells (1..25) against them, from the bomber's side.
DuelOutcome OutcomeAgainst(const std::string& positions, const std::array<int, 5>& marks)
{
    const PositionsParse parse = ParsePositions(positions);
    if (!parse.positions)
        qFatal("bad positions: %s", parse.error.c_str());
    int victims = 0;
    int dragons = 0;
    for (const int mark : marks) {
        victims += int(std::count(parse.positions->victims.begin(), parse.positions->victims.end(), mark));
        dragons += int(std::count(parse.positions->dragons.begin(), parse.positions->dragons.end(), mark));
    }
    return OutcomeOf(victims, dragons);
}

std::array<int, 5> MarksOf(const DuelBoard& board)
{
    std::array<int, 5> marks{};
    std::size_t n = 0;
    for (int cell = 1; cell <= CellCount && n < marks.size(); ++cell)
        if (board.BombMarks[static_cast<std::size_t>(cell - 1)])
            marks[n++] = cell;
    return marks;
}

// The newest "[pos]" among the arrivals.
std::string LastPositions(const Arrivals& arrivals)
{
    for (auto it = arrivals.rbegin(); it != arrivals.rend(); ++it)
        if (TagOf(*it) == MessageTag::Pos)
            return *it;
    return {};
}

OpponentOptions Options(DuelRole role, quint16 port, std::uint64_t seed)
{
    OpponentOptions o;
    o.role = role;
    o.address = QStringLiteral("127.0.0.1");
    o.port = port;
    o.seed = seed;
    o.gap = TestGap;
    o.restartDelay = 200;
    return o;
}

// A translation that gives every text of the opponent one and the same line.
class OneLine : public QTranslator {
public:
    explicit OneLine(QString line) : line_(std::move(line)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char*, const char* = nullptr, int = -1) const override { return line_; }

private:
    QString line_;
};

} // namespace

class tst_opponent : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void joinsTheHostWindow();
    void hostsTheClientWindow_data();
    void hostsTheClientWindow();
    void bombsWithoutLookingAtThePositions();
    void aHostKeepsItsPlacesAndItsPrivilege();
    void itsLinesGoOnTheWireWhole_data();
    void itsLinesGoOnTheWireWhole();

private:
    void startHostWindow();
    // Joins an opponent to the host window and waits until it has greeted and sent its positions.
    std::unique_ptr<Opponent> joinOpponent(std::uint64_t seed);

    std::unique_ptr<TestProgram> program;
    Tvexmoor_host* host = nullptr;
    Tvexmoor_client* client = nullptr;
    Arrivals windowGot;
};

void tst_opponent::init()
{
    program = std::make_unique<TestProgram>();
    host = &program->shell->HostWindow();
    client = &program->shell->ClientWindow();
    program->ReadyDuelWindows(QStringLiteral("Test session"));
    windowGot.clear();
    connect(&host->server(), &TSimpleTCPServer::OnClientRead, this,
            [this](const std::string& bytes, quintptr) { windowGot << bytes; });
    connect(&client->client(), &TSimpleTCPClient::OnRead, this, [this](const std::string& bytes) { windowGot << bytes; });
}

void tst_opponent::cleanup()
{
    program.reset();
}

void tst_opponent::startHostWindow()
{
    box(host, "allowbox")->setChecked(true);
    box(host, "serverbox")->setChecked(true);
    QVERIFY(host->server().Listen());
}

std::unique_ptr<Opponent> tst_opponent::joinOpponent(std::uint64_t seed)
{
    auto opponent = std::make_unique<Opponent>(Options(DuelRole::Client, host->server().ListeningPort(), seed));
    opponent->Start();
    [&] {
        QTRY_VERIFY(logOf(host).contains(QStringLiteral("[» Connected with \"Computer\"!")));
        QTRY_VERIFY(logOf(host).contains(QStringLiteral("Positions received! Bombfield enabled!")));
    }();
    if (QTest::currentTestFailed())
        return nullptr;
    return opponent;
}

void tst_opponent::joinsTheHostWindow()
{
    startHostWindow();
    std::unique_ptr<Opponent> opponent = joinOpponent(7);
    QVERIFY(opponent);
    QSignalSpy finished(opponent.get(), &Opponent::Finished);
    QStringList lines;
    connect(opponent.get(), &Opponent::Logged, this, [&lines](const QString& line) { lines << line; });
    const std::string opponentPositions = windowGot.at(2);

    // the player hides his pieces in the top rows; the opponent bombs as soon as they arrive
    Place(host, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35});
    button(host, "sendit")->click();
    QTRY_COMPARE(opponent->Session().Board().BombMarkCount, std::int8_t(5));
    const std::array<int, 5> opponentMarks = MarksOf(opponent->Session().Board());
    const DuelOutcome opponentBombing = OutcomeAgainst("[pos] 26272829303132333435", opponentMarks);
    const DuelOutcome told = ToldOutcome(opponentBombing);
    QTRY_COMPARE(textOf(host, "Label11").toStdString(), OutcomeLabel(told).English());
    QCOMPARE(logOf(host).last().toStdString(), ReceivedOutcomeLogLine(told, "Computer").English());

    // the player bombs the opponent's Victims and wins
    const PositionsParse theirs = ParsePositions(opponentPositions);
    QVERIFY(theirs.positions);
    for (const int n : theirs.positions->victims)
        click(host, n);
    button(host, "BombIt")->click();
    QCOMPARE(textOf(host, "Label12"), QStringLiteral("[ You won ]"));
    QTRY_COMPARE(opponent->DuelsPlayed(), 1);
    QVERIFY(lines.contains(QStringLiteral("log: [game] Hosty won!")));

    // "Play again": the client window's opponent never restarts by itself, the host does
    QTRY_COMPARE(windowGot.size(), 5);
    button(host, "RestartBut")->click();
    QTRY_COMPARE(logOf(host).count(QStringLiteral("Positions received! Bombfield enabled!")), 2);
    QVERIFY(cell(host, 1)->isEnabled());

    // the player stops his server: the opponent answers "[dis]" and is done
    box(host, "serverbox")->setChecked(false);
    QTRY_COMPARE(logOf(host).last(), QStringLiteral("[» Client disconnected!"));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
    QVERIFY(program->dialogs.messages.isEmpty());

    CompareArrivals(windowGot, {Exactly("[nic] Computer"), ChatLine(), Exactly(opponentPositions),
                                Exactly(OutcomeMessage(opponentBombing)), ChatLine(),
                                ChatLine(), Exactly(windowGot.at(6)), Exactly("[dis] Disconnect")});
    QVERIFY(ParsePositions(windowGot.at(6)).positions);
    QCOMPARE(opponent->Session().Board().PeerNick, std::string("Hosty"));
}

void tst_opponent::hostsTheClientWindow_data()
{
    // the opponent hosts on every address of both families
    QTest::addColumn<bool>("allowRestart");
    QTest::addColumn<QString>("address");
    QTest::newRow("restart allowed, IPv4") << true << QStringLiteral("127.0.0.1");
    QTest::newRow("restart denied, IPv6") << false << QStringLiteral("::1");
}

void tst_opponent::hostsTheClientWindow()
{
    QFETCH(bool, allowRestart);
    QFETCH(QString, address);
    if (address == QLatin1String("::1") && !QTcpServer().listen(QHostAddress::LocalHostIPv6))
        QSKIP("this machine has no IPv6 loopback address");
    OpponentOptions o = Options(DuelRole::Host, 0, 11);
    o.allowRestart = allowRestart;
    o.games = 2;
    Opponent opponent(o);
    QSignalSpy finished(&opponent, &Opponent::Finished);
    opponent.Start();
    QVERIFY(opponent.ListeningPort() != 0);

    client->SetPort(opponent.ListeningPort());
    edit(client, "adresse")->setText(address);
    box(client, "serverbox")->setChecked(true);
    QTRY_VERIFY(logOf(client).contains(QStringLiteral("[» Duel against the computer")));
    QVERIFY(logOf(client).contains(allowRestart ? QStringLiteral("[» Restart-privilege granted")
                                                : QStringLiteral("[» Restart-privilege denied")));
    QVERIFY(logOf(client).contains(QStringLiteral("[» Connected with \"Computer\"!")));

    // the player looks at the window until the opponent has said hello: a machine's first moves
    // could follow the window's "[nic]" so closely that both arrive as one message
    QTRY_VERIFY(get<QPlainTextEdit>(client, "Memo1")->toPlainText().contains(QStringLiteral("Computer> ")));

    QList<Expected> expected{Exactly(std::string("[nic] Computer ") + (allowRestart ? "[aer]" : "[ser]") +
                                     " Duel against the computer")};
    for (int duel = 1; duel <= 2; ++duel) {
        // the client window plays: Victims in the bottom row, Dragons above them
        Place(client, {46, 47, 48, 49, 50}, {41, 42, 43, 44, 45});
        button(client, "sendit")->click();
        QTRY_VERIFY(cell(client, 1)->isEnabled());  // the opponent's positions have come
        const std::string theirs = LastPositions(windowGot);
        // as a player would, the test bombs once its own positions have had time to arrive whole
        QTRY_COMPARE(opponent.Session().Board().BombMarkCount, std::int8_t(5));
        const std::array<int, 5> marks{1, 2, 3, 4, 5};
        for (const int n : marks)
            click(client, n);
        button(client, "BombIt")->click();
        QCOMPARE(textOf(client, "Label12").toStdString(), OutcomeLabel(OutcomeAgainst(theirs, marks)));
        QCOMPARE(button(client, "RestartBut")->isEnabled(), allowRestart);
        QCOMPARE(button(client, "RestartBut")->text(), allowRestart ? QStringLiteral("Play again") : QStringLiteral("[ denied ]"));

        // the opponent's bombing of the client's field, and its result as the client window sees it
        QTRY_VERIFY(textOf(client, "Label11") != QStringLiteral("[ result ]"));
        const DuelOutcome opponentBombing =
            OutcomeAgainst("[pos] 46474849504142434445", MarksOf(opponent.Session().Board()));
        QCOMPARE(textOf(client, "Label11").toStdString(), OutcomeLabel(ToldOutcome(opponentBombing)).English());
        QTRY_COMPARE(opponent.DuelsPlayed(), duel);
        expected << ChatLine() << Exactly(theirs) << Exactly(OutcomeMessage(opponentBombing)) << ChatLine();
        if (duel == 1) {
            // the host starts the next duel
            QTRY_VERIFY(logOf(client).contains(QStringLiteral("[game] New game started!")));
            expected << Exactly("[res]");
        }
    }
    // after two duels it leaves: the client window answers and disconnects
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
    QVERIFY(logOf(client).contains(QStringLiteral("[» Server closed!")));
    QCOMPARE(logOf(client).last(), QStringLiteral("[» Disconnected from server!"));
    QVERIFY(!box(client, "serverbox")->isChecked());
    expected << Exactly("[dis] Disconnect");
    CompareArrivals(windowGot, expected);
    QVERIFY(program->dialogs.messages.isEmpty());
}

void tst_opponent::bombsWithoutLookingAtThePositions()
{
    // Two opponents with one seed against two players who hide their pieces differently: they
    // hide and bomb the same cells, so what they received played no part.
    std::array<int, 5> marks[2]{};
    std::string positions[2];
    const std::initializer_list<int> victims[2] = {{26, 27, 28, 29, 30}, {46, 47, 48, 49, 50}};
    const std::initializer_list<int> dragons[2] = {{31, 32, 33, 34, 35}, {36, 37, 38, 39, 40}};
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            cleanup();
            init();
        }
        startHostWindow();
        std::unique_ptr<Opponent> opponent = joinOpponent(2026);
        QVERIFY(opponent);
        positions[run] = windowGot.at(2);
        Place(host, victims[run], dragons[run]);
        button(host, "sendit")->click();
        QTRY_COMPARE(opponent->Session().Board().BombMarkCount, std::int8_t(5));
        marks[run] = MarksOf(opponent->Session().Board());
    }
    QCOMPARE(positions[0], positions[1]);
    QCOMPARE(marks[0], marks[1]);
}


void tst_opponent::aHostKeepsItsPlacesAndItsPrivilege()
{
    OpponentOptions o = Options(DuelRole::Host, 0, 13);
    o.allowRestart = false;
    Opponent opponent(o);
    QStringList lines;
    connect(&opponent, &Opponent::Logged, this, [&lines](const QString& line) { lines << line; });
    opponent.Start();

    // squatters from one address take only the places one address may hold: the next is told why
    opponent.server()->SetGreetingTimeout(600000);  // they stay, silent, as long as the test needs
    std::vector<std::unique_ptr<QTcpSocket>> squatters;
    for (int i = 0; i <= TSimpleTCPServer::MaxConnectionsPerAddress; ++i) {
        QTRY_COMPARE(opponent.server()->ConnectionCount(), i);
        squatters.push_back(std::make_unique<QTcpSocket>());
        squatters.back()->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        squatters.back()->connectToHost(QHostAddress::LocalHost, opponent.ListeningPort());
    }
    QTRY_COMPARE(squatters.back()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(squatters.back()->readAll(), "Computer> Sorry, too many connections from your address. Please try again later.");
    QVERIFY(lines.contains(QStringLiteral("log: [» Connection from 127.0.0.2 refused: too many connections from that address")));
    squatters.clear();
    QTRY_COMPARE(opponent.server()->ConnectionCount(), 0);

    // the player joins; the host never granted the restart privilege and does not obey a "[res]"
    client->SetPort(opponent.ListeningPort());
    edit(client, "adresse")->setText(QStringLiteral("127.0.0.1"));
    box(client, "serverbox")->setChecked(true);
    QTRY_VERIFY(logOf(client).contains(QStringLiteral("[» Restart-privilege denied")));
    QTRY_VERIFY(cell(client, 1)->isEnabled());  // the opponent has hidden its field and sent it
    QVERIFY(!opponent.Session().OwnCellsOpen());
    button(client, "RestartBut")->setEnabled(true);  // a client that restarts all the same
    button(client, "RestartBut")->click();
    QTRY_VERIFY(lines.contains(QStringLiteral("log: [» Refused \"[res]\" from \"Clienty\": no restart-privilege")));
    QVERIFY(!opponent.Session().OwnCellsOpen());
    QVERIFY(!lines.contains(QStringLiteral("log: [game] New game started!")));
    QSignalSpy finished(&opponent, &Opponent::Finished);
    box(client, "serverbox")->setChecked(false);
    QTRY_COMPARE(finished.count(), 1);
}

// Its chat lines in the player's language go out as Windows-1252; a line that has no such bytes is
// said in English rather than broken.
void tst_opponent::itsLinesGoOnTheWireWhole_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("none") << QString() << QByteArray("Even. Good game.");
    QTest::newRow("German") << QStringLiteral("Unentschieden. Gutes Spiel – schön!")
                            << QByteArray("Unentschieden. Gutes Spiel \x96 sch\xF6n!");
    QTest::newRow("French narrow space") << QStringLiteral("Égalité. Bien joué\u202F!")
                                         << QByteArray("\xC9galit\xE9. Bien jou\xE9\xA0!");
    QTest::newRow("no Windows-1252") << QStringLiteral("Ничья. Хорошая игра.") << QByteArray("Even. Good game.");
}

void tst_opponent::itsLinesGoOnTheWireWhole()
{
    QFETCH(QString, translation);
    QFETCH(QByteArray, wire);
    const OneLine language(translation);
    QCOMPARE(QByteArray::fromStdString(WireText(language, "Even. Good game.")), wire);
}

QTEST_MAIN(tst_opponent)
#include "tst_opponent.moc"
