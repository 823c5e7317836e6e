#include "core/settings/opponentchoice.h"

#include "core/persistence/storage.h"
#include "core/settings/tinifile.h"

namespace vexmoor {

OpponentLevel ReadOpponentChoice(Storage& storage, const std::string& dataDir)
{
    const ReadResult read = storage.Read(dataDir + OpponentChoiceFileName, OpponentChoiceLimit);
    if (read.status != ReadStatus::Ok)
        return OpponentLevel::Normal;
    bool inSection = false;
    for (const std::string& line : SplitLines(read.bytes)) {
        const std::string trimmed = TrimControl(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            inSection = SameNameAscii(trimmed, "[Computer]");
            continue;
        }
        const std::size_t equals = trimmed.find('=');
        if (!inSection || equals == std::string::npos || !SameNameAscii(TrimControl(trimmed.substr(0, equals)), "Level"))
            continue;
        return LevelFromName(TrimControl(trimmed.substr(equals + 1))).value_or(OpponentLevel::Normal);
    }
    return OpponentLevel::Normal;
}

bool StoreOpponentChoice(Storage& storage, const std::string& dataDir, OpponentLevel level)
{
    const std::string text = std::string("[Computer]\nLevel=") + LevelName(level) + "\n";
    return storage.Write(dataDir + OpponentChoiceFileName, text) == WriteStatus::Written;
}

} // namespace vexmoor
