// The game under a pseudo-translation, in which every text of the translation files is accented
// and bracketed ("Start" reads "[Šţàŕţ]"): every window, page and menu, the texts the rules
// compose, the duel's log and the messages of the data files. Any plain ASCII letter a player
// could see or hear there, other than the names and file names the test itself gave, belongs to
// a text that escaped the translation.
#include "gui/app/shell.h"
#include "gui/multiplayer/tduelrecord.h"
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <memory>

using namespace vexmoor;
using namespace vexmoor::probe;

namespace {

// What the test put into the game: names, file names, addresses, and the program's own name,
// which is the same in every language. The longer first.
const QStringList Data{"Remote Tester", "Tester", "Test server", "Hosty", "Clienty", "Arena",
                       "Slot1.save", "Slot1", "Slot2", "Vexmoor.stat.damaged", "Vexmoor.stat",
                       "Vexmoor v2.0", "Vexmoor", "localhost"};

// The part of a text that escaped the translation, or nothing.
QString Escaped(QString text)
{
    static const QRegularExpression address(QStringLiteral("https?://\\S+"));
    text.remove(address);
    for (const QString& data : Data)
        text.remove(data);
    static const QRegularExpression asciiWord(QStringLiteral("[A-Za-z]+"));
    return asciiWord.match(text).hasMatch() ? text : QString();
}

// Every text a player can see or hear in a window as it stands: its title, the visible widgets'
// texts, tooltips and names for a screen reader, the lines of its lists, and all its menus. Each
// one that escaped the translation comes back as "where: text".
QStringList EscapedAsItStands(QWidget* window)
{
    QStringList texts;
    const auto add = [&texts](const QString& where, const QString& text) {
        if (!Escaped(text).isEmpty())
            texts << where + QStringLiteral(": ") + text;
    };
    add(QStringLiteral("title"), window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || qobject_cast<QMenu*>(w))
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w))
            add(name, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(name, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(name, group->title());
        if (auto* line = qobject_cast<QLineEdit*>(w))
            add(name, line->placeholderText());  // what is typed there is the player's
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(name, tabs->tabText(i) + QLatin1Char(' ') + tabs->tabToolTip(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(name, list->item(i)->text());
        add(name, w->toolTip());
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w)) {
            add(name, spoken->text(QAccessible::Name));
            add(name, spoken->text(QAccessible::Description));
        }
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        add(menu->objectName(), menu->title());
        for (QAction* action : menu->actions())
            add(menu->objectName(), action->text() + QLatin1Char(' ') + action->toolTip());
    }
    return texts;
}

// The texts that escaped the translation.
QStringList EscapedIn(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts)
        if (!Escaped(text).isEmpty())
            found << text;
    return found;
}

