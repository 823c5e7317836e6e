#pragma once
// What the host and the client window share: the two battlefield pages, chat and log, and showing
// on the window's widgets what the duel decides. The duel itself (the session and its server or
// client) runs in the window's DuelDriver.
#include "core/multiplayer/duelrecord.h"
#include "gui/widgets/lazywindow.h"
#include "net/dueldriver.h"
#include "platform/soundeffects.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace vexmoor {

class Announcer;
class Dialogs;
class CellGrid;
class CellImage;
class DuelPages;
class FramedButton;
class FramedLabel;

// The client area of both duel windows.
inline constexpr int DuelWindowWidth = 575;
inline constexpr int DuelWindowHeight = 340;

class DuelWindow : public LazyWindow {
    Q_OBJECT

public:
    // The chat and the log keep their newest lines within these bounds, whatever a peer sends.
    static constexpr int MaxLogLines = static_cast<int>(vexmoor::MaxLogLines);
    static constexpr int MaxChatLines = 1000;

    const DuelBoard& Board() const { return driver_.Duel().Board(); }
    // Keyboard play on the two battlefields, and the spoken outcome of each bombing.
    const Announcer& Announcements() const { return *announcer_; }

    void AddLogLine(const QString& text);
    void ReplaceLastLogLine(const QString& text);
    void AddChatLine(const QString& text);
    // One received message, its bytes as they came (Windows-1252).
    void HandleMessage(const std::string& message);

    // Handlers, named as in the window design.
    void OwnCellClick(int cell, Qt::MouseButton button);  // cell 26..50
    void SenditClick();
    void EnemyCellClick(int cell);                        // cell 1..25
    void BombItClick();
    void RestartButClick();
    void SendtextEnter();
    void SaveLogToFile();
    void SaveChatToFile();
    void EraseLog();
    void EraseChat();

    // Where every finished duel is counted; the record is read when the window first opens.
    void SetDuelRecord(DuelRecordFile* record);
    // The opponent is the computer at this level (none: a player, known by his nickname).
    void SetComputerLevel(std::optional<OpponentLevel> level);
    // The running tally against the current opponent, as the window shows it; empty before one is known.
    QString TallyText() const;

signals:
    // What the duel sounds like: the other player joining or leaving, its positions and its
    // result arriving (the shell plays them while sound is on).
    void SoundsWanted(const vexmoor::Sounds& sounds);

protected:
    DuelWindow(Dialogs& dialogs, DuelRole role);
    ~DuelWindow() override;

    // The designed widgets both windows have under the same names.
    struct Form {
        QLineEdit* nick;
        QLineEdit* server;  // servername at the host, adresse at the client
        QLineEdit* sendtext;
        QCheckBox* serverbox;
        FramedButton* RestartBut;
        QListWidget* logbox;
        QPlainTextEdit* Memo1;
        DuelPages* PageControl1;
        FramedLabel* hint;  // Panel1, "Right-click for more options"
        QAction* header;
        QAction* start;  // "Start server" / "Connect to server"
        QAction* stop;   // "Close server" / "Disconnect from server"
        QAction* Yourbattlefield1;
        QAction* Enemybattlefield1;
        QAction* Eraselog1;
        QAction* Savelogtofile1;
        QAction* Erasechat1;
        QAction* Savechattofile1;
        QLineEdit* servername = nullptr;  // host only
        QCheckBox* allowbox = nullptr;    // host only
    };
    template <typename Ui>
    static Form FormOf(Ui* ui, QLineEdit* server, QAction* start, QAction* stop)
    {
        return {ui->nick,           server,           ui->sendtext,       ui->serverbox,
                ui->RestartBut,     ui->logbox,       ui->Memo1,          ui->PageControl1,
                ui->Panel1,
                ui->VexmoorMPBeta21, start,           stop,               ui->Yourbattlefield1,
                ui->Enemybattlefield1, ui->Eraselog1, ui->Savelogtofile1, ui->Erasechat1,
                ui->Savechattofile1};
    }

    // Wires the shared widgets, the cells and the context menu; the window's setupUi has run.
    void BindBoard(const Form& form);
    // Adds items of this window's own to the context menu, below starting and stopping; their
    // shortcuts work anywhere in the window.
    void AddServerActions(const QList<QAction*>& actions);

    // Asks the window's closing of the session: refused while the server listens or the client
    // is connected, with the box that says so.
    bool MayClose();
    // The Active box is being checked: the window may refuse (it has told the player why).
    virtual bool MayOpenLink() { return true; }

    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window's black ground, painted by the window alone: its widgets keep the desktop's colours
    // where the game gives them none (the check boxes' boxes, the scroll bars).
    void paintEvent(QPaintEvent* event) override;

    // A check box's caption white, grey while disabled (the box in the desktop's look).
    static void SetCheckBoxLook(QCheckBox* box, const QFont& font);

    void ReportError(const QString& text);
    // The field takes only characters that can travel on the wire (Windows-1252).
    static void RestrictToWireText(QLineEdit* field);

    Dialogs& dialogs_;
    DuelDriver driver_;
    Form form_{};

private:
    // What the duel decided, in order; error boxes wait until it has settled.
    void ShowEffects(const DuelEffects& effects);
    void OpenDeferredErrors();
    void CarryOut(const DuelEffect& effect);
    // Appends lines to the log in one step: the list is trimmed and scrolled once, not per line.
    void AddLogLines(QStringList lines);
    QLabel* LabelOf(DuelText text) const;
    QWidget* WidgetOf(DuelElement element) const;
    QAction* ActionOf(DuelElement element) const;
    QLineEdit* FieldOf(DuelField field) const;
    std::array<CellImage*, CellCount>& CellsOf(DuelSide side);
    void SaveLines(const QStringList& lines, const QString& title);

    std::array<CellImage*, CellCount> enemyCells_{};  // Image1..Image25
    std::array<CellImage*, CellCount> ownCells_{};    // Image26..Image50
    QMenu* popupMenu_ = nullptr;
    QAction* serverActionsEnd_ = nullptr;  // the separator below starting and stopping
    CellGrid* ownGrid_ = nullptr;
    CellGrid* enemyGrid_ = nullptr;
    Announcer* announcer_ = nullptr;
    QStringList deferredErrors_;    // error boxes waiting for the handlers to finish

    // The record of duels: each finished duel counted once, the tally against the opponent shown.
    void FollowDuel();
    void ShowTally();
    std::optional<DuelOpponent> CurrentOpponent() const;
    DuelRecordFile* record_ = nullptr;
    std::optional<OpponentLevel> computer_;
    FinishedDuels finished_;
    bool opponentPresent_ = false;  // greeted and not gone: a computer joining is logged with its level
    bool enemyOpen_ = false;        // the other player's positions have arrived for this game
    bool peerOutcomeKnown_ = false; // and its result
    QLabel* tally_ = nullptr;
};

} // namespace vexmoor
