// The settings store against the files a player or an older version may leave behind.
#include "core/settings/tinifile.h"
#include "support/memorystorage.h"

#include <QTest>

using vexmoor::TIniFile;

// Feeds raw settings files to TIniFile and compares what it reads from them and what it leaves on
// the disk. The tests put bytes straight into the memory storage, let a store read or write, and
// end the store's life with an inner block before looking at the file, as the change need not be
// on the disk earlier. The data tables fix the format: how lines, sections and keys are
// recognised, and where a new entry goes. The later tests cover files that are missing, read-only,
// very large or in a folder that cannot be written.
class TestIniFile : public QObject {
    Q_OBJECT

    vexmoor::MemoryStorage storage;

    std::string path() const { return "/game/setup.ini"; }
    // Goes past TIniFile, so the bytes arrive untouched, including NULs, odd line ends and
    // malformed headers.
    void store(const QByteArray& content) { storage.files[path()] = content.toStdString(); }
    QByteArray content() const { return QByteArray::fromStdString(storage.at(path())); }

private slots:
    void init() { storage = vexmoor::MemoryStorage(); }

    void defaultsAreWrittenAsEightLines()
    {
        {
            TIniFile ini(storage, path());
            ini.WriteString("Einstellungen", "Name", "Mr. Victim");
            ini.WriteString("Einstellungen", "Splash", "ja");
            ini.WriteString("Einstellungen", "Fade", "ja");
            ini.WriteString("Einstellungen", "Disclaimer", "ja");
            ini.WriteString("Multiplayer", "Name", "Remote Victim");
            ini.WriteString("Multiplayer", "Server", "Server of sadism");
        }
        QCOMPARE(content(), QByteArray("[Einstellungen]\r\nName=Mr. Victim\r\nSplash=ja\r\nFade=ja\r\nDisclaimer=ja\r\n"
                                    "[Multiplayer]\r\nName=Remote Victim\r\nServer=Server of sadism\r\n"));
    }

