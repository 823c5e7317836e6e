// The Windows-1252 text of savegames, statistics and the duel's wire.
#include "net/cp1252.h"

#include <QStringDecoder>
#include <QTest>

using namespace vexmoor;

// The round trip alone would pass with two tables that are wrong in the same way, so the decoding
// is also compared with an independent converter. The table of encodings adds what a round trip
// cannot reach: characters that have no byte.
class Cp1252Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteReadsBack()
    {
        std::string all;
        // The counter is an int because an 8-bit type could never reach 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            all.push_back(static_cast<char>(b));
        const QString text = FromCp1252(all);
        QCOMPARE(text.size(), 256);
        QVERIFY(FitsCp1252(text));
        QCOMPARE(ToCp1252(text), all);
    }

    // Every defined code must agree with the system's own Windows-1252 converter.
    void definedCodesMatchTheSystemConverter()
    {
        QStringDecoder system("windows-1252");
        QVERIFY(system.isValid());
        for (int b = 0; b < 256; ++b) {
            // Windows-1252 leaves these five codes undefined, and converters differ on them. This
            // program maps 0x81 to U+0081, for example, as the encoding table checks.
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                continue;
            const char byte = static_cast<char>(b);
            const QString expected = system.decode(QByteArrayView(&byte, 1));
            QCOMPARE(FromCp1252(std::string(1, byte)), expected);
        }
    }

    void encoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QStringLiteral("Bomb it!") << true << QByteArray("Bomb it!");
        QTest::newRow("umlauts") << QStringLiteral("Kr\u00e4he \u00df") << true << QByteArray("Kr\xe4he \xdf");
        QTest::newRow("euro and dashes") << QStringLiteral("\u20ac\u2013\u2014\u2122") << true
                                         << QByteArray("\x80\x96\x97\x99");
        QTest::newRow("undefined codes travel as themselves") << QStringLiteral("\u0081\u009d") << true
                                                              << QByteArray("\x81\x9d");
        // Byte 0x80 already stands for the euro sign, so U+0080 has no byte of its own and becomes
        // a question mark.
        QTest::newRow("C1 control with a glyph code") << QStringLiteral("\u0080") << false << QByteArray("?");
        QTest::newRow("beyond the code page") << QStringLiteral("a\u4e2dz") << false << QByteArray("a?z");
        // QString holds this character as two UTF-16 units, and each is replaced separately, hence
        // two question marks.
        QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F409") << false << QByteArray("??");
        QTest::newRow("empty") << QString() << true << QByteArray();
    }

    void encoding()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QFETCH(QByteArray, bytes);
        QCOMPARE(FitsCp1252(text), fits);
        QCOMPARE(QByteArray::fromStdString(ToCp1252(text)), bytes);
    }
};

// The conversions need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(Cp1252Test)
#include "tst_cp1252.moc"
