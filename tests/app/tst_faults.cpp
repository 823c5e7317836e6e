// The whole program on a real disk when its files are not what they should be: a folder where
// a file belongs, a file of nothing but line feeds, a folder it may not write into.
#include "app/thaupt.h"
#include "persistence/tladenmenu.h"
#include "persistence/tspeichermenu.h"
#include "settings/tsetup.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

using namespace vexmoor;

namespace {

// What lies in the program's folder under a file's name.
QString kindOf(const TestProgram& t, const QString& name)
{
    const QFileInfo info(t.Path(name));
    return info.isDir() ? QStringLiteral("folder") : info.isFile() ? QStringLiteral("file") : QStringLiteral("none");
}

void put(TestProgram& t, const QString& name, const QString& kind)
{
    if (kind == QLatin1String("folder")) {
        QFile::remove(t.Path(name));
        QVERIFY(QDir(t.dir.path()).mkdir(name));
    } else {
        t.WriteFile(name, std::string(64 * 1024, '\n'));
    }
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void slotThatIsNotASlot_data();
    void slotThatIsNotASlot();
    void statisticThatIsNotAStatistic_data();
    void statisticThatIsNotAStatistic();
    void settingsThatAreNotSettings_data();
    void settingsThatAreNotSettings();
    void readOnlyFolderLosesNothing();
};

void TestFaults::slotThatIsNotASlot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("saved");  // the boxes of a save over it, answered Yes
    QTest::addColumn<QString>("after");      // what is left under the slot's name

    QTest::newRow("folder") << "folder"
                            << QStringList{"Savegame already exists. Overwrite?", "Could not save game to \"Slot1.save\"!"}
                            << "folder";
    QTest::newRow("line feeds") << "line feeds" << QStringList{"Savegame already exists. Overwrite?"} << "file";
}

void TestFaults::slotThatIsNotASlot()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, saved);
    QFETCH(QString, after);

    TestProgram t;
    put(t, QStringLiteral("Slot1.save"), kind);
    t.session.Game.PlayerMoney = 777;
    t.shell->LadenMenu.Timer1Timer();
    t.shell->LadenMenu.BitBtn1Click();
    QCOMPARE(t.dialogs.texts(),
             QStringList{"Could not load from file \"Slot1.save\". The file is damaged; nothing was loaded."});
    QCOMPARE(t.session.Game.PlayerMoney, 777);

    t.dialogs.clear();
    t.dialogs.answers = {Answer::Yes};
    t.shell->SpeicherMenu.Timer1Timer();
    t.shell->SpeicherMenu.BitBtn1Click();
    QCOMPARE(t.dialogs.texts(), saved);
    QCOMPARE(kindOf(t, QStringLiteral("Slot1.save")), after);
    QCOMPARE(t.session.Game.PlayerMoney, 777);
}

void TestFaults::statisticThatIsNotAStatistic_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("line feeds") << "line feeds";
}

void TestFaults::statisticThatIsNotAStatistic()
{
    QFETCH(QString, kind);

    TestProgram t(TestProgram::QuietIni, false);
    put(t, QStringLiteral("Vexmoor.stat"), kind);
    t.Create();

    // set aside under another name, so the next start is clean
    QCOMPARE(t.startupMessages, QStringList{"Could not load \"Vexmoor.stat\"! The file is damaged; it was kept as "
                                            "\"Vexmoor.stat.damaged\". Starting new statistic."});
    QCOMPARE(kindOf(t, QStringLiteral("Vexmoor.stat.damaged")), kind == QLatin1String("folder") ? "folder" : "file");
    QVERIFY(t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs)));
    QCOMPARE(kindOf(t, QStringLiteral("Vexmoor.stat")), QStringLiteral("file"));
    t.shell.reset();
    t.Create();
    QCOMPARE(t.startupMessages, QStringList{});
}

void TestFaults::settingsThatAreNotSettings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("line feeds") << "line feeds";
}

void TestFaults::settingsThatAreNotSettings()
{
    QFETCH(QString, kind);

    TestProgram t(nullptr, false);
    put(t, QStringLiteral("setup.ini"), kind);
    t.Create();

    // nothing to read: every setting reads "0", and nothing is told
    QCOMPARE(t.shell->Setup.PlayerName(), QStringLiteral("0"));
    QCOMPARE(t.shell->Setup.ServerName(), QStringLiteral("0"));
    QVERIFY(!t.session.FadeOn());
    t.shell->Setup.SpeedButton1Click();
    QCOMPARE(t.dialogs.texts(), QStringList{});
    if (kind == QLatin1String("folder")) {
        QCOMPARE(kindOf(t, QStringLiteral("setup.ini")), QStringLiteral("folder"));
    } else {
        // the blank lines stay, the settings follow them
        const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));
        QCOMPARE(ini.substr(0, 6), std::string("\r\n\r\n\r\n"));
        QVERIFY(ini.find("\r\n[Einstellungen]\r\nName=0\r\n") != std::string::npos);
    }
}

void TestFaults::readOnlyFolderLosesNothing()
{
    if (geteuid() == 0)
        QSKIP("running as root, which writes into a read-only folder all the same");
    TestProgram t;
    const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));
    t.session.Game.PlayerMoney = 5000;
    t.session.Game.GameType = 1;
    QVERIFY(QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    t.shell->SpeicherMenu.Timer1Timer();
    t.shell->SpeicherMenu.BitBtn1Click();
    const bool statSaved = t.session.SaveStatisticAtClose(DialogPrompts(t.dialogs));
    t.shell->Setup.SpeedButton1Click();
    QVERIFY(QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(!statSaved);
    QCOMPARE(t.dialogs.texts(), (QStringList{"Could not save game to \"Slot1.save\"!",
                                             "Could not save statistic to \"Vexmoor.stat\"!"}));
    QCOMPARE(t.session.Game.PlayerMoney, 5000);
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), ini);
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"setup.ini"});
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
