// Writes what a screenshot looks like to players with protanopia, deuteranopia or tritanopia, and
// in greyscale, beside it or into a folder: NAME-protanopia.png and so on.
#include "support/coloursim.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: vexmoor_colour_sim SCREENSHOT.png [FOLDER]\n");
        return 2;
    }
    const QImage picture(args[1]);
    if (picture.isNull()) {
        std::fprintf(stderr, "vexmoor_colour_sim: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QFileInfo input(args[1]);
    const QDir folder(args.size() == 3 ? args[2] : input.absolutePath());
    for (const auto vision : vexmoor::vision::AllVisions) {
        const QString out = folder.filePath(input.completeBaseName() + QLatin1Char('-') + vexmoor::vision::NameOf(vision) + QStringLiteral(".png"));
        if (!vexmoor::vision::Simulate(picture, vision).save(out)) {
            std::fprintf(stderr, "vexmoor_colour_sim: cannot write %s\n", qPrintable(out));
            return 1;
        }
        std::printf("%s\n", qPrintable(out));
    }
    return 0;
}
