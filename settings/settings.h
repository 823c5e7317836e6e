#pragma once
// setup.ini as typed values: every key, its default and the "ja" rule in one place.
#include <string>

namespace vexmoor {

class Storage;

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
