/*
 * Keeps the opponent's level as text through ReadChoice and StoreChoice, with LevelName and
 * LevelFromName turning it to text and back.
 */
#include "core/settings/opponentchoice.h"

#include "core/settings/choicefile.h"

namespace vexmoor {

OpponentLevel ReadOpponentChoice(Storage& storage, const std::string& dataDir)
{
    const std::optional<std::string> value = ReadChoice(storage, dataDir + OpponentChoiceFileName, "Computer", "Level");
    // value_or covers a text that LevelFromName does not know, the last branch a missing value.
    return value ? LevelFromName(*value).value_or(OpponentLevel::Normal) : OpponentLevel::Normal;
}

bool StoreOpponentChoice(Storage& storage, const std::string& dataDir, OpponentLevel level)
{
    return StoreChoice(storage, dataDir + OpponentChoiceFileName, "Computer", "Level", LevelName(level));
}

} // namespace vexmoor
