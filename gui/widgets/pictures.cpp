#include "gui/widgets/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace vexmoor {

namespace {

// A cell picture: the ground and the frame are drawn on whole device pixels, so the lines of a
// board stay even at any scale; the drawing holds what lies inside the frame.
struct CellLook {
    const char* art;
    QRgb ground;
    QRgb frame;
    int frameWidth;  // in logical pixels, from the cell's edge inwards
};

CellLook LookOf(Picture picture)
{
    switch (picture) {
    case Picture::Smile: return {"smile", 0xff000000, 0xff808080, 1};
    case Picture::Mark: return {"mark", 0xff000000, 0xff00d000, 2};
    case Picture::Victim: return {"victim", 0xff000000, 0xff404040, 1};
    case Picture::Dragon: return {"dragon", 0xff000000, 0xff404040, 1};
    case Picture::VictimHit: return {"victimhit", 0xffffffff, 0xff00d000, 2};
    case Picture::DragonHit: return {"dragonhit", 0xffffffff, 0xff00d000, 2};
    }
    return LookOf(Picture::Smile);
}

// The words drawn in the art, in the player's language: the face of the next-round button and the
// header's slogan. The program's name stays as it is.
[[maybe_unused]] const char* const artWords[] = {
    QT_TRANSLATE_NOOP("vexmoor::Art", "Reload"),
    QT_TRANSLATE_NOOP("vexmoor::Art", "bomb the Victims, spare the Dragons"),
};

// The drawing as the art folder holds it, read once.
const QByteArray& Source(const QString& name)
{
    static QHash<QString, QByteArray> sources;
    auto found = sources.find(name);
    if (found == sources.end()) {
        QFile file(QStringLiteral(":/art/%1.svg").arg(name));
        found = sources.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return *found;
}

// A drawing with the word of each of its <text> elements translated.
QByteArray Drawing(const QString& name)
{
    QByteArray svg = Source(name);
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

QPixmap Render(const QByteArray& svg, QSize devicePixels, qreal dpr)
{
    QPixmap pixmap(devicePixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace

CellDevicePixels CellPixels(qreal dpr)
{
    // a hair of tolerance, so 1.9999 counts as 2
    const int line = std::max(1, int(std::floor(dpr + 1e-6)));
    return {int(std::lround(24 * dpr)), line};
}

QPixmap ArtPixmap(const QString& name, QSize size, qreal dpr)
{
    // keyed by the drawing as shown, so a change of language renders the words anew
    static QHash<QByteArray, QPixmap> cache;
    const QByteArray svg = Drawing(name);
    const QByteArray key = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + '@' +
                           QByteArray::number(dpr) + ':' + svg;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QPixmap pixmap = Render(svg, (QSizeF(size) * dpr).toSize(), dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap CellPixmap(Picture picture, qreal dpr)
{
    // the cell pictures hold no words: the picture and the scale are the whole key
    static QHash<QPair<int, qreal>, QPixmap> cache;
    const QPair<int, qreal> key(static_cast<int>(picture), dpr);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const CellLook look = LookOf(picture);
    const CellDevicePixels pixels = CellPixels(dpr);
    const int size = pixels.size();
    const int frame = look.frameWidth * pixels.line;
    QPixmap pixmap(size, size);
    pixmap.fill(QColor::fromRgb(look.frame));
    QPainter painter(&pixmap);
    painter.fillRect(frame, frame, size - 2 * frame, size - 2 * frame, QColor::fromRgb(look.ground));
    QSvgRenderer renderer(Source(QLatin1String(look.art)));
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon ArtIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/art/%1.svg").arg(name));
}

} // namespace vexmoor
