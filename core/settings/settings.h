#pragma once
// setup.ini as typed values: every key, its default and the "ja" rule in one place.
#include "core/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vexmoor {

// The longest name that setup.ini, a savegame and the duel take.
inline constexpr std::size_t MaxNameLength = 31;
// The one rule for every name that may reach setup.ini, from whatever source (a field, a loaded
// savegame, a duel window): its Windows-1252 bytes are at most MaxNameLength, each a character of
// that code page and none a control character (a line break would add lines to setup.ini, a NUL
// would cut it short), and none "ÿ" (code 255, which a savegame reads back as a NUL).
bool IsStorableName(const std::string& cp1252);
// The rule in words (UTF-8), for the messages that refuse a name.
inline constexpr const char* NameRuleText = VEXMOOR_TRANSLATE_NOOP(
    "vexmoor::Core", "a name has at most 31 characters, all of Windows-1252, none a control character and none \"ÿ\"");
// A name is blank when nothing is left of it after removing the characters 0..32 at both ends,
// the trimming that reading setup.ini applies. The settings dialog asks for a blank name again, a
// duel does not start with one, the computer opponent refuses one.
bool IsBlankName(std::string_view text);
// A name a player can go by: not blank, and within the rule for names.
bool IsUsableName(const std::string& cp1252);
// A name another player sent, as it may be shown: its first MaxNameLength characters, each one the
// rule refuses shown as "?".
std::string ShownName(std::string_view cp1252);

class Storage;
struct Prompts;

// On/off settings are stored as "ja" and "nein"; only exactly "ja" is on.
bool IsOn(const std::string& value);
const char* OnOffText(bool on);

// What setup.ini holds. Texts are kept as read: a missing key reads "0".
struct SettingsValues {
    std::string PlayerName;       // [Einstellungen] Name
    std::string Splash;           // [Einstellungen] Splash
    std::string Fade;             // [Einstellungen] Fade
    std::string Disclaimer;       // [Einstellungen] Disclaimer: "ja" while the terms wait for an answer
    std::string MultiplayerName;  // [Multiplayer] Name
    std::string ServerName;       // [Multiplayer] Server
};

// The values a first start writes, and the settings dialog's "default" button shows.
SettingsValues DefaultSettings();

// The settings file. Nothing keeps it open: every call opens the store, reads or writes, releases it.
class Settings {
public:
    Settings(Storage& storage, std::string iniPath);

    const std::string& IniPath() const { return iniPath_; }
    bool Exists() const;
    // A setup.ini that is there but cannot be read (not a file, too large, not readable for the
    // player) is kept beside under another name and told, so that a first start's defaults take
    // its place instead of an empty store writing over it.
    void KeepUnreadableAside(const Prompts& prompts);

    // A first start: the six defaults in their order, [Einstellungen] before [Multiplayer].
    void WriteDefaults();
    SettingsValues Read() const;
    // What the settings dialog stores: the three names as typed, splash and fade.
    void StoreDialog(const std::string& playerName, const std::string& multiplayerName,
                     const std::string& serverName, bool splash, bool fade);
    // The disclaimer's answer: accepted stores "nein", declined "ja".
    void StoreDisclaimerAccepted(bool accepted);

private:
    Storage& storage_;
    std::string iniPath_;
};

} // namespace vexmoor
