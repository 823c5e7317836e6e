// Writes a pseudo-translation: every text of a Qt Linguist file, as its own translation, each
// letter accented and the whole in brackets ("Start" becomes "[Šţàŕţ]"). A window that shows a
// plain ASCII letter under it shows a text that escaped the translation.
//   pseudots <any .ts of the game> <output .ts>
// Kept as they are: the placeholders %1 to %99 and the count %n, the "&" before a menu letter, and texts that are
// file names or addresses (the program looks help.txt up under its translated name).
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QString Accented(const QString& source)
{
    static const QString lower = QStringLiteral("àƀçðéƒĝĥîĵķļɱñôþǫŕšţûṽŵẋýž");
    static const QString upper = QStringLiteral("ÀƁÇÐÉƑĜĤÎĴĶĻṀÑÔÞǪŔŠŢÛṼŴẊÝŽ");
    static const QRegularExpression verbatim(QStringLiteral("^(https?://\\S+|[\\w.-]+\\.[a-z]{2,4})$"));
    if (verbatim.match(source).hasMatch())
        return source;
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('%') && i + 1 < source.size() && source[i + 1] == QLatin1Char('n')) {
            out += c;
            out += source[++i];
        } else if (c == QLatin1Char('%') && i + 1 < source.size() && source[i + 1].isDigit()) {
            out += c;
            while (i + 1 < source.size() && source[i + 1].isDigit())
                out += source[++i];
        } else if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            out += lower[c.unicode() - 'a'];
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            out += upper[c.unicode() - 'A'];
        } else {
            out += c;
        }
    }
    return QLatin1Char('[') + out + QLatin1Char(']');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudots <input.ts> <output.ts>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudots: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
    writer.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    bool inContext = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("context")) {
            writer.writeStartElement(QStringLiteral("context"));
            inContext = true;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("context")) {
            writer.writeEndElement();
            inContext = false;
        } else if (inContext && reader.isStartElement() && reader.name() == QLatin1String("name")) {
            writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
        } else if (inContext && reader.isStartElement() && reader.name() == QLatin1String("message")) {
            // a text is found by its context, its source and its comment
            const bool counted = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString source;
            QString comment;
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("source"))
                    source = reader.readElementText();
                else if (reader.name() == QLatin1String("comment"))
                    comment = reader.readElementText();
                else
                    reader.skipCurrentElement();
            }
            writer.writeStartElement(QStringLiteral("message"));
            if (counted)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writer.writeTextElement(QStringLiteral("source"), source);
            if (!comment.isEmpty())
                writer.writeTextElement(QStringLiteral("comment"), comment);
            if (counted) {
                // a count's forms: one and more, as in English
                writer.writeStartElement(QStringLiteral("translation"));
                writer.writeTextElement(QStringLiteral("numerusform"), Accented(source));
                writer.writeTextElement(QStringLiteral("numerusform"), Accented(source));
                writer.writeEndElement();
            } else {
                writer.writeTextElement(QStringLiteral("translation"), Accented(source));
            }
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudots: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    return out.flush() ? 0 : 1;
}
