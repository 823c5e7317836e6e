#include "platform/dataplaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The installed data folder relative to the program's folder; the build sets it from the
// install directories (<prefix>/bin -> <prefix>/share/vexmoor).
#ifndef VEXMOOR_DATA_FROM_PROGRAM
#define VEXMOOR_DATA_FROM_PROGRAM "../share/vexmoor"
#endif

namespace vexmoor {

DataPlaces ChooseDataPlaces(const QString& programFolder, const QString& userDataFolder)
{
    const QString program = QDir::cleanPath(programFolder);
    const QString installed = QDir::cleanPath(program + QLatin1Char('/') + QLatin1String(VEXMOOR_DATA_FROM_PROGRAM));
    const QFileInfo folder(program);

    // The folder decides, never a text file in it: a program whose installed data folder exists
    // sits in an installed layout, and a folder the player cannot write cannot keep the files.
    DataPlaces places;
    places.portable = folder.isWritable() && !QFileInfo(installed).isDir();
    places.infoFolders = QStringList{QStringLiteral(".")};
    if (places.portable) {
        places.dataFolder = program;
        places.infoFolders.append(program);
        return places;
    }
    places.dataFolder = QDir::cleanPath(userDataFolder);
    // the installed texts first; a read-only portable folder still has its own beside the program
    places.infoFolders.append(installed);
    if (installed != program)
        places.infoFolders.append(program);
    return places;
}

QString UserDataFolder()
{
    // a fixed folder name rather than the application name "Vexmoor v2.0": a new version must
    // find the savegames and the statistic of the old one
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vexmoor");
}

DataPlaces DataPlacesOfThisProgram()
{
    const DataPlaces places = ChooseDataPlaces(QCoreApplication::applicationDirPath(), UserDataFolder());
    if (!places.portable)
        QDir().mkpath(places.dataFolder);
    return places;
}

} // namespace vexmoor
