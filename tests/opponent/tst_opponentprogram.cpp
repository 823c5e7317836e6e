// The vexmoor-opponent program as the game starts it: its options, its log on standard output,
// and a duel against a plain socket that checks the bytes it sends, up to its goodbye on SIGTERM.
#include "core/multiplayer/protocol.h"
#include "core/opponent/learned.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace vexmoor;

namespace {

const QString Program = QStringLiteral(VEXMOOR_OPPONENT_PROGRAM);

// The bytes that came from the opponent, read on as they arrive; messages may run together here.
class Stream {
public:
    explicit Stream(QTcpSocket& socket) : socket_(socket) {}

    // The next message is exactly these bytes.
    bool next(const QByteArray& bytes)
    {
        (void)QTest::qWaitFor([&] { return fill(bytes.size()); }, 30000);
        if (data_.mid(at_, bytes.size()) != bytes) {
            qWarning("expected \"%s\" at %lld, have \"%s\"", bytes.constData(), qlonglong(at_), data_.mid(at_).constData());
            return false;
        }
        at_ += bytes.size();
        return true;
    }
    // The next message is a chat line of the opponent's: its nickname, "> " and a short sentence.
    bool chat(const QByteArray& nick)
    {
        const QRegularExpression line(QStringLiteral("^%1> [A-Z][^\\[\\]]*[.!]").arg(QRegularExpression::escape(QString::fromLatin1(nick))));
        QRegularExpressionMatch match;
        // a sentence ends with "." or "!" and is followed by the next message's "[" or nothing
        (void)QTest::qWaitFor([&] {
            fill(0);
            match = line.match(QString::fromLatin1(data_.mid(at_)));
            return match.hasMatch() && match.capturedLength() < data_.size() - at_ + 1;
        }, 30000);
        if (!match.hasMatch()) {
            qWarning("expected a chat line at %lld, have \"%s\"", qlonglong(at_), data_.mid(at_).constData());
            return false;
        }
        at_ += match.capturedLength();
        return true;
    }
    // The next message is a "[pos]"; it is returned.
    QByteArray positions()
    {
        (void)QTest::qWaitFor([&] { return fill(26); }, 30000);
        const QByteArray message = data_.mid(at_, 26);
        at_ += message.size();
        return message;
    }
    bool atEnd() { fill(0); return at_ == data_.size(); }

private:
    bool fill(qsizetype size)
    {
        data_ += socket_.readAll();
        return data_.size() - at_ >= size;
    }
    QTcpSocket& socket_;
    QByteArray data_;
    qsizetype at_ = 0;
};

// Waits for a line of the opponent's log that matches and returns its first capture.
QString WaitForLine(QProcess& process, QByteArray& log, const QRegularExpression& pattern)
{
    QRegularExpressionMatch match;
    (void)QTest::qWaitFor([&] {
        log += process.readAllStandardOutput();
        match = pattern.match(QString::fromUtf8(log));
        return match.hasMatch();
    }, 30000);
    return match.captured(1);
}

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::AnyIPv4, 0);
    return probe.serverPort();
}

// One whole duel against the program started with these arguments, the other side hiding as
// positions says and winning its bombing; the program leaves after it. Returns its log.
QByteArray PlayOneDuel(const QStringList& arguments, const QByteArray& positions)
{
    QProcess process;
    process.start(Program, QStringList{"--host", "--port", "0", "--games", "1", "--gap", "50", "--restart-delay", "100"} + arguments);
    QByteArray log;
    const quint16 port = WaitForLine(process, log, QRegularExpression("start: listening on port (\\d+)\n")).toUShort();
    if (port == 0)
        return log;
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    Stream from(peer);
    if (!from.next("[nic] Computer [aer] Duel against the computer"))
        return log;
    peer.write("[nic] Tester");
    const bool greeted = from.chat("Computer");
    const QByteArray theirs = from.positions();
    if (!greeted || !ParsePositions(theirs.toStdString()).positions)
        return log;
    peer.write(positions);
    // the result it sends is the one its logged bombs make against these positions
    const QString bombed = WaitForLine(process, log, QRegularExpression("duel: 1 bombs ([\\d ]+)\n"));
    const EnemyPositions cells = *ParsePositions(positions.toStdString()).positions;
    int victims = 0;
    int dragons = 0;
    for (const QString& cell : bombed.split(' ')) {
        victims += int(std::count(cells.victims.begin(), cells.victims.end(), cell.toInt()));
        dragons += int(std::count(cells.dragons.begin(), cells.dragons.end(), cell.toInt()));
    }
    if (!from.next(QByteArray::fromStdString(OutcomeMessage(OutcomeOf(victims, dragons)))))
        return log;
    peer.write("[701] You won");
    if (!from.chat("Computer") || !from.next("[dis] Disconnect"))
        return log;
    peer.write("[dis] Disconnect");
    peer.disconnectFromHost();
    (void)QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000);
    log += process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        log += "test: ended well\n";
    return log;
}

