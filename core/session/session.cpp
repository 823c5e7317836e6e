#include "core/session/session.h"
#include "core/text.h"

#include "core/game/bombing.h"
#include "core/game/rounding.h"
#include "core/persistence/statistics.h"
#include "core/windows1252.h"

#include <algorithm>
#include <limits>
#include <optional>


namespace vexmoor {

namespace {

std::string WithSeparator(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// A name from setup.ini (UTF-8) as the run holds it; one that breaks the rule for names is blank.
std::optional<std::string> UsableNameFromSettings(const std::string& utf8)
{
    std::optional<std::string> name = Utf8ToWindows1252(utf8);
    if (!name || !IsStorableName(*name))
        return std::nullopt;
    return name;
}

// The slot windows' caption of a saved game's type: marked, so each language shows its own; a type
// the game does not know shows as the file holds it.
Text SlotModeText(const std::string& typeText)
{
    if (const GameTypeRow* type = FindGameType(typeText))
        return Text(type->slotCaption);
    return Text(typeText);
}

} // namespace

Session::Session(Storage& storage, const std::string& exeDir)
    : storage_(storage)
    , exeDir_(WithSeparator(exeDir))
    , settings_(storage, exeDir_ + "setup.ini")
{
}

StartSettings Session::Start(std::uint64_t seed, const Prompts& prompts)
{
    // a save cut short by a crash or a power cut may have left its temporary file beside the
    // player's files; the files themselves are always whole
    for (const std::string& file : {SlotFileName(1), SlotFileName(2), SlotFileName(3),
                                    std::string(StatisticFileName), std::string("setup.ini")})
        storage_.RemoveUnfinishedWrites(exeDir_ + file);
    random_.Seed(seed);
    ClearStatRecord(stats_);
    LoadStatistic(storage_, exeDir_, stats_, prompts);
    ResetGameState(game_, view_);
    settings_.KeepUnreadableAside(prompts);
    if (!settings_.Exists())
        settings_.WriteDefaults();
    const SettingsValues values = settings_.Read();
    fadeOn_ = IsOn(values.Fade);
    disclaimerPending_ = IsOn(values.Disclaimer);
    startOptions_ = {IsOn(values.Splash), IsOn(values.Fade)};
    const std::optional<std::string> player = UsableNameFromSettings(values.PlayerName);
    const std::optional<std::string> multiplayer = UsableNameFromSettings(values.MultiplayerName);
    const std::optional<std::string> server = UsableNameFromSettings(values.ServerName);
    names_ = {player.value_or(""), multiplayer.value_or(""), server.value_or("")};
    // the player learns it now, not from a savegame made as ""
    if (!player || !multiplayer || !server)
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "A name in \"%1\" cannot be used and is left blank: %2. "
                                                              "Please enter another one in the settings."),
                      {std::string("setup.ini"), Text(NameRuleText)}});
    // no money yet: both rates read "$0"
    UpdateRates(game_, view_);
    return {IsOn(values.Splash)};
}

