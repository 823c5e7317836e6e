#include "gui/widgets/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace vexmoor {

namespace {
QString CellArt(Picture picture)
{
    switch (picture) {
    case Picture::Smile: return QStringLiteral("smile");
    case Picture::Mark: return QStringLiteral("mark");
    case Picture::Victim: return QStringLiteral("victim");
    case Picture::Dragon: return QStringLiteral("dragon");
    case Picture::VictimHit: return QStringLiteral("victimhit");
    case Picture::DragonHit: return QStringLiteral("dragonhit");
    }
    return QStringLiteral("smile");
}

// The words drawn in the art, in the player's language: the face of the next-round button and the
// header's slogan. The program's name stays as it is.
[[maybe_unused]] const char* const artWords[] = {
    QT_TRANSLATE_NOOP("vexmoor::Art", "Reload"),
    QT_TRANSLATE_NOOP("vexmoor::Art", "bomb the Victims, spare the Dragons"),
};

// A drawing with the word of each of its <text> elements translated.
QByteArray Drawing(const QString& name)
{
    QFile file(QStringLiteral(":/art/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    for (qsizetype at = svg.indexOf("<text"); at >= 0; at = svg.indexOf("<text", at)) {
        const qsizetype start = svg.indexOf('>', at) + 1;
        const qsizetype end = svg.indexOf("</text>", start);
        if (start <= 0 || end < 0)
            break;
        const QByteArray word = svg.mid(start, end - start);
        const QByteArray shown = QCoreApplication::translate("vexmoor::Art", word.constData()).toHtmlEscaped().toUtf8();
        svg.replace(start, end - start, shown);
        at = start + shown.size();
    }
    return svg;
}
} // namespace

QPixmap ArtPixmap(const QString& name, QSize size, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height()) + QLatin1Char('@') + QString::number(dpr);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QPixmap pixmap(size * dpr);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(Drawing(name));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap CellPixmap(Picture picture, qreal dpr)
{
    return ArtPixmap(CellArt(picture), QSize(25, 25), dpr);
}

QIcon ArtIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/art/%1.svg").arg(name));
}

} // namespace vexmoor
