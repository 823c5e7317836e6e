#pragma once
// The program's thirteen windows, each once, from start-up to the end, and the wiring between
// them: a window says what the player wants, the shell runs it on the session and tells the
// windows that show the outcome.
#include "gui/app/opponentprocess.h"
#include "gui/app/taboutbox.h"
#include "gui/app/tdisclaimer.h"
#include "gui/app/thaupt.h"
#include "gui/app/thelp.h"
#include "gui/app/tsplashscr.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "gui/persistence/tdelmenu.h"
#include "gui/persistence/tladenmenu.h"
#include "gui/persistence/tshowstat.h"
#include "gui/persistence/tspeichermenu.h"
#include "gui/persistence/tstat.h"
#include "gui/settings/tsetup.h"
#include "platform/soundeffects.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace vexmoor {

class Dialogs;
class DuelRecordFile;
class HallOfFameFile;
class THallOfFame;
class Session;
class TDuelRecord;

class Shell : public QObject {
    Q_OBJECT

public:
    // Creates the windows in their fixed order. The main window comes first: its creation is the
    // start (statistic, a first start's setup.ini) that the settings dialog then reads.
    // infoFolders: where license.txt and help.txt are looked for, in order ("." is the current folder)
    Shell(Session& session, Dialogs& dialogs, const QStringList& infoFolders = {QStringLiteral(".")});
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The windows in order of creation.
    std::vector<QWidget*> All();

    // "Duel the computer" starts this program beside the game (tests point it at the built one).
    static QString DefaultOpponentProgram();
    void SetOpponentProgram(const QString& path) { opponent_.SetProgram(path); }
    // The game's translation file in use (empty in English): the computer opponent chats in it.
    void SetOpponentTranslation(const QString& qmFile) { opponentTranslation_ = qmFile; }
    // The computer opponent of the last "Duel the computer", while it is kept; nullptr before.
    QProcess* ComputerOpponent() const { return opponent_.Process(); }
    // "Duel record", made when it is first opened; nullptr before.
    TDuelRecord* DuelRecordWindow() const { return duelRecordWindow_.get(); }
    // "Hall of fame", made when it is first opened; nullptr before.
    THallOfFame* HallOfFameWindow() const { return hallOfFameWindow_.get(); }

    // The main window has closed: the computer opponent, if one plays, is asked to leave, and
    // Ended follows once it has gone (at once when none plays).
    void End();

    // What this program was started with, or what a later start handed over (untrusted text): an
    // invitation link fills in the client window, shown once the start (splash, disclaimer) is
    // behind, ready for "connect to server"; an empty request brings the game to the front.
    void OpenRequest(const QString& request);

    // The game's sounds: on or off as the player last chose ("Sound" in the Game menu).
    SoundEffects& Audio() { return sounds_; }

    // The windows, for the program's start and for tests that drive them.
    THaupt& MainWindow() { return mainWindow_; }
    TSetup& SettingsWindow() { return settingsWindow_; }
    TAboutBox& AboutWindow() { return aboutWindow_; }
    TSplashScr& SplashWindow() { return splashWindow_; }
    TSpeicherMenu& SaveWindow() { return saveWindow_; }
    TLadenMenu& LoadWindow() { return loadWindow_; }
    TDisclaimer& DisclaimerWindow() { return disclaimerWindow_; }
    Tstat& StatisticWindow() { return statisticWindow_; }
    TDelMenu& DeleteWindow() { return deleteWindow_; }
    Tvexmoor_host& HostWindow() { return hostWindow_; }
    Tvexmoor_client& ClientWindow() { return clientWindow_; }
    THelp& HelpWindow() { return helpWindow_; }
    // the statistic of another player, read from a file
    Tshowstat& StatisticFileWindow() { return statisticFileWindow_; }

signals:
    // The program may end now: the main window has closed and the computer opponent has gone.
    void Ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectMainMenu();
    void ConnectStartEffects();
    void ConnectSlotWindows();
    void ShowPriceLine();
    void ShowOverviews(SlotWindow& window);
    void SaveSlot(int n);
    void LoadSlot(int n);
    void DeleteSlot(int n);
    void StoreServerName(const QString& name);
    void StoreOpenToInternet(bool open);
    void ShowPlayerName();
    void SwitchSound(bool on);
    void DuelTheComputer();
    // No opponent could be started: the server stops and the player is told why.
    void OpponentNotStarted(const QString& why);
    // The opponent has ended: when nobody asked it to while its duel was on, the player is told.
    void OpponentFinished(int exitCode, QProcess::ExitStatus status);

    // The computer's levels, what it learned, and the record of duels.
    void ConnectComputerAndRecord();
    OpponentLevel ComputerLevel();
    void ChooseComputerLevel(OpponentLevel level);
    QStringList OpponentArguments(OpponentLevel level) const;
    void ForgetLearned();
    void ShowDuelRecord();

    // The game that has just ended gets its place in the hall of fame if it earned one and the
    // player gives a name; the hall then shows it, unless the program is closing.
    void OfferFame(bool programClosing);
    void ShowHallOfFame();

    void OpenClientWindow();
    void OpenInvitation(const QString& link);
    void BringToFront();

    // Declared in the order of creation; destroyed in reverse.
    THaupt mainWindow_;
    TSetup settingsWindow_;
    TAboutBox aboutWindow_;
    TSplashScr splashWindow_;
    TSpeicherMenu saveWindow_;
    TLadenMenu loadWindow_;
    TDisclaimer disclaimerWindow_;
    Tstat statisticWindow_;
    TDelMenu deleteWindow_;
    Tvexmoor_host hostWindow_;
    Tvexmoor_client clientWindow_;
    THelp helpWindow_;
    Tshowstat statisticFileWindow_;

    Session& session_;
    Dialogs& dialogs_;
    OpponentProcess opponent_;
    SoundEffects sounds_;
    QString opponentTranslation_;
    std::optional<OpponentLevel> computerLevel_;  // read when first needed
    std::unique_ptr<DuelRecordFile> duelRecord_;  // read when a duel window or the record opens
    std::unique_ptr<TDuelRecord> duelRecordWindow_;
    std::unique_ptr<HallOfFameFile> hallOfFame_;  // read when the window opens or a game ends
    std::unique_ptr<THallOfFame> hallOfFameWindow_;
    std::optional<QString> pendingLink_;  // an invitation waiting for the start to end
};

} // namespace vexmoor
