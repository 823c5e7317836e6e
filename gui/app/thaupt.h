#pragma once
// The main window: the single-player board, the menu that opens every other window,
// and the start and close effects.
#include "core/game/gamestate.h"
#include "core/opponent/level.h"
#include "platform/soundeffects.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>

namespace Ui { class THaupt; }

namespace vexmoor {

class Announcer;
class CellGrid;
class Dialogs;
class Session;
class CellImage;
class SteppedFade;

class THaupt : public QMainWindow {
    Q_OBJECT

public:
    // Creating the main window is the program's start: the session reads the statistic and the
    // settings, and the start effect begins.
    THaupt(Session& session, Dialogs& dialogs);
    ~THaupt() override;

    // Makes the window visible, then fades it in or shows it opaque at once.
    void RevealMainWindow();

    // The closing sequence has run: the program is ending.
    bool HasClosed() const { return closed_; }

    // The logical opacity, 0 (invisible) to 255 (opaque).
    int Opacity() const { return opacity_; }
    // The start (splash screen, disclaimer) is behind: the main window is in view or fading in.
    bool Started() const { return started_; }
    void SetOpacity(int opacity);

    // Copies the game's view into the widgets.
    void ShowView();
    // The player line above the board.
    void SetPlayerName(const QString& name);

    // Handlers, callable by other windows and by tests.
    void ImageClick(int n);
    void BombItClick();
    void RestartButClick();
    void StartNewGame(GameType type);
    void N1Spieler1Click() { StartNewGame(GameType::Endless); }
    void he100th1Click() { StartNewGame(GameType::To100DeadVictims); }
    void N10001Click() { StartNewGame(GameType::To200DeadVictims); }
    void Timer3Timer();
    void Timer4Timer();

    // The level "Duel the computer" offers checked.
    void ShowComputerLevel(OpponentLevel level);
    // "Sound" in the Game menu, checked while sound is on.
    void ShowSoundOn(bool on);

    // Keyboard play: the board's cells and the spoken outcome of a bombing.
    const Announcer& Announcements() const { return *announcer_; }

signals:
    // The close handler has run: the program ends.
    void ProgramEnding();

    // Menu commands and start effects that open other windows.
    void StatisticWanted();
    void SettingsWanted();
    void LoadWanted();
    void SaveWanted();
    void ManageSavegamesWanted();
    void HostWanted();
    void JoinWanted();
    void ComputerDuelWanted();  // host a duel against the computer opponent
    // "Duel the computer" opens its levels: the one last chosen is to be checked.
    void ComputerLevelsOpening();
    void ComputerLevelChosen(vexmoor::OpponentLevel level);  // then ComputerDuelWanted follows
    void ForgetLearnedWanted();
    void DuelRecordWanted();
    void HallOfFameWanted();
    // A game has ended (won, or left for a new game or for the close of the program): the hall of
    // fame may offer it a place.
    void GameEnded(bool programClosing);
    void HelpWanted();
    void DisclaimerWanted();   // from the menu: shown modally
    void AboutWanted();
    void SplashStartWanted();  // Timer3
    void DisclaimerStartWanted(); // Timer4
    void StartOver();             // Started() has just become true
    // The player switched sound on or off ("Sound" in the Game menu).
    void SoundSwitched(bool on);
    // What a mark or a bombing sounds like, in order (the shell plays them while sound is on).
    void SoundsWanted(const vexmoor::Sounds& sounds);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void StartFadeIn();
    void FadeOutStep(int opacity);
    bool FormCloseQuery();  // whether the close waits for the fade-out
    void FinishClosing();
    void FormClose();
    void SaveClosingStatistic();
    void ConnectMenu();
    void ConnectKeyboard();
    void BuildComputerMenu();
    void BuildHallOfFameItem();
    void FocusBoard();
    void ApplyLook();
    void ApplyMenuIcons();
    void ApplyBoardArt();
    void SetStatusText(const QString& text);
    void OpenWebPage(const QString& address);

    Session& session_;
    Dialogs& dialogs_;
    Ui::THaupt* ui;
    std::array<CellImage*, CellCount> cells_{};
    CellGrid* grid_ = nullptr;
    Announcer* announcer_ = nullptr;
    // The start and close effects, children named Timer1 ... Timer4 as in the window's design:
    // the fade-in and fade-out (5 opacity steps every 10 ms), the splash start (10 ms) and the
    // disclaimer start (1 s).
    SteppedFade* fadeIn_ = nullptr;
    SteppedFade* fadeOut_ = nullptr;
    QTimer Timer3_;
    QTimer Timer4_;
    QPointer<QWidget> focusBeforeMenu_;  // where the keyboard goes back when the menu bar is left
    int opacity_ = 0;
    bool started_ = false;
    bool closing_ = false;
    bool menuIconsApplied_ = false;
    bool boardArtApplied_ = false;
    bool closed_ = false;
};

} // namespace vexmoor
