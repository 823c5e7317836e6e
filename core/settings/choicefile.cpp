/*
 * Reads and writes single values in small INI files through Storage directly, not through
 * TIniFile, so that reading a choice never writes its file. ReadChoice scans the lines for a
 * section and key; StoreChoice puts a header and one entry in place of all the file held. The
 * internet and sound pairs fix file, section and key and turn the text into a bool, each with its
 * own default.
 */
#include "core/settings/choicefile.h"

#include "core/persistence/storage.h"
#include "core/settings/tinifile.h"

namespace vexmoor {

std::optional<std::string> ReadChoice(Storage& storage, const std::string& path, std::string_view section,
                                      std::string_view key)
{
    const ReadResult read = storage.Read(path, ChoiceFileLimit);
    if (read.status != ReadStatus::Ok)
        return std::nullopt;
    const std::string sectionLine = "[" + std::string(section) + "]";
    bool inSection = false;
    for (const std::string& line : SplitLines(read.bytes)) {
        const std::string trimmed = TrimControl(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            // The whole trimmed line is compared, brackets included, so "[ Host ]" does not open
            // the section "Host". Any other header closes it.
            inSection = SameNameAscii(trimmed, sectionLine);
            continue;
        }
        // The first "=" divides the line, so a value may hold more of them: "Level=a=b" gives
        // "a=b". The first matching key wins.
        const std::size_t equals = trimmed.find('=');
        if (inSection && equals != std::string::npos
            && SameNameAscii(TrimControl(trimmed.substr(0, equals)), std::string(key)))
            return TrimControl(trimmed.substr(equals + 1));
    }
    return std::nullopt;
}

bool StoreChoice(Storage& storage, const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value)
{
    // Nothing is escaped: a value with a line break would be read back only up to that break.
    const std::string text = "[" + std::string(section) + "]\n" + std::string(key) + "=" + std::string(value) + "\n";
    return storage.Write(path, text) == WriteStatus::Written;
}

bool ReadInternetChoice(Storage& storage, const std::string& dataDir)
{
    const std::optional<std::string> value = ReadChoice(storage, dataDir + InternetChoiceFileName, "Host", "OpenToInternet");
    return value && SameNameAscii(*value, "yes");
}

bool StoreInternetChoice(Storage& storage, const std::string& dataDir, bool open)
{
    return StoreChoice(storage, dataDir + InternetChoiceFileName, "Host", "OpenToInternet", open ? "yes" : "no");
}

bool ReadSoundChoice(Storage& storage, const std::string& dataDir)
{
    const std::optional<std::string> value = ReadChoice(storage, dataDir + SoundChoiceFileName, "Sound", "On");
    // Only "no", in any letter case, turns sound off; no value, or one such as "off", gives true.
    return !value || !SameNameAscii(*value, "no");
}

bool StoreSoundChoice(Storage& storage, const std::string& dataDir, bool on)
{
    return StoreChoice(storage, dataDir + SoundChoiceFileName, "Sound", "On", on ? "yes" : "no");
}

} // namespace vexmoor
