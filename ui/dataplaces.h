#pragma once
// Where the game keeps the player's files and where it finds license.txt and help.txt.
//
// A portable folder (the program with license.txt beside it, in a folder the player may write)
// keeps everything beside the program. An installed game (the program's folder is read-only, or
// it lacks license.txt because the texts went to <prefix>/share/vexmoor) keeps each user's files
// in that user's data folder and reads the texts from its installed data folder.
#include <QString>
#include <QStringList>

namespace vexmoor {

struct DataPlaces {
    bool portable = true;
    QString dataFolder;       // setup.ini, the slots and the statistic
    QStringList infoFolders;  // searched in this order for license.txt and help.txt; "." is the current folder
};

// The decision for a program in programFolder; userDataFolder is where an installed game keeps
// the player's files. Only looks at the disk, changes nothing.
DataPlaces ChooseDataPlaces(const QString& programFolder, const QString& userDataFolder);

// This user's data folder for the game (~/.local/share/vexmoor, or below $XDG_DATA_HOME).
QString UserDataFolder();

// The places of the running program; an installed game's user data folder is created if missing
// (when that fails, writing the files reports it as any other write failure).
DataPlaces DataPlacesOfThisProgram();

} // namespace vexmoor
