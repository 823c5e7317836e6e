/*
 * Holds the rules for names and the typed access to setup.ini. Each Settings method that reads or
 * writes values opens its own TIniFile for the length of the call, so nothing is cached between
 * calls and every change reaches the storage at once. KeepUnreadableAside has to run before the
 * defaults are written, because a TIniFile that could not read its file refuses to write it.
 */
#include "core/settings/settings.h"

#include "core/persistence/prompts.h"
#include "core/persistence/storage.h"
#include "core/settings/tinifile.h"

namespace vexmoor {

namespace {
constexpr const char* Main = "Einstellungen";
constexpr const char* Multi = "Multiplayer";
// Stands in for a key that is not there. IsOn takes it as off, since it is not "ja".
constexpr const char* Missing = "0";

bool AllowedInName(char c)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would pass
    // for control characters below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    // control characters, the five codes that Windows-1252 leaves undefined, and "ÿ": a savegame
    // adds its key modulo 255, so code 255 would come back as a NUL
    return !(byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
             byte == 0x9D || byte == 0xFF);
}

} // namespace

bool IsStorableName(const std::string& cp1252)
{
    // One byte is one character in Windows-1252, so size() counts characters. An empty name passes
    // here; IsUsableName is what refuses it.
    if (cp1252.size() > MaxNameLength)
        return false;
    for (const char c : cp1252) {
        if (!AllowedInName(c))
            return false;
    }
    return true;
}

bool IsBlankName(std::string_view text)
{
    return TrimControl(text).empty();
}

bool IsUsableName(const std::string& cp1252)
{
    return !IsBlankName(cp1252) && IsStorableName(cp1252);
}

std::string ShownName(std::string_view cp1252)
{
    // Cut first, then replace byte for byte: the result has at most 31 characters and passes
    // IsStorableName, but it may still be blank.
    std::string shown(cp1252.substr(0, MaxNameLength));
    for (char& c : shown) {
        if (!AllowedInName(c))
            c = '?';
    }
    return shown;
}

bool IsOn(const std::string& value)
{
    // The comparison is exact, unlike that of the choice files: "Ja" or "yes" counts as off.
    return value == "ja";
}

const char* OnOffText(bool on)
{
    return on ? "ja" : "nein";
}

SettingsValues DefaultSettings()
{
    return {"Mr. Victim", "ja", "ja", "ja", "Remote Victim", "Server of sadism"};
}

Settings::Settings(Storage& storage, std::string iniPath)
    : storage_(storage)
    , iniPath_(std::move(iniPath))
{
}

bool Settings::Exists() const
{
    return storage_.Exists(iniPath_);
}

void Settings::KeepUnreadableAside(const Prompts& prompts)
{
    // The limit is the one TIniFile reads with, so both agree on which files are unreadable. A
    // missing file needs no rescue, as a store may create it.
    const ReadStatus status = storage_.Read(iniPath_, IniFileLimit).status;
    if (status == ReadStatus::Ok || status == ReadStatus::Missing)
        return;
    // Every status other than Unreadable and NotAFile, such as that of a file over the limit, is
    // told as Damaged.
    const Unusable why = status == ReadStatus::Unreadable ? Unusable::Unreadable
                         : status == ReadStatus::NotAFile ? Unusable::NotAFile
                                                          : Unusable::Damaged;
    KeepAsideAndTell(storage_, iniPath_, why, prompts,
                     VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Starting with the default settings."),
                     VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Your settings will not be saved."));
}

void Settings::WriteDefaults()
{
    const SettingsValues d = DefaultSettings();
    // Each WriteString saves the whole file, and the destructor saves once more. In a file that
    // already exists, these six keys are replaced and other lines stay.
    TIniFile ini(storage_, iniPath_);
    ini.WriteString(Main, "Name", d.PlayerName);
    ini.WriteString(Main, "Splash", d.Splash);
    ini.WriteString(Main, "Fade", d.Fade);
    ini.WriteString(Main, "Disclaimer", d.Disclaimer);
    ini.WriteString(Multi, "Name", d.MultiplayerName);
    ini.WriteString(Multi, "Server", d.ServerName);
}

SettingsValues Settings::Read() const
{
    // Although the method is const, the store's destructor saves: reading a missing setup.ini can
    // create it. Code that tells a first start by Exists must ask before calling this.
    TIniFile ini(storage_, iniPath_);
    SettingsValues v;
    v.PlayerName = ini.ReadString(Main, "Name", Missing);
    v.Splash = ini.ReadString(Main, "Splash", Missing);
    v.Fade = ini.ReadString(Main, "Fade", Missing);
    v.Disclaimer = ini.ReadString(Main, "Disclaimer", Missing);
    v.MultiplayerName = ini.ReadString(Multi, "Name", Missing);
    v.ServerName = ini.ReadString(Multi, "Server", Missing);
    return v;
}

void Settings::StoreDialog(const std::string& playerName, const std::string& multiplayerName,
                           const std::string& serverName, bool splash, bool fade)
{
    TIniFile ini(storage_, iniPath_);
    ini.WriteString(Main, "Name", playerName);
    ini.WriteString(Multi, "Name", multiplayerName);
    ini.WriteString(Multi, "Server", serverName);
    ini.WriteString(Main, "Splash", OnOffText(splash));
    ini.WriteString(Main, "Fade", OnOffText(fade));
}

void Settings::StoreDisclaimerAccepted(bool accepted)
{
    TIniFile ini(storage_, iniPath_);
    // The stored value is the reverse of the argument, because "ja" means the question is still
    // open: accepted = true writes "nein".
    ini.WriteString(Main, "Disclaimer", OnOffText(!accepted));
}

} // namespace vexmoor
