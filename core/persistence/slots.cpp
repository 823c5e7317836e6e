/*
 * Saves, loads and deletes numbered savegames, and tells the player what went wrong. A savegame is
 * five texts in a fixed order, which SaveSlot writes through WriteDataFile and ReadSlotFile takes
 * apart again; LoadSlot copies the result into the game state. The functions share no state of
 * their own: the folder, the storage and the prompts come with each call.
 */
#include "core/persistence/slots.h"

#include "core/persistence/codec.h"

#include <limits>

namespace vexmoor {

std::string SlotFileName(int n)
{
    return "Slot" + std::to_string(n) + ".save";
}

std::string SlotPath(const std::string& exeDir, int n)
{
    // The two are simply joined, so exeDir has to end with a separator.
    return exeDir + SlotFileName(n);
}

SlotFile ReadSlotFile(Storage& storage, const std::string& exeDir, int n)
{
    SlotFile slot;
    const DataFileValues file = ReadDataFile(storage, SlotPath(exeDir, n), SlotValueCount, SlotDecoys);
    slot.status = file.status;
    if (file.status != DataFileStatus::Read)
        return slot;
    SlotContents& c = slot.contents;
    // These positions must match the order of the values list in SaveSlot. The texts are kept as
    // they were read, beside the numbers parsed from them, so "007" stays "007" for SavedTextsOf
    // while the number is 7.
    c.PlayerName = file.values[0];
    c.MoneyText = file.values[1];
    c.DeadVictimsText = file.values[2];
    c.DeadDragonsText = file.values[3];
    c.GameTypeText = file.values[4];
    std::int64_t money = 0;
    std::int64_t victims = 0;
    std::int64_t dragons = 0;
    std::int64_t type = 0;
    // The ranges are those of the target types, so the narrowing casts below lose nothing: 300 as
    // a game type makes the file Damaged instead of turning into 44.
    constexpr auto min32 = std::numeric_limits<std::int32_t>::min();
    constexpr auto max32 = std::numeric_limits<std::int32_t>::max();
    if (!ParseDecimal(c.MoneyText, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max(), money) ||
        !ParseDecimal(c.DeadVictimsText, min32, max32, victims) ||
        !ParseDecimal(c.DeadDragonsText, min32, max32, dragons) ||
        !ParseDecimal(c.GameTypeText, 0, 255, type)) {
        // The texts are already filled in at this point, but the numbers are not; callers have to
        // go by the status.
        slot.status = DataFileStatus::Damaged;
        return slot;
    }
    c.PlayerMoney = money;
    c.DeadVictims = static_cast<std::int32_t>(victims);
    c.DeadDragons = static_cast<std::int32_t>(dragons);
    c.GameType = static_cast<std::uint8_t>(type);
    return slot;
}

bool SaveSlot(Storage& storage, const std::string& exeDir, int n, const std::string& playerName,
              const GameState& state, RandomSource& random, const Prompts& prompts)
{
    const std::string path = SlotPath(exeDir, n);
    // a length line holds at most 255, so a longer name would make the file unreadable
    if (playerName.size() > MaxStoredValueLength) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not save game to \"%1\"! The player name has more than %2 characters; "
                                                       "please choose a shorter name in the settings."),
                      {SlotFileName(n), std::to_string(MaxStoredValueLength)}});
        return false;
    }
    // the file adds the key modulo 255, so a "ÿ" (255) would come back as a NUL and the name be lost
    if (playerName.find('\xff') != std::string::npos) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not save game to \"%1\"! The player name holds \"ÿ\", which a "
                                                       "savegame cannot keep; please choose another name in the settings."),
                      {SlotFileName(n)}});
        return false;
    }
    // Asked only when the file exists. A No ends the save without a message, and so does a missing
    // Confirm, since Ask then answers No.
    if (storage.Exists(path) && !prompts.Ask(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Savegame already exists. Overwrite?")))
        return false;
    const std::vector<std::string> values = {playerName, Decimal(state.PlayerMoney), Decimal(state.DeadVictims),
                                             Decimal(state.DeadDragons), Decimal(state.GameType)};
    if (WriteDataFile(storage, path, values, SlotDecoys, random) != WriteStatus::Written) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not save game to \"%1\"!"), {SlotFileName(n)}});
        return false;
    }
    return true;
}

SlotLoad LoadSlot(Storage& storage, const std::string& exeDir, int n, GameState& state, const Prompts& prompts)
{
    SlotLoad load;
    // The state is left alone until all the failures below have returned, so a failed load leaves
    // the running game as it was.
    const SlotFile slot = ReadSlotFile(storage, exeDir, n);
    if (slot.status == DataFileStatus::Missing) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load from file \"%1\". File not found."), {SlotFileName(n)}});
        return load;
    }
    if (slot.status == DataFileStatus::Damaged) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load from file \"%1\". The file is damaged; nothing was loaded."),
                      {SlotFileName(n)}});
        return load;
    }
    if (slot.status == DataFileStatus::NotAFile) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load from file \"%1\". It is not a file; nothing was loaded."),
                      {SlotFileName(n)}});
        return load;
    }
    if (slot.status == DataFileStatus::Unreadable) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load from file \"%1\". The file cannot be read; nothing was loaded."),
                      {SlotFileName(n)}});
        return load;
    }
    const SlotContents& c = slot.contents;
    load.loaded = true;
    // The name is handed back in the result and not put into the state; using it is up to the
    // caller.
    load.PlayerName = c.PlayerName;
    load.contents = c;
    state.PlayerMoney = c.PlayerMoney;
    state.DeadVictims = c.DeadVictims;
    state.DeadDragons = c.DeadDragons;
    state.GameType = c.GameType;
    return load;
}

SavedGameTexts SavedTextsOf(const SlotContents& contents)
{
    // Passes on the stored texts and not the parsed numbers, so their spelling in the file is
    // preserved.
    return {contents.MoneyText, contents.DeadVictimsText, contents.DeadDragonsText, contents.GameTypeText};
}

bool DeleteSlot(Storage& storage, const std::string& exeDir, int n, const Prompts& prompts)
{
    //: a slot in the delete questions, "Slot1" to "Slot3"; the sentence gives it its article
    const Text slot(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Slot%1"), {std::to_string(n)});
    // A No returns false just as a failed removal does, but without a message; the caller cannot
    // tell the two apart by the result.
    if (!prompts.Ask({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Delete savegame in %1?"), {slot}}))
        return false;
    if (storage.Remove(SlotPath(exeDir, n))) {
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Savegame in %1 deleted!"), {slot}});
        return true;
    }
    prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not delete file \"%1\". File not found or write protected"), {SlotFileName(n)}});
    return false;
}

} // namespace vexmoor