    void readEntry_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks and case") << QByteArray("[ einstellungen ]\n  name  =  Bob  \n") << "Einstellungen" << "Name" << "Bob";
        // A key that is present with nothing after the equals sign counts as found, so the
        // caller's default is not used.
        QTest::newRow("empty value is not the default") << QByteArray("[Multiplayer]\r\nServer=\r\n") << "Multiplayer" << "Server" << "";
        // The first equals sign divides key from value; later ones belong to the value, whose
        // outer blanks are dropped.
        QTest::newRow("two equals signs") << QByteArray("[A]\r\nK= x = y \r\n") << "A" << "K" << "x = y";
        // Without the closing bracket the line opens no section, so the entry below it belongs to
        // none and the default comes back.
        QTest::newRow("header without bracket names no section") << QByteArray("[Einstellungen\r\nName=Bob\r\n") << "Einstellungen" << "Name" << "DEF";
        QTest::newRow("entry before first header") << QByteArray("Name=Bob\r\n[Einstellungen]\r\n") << "Einstellungen" << "Name" << "DEF";
        // The two names are a capital and a small a-umlaut in UTF-8. Case is ignored for ASCII
        // letters only, so they do not match.
        QTest::newRow("umlaut case differs") << QByteArray("[\xc3\x84nderung]\r\nK=v\r\n") << QString::fromUtf8("\xc3\xa4nderung") << "K" << "DEF";
        QTest::newRow("ascii case equal") << QByteArray("[eINSTELLUNGEN]\r\nnAME=v\r\n") << "Einstellungen" << "Name" << "v";
        // The last line has no line end at all and must still be read.
        QTest::newRow("lone CR line ends") << QByteArray("[A]\rK=v\rL=w") << "A" << "L" << "w";
        // The length is given because the text would otherwise stop at the NUL inside it: 5 + 5
        // bytes for two lines, 1 for the NUL and 5 for the last line make 16. The entry after the
        // NUL is not seen.
        QTest::newRow("text ends at NUL") << QByteArray("[A]\r\nK=v\r\n\0L=w\r\n", 16) << "A" << "L" << "DEF";
        // Control characters are trimmed at the ends only. \x7f is not among those trimmed, so it
        // stays, and it keeps the \x02 before it from being at the end.
        QTest::newRow("control characters trimmed") << QByteArray("[A]\r\n\tK\x01=\x1fv\x02\x7f\r\n") << "A" << "K" << "v\x02\x7f";
        // The search must not stop at the end of the first [A]; the key stands in the second one.
        QTest::newRow("repeated section read in every run") << QByteArray("[A]\r\nK=1\r\n[B]\r\n[A]\r\nL=2\r\n") << "A" << "L" << "2";
        QTest::newRow("comment syntax is none") << QByteArray("[A]\r\n;K=1\r\n") << "A" << ";K" << "1";
        // The line counts as an entry with an empty key and an empty value, so asking for "" finds
        // it and does not give the default.
        QTest::newRow("line without equals has an empty key") << QByteArray("[A]\r\nlonely\r\n") << "A" << "" << "";
        // Blanks are dropped from names in the file but not from the name asked for, so " A" does
        // not match "A".
        QTest::newRow("caller's names are not trimmed") << QByteArray("[A]\r\nK=1\r\n") << " A" << "K" << "DEF";
    }
    void readEntry()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        store(file);
        TIniFile ini(storage, path());
        // "DEF" appears in none of the files, so getting it back means that the entry was not
        // found.
        QCOMPARE(QString::fromStdString(ini.ReadString(section.toStdString(), key.toStdString(), "DEF")), expected);
    }

    void writeEntry_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // The new entry goes directly above the next header, so the blank line ends up before it
        // and not after it.
        QTest::newRow("insert before next header, after blank lines")
            << QByteArray("[Einstellungen]\r\nName=A\r\n\r\n[Multiplayer]\r\nName=B\r\n") << "Einstellungen" << "Fade" << "ja"
            << QByteArray("[Einstellungen]\r\nName=A\r\n\r\nFade=ja\r\n[Multiplayer]\r\nName=B\r\n");
        // The header line stays exactly as it was, and the key keeps the file's "name" although
        // the caller wrote "Name".
        QTest::newRow("replace keeps the key as spelled, drops blanks")
            << QByteArray("[ einstellungen ]\r\n  name =  Bob \r\n") << "Einstellungen" << "Name" << "Al"
            << QByteArray("[ einstellungen ]\r\nname=Al\r\n");
        // The blanks reach the file, although reading the entry back from there would trim them.
        QTest::newRow("value written untrimmed")
            << QByteArray("[A]\r\n") << "A" << "K" << "  spaced  " << QByteArray("[A]\r\nK=  spaced  \r\n");
        // The malformed header and its entry are kept as plain lines, and a proper section is
        // added at the end.
        QTest::newRow("header without bracket: new section appended")
            << QByteArray("[Einstellungen\r\nName=x\r\n") << "Einstellungen" << "Name" << "y"
            << QByteArray("[Einstellungen\r\nName=x\r\n[Einstellungen]\r\nName=y\r\n");
        QTest::newRow("entry before first header is left alone")
            << QByteArray("Name=x\r\n[Einstellungen]\r\n") << "Einstellungen" << "Name" << "y"
            << QByteArray("Name=x\r\n[Einstellungen]\r\nName=y\r\n");
        QTest::newRow("new section name trimmed")
            << QByteArray("") << " Neu " << "K" << "v" << QByteArray("[Neu]\r\nK=v\r\n");
        // One changed entry rewrites the whole file, so untouched lines get CR LF as well.
        QTest::newRow("line ends normalised, final break added")
            << QByteArray("[A]\rK=1\nL=2") << "A" << "K" << "3" << QByteArray("[A]\r\nK=3\r\nL=2\r\n");
        // [A] and [a] are the same section and follow each other, so they form one run. The entry
        // goes to the end of that run, before [B], and not under the later [A].
        QTest::newRow("repeated headers: first run")
            << QByteArray("[A]\r\n[a]\r\nX=1\r\n[B]\r\n[A]\r\n") << "A" << "K" << "v"
            << QByteArray("[A]\r\n[a]\r\nX=1\r\nK=v\r\n[B]\r\n[A]\r\n");
    }
    void writeEntry()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        store(before);
        {
            TIniFile ini(storage, path());
            ini.WriteString(section.toStdString(), key.toStdString(), value.toStdString());
        }
        QCOMPARE(content(), after);
    }

    void missingFileReadsDefaultsAndLeavesEmptyFile()
    {
        {
            TIniFile ini(storage, path());
            QCOMPARE(ini.ReadString("Einstellungen", "Splash", "0"), std::string("0"));
        }
        // Reading alone creates the file: a missing one would not compare equal to empty text.
        QCOMPARE(content(), QByteArray(""));
    }

    void readOnlyFileIsMadeWritableAndRewritten()
    {
        store("[A]\r\nK=1\r\n");
        storage.readOnly.insert(path());
        {
            TIniFile ini(storage, path());
            ini.WriteString("A", "K", "2");
        }
        QCOMPARE(content(), QByteArray("[A]\r\nK=2\r\n"));
        // The mark is taken off for the rewrite and not put back.
        QVERIFY(!storage.readOnly.count(path()));
    }

    // Blank lines each gain a CR when the store writes: a file of settings and line feeds, read
    // whole, must not come back larger than a store can read, or the next start finds nothing.
    void rewriteStaysReadable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("after"); // empty: the file as it was
        const QByteArray settings = "[Einstellungen]\nName=Bob\n[Multiplayer]\nServer=Far\n";
        const QByteArray normalised = "[Einstellungen]\r\nName=Bob\r\n[Multiplayer]\r\nServer=Far\r\n";
        // 614,400 bytes of line feeds, which would double to 1,228,800 if each one were written
        // back as CR LF.
        const QByteArray feeds(600 * 1024, '\n');
        // Blank lines after the last entry are dropped, so the file shrinks to its four lines.
        QTest::newRow("settings followed by line feeds") << settings + feeds << normalised;
        // A line holding just a blank or a tab counts as blank here too.
        QTest::newRow("settings followed by CR LF and blanks")
            << normalised + QByteArray(" \r\n\t\r\n\r\n") << normalised;
        // what cannot be written back within the limit stays as it was
        QTest::newRow("line feeds inside a section")
            << "[Einstellungen]\nName=Bob\n" + feeds + "[Multiplayer]\nServer=Far\n" << QByteArray();
    }
    void rewriteStaysReadable()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, after);
        store(file);
        {
            // No entry is written in this block; the rewriting comes from opening and closing the
            // store alone.
            TIniFile ini(storage, path());
            QCOMPARE(ini.ReadString("Einstellungen", "Name", "0"), std::string("Bob"));
        }
        // An empty "after" stands for a file that must be unchanged byte for byte.
        QCOMPARE(content(), after.isEmpty() ? file : after);
        // Plays the next start of the program: a second store has to find both settings in
        // whatever the first one left.
        TIniFile again(storage, path());
        QCOMPARE(again.ReadString("Einstellungen", "Name", "0"), std::string("Bob"));
        QCOMPARE(again.ReadString("Multiplayer", "Server", "0"), std::string("Far"));
    }

    void unwritableFolderKeepsChangeInMemory()
    {
        storage.closedFolders.insert("/locked");
        const std::string file = "/locked/setup.ini";
        TIniFile ini(storage, file);
        ini.WriteString("A", "K", "v");
        // Asked of the same store while it is still alive, since its memory is the only place that
        // holds the value.
        QCOMPARE(ini.ReadString("A", "K", "0"), std::string("v"));
        QVERIFY(!storage.Exists(file));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