QStringList EscapedIn(QWidget* window)
{
    QStringList found = EscapedAsItStands(window);
    // every page of a window with pages
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            found += EscapedAsItStands(window);
        }
        pages->setCurrentIndex(shown);
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class tst_pseudotranslation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(pseudo_.load(QStringLiteral(VEXMOOR_PSEUDO_TRANSLATION)));
        QCoreApplication::installTranslator(&pseudo_);
        // the translation is really there: a caption of a form and one the rules make
        QCOMPARE(QCoreApplication::translate("vexmoor::Core", "Endless game"), QStringLiteral("[Éñðļéšš ĝàɱé]"));
    }

    void everyWindowAndMenu_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : TestProgram::WindowClasses)
            QTest::newRow(qPrintable(window)) << window;
    }
    void everyWindowAndMenu()
    {
        QFETCH(QString, window);
        TestProgram t;
        QWidget* shown = t.Window(window);
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QStringList found = EscapedIn(shown);
        // the main window again with a game under way and a bombing with a kill shown
        if (shown == &t.shell->MainWindow()) {
            t.shell->MainWindow().StartNewGame(GameType::To100DeadVictims);
            found += EscapedIn(shown);
            QVERIFY(t.ShowBombingWithKill(GameType::To100DeadVictims));
            found += EscapedIn(shown);
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY2(EscapedIn(t.dialogs.texts()).isEmpty(), qPrintable(t.dialogs.texts().join(QLatin1Char('\n'))));
    }

    // A duel from the connection to the results and a new game: the log, the chat, the labels.
    void duel()
    {
        TestProgram t;
        Tvexmoor_host* host = &t.shell->HostWindow();
        Tvexmoor_client* client = &t.shell->ClientWindow();
        t.ReadyDuelWindows(QStringLiteral("Arena"));
        // everything either side received
        QList<std::string> wire;
        connect(&host->server(), &TSimpleTCPServer::OnClientRead, this,
                [&wire](const std::string& bytes, quintptr) { wire << bytes; });
        connect(&client->client(), &TSimpleTCPClient::OnRead, this, [&wire](const std::string& bytes) { wire << bytes; });
        box(host, "allowbox")->setChecked(true);
        box(host, "serverbox")->setChecked(true);
        QVERIFY(host->server().Listen());
        client->SetPort(host->server().ListeningPort());
        edit(client, "adresse")->setText(QStringLiteral("localhost"));
        box(client, "serverbox")->setChecked(true);
        QTRY_VERIFY(client->client().Connected());
        QTRY_COMPARE(logOf(client).size(), 4);
        for (QWidget* side : {static_cast<QWidget*>(host), static_cast<QWidget*>(client)}) {
            for (const int n : {26, 27, 28, 29, 30})
                click(side, n, Qt::LeftButton);
            for (const int n : {31, 32, 33, 34, 35})
                click(side, n, Qt::RightButton);
            button(side, "sendit")->click();
        }
        QTRY_VERIFY(cell(host, 1)->isEnabled() && cell(client, 1)->isEnabled());
        for (const int n : {1, 2, 3, 4, 5}) {
            click(host, n);
            click(client, n + 20);
        }
        button(host, "BombIt")->click();
        button(client, "BombIt")->click();
        QTRY_VERIFY(button(host, "RestartBut")->isEnabled());
        QTRY_VERIFY(logOf(host).size() >= 8 && logOf(client).size() >= 8);
        QStringList found = EscapedIn(host) + EscapedIn(client);
        button(host, "RestartBut")->click();
        QTRY_VERIFY(logOf(client).last() != logOf(host).last());
        // the client leaves; both windows say so
        box(client, "serverbox")->setChecked(false);
        QTRY_VERIFY(!edit(host, "sendtext")->isEnabled());
        found += EscapedIn(host) + EscapedIn(client);
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY2(EscapedIn(t.dialogs.texts()).isEmpty(), qPrintable(t.dialogs.texts().join(QLatin1Char('\n'))));
        // nothing translated went on the wire: the names here are ASCII, and so is every message
        QVERIFY(wire.size() >= 6);
        for (const std::string& bytes : wire)
            QVERIFY2(std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
                     bytes.c_str());
    }

    // The record of duels: its window with its columns, and the tally a duel window shows against
    // the computer.
    void duelRecord()
    {
        TestProgram t;
        t.WriteFile(QStringLiteral("duels.txt"), "Vexmoor duel record 1\ncomputer\thard\t1\t0\t2\t0\t1\t0\n"
                                                 "computer\teasy\t3\t0\t0\t0\t0\t1\nplayer\tHosty\t0\t0\t1\t0\t0\t0\n");
        t.shell->MainWindow().findChild<QAction*>(QStringLiteral("Duelrecord1"))->trigger();
        QWidget* record = t.shell->DuelRecordWindow();
        QVERIFY(record && QTest::qWaitForWindowExposed(record));
        QStringList found = EscapedIn(record);
        auto* table = get<QTableWidget>(record, QStringLiteral("Opponents"));
        QCOMPARE(table->rowCount(), 3);
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem* header = table->horizontalHeaderItem(column);
            found += EscapedIn(QStringList{header->text(), header->toolTip()});
            for (int row = 0; row < table->rowCount(); ++row)
                found += EscapedIn(QStringList{table->item(row, column)->text()});
        }
        Tvexmoor_host* host = &t.shell->HostWindow();
        host->SetComputerLevel(OpponentLevel::Hard);
        host->show();
        found += EscapedIn(host);
        QVERIFY(!host->TallyText().isEmpty());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY2(EscapedIn(t.dialogs.texts()).isEmpty(), qPrintable(t.dialogs.texts().join(QLatin1Char('\n'))));
    }

    // What the data files tell the player: a damaged statistic at start-up, a damaged savegame
    // shown and loaded, a savegame saved and deleted.
    void messagesOfTheDataFiles()
    {
        TestProgram t(TestProgram::QuietIni, false);
        t.WriteFile(QStringLiteral("Vexmoor.stat"), "no statistic\r\n");
        t.WriteFile(QStringLiteral("Slot1.save"), "no savegame\r\n");
        t.Create();
        QStringList said = t.startupMessages;
        QVERIFY(!said.isEmpty());
        t.shell->LoadWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.shell->LoadWindow()));
        QStringList found = EscapedIn(&t.shell->LoadWindow());
        t.shell->LoadWindow().BitBtn1Click();
        t.shell->MainWindow().StartNewGame(GameType::Endless);
        t.shell->SaveWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.shell->SaveWindow()));
        t.dialogs.answers = {Answer::Yes, Answer::Yes};
        t.shell->SaveWindow().BitBtn2Click();
        t.shell->SaveWindow().BitBtn1Click();  // over the damaged one: asked first
        found += EscapedIn(&t.shell->SaveWindow());
        t.shell->DeleteWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.shell->DeleteWindow()));
        t.shell->DeleteWindow().BitBtn2Click();
        said += t.dialogs.texts();
        QVERIFY(said.size() >= 5);
        found += EscapedIn(said);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

private:
    QTranslator pseudo_;
};

QTEST_MAIN(tst_pseudotranslation)
#include "tst_pseudotranslation.moc"
