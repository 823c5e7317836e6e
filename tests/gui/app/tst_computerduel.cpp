// "Duel the computer" from the main menu: the host window with its server started and the
// computer opponent as a child program that holds the one connection the server admits, ended with
// the window or the program; nobody else on the machine joins, watches or blocks the duel.
#include "net/tsimpletcpserver.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>

using namespace vexmoor;
using namespace vexmoor::probe;

class tst_computerduel : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        program->shell->SetOpponentProgram(QStringLiteral(VEXMOOR_OPPONENT_PROGRAM));
        host = &program->shell->HostWindow();
        host->SetPort(0);  // the game's 9999 may be taken on a test machine
    }
    void cleanup() { program.reset(); }

    void theOpponentJoinsAndGoesWithTheWindow()
    {
        duelTheComputer();
        QVERIFY(host->isVisible());
        QVERIFY(host->server().Listen());
        // only this machine may join a duel against the computer
        QCOMPARE(host->server().ListeningAddress(), QHostAddress(QHostAddress::LocalHost));
        QProcess* opponent = program->shell->ComputerOpponent();
        QVERIFY(opponent);
        QTRY_VERIFY_WITH_TIMEOUT(logOf(host).contains(QStringLiteral("[» Connected with \"Computer\"!")), 30000);
        QCOMPARE(edit(host, "nick")->text(), QStringLiteral("Remote Tester"));  // the names from the settings
        QTRY_VERIFY(logOf(host).contains(QStringLiteral("Positions received! Bombfield enabled!")));
        QCOMPARE(opponent->state(), QProcess::Running);

        // the player stops the server and closes the window at once: the opponent goes, in peace
        box(host, "serverbox")->setChecked(false);
        QVERIFY(host->close());
        QTRY_COMPARE_WITH_TIMEOUT(opponent->state(), QProcess::NotRunning, 30000);
        QCOMPARE(opponent->exitStatus(), QProcess::NormalExit);
        QCOMPARE(opponent->exitCode(), 0);
        QVERIFY(program->dialogs.messages.isEmpty());

        // a duel over the network listens on every address of both families again
        program->shell->MainWindow().findChild<QAction*>(QStringLiteral("Spielbeitreten1"))->trigger();
        QVERIFY(host->StartServer());
        QCOMPARE(host->server().ListeningAddress(), QHostAddress(QHostAddress::Any));
        box(host, "serverbox")->setChecked(false);
    }

    void aDeadOpponentIsToldAndANewDuelCanStart_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<QString>("told");
        QTest::newRow("killed") << true << QStringLiteral("The computer opponent stopped: it was ended by signal 9.");
        QTest::newRow("aborted") << false << QStringLiteral("The computer opponent stopped: it was ended by signal 6.");
    }

    void aDeadOpponentIsToldAndANewDuelCanStart()
    {
        QFETCH(bool, killed);
        QFETCH(QString, told);
        duelTheComputer();
        QProcess* opponent = program->shell->ComputerOpponent();
        QTRY_VERIFY_WITH_TIMEOUT(logOf(host).contains(QStringLiteral("[» Connected with \"Computer\"!")), 30000);
        // the box opens once the server is closed and the handler has finished
        bool listeningWhenTold = true;
        program->dialogs.onOpen = [this, &listeningWhenTold](const MessageRequest&) {
            listeningWhenTold = host->server().Listen();
        };
        if (killed)
            opponent->kill();
        else
            ::kill(pid_t(opponent->processId()), SIGABRT);
        QTRY_COMPARE_WITH_TIMEOUT(program->dialogs.texts(), QStringList{told}, 30000);
        QCOMPARE(program->dialogs.opened.first().kind, MessageKind::Error);
        QCOMPARE(program->dialogs.openedOver.first(), host);
        QVERIFY(!listeningWhenTold);
        QVERIFY(!host->server().Listen());
        QVERIFY(logOf(host).contains(QStringLiteral("[» Server closed")));

        // the window closes, and the menu item starts a new duel with a new opponent
        QVERIFY(host->close());
        program->dialogs.onOpen = nullptr;
        duelTheComputer();
        QVERIFY(program->shell->ComputerOpponent() != opponent);
        QTRY_COMPARE_WITH_TIMEOUT(logOf(host).count(QStringLiteral("[» Connected with \"Computer\"!")), 2, 30000);
        QCOMPARE(program->dialogs.texts().size(), 1);
        box(host, "serverbox")->setChecked(false);
    }

    void theOpponentLeavesWhenTheProgramEnds()
    {
        duelTheComputer();
        QTRY_VERIFY_WITH_TIMEOUT(logOf(host).contains(QStringLiteral("[» Connected with \"Computer\"!")), 30000);
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        connect(program->shell->ComputerOpponent(), &QProcess::finished, this,
                [&](int code, QProcess::ExitStatus how) {
                    exitCode = code;
                    status = how;
                });
        // the main window has closed: SIGTERM, not a kill, and nobody waits: it leaves with "[dis]"
        // and ends by itself, and then the program may end
        QSignalSpy ended(program->shell.get(), &Shell::Ended);
        program->shell->End();
        QVERIFY(ended.isEmpty());
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(status, QProcess::NormalExit);
        QCOMPARE(exitCode, 0);
        program.reset();
    }

    void nobodyElseJoinsTheDuel()
    {
        duelTheComputer();
        QTRY_VERIFY_WITH_TIMEOUT(logOf(host).contains(QStringLiteral("[» Connected with \"Computer\"!")), 30000);
        // the opponent was handed its connection: nothing on its command line lets anyone in
        QCOMPARE(program->shell->ComputerOpponent()->arguments(),
                 QStringList({"--connection", "3", "--level", "normal", "--learned", program->Path("learned.txt")}));
        // another program of the machine finds the port, greets and would watch: it is closed at
        // once, unheard, and the duel goes on
        const qsizetype logged = logOf(host).size();
        std::vector<std::unique_ptr<QTcpSocket>> intruders;
        for (int i = 0; i < TSimpleTCPServer::MaxConnections + 1; ++i) {
            intruders.push_back(std::make_unique<QTcpSocket>());
            QTcpSocket* intruder = intruders.back().get();
            connect(intruder, &QTcpSocket::connected, this, [intruder] { intruder->write("[nic] Mallory"); });
            intruder->connectToHost(QHostAddress::LocalHost, host->server().ListeningPort());
        }
        for (const auto& intruder : intruders) {
            QTRY_COMPARE(intruder->state(), QAbstractSocket::UnconnectedState);
            QCOMPARE(intruder->readAll(), QByteArray());
        }
        QCOMPARE(host->server().ConnectionCount(), 1);
        QVERIFY(logOf(host).mid(logged).filter(QStringLiteral("Mallory")).isEmpty());
        QVERIFY(logOf(host).mid(logged).filter(QStringLiteral("Connection from")).isEmpty());
        QCOMPARE(program->shell->ComputerOpponent()->state(), QProcess::Running);
        box(host, "serverbox")->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(program->shell->ComputerOpponent()->state(), QProcess::NotRunning, 30000);
        QVERIFY(program->dialogs.messages.isEmpty());
    }

    // "Duel the computer" offers the three levels: the one chosen starts the duel, goes to the
    // opponent with the file it learns into, is named in the log and is offered checked next time.
    void theLevelChosenIsRememberedAndHandedToTheOpponent()
    {
        QMenu* levels = program->shell->MainWindow().findChild<QMenu*>(QStringLiteral("ComputerLevels1"));
        QVERIFY(levels);
        emit levels->aboutToShow();
        QVERIFY(action("LevelNormal1")->isChecked());  // nothing chosen yet
        action("LevelHard1")->trigger();
        QVERIFY(action("LevelHard1")->isChecked() && !action("LevelNormal1")->isChecked());
        QVERIFY(host->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(logOf(host).contains(QStringLiteral("[» The computer plays at level Hard")), 30000);
        QCOMPARE(logOf(host).filter(QStringLiteral("plays at level")).size(), 1);
        QCOMPARE(program->shell->ComputerOpponent()->arguments(),
                 QStringList({"--connection", "3", "--level", "hard", "--learned", program->Path("learned.txt")}));
        QCOMPARE(program->ReadFile(QStringLiteral("opponent.ini")), std::string("[Computer]\nLevel=hard\n"));
        box(host, "serverbox")->setChecked(false);
        QVERIFY(host->close());
        QTRY_COMPARE_WITH_TIMEOUT(program->shell->ComputerOpponent()->state(), QProcess::NotRunning, 30000);

        // the next start offers Easy when Easy was chosen last, and the menu item as a whole duels at it
        program = std::make_unique<TestProgram>(TestProgram::QuietIni, false);
        program->WriteFile(QStringLiteral("opponent.ini"), "[Computer]\nLevel=easy\n");
        program->Create();
        program->shell->SetOpponentProgram(QStringLiteral(VEXMOOR_OPPONENT_PROGRAM));
        host = &program->shell->HostWindow();
        host->SetPort(0);
        emit program->shell->MainWindow().findChild<QMenu*>(QStringLiteral("ComputerLevels1"))->aboutToShow();
        QVERIFY(action("LevelEasy1")->isChecked());
        duelTheComputer();
        QTRY_VERIFY_WITH_TIMEOUT(logOf(host).contains(QStringLiteral("[» The computer plays at level Easy")), 30000);
        QCOMPARE(program->shell->ComputerOpponent()->arguments().mid(2, 2), QStringList({"--level", "easy"}));
        box(host, "serverbox")->setChecked(false);
        QVERIFY(program->dialogs.messages.isEmpty());
    }

    void forgettingWhatTheComputerLearned_data()
    {
        QTest::addColumn<QString>("learned");  // what is at learned.txt: a file, a folder, or nothing
        QTest::addColumn<QString>("answer");   // to the question, when it is asked
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("told");
        QTest::newRow("nothing learned") << QString() << QString() << true
                                         << QStringLiteral("The computer has learned nothing of your play yet.");
        QTest::newRow("No keeps it") << QStringLiteral("file") << QStringLiteral("No") << false << QString();
        QTest::newRow("Yes forgets") << QStringLiteral("file") << QStringLiteral("Yes") << true
                                     << QStringLiteral("The computer has forgotten what it learned of your play.");
        QTest::newRow("cannot be deleted")
            << QStringLiteral("folder") << QStringLiteral("Yes") << false
            << QStringLiteral("Could not delete \"learned.txt\": the computer still remembers what it learned.");
    }

    void forgettingWhatTheComputerLearned()
    {
        QFETCH(QString, learned);
        QFETCH(QString, answer);
        QFETCH(bool, gone);
        QFETCH(QString, told);
        const QString path = program->Path(QStringLiteral("learned.txt"));
        if (learned == QLatin1String("file"))
            program->WriteFile(QStringLiteral("learned.txt"), "what Hard learned\n");
        else if (learned == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        if (!answer.isEmpty())
            program->dialogs.answers = {answer == QLatin1String("Yes") ? Answer::Yes : Answer::No};
        action("Forgetlearned1")->trigger();
        QCOMPARE(!QFileInfo::exists(path), gone);
        QStringList texts = program->dialogs.texts();
        if (!answer.isEmpty()) {
            // the question comes first, and a hasty Return answers No
            QCOMPARE(program->dialogs.messages.first().defaultAnswer, Answer::No);
            QCOMPARE(texts.takeFirst(), QStringLiteral("Forget what the computer has learned of your play? Its Hard "
                                                       "level starts learning afresh."));
        }
        QCOMPARE(texts, told.isEmpty() ? QStringList() : QStringList{told});
        QVERIFY(program->dialogs.unanswered.isEmpty());
    }

    void aMissingOpponentProgramIsTold()
    {
        program->shell->SetOpponentProgram(program->Path(QStringLiteral("no-such-opponent")));
        duelTheComputer();
        QTRY_COMPARE(program->dialogs.texts().size(), 1);
        QVERIFY(program->dialogs.texts().first().startsWith(QStringLiteral("The computer opponent could not be started")));
        QCOMPARE(program->shell->ComputerOpponent()->state(), QProcess::NotRunning);
        QVERIFY(!host->server().Listen());  // nobody else may join: the duel is over
        QVERIFY(host->close());
    }

private:
    void duelTheComputer() { program->shell->MainWindow().findChild<QAction*>(QStringLiteral("Duelthecomputer1"))->trigger(); }
    QAction* action(const char* name) const
    {
        QAction* found = program->shell->MainWindow().findChild<QAction*>(QLatin1String(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }

    std::unique_ptr<TestProgram> program;
    Tvexmoor_host* host = nullptr;
};

QTEST_MAIN(tst_computerduel)
#include "tst_computerduel.moc"