bool Session::StoreSettings(const Prompts& prompts)
{
    const struct {
        const std::string& name;
        const char* blank;
        const char* unstorable;
    } required[] = {
        {names_.player, VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Please enter your name for singleplayer games"),
         VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Your name for singleplayer games cannot be stored: %1.")},
        {names_.multiplayer, VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Please enter your name for multiplayer games"),
         VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Your name for multiplayer games cannot be stored: %1.")},
        {names_.server, VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Please enter your servername for multiplayer games"),
         VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Your servername cannot be stored: %1.")},
    };
    for (const auto& entry : required) {
        if (IsBlankName(entry.name)) {
            prompts.Tell(Text(entry.blank));
            return false;
        }
        // a name that came in past the dialog's own fields (a savegame, the host window)
        if (!IsStorableName(entry.name)) {
            prompts.Tell({entry.unstorable, {Text(NameRuleText)}});
            return false;
        }
    }
    // written as they stand: the blanks around a name stay in the file
    settings_.StoreDialog(Windows1252ToUtf8(names_.player), Windows1252ToUtf8(names_.multiplayer),
                          Windows1252ToUtf8(names_.server), startOptions_.splash, startOptions_.fade);
    return true;
}

bool Session::StoreServerName(std::string serverName, const Prompts& prompts)
{
    names_.server = std::move(serverName);
    return StoreSettings(prompts);
}

void Session::StoreDisclaimerAccepted(bool accepted)
{
    settings_.StoreDisclaimerAccepted(accepted);
}

void Session::MarkCell(int cell)
{
    vexmoor::MarkCell(game_, view_, cell);
}

BombResult Session::BombMarkedCells()
{
    BombResult result = Bomb(game_, view_, stats_, DrawPieces(random_));
    if (bombingsThisGame_ < std::numeric_limits<std::int32_t>::max())
        ++bombingsThisGame_;
    if (game_.GameType == static_cast<std::uint8_t>(GameType::Endless))
        endlessPeak_ = std::max(endlessPeak_.value_or(game_.PlayerMoney), game_.PlayerMoney);
    if (!result.winMessage.empty()) {
        wonLoadedGame_ = !bombingsKnown_;
        if (bombingsKnown_)
            fameCandidate_ = FameCandidate{game_.GameType == static_cast<std::uint8_t>(GameType::To200DeadVictims)
                                               ? FameTable::To200DeadVictims
                                               : FameTable::To100DeadVictims,
                                           bombingsThisGame_, game_.PlayerMoney};
        bombingsKnown_ = false;  // the game is over: a bombing after a win is no longer part of it
    }
    return result;
}

void Session::LeaveGame()
{
    if (endlessPeak_)
        fameCandidate_ = FameCandidate{FameTable::Endless, 0, *endlessPeak_};
    endlessPeak_.reset();
    bombingsThisGame_ = 0;
    bombingsKnown_ = false;
    wonLoadedGame_ = false;
}

void Session::RevealDeadCounts()
{
    ShowDeadCounts(game_, view_);
}

void Session::NextRound()
{
    vexmoor::NextRound(game_, view_);
}

void Session::NewGame(GameType type)
{
    LeaveGame();
    vexmoor::NewGame(game_, view_, type);
    bombingsKnown_ = true;
}

bool Session::SaveStatisticAtClose(const Prompts& prompts)
{
    return SaveStatistic(storage_, exeDir_, StatisticFileName, stats_, random_, prompts);
}

Text Session::SavePriceLine() const
{
    return SavePriceLineOf(game_);
}

bool Session::SaveSlot(int n, const Prompts& prompts)
{
    GameState paid = game_;
    paid.PlayerMoney = AddMoney(game_.PlayerMoney, -game_.SavePrice);
    if (!vexmoor::SaveSlot(storage_, exeDir_, n, names_.player, paid, random_, prompts))
        return false;
    game_.PlayerMoney = paid.PlayerMoney;
    view_.Money = Decimal(game_.PlayerMoney);
    game_.SavePrice = 0;
    return true;
}

void Session::SaveWindowClosed()
{
    game_.SaveIsFree = false;
}

SlotLoad Session::LoadSlot(int n, const Prompts& prompts)
{
    // read whole and checked first: a failed load leaves the running round as it was
    GameState loaded = game_;
    SlotLoad load = vexmoor::LoadSlot(storage_, exeDir_, n, loaded, prompts);
    if (!load.loaded)
        return load;
    // the game is sound and loads; a name that could not be stored keeps the player's own name
    load.nameUsable = IsStorableName(load.PlayerName);
    if (!load.nameUsable)
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "The player name in \"%1\" cannot be used: %2. The game is loaded under "
                                                   "your current name."),
                      {SlotFileName(n), Text(NameRuleText)}});
    LeaveGame();
    game_ = loaded;
    if (load.nameUsable)
        names_.player = load.PlayerName;  // setup.ini keeps the old one until the settings dialog stores it
    ShowLoadedGame(SavedTextsOf(load.contents), view_);
    view_.SaveEnabled = true;
    view_.NoGameYet = false;
    game_.SaveIsFree = true;
    vexmoor::NextRound(game_, view_);
    // the fresh board has no marks: a bomb button left armed would bomb nothing
    view_.BombEnabled = false;
    return load;
}

bool Session::DeleteSlot(int n, const Prompts& prompts)
{
    return vexmoor::DeleteSlot(storage_, exeDir_, n, prompts);
}

SlotOverview Session::ReadSlotOverview(int n) const
{
    SlotOverview overview;
    const SlotFile slot = ReadSlotFile(storage_, exeDir_, n);
    overview.status = slot.status;
    switch (slot.status) {
    case DataFileStatus::Missing:
        overview.Mode = VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "No data present");
        break;
    case DataFileStatus::Read:
        overview.PlayerName = slot.contents.PlayerName;
        overview.Money = slot.contents.MoneyText;
        overview.DeadVictims = slot.contents.DeadVictimsText;
        overview.DeadDragons = slot.contents.DeadDragonsText;
        overview.Mode = SlotModeText(slot.contents.GameTypeText);
        break;
    case DataFileStatus::Damaged:
        // saving may replace it, loading says why it cannot, deleting removes it
        overview.Mode = VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Damaged savegame");
        break;
    case DataFileStatus::NotAFile:
        overview.Mode = VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Not a file");
        break;
    case DataFileStatus::Unreadable:
        overview.Mode = VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Unreadable savegame");
        break;
    }
    return overview;
}

bool Session::ExportStatistic(const std::string& path, const Prompts& prompts)
{
    return SaveStatistic(storage_, exeDir_, path, stats_, random_, prompts);
}

void Session::SaveAndReloadStatistic(const Prompts& prompts)
{
    // reading back a file that could not be written would bring back older numbers
    if (SaveStatistic(storage_, exeDir_, StatisticFileName, stats_, random_, prompts))
        LoadStatistic(storage_, exeDir_, stats_, prompts);
}

Session::StatisticDeletion Session::DeleteStatistic()
{
    StatisticDeletion result;
    result.deleted = DeleteStatisticFile(storage_, exeDir_);
    // the player starts afresh once no file is left; counters kept in memory would write the old numbers back
    result.fileGone = !storage_.Exists(StatisticPath(exeDir_, StatisticFileName));
    if (result.fileGone)
        stats_.SetCounters({});
    return result;
}

DataFileValues Session::ReadForeignStatistic(const std::string& path)
{
    return ReadStatisticFile(storage_, path);
}

} // namespace vexmoor
