#pragma once
// The three savegame slots: files "Slot1.save" .. "Slot3.save" in the program's folder.
#include "core/game/gamestate.h"
#include "core/game/randomsource.h"
#include "core/persistence/datafile.h"
#include "core/persistence/prompts.h"
#include "core/persistence/storage.h"

#include <cstdint>
#include <string>

namespace vexmoor {

inline constexpr int SlotValueCount = 5;
inline constexpr int SlotDecoys = 5;

// "Slot<n>.save"
std::string SlotFileName(int n);
std::string SlotPath(const std::string& exeDir, int n);

// A slot file's values, as texts as read and as numbers.
struct SlotContents {
    std::string PlayerName; // Windows-1252 bytes
    std::string MoneyText;
    std::string DeadVictimsText;
    std::string DeadDragonsText;
    std::string GameTypeText;
    std::int64_t PlayerMoney = 0;
    std::int32_t DeadVictims = 0;
    std::int32_t DeadDragons = 0;
    std::uint8_t GameType = 0;
};

struct SlotFile {
    DataFileStatus status = DataFileStatus::Missing;
    SlotContents contents; // valid when read
};

// Reads slot n; Damaged when the file exists but does not hold five values of their widths,
// NotAFile when a folder, a pipe or a device has its name, Unreadable when the player may not read it.
SlotFile ReadSlotFile(Storage& storage, const std::string& exeDir, int n);

// Writes the game into slot n, asking before it replaces a filled slot. playerName is the
// Windows-1252 text of the name field. True only when the file was written; every failure
// (a write-protected file too) is told and leaves any old file as it was.
bool SaveSlot(Storage& storage, const std::string& exeDir, int n, const std::string& playerName,
              const GameState& state, RandomSource& random, const Prompts& prompts);

struct SlotLoad {
    bool loaded = false;
    std::string PlayerName; // Windows-1252 bytes, for the name field and the player line
    bool nameUsable = false; // the name passes the rule for names, so it may become the live name
    SlotContents contents;  // the file's values, when loaded
};

// Reads slot n and, only when the whole file is sound, puts its values into the game (money,
// counts, type). Missing, damaged and unreadable files are told.
SlotLoad LoadSlot(Storage& storage, const std::string& exeDir, int n, GameState& state, const Prompts& prompts);

// The figures of a loaded slot for the main window.
SavedGameTexts SavedTextsOf(const SlotContents& contents);

// Asks, deletes slot n's file and tells the outcome; true when the file was deleted.
bool DeleteSlot(Storage& storage, const std::string& exeDir, int n, const Prompts& prompts);

} // namespace vexmoor
