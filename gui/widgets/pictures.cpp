#include "gui/widgets/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace vexmoor {

namespace {
QString cellArt(Picture picture)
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
    QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap CellPixmap(Picture picture, qreal dpr)
{
    return ArtPixmap(cellArt(picture), QSize(25, 25), dpr);
}

QIcon ArtIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/art/%1.svg").arg(name));
}

} // namespace vexmoor
