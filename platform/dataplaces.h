#pragma once
// Where the game keeps the player's files and where it finds license.txt and help.txt.
//
// The folder decides. An installed game (the program in an installed layout, where its
// <prefix>/share/vexmoor exists, or in a folder the player cannot write) keeps each user's files
// in that user's data folder and reads the texts from its installed data folder. Every other
// folder is portable and keeps everything beside the program, whether license.txt is there or not.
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
