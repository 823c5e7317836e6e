#pragma once
// The program's one state and the operations that span its windows: the folder and its files,
// the settings, the single-player game, the lifetime statistic and the random source.
// Qt-free, so a test can run a whole program state in a temporary folder without any window.
#include "core/game/bombing.h"
#include "core/game/gamestate.h"
#include "core/game/randomsource.h"
#include "core/game/statrecord.h"
#include "core/persistence/prompts.h"
#include "core/persistence/slots.h"
#include "core/persistence/storage.h"
#include "core/settings/settings.h"

#include <cstdint>
#include <string>

namespace vexmoor {

inline constexpr const char* ProgramTitle = "Vexmoor v2.0";

// What a slot window shows of one slot file.
struct SlotOverview {
    DataFileStatus status = DataFileStatus::Missing;
    std::string PlayerName;  // Windows-1252 bytes, when read
    std::string Money, DeadVictims, DeadDragons;
    Text Mode;               // "No data present", the game type, "Damaged savegame", "Not a file" or "Unreadable savegame"
};

// How this start brings the main window into view, as read from setup.ini.
struct StartSettings {
    bool Splash = false;
    std::string PlayerName;  // for the player line
};

class Session {
public:
    // exeDir: the program's folder; the data files and setup.ini live there. Every file is
    // reached through the storage.
    Session(Storage& storage, const std::string& exeDir);

    const std::string& ExeDir() const { return exeDir_; }  // with a trailing separator
    // The duel record and the computer opponent's files are reached through the same storage,
    // in the same folder.
    Storage& storage() { return storage_; }
    const std::string& IniPath() const { return settings_.IniPath(); }
    Settings& settings() { return settings_; }

    // The single-player game as it stands, and what the main window shows of it.
    const GameState& game() const { return game_; }
    const GameView& view() const { return view_; }
    const StatRecord& stats() const { return stats_; }

    // The single-player game, in the game's own words. After each, the main window shows view().
    // Marks or unmarks cell 1..25 while the board is open.
    void markCell(int cell);
    // Hides five Victims and five Dragons at random and bombs the marked cells. The dead counters
    // keep their old numbers until revealDeadCounts: a won game shows its message first.
    BombResult bombMarkedCells();
    void revealDeadCounts();
    // The next round of the game under way.
    void nextRound();
    // A fresh game at $1000.
    void newGame(GameType type);

    // The names the player goes by in this run (Windows-1252): read from setup.ini at the start,
    // changed in the settings dialog or by a loaded savegame. setup.ini keeps them only when the
    // settings dialog stores them.
    struct Names {
        std::string player;       // single-player games and savegames
        std::string multiplayer;  // the nickname in a duel
        std::string server;       // the session name a host announces
    };
    const Names& names() const { return names_; }
    void setNames(Names names) { names_ = std::move(names); }

    // Read once at start-up; later changes of setup.ini reach them at the next start.
    std::string FadeSetting;
    std::string DisclaimerSetting;
    bool FadeOn() const { return IsOn(FadeSetting); }
    bool DisclaimerPending() const { return IsOn(DisclaimerSetting); }

    // Web pages of our own project, opened from the "?" menu and the about window.
    std::string InspirationUrl = "https://vexmoor.example.org/origins";
    std::string HomepageUrl = "https://vexmoor.example.org/";

    // The start: what an interrupted save left behind removed, the random source seeded, the
    // statistic cleared and read, the game at rest, a setup.ini that cannot be read kept aside, a
    // default setup.ini on a first start, and the settings that shape this start.
    StartSettings Start(std::uint64_t seed, const Prompts& prompts);
    // The close: the statistic written to its file.
    bool SaveStatisticAtClose(const Prompts& prompts);

    // The save window's price line.
    Text SavePriceLine() const;
    // Saves the game into slot n under the player's name. The file holds the money after payment,
    // but the price is paid only when the file was written; the next saves are free until the
    // price is computed again. True when written.
    bool SaveSlot(int n, const Prompts& prompts);
    // Closing the save window ends the free save that a new or loaded game brings.
    void SaveWindowClosed();
    // Loads slot n into the game: only a whole, sound file changes anything. The board is ready for
    // the next round, the first save after it is free. A saved name that breaks the rule for names
    // is told and not marked usable; the game loads all the same. A usable one becomes the
    // player's name.
    SlotLoad LoadSlot(int n, const Prompts& prompts);
    bool DeleteSlot(int n, const Prompts& prompts);
    SlotOverview ReadSlotOverview(int n) const;

    // The statistic window's buttons.
    bool ExportStatistic(const std::string& path, const Prompts& prompts);
    // Writes the statistic and reads it back (only when the write succeeded).
    void SaveAndReloadStatistic(const Prompts& prompts);
    struct StatisticDeletion {
        bool deleted = false;     // the file was removed
        bool fileGone = false;    // no statistic file is left: the counters started afresh
    };
    StatisticDeletion DeleteStatistic();
    // The texts of a statistics file from elsewhere, as decoded (not trusted as numbers).
    DataFileValues ReadForeignStatistic(const std::string& path);

private:
    friend struct SessionTestAccess;  // tests set a game or a statistic up directly

    Storage& storage_;
    std::string exeDir_;
    Settings settings_;
    GameState game_;
    GameView view_;
    StatRecord stats_;
    RandomSource random_;
    Names names_;
};

} // namespace vexmoor