QString LineOf(const QByteArray& log, const QString& start)
{
    const QRegularExpressionMatch match = QRegularExpression("(?:^|\n)(" + QRegularExpression::escape(start) + "[^\n]*)").match(QString::fromUtf8(log));
    return match.captured(1);
}

} // namespace

class tst_opponentprogram : public QObject {
    Q_OBJECT

private slots:
    void refusesBadArguments_data();
    void refusesBadArguments();
    void refusedConnectionEndsWithAnError();
    void hostsADuelAndLeavesOnSigterm();
    void playsADuelAtEachLevel_data();
    void playsADuelAtEachLevel();
    void hardBombsWithoutLookingAtThePositions();
};

void tst_opponentprogram::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("no role") << QStringList{} << "Give either --join ADDRESS, --connection FD or --host.";
    QTest::newRow("both roles") << QStringList{"--host", "--join", "x"} << "Give either --join ADDRESS, --connection FD or --host.";
    QTest::newRow("a connection and an address") << QStringList{"--connection", "3", "--join", "x"} << "Give either";
    QTest::newRow("a connection on standard input") << QStringList{"--connection", "0"} << "--connection takes an open descriptor";
    QTest::newRow("control character in the name") << QStringList{"--host", "--name", "a\nb"} << "breaks the rule for names";
    QTest::newRow("name too long") << QStringList{"--host", "--name", QString(32, 'n')} << "breaks the rule for names";
    QTest::newRow("name outside Windows-1252") << QStringList{"--host", "--name", "\u4E2D"} << "breaks the rule for names";
    QTest::newRow("port out of range") << QStringList{"--host", "--port", "65536"} << "--port takes a port number";
    QTest::newRow("games not a number") << QStringList{"--host", "--games", "-1"} << "--games takes a whole number";
    QTest::newRow("host option for a client") << QStringList{"--join", "x", "--deny-restart"} << "are for --host";
    QTest::newRow("unknown level") << QStringList{"--host", "--level", "expert"} << "--level takes easy, normal or hard, not \"expert\"";
    QTest::newRow("learned without a file") << QStringList{"--host", "--learned", ""} << "--learned needs a file.";
    QTest::newRow("client without port") << QStringList{"--join", "x", "--port", "0"} << "needs the host's port";
}

void tst_opponentprogram::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);
    QProcess process;
    process.start(Program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(said.contains(complaint), qPrintable(said));
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void tst_opponentprogram::refusedConnectionEndsWithAnError()
{
    QProcess process;
    process.start(Program, {"--join", "127.0.0.1", "--port", QString::number(FreePort())});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    const QString log = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(log.contains(QStringLiteral("\nerror: Connection refused. No Vexmoor Server running.\n")), qPrintable(log));
}

void tst_opponentprogram::hostsADuelAndLeavesOnSigterm()
{
    QProcess process;
    process.start(Program, {"--host", "--port", "0", "--deny-restart", "--name", QStringLiteral("R\u00E4uber"),
                            "--session", "Moor", "--seed", "5", "--gap", "250", "--restart-delay", "100"});
    QByteArray log;
    const quint16 port = WaitForLine(process, log, QRegularExpression("start: listening on port (\\d+)\n")).toUShort();
    QVERIFY(port != 0);

    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    Stream from(peer);
    // the nickname travels in Windows-1252
    QVERIFY(from.next("[nic] R\xE4uber [ser] Moor"));
    peer.write("[nic] Tester");
    QVERIFY(from.chat("R\xE4uber"));
    const QByteArray theirs = from.positions();
    QVERIFY2(ParsePositions(theirs.toStdString()).positions, theirs.constData());

    peer.write("[pos] 26272829303132333435");
    // it bombs five cells and works the result out from them as a window does
    const QString bombed = WaitForLine(process, log, QRegularExpression("duel: 1 bombs ([\\d ]+)\n"));
    int victims = 0;
    int dragons = 0;
    for (const QString& cell : bombed.split(' ')) {
        QVERIFY(cell.toInt() >= 1 && cell.toInt() <= 25);
        victims += cell.toInt() <= 5;
        dragons += cell.toInt() >= 6 && cell.toInt() <= 10;
    }
    QVERIFY(from.next(QByteArray::fromStdString(OutcomeMessage(OutcomeOf(victims, dragons)))));

    // a chat line with terminal controls, then the peer's result: the duel is over
    peer.write("Tester> \x1b]0;owned\x07");
    QTRY_VERIFY(log.append(process.readAllStandardOutput()).contains("chat: Tester> ?]0;owned?\n"));
    peer.write("[701] You won");
    QVERIFY(from.chat("R\xE4uber"));
    // the host starts the next duel at once
    QVERIFY(from.next("[res]"));
    QVERIFY(from.chat("R\xE4uber"));
    QVERIFY(ParsePositions(from.positions().toStdString()).positions);

    // asked to stop, it says goodbye, waits for the answer and ends well
    process.terminate();
    QVERIFY(from.next("[dis] Disconnect"));
    peer.write("[dis] Disconnect");
    peer.disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 30000);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(from.atEnd());
    log += process.readAllStandardOutput();
    QVERIFY(log.contains("log: [game] Tester lost!\n"));
    QVERIFY(log.contains("log: [» Client disconnected!\n"));
    QVERIFY(log.endsWith("end: finished after 1 duels\n"));
}

