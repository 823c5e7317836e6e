#pragma once
// The program's one state and the operations that span its windows: the folder and its files,
// the settings, the single-player game, the lifetime statistic and the random source.
// Qt-free, so a test can run a whole program state in a temporary folder without any window.
#include "core/game/bombing.h"
#include "core/game/gamestate.h"
#include "core/game/randomsource.h"
#include "core/game/statrecord.h"
#include "core/persistence/halloffame.h"
#include "core/persistence/prompts.h"
#include "core/persistence/slots.h"
#include "core/persistence/storage.h"
#include "core/settings/settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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
};

class Session {
public:
    // exeDir: the program's folder; the data files and setup.ini live there. Every file is
    // reached through the storage.
    Session(Storage& storage, const std::string& exeDir);

    const std::string& ExeDir() const { return exeDir_; }  // with a trailing separator
    // The duel record and the computer opponent's files are reached through the same storage,
    // in the same folder.
    Storage& DataStorage() { return storage_; }
    const std::string& IniPath() const { return settings_.IniPath(); }

    // The single-player game as it stands, and what the main window shows of it.
    const GameState& Game() const { return game_; }
    const GameView& View() const { return view_; }
    const StatRecord& Stats() const { return stats_; }

    // The single-player game, in the game's own words. After each, the main window shows View().
    // Marks or unmarks cell 1..25 while the board is open.
    void MarkCell(int cell);
    // Hides five Victims and five Dragons at random and bombs the marked cells. The dead counters
    // keep their old numbers until RevealDeadCounts: a won game shows its message first.
    BombResult BombMarkedCells();
    void RevealDeadCounts();
    // The next round of the game under way.
    void NextRound();
    // A fresh game at $1000.
    void NewGame(GameType type);

    // The hall of fame's side of the game. A game to 100 or 200 dead Victims played here from its
    // start offers its win; an endless game offers the richest balance its bombings reached when
    // it is left: by a new game, a loaded one, or the close (LeaveGame). Each game offers once.
    // A loaded game to 100 or 200 offers nothing: its bombings before the load are not known.
    std::optional<FameCandidate> TakeFameCandidate() { return std::exchange(fameCandidate_, std::nullopt); }
    // The last bombing won a game that was loaded from a savegame: it has no place in the hall.
    bool WonLoadedGame() const { return wonLoadedGame_; }
    // The program closes: the endless game under way, if any, is left.
    void LeaveGame();

    // The settings of this run, as the settings dialog edits them: read from setup.ini once at the
    // start, changed in the settings dialog (and the player name by a loaded savegame, the server
    // name by the host window), kept in setup.ini only when StoreSettings stores them.
    struct RunNames {
        std::string player;       // single-player games and savegames (Windows-1252)
        std::string multiplayer;  // the nickname in a duel
        std::string server;       // the session name a host announces
    };
    const RunNames& Names() const { return names_; }
    void SetNames(RunNames names) { names_ = std::move(names); }
    // The settings dialog's two start options.
    struct StartOptions {
        bool splash = false;
        bool fade = false;
    };
    const StartOptions& StartOptionsOfRun() const { return startOptions_; }
    void SetStartOptions(StartOptions options) { startOptions_ = options; }
    // Stores the three names as they stand (blanks kept) and both start options in setup.ini.
    // A blank name, or one that breaks the rule for names, is told and nothing is stored.
    bool StoreSettings(const Prompts& prompts);
    // The host window closed with this session name (not blank): it becomes the server name, and
    // the settings are stored as the settings dialog's "close" stores them.
    bool StoreServerName(std::string serverName, const Prompts& prompts);
    // The disclaimer's answer: accepted, the terms are not shown at the next start.
    void StoreDisclaimerAccepted(bool accepted);

    // What shapes this run's look, read once at start-up: a setting changed in the dialog takes
    // effect at the next start.
    bool FadeOn() const { return fadeOn_; }
    bool DisclaimerPending() const { return disclaimerPending_; }

    // Web pages of our own project, opened from the "?" menu and the about window.
    static constexpr const char* InspirationUrl = "https://vexmoor.example.org/origins";
    static constexpr const char* HomepageUrl = "https://vexmoor.example.org/";

    // The start: what an interrupted save left behind removed, the random source seeded, the
    // statistic cleared and read, the game at rest, a setup.ini that cannot be read kept aside, a
    // default setup.ini on a first start, and the settings of this run read from it. A name in it
    // that breaks the rule for names is told and left blank, so it never reaches a savegame or the
    // wire.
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
    RunNames names_;
    StartOptions startOptions_;
    bool fadeOn_ = false;
    bool disclaimerPending_ = false;
    // the game under way, for the hall of fame
    std::int32_t bombingsThisGame_ = 0;
    bool bombingsKnown_ = false;                  // played here from its start
    std::optional<std::int64_t> endlessPeak_;     // the richest balance after a bombing
    std::optional<FameCandidate> fameCandidate_;
    bool wonLoadedGame_ = false;
};

} // namespace vexmoor
