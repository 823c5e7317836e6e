#include "core/session/session.h"

#include "core/game/bombing.h"
#include "core/game/rounding.h"
#include "core/persistence/statistics.h"


namespace vexmoor {

namespace {

std::string withSeparator(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

std::string slotModeText(const std::string& typeText)
{
    const GameTypeRow* type = FindGameType(typeText);
    return type ? type->slotCaption : typeText;
}

} // namespace

Session::Session(Storage& storage, const std::string& exeDir)
    : storage_(storage)
    , exeDir_(withSeparator(exeDir))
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
    Random.Seed(seed);
    ClearStatRecord(Stats);
    LoadStatistic(storage_, exeDir_, Stats, prompts);
    ResetGameState(Game, View);
    settings_.KeepUnreadableAside(prompts);
    if (!settings_.Exists())
        settings_.WriteDefaults();
    const SettingsValues values = settings_.Read();
    FadeSetting = values.Fade;
    DisclaimerSetting = values.Disclaimer;
    // no money yet: both rates read "$0"
    UpdateRates(Game, View);
    return {IsOn(values.Splash), values.PlayerName};
}

bool Session::SaveStatisticAtClose(const Prompts& prompts)
{
    return SaveStatistic(storage_, exeDir_, StatisticFileName, Stats, Random, prompts);
}

std::string Session::SavePriceLine() const
{
    return SavePriceLineOf(Game);
}

bool Session::SaveSlot(int n, const std::string& playerName, const Prompts& prompts)
{
    GameState paid = Game;
    paid.PlayerMoney = AddMoney(Game.PlayerMoney, -Game.SavePrice);
    if (!vexmoor::SaveSlot(storage_, exeDir_, n, playerName, paid, Random, prompts))
        return false;
    Game.PlayerMoney = paid.PlayerMoney;
    View.Money = Decimal(Game.PlayerMoney);
    Game.SavePrice = 0;
    return true;
}

void Session::SaveWindowClosed()
{
    Game.SaveIsFree = false;
}

SlotLoad Session::LoadSlot(int n, const Prompts& prompts)
{
    // read whole and checked first: a failed load leaves the running round as it was
    GameState loaded = Game;
    SlotLoad load = vexmoor::LoadSlot(storage_, exeDir_, n, loaded, prompts);
    if (!load.loaded)
        return load;
    // the game is sound and loads; a name that could not be stored keeps the player's own name
    load.nameUsable = IsStorableName(load.PlayerName);
    if (!load.nameUsable)
        prompts.Tell("The player name in \"" + SlotFileName(n) + "\" cannot be used: " + NameRuleText +
                     ". The game is loaded under your current name.");
    Game = loaded;
    ShowLoadedGame(SavedTextsOf(load.contents), View);
    View.SaveItemEnabled = true;
    View.StartPanelVisible = false;
    Game.SaveIsFree = true;
    RestartButClick(Game, View);
    // the fresh board has no marks: a bomb button left armed would bomb nothing
    View.BombItEnabled = false;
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
        overview.Mode = "No data present";
        break;
    case DataFileStatus::Read:
        overview.PlayerName = slot.contents.PlayerName;
        overview.Money = slot.contents.MoneyText;
        overview.DeadVictims = slot.contents.DeadVictimsText;
        overview.DeadDragons = slot.contents.DeadDragonsText;
        overview.Mode = slotModeText(slot.contents.GameTypeText);
        break;
    case DataFileStatus::Damaged:
        // saving may replace it, loading says why it cannot, deleting removes it
        overview.Mode = "Damaged savegame";
        break;
    case DataFileStatus::Unreadable:
        overview.Mode = "Unreadable savegame";
        break;
    }
    return overview;
}

bool Session::ExportStatistic(const std::string& path, const Prompts& prompts)
{
    return SaveStatistic(storage_, exeDir_, path, Stats, Random, prompts);
}

void Session::SaveAndReloadStatistic(const Prompts& prompts)
{
    // reading back a file that could not be written would bring back older numbers
    if (SaveStatistic(storage_, exeDir_, StatisticFileName, Stats, Random, prompts))
        LoadStatistic(storage_, exeDir_, Stats, prompts);
}

Session::StatisticDeletion Session::DeleteStatistic()
{
    StatisticDeletion result;
    result.deleted = DeleteStatisticFile(storage_, exeDir_);
    // the player starts afresh once no file is left; counters kept in memory would write the old numbers back
    result.fileGone = !storage_.Exists(StatisticPath(exeDir_, StatisticFileName));
    if (result.fileGone)
        Stats.SetCounters({});
    return result;
}

DataFileValues Session::ReadForeignStatistic(const std::string& path)
{
    return ReadStatisticFile(storage_, path);
}

} // namespace vexmoor
