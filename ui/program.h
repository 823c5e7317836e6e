#pragma once
// What the whole program shares: paths, settings read at start-up, the game,
// the statistic, the random source, the dialogs seam and the thirteen windows.
#include "game/gamestate.h"
#include "game/randomsource.h"
#include "game/statrecord.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace vexmoor {

class Dialogs;
class Storage;
class THaupt;
class TSetup;
class TAboutBox;
class TSplashScr;
class TSpeicherMenu;
class TLadenMenu;
class TDisclaimer;
class Tstat;
class TDelMenu;
class Tvexmoor_host;
class Tvexmoor_client;
class THelp;
class Tshowstat;

struct Program {
    QString AppTitle = QStringLiteral("Vexmoor v2.0");
    std::string ExeDir;   // the program's folder, with a trailing separator
    std::string IniPath;  // ExeDir + "setup.ini"
    std::string FadeSetting;
    std::string DisclaimerSetting;
    // Web pages of our own project, opened from the "?" menu and the about window.
    QString InspirationUrl = QStringLiteral("https://vexmoor.example.org/origins");
    QString HomepageUrl = QStringLiteral("https://vexmoor.example.org/");

    GameState Game;
    GameView View;
    StatRecord Stats;
    RandomSource Random;
    Dialogs* dialogs = nullptr;
    Storage* storage = nullptr; // every data file is read and written through it

    // Creates the secondary windows if they do not exist yet (they follow the main window at start-up).
    std::function<void()> EnsureWindows;

    // Each window exists once, from start-up until the program ends.
    THaupt* Haupt = nullptr;
    TSetup* Setup = nullptr;
    TAboutBox* AboutBox = nullptr;
    TSplashScr* SplashScr = nullptr;
    TSpeicherMenu* SpeicherMenu = nullptr;
    TLadenMenu* LadenMenu = nullptr;
    TDisclaimer* Disclaimer = nullptr;
    Tstat* stat = nullptr;
    TDelMenu* DelMenu = nullptr;
    Tvexmoor_host* vexmoor_host = nullptr;
    Tvexmoor_client* vexmoor_client = nullptr;
    THelp* Help = nullptr;
    Tshowstat* showstat = nullptr;
};

// The program's paths for a given executable folder.
void SetProgramPaths(Program& program, const QString& exeDir);

} // namespace vexmoor
