// Where the game keeps the player's files and finds its texts: a portable folder, an installed
// game under a prefix, and the cases between, laid out in a temporary folder.
#include "platform/dataplaces.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

using namespace vexmoor;

// Each row of choose_data builds a small file tree in a fresh temporary folder, and choose() runs
// ChooseDataPlaces on it and compares the portable flag, the data folder and the ordered list of
// text folders. The second test points XDG_DATA_HOME at a temporary folder and checks what
// UserDataFolder makes of it. Both undo their changes to permissions or environment before the
// first comparison, because a failing QCOMPARE returns at once.
class DataPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void userDataFolderFollowsXdg();
};

void DataPlacesTest::choose_data()
{
    QTest::addColumn<QStringList>("files");     // created below the temporary folder
    QTest::addColumn<QString>("program");       // the program's folder
    QTest::addColumn<bool>("readOnly");         // the program's folder made read-only
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QStringList>("infoFolders");  // "@" stands for the temporary folder

    QTest::newRow("empty writable folder") << QStringList{} << "game" << false << true
                                           << QStringList{".", "@/game"};
    QTest::newRow("the program alone") << QStringList{"somewhere/vexmoor"} << "somewhere" << false << true
                                       << QStringList{".", "@/somewhere"};
    QTest::newRow("portable folder")
        << QStringList{"game/vexmoor", "game/license.txt", "game/help.txt"} << "game" << false << true
        << QStringList{".", "@/game"};
    QTest::newRow("portable folder without license.txt")
        << QStringList{"game/vexmoor", "game/help.txt", "game/Slot1.save"} << "game" << false << true
        << QStringList{".", "@/game"};
    // The entry below license.txt makes choose() create license.txt itself as a folder; the result
    // stays portable.
    QTest::newRow("license.txt is a folder") << QStringList{"game/vexmoor", "game/license.txt/x"} << "game"
                                             << false << true << QStringList{".", "@/game"};
    // Here share/vexmoor is a plain file, so it does not count as an installed data folder and the
    // program's folder stays portable.
    QTest::newRow("a file named like the installed data folder")
        << QStringList{"bin/vexmoor", "share/vexmoor"} << "bin" << false << true << QStringList{".", "@/bin"};
    // Without write access the same files as in "portable folder" give a non-portable result, and
    // the share folder beside the program's folder is listed although it does not exist.
    QTest::newRow("read-only plain folder")
        << QStringList{"game/vexmoor", "game/license.txt", "game/help.txt"} << "game" << true << false
        << QStringList{".", "@/share/vexmoor", "@/game"};
    QTest::newRow("installed under a writable prefix")
        << QStringList{"usr/bin/vexmoor", "usr/share/vexmoor/license.txt", "usr/share/vexmoor/help.txt"}
        << "usr/bin" << false << false << QStringList{".", "@/usr/share/vexmoor", "@/usr/bin"};
    // An installed data folder outweighs a license.txt beside a program in a writable folder, and
    // its texts are searched before the program's own.
    QTest::newRow("installed under a writable prefix, license.txt also beside the program")
        << QStringList{"bin/vexmoor", "bin/license.txt", "share/vexmoor/license.txt"} << "bin" << false << false
        << QStringList{".", "@/share/vexmoor", "@/bin"};
    QTest::newRow("installed under a read-only prefix")
        << QStringList{"usr/bin/vexmoor", "usr/share/vexmoor/license.txt", "usr/share/vexmoor/help.txt"}
        << "usr/bin" << true << false << QStringList{".", "@/usr/share/vexmoor", "@/usr/bin"};
}

void DataPlacesTest::choose()
{
    QFETCH(QStringList, files);
    QFETCH(QString, program);
    QFETCH(bool, readOnly);
    QFETCH(bool, portable);
    QFETCH(QStringList, infoFolders);

    if (readOnly && geteuid() == 0)
        QSKIP("every folder is writable for root");
    QTemporaryDir root;
    const QString user = root.filePath(QStringLiteral("home/.local/share/vexmoor"));
    // Needed for the row without files, where nothing else would create the program's folder.
    QVERIFY(QDir().mkpath(root.filePath(program)));
    for (const QString& file : files) {
        QVERIFY(QDir().mkpath(QFileInfo(root.filePath(file)).path()));
        QFile f(root.filePath(file));
        // Opening for writing is enough to create the file; it stays empty.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString programFolder = root.filePath(program);
    // Comes after the files are laid out, since none could be created in the folder afterwards.
    if (readOnly)
        QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));

    // The folder is passed with a trailing slash, while the expected data folder has none.
    const DataPlaces places = ChooseDataPlaces(programFolder + QStringLiteral("/"), user);
    // Write access must return before the comparisons, or the temporary folder could not remove
    // the files inside.
    if (readOnly)
        QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(places.portable, portable);
    QCOMPARE(places.dataFolder, portable ? programFolder : user);
    // For example, "@/game" becomes the temporary folder's path plus "/game", while "." stays as
    // it is.
    infoFolders.replaceInStrings(QStringLiteral("@"), root.path());
    QCOMPARE(places.infoFolders, infoFolders);
    // choosing looks only: nothing is created
    QVERIFY(!QFileInfo::exists(user));
}

void DataPlacesTest::userDataFolderFollowsXdg()
{
    QTemporaryDir home;
    // Remembered apart from the value, so that a variable set to nothing is not restored as unset.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString folder = UserDataFolder();
    if (wasSet)
        qputenv("XDG_DATA_HOME", old);
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(folder, home.path() + QStringLiteral("/vexmoor"));
}

QTEST_GUILESS_MAIN(DataPlacesTest)
#include "tst_dataplaces.moc"