void tst_opponentprogram::playsADuelAtEachLevel_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("learns");
    QTest::newRow("easy") << "easy" << false;
    QTest::newRow("normal") << "normal" << false;
    QTest::newRow("hard") << "hard" << true;
}

void tst_opponentprogram::playsADuelAtEachLevel()
{
    QFETCH(QString, level);
    QFETCH(bool, learns);
    QTemporaryDir folder;
    const QString learned = folder.filePath(QStringLiteral("learned.txt"));
    const QByteArray log = PlayOneDuel({"--level", level, "--learned", learned, "--seed", "8"}, "[pos] 26272829303132333435");
    QVERIFY2(log.endsWith("test: ended well\n"), log.constData());
    QVERIFY(log.contains("\nstart: level " + level.toLatin1() + "\n"));
    QVERIFY(log.contains("log: [game] Tester lost!\n"));
    QCOMPARE(QFile::exists(learned), learns);
    if (!learns)
        return;
    // the other side's nickname and where it hid, as its "[pos]" told it after the bombing
    QFile file(learned);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.startsWith("vexmoor learned 1\nplayer Tester\nseen 1\nduels 1\n"), text.constData());
    QVERIFY(text.contains("\nlast 1 2 3 4 5 6 7 8 9 10\n"));
    QVERIFY(log.contains("start: learned of 0 players in "));

    // a damaged file is kept aside, said so, and learning starts afresh
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("vexmoor learned 1\nplayer\n");
    file.close();
    const QByteArray again = PlayOneDuel({"--level", level, "--learned", learned, "--seed", "8"}, "[pos] 26272829303132333435");
    QVERIFY2(again.endsWith("test: ended well\n"), again.constData());
    QVERIFY(again.contains("\ninfo: Could not load \"learned.txt\"! The file is damaged; it was kept as "
                           "\"learned.txt.damaged\". The computer starts learning afresh.\n"));
    QVERIFY(QFile::exists(learned + ".damaged"));
    QVERIFY(QFile::exists(learned));
}

void tst_opponentprogram::hardBombsWithoutLookingAtThePositions()
{
    // a history in which Hard has found the player's habit and bombs by it
    LearnedMemory memory;
    PlayerHabits& habits = memory.Touch("Tester");
    habits.duels = 20;
    habits.weight = 10;
    for (const int cell : {1, 2, 3, 4, 5})
        habits.victims[std::size_t(cell - 1)] = 9;
    habits.experts[0] = 2;
    QTemporaryDir folder;
    QStringList bombs;
    QStringList hidings;
    QList<QByteArray> learned;
    for (const QByteArray& positions : {QByteArray("[pos] 26272829303132333435"), QByteArray("[pos] 46474849503637383940")}) {
        const QString path = folder.filePath(QString::number(bombs.size()) + ".txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(FormatLearned(memory)));
        file.close();
        const QByteArray log = PlayOneDuel({"--level", "hard", "--learned", path, "--seed", "21"}, positions);
        QVERIFY2(log.endsWith("test: ended well\n"), log.constData());
        bombs << LineOf(log, "duel: 1 bombs ");
        hidings << LineOf(log, "duel: 1 hides ");
        QVERIFY(file.open(QIODevice::ReadOnly));
        learned << file.readAll();
    }
    // the same seed and history bomb the same cells, whatever the positions the other side sent
    QVERIFY(!bombs[0].isEmpty());
    QCOMPARE(bombs[1], bombs[0]);
    QCOMPARE(hidings[1], hidings[0]);
    // and those positions were learned once the duel was over
    QVERIFY(learned[0].contains("\nlast 1 2 3 4 5 6 7 8 9 10\n"));
    QVERIFY(learned[1].contains("\nlast 21 22 23 24 25 11 12 13 14 15\n"));
}

QTEST_GUILESS_MAIN(tst_opponentprogram)
#include "tst_opponentprogram.moc"
