#pragma once
// What the host and the client window share: the duel board with its two pages, placing,
// sending positions, marking, bombing, new game, chat, log and the handling of received messages.
#include "multiplayer/duelboard.h"
#include "ui/lazywindow.h"

#include <QString>
#include <QStringList>
#include <array>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vexmoor {

class Dialogs;
class CellImage;

class DuelWindow : public LazyWindow {
    Q_OBJECT

public:
    // The chat and the log keep their newest lines within these bounds, whatever a peer sends.
    static constexpr int MaxLogLines = 1000;
    static constexpr int MaxChatLines = 1000;

    const DuelBoard& Board() const { return board_; }

    // New game on this board: own cells cleared and open, enemy cells cleared and shut, counters
    // back to 5, "Send battlefield" and the bomb button disabled.
    void ResetDuel();
    void AddLogLine(const QString& text);
    void ReplaceLastLogLine(const QString& text);
    void AddChatLine(const QString& text);
    // One received message, its bytes as they came (Windows-1252).
    void HandleMessage(const std::string& message);

    // Handlers of the board, named as in the window design.
    void OwnCellClick(int cell, Qt::MouseButton button);  // cell 26..50
    void senditClick();
    void EnemyCellClick(int cell);                        // cell 1..25
    void BombItClick();
    void RestartButClick();
    void sendtextEnter();
    void SaveLogToFile();
    void SaveChatToFile();
    void EraseLog();
    void EraseChat();

    // The names the menu hands over before the window shows: the nickname, and for the host the
    // session name (the client has no such field and ignores it).
    virtual void SetNames(const QString& nick, const QString& serverName) = 0;

protected:
    explicit DuelWindow(Dialogs& dialogs);

    // Finds the shared elements by name and wires them; the window's setupUi has run.
    void bindBoard();
    // Builds the context menu: header, the two connection items, the board's items.
    void buildMenu(QAction* header, QAction* start, QAction* stop);

    // Sends one message; on a transport error the error box has been shown and false comes back,
    // so the handler stops there.
    virtual bool SendText(const std::string& bytes) = 0;
    virtual void nicReceived(const std::string& message) = 0;
    virtual void disReceived() = 0;
    virtual void resetWindowOnly() {}
    // Whether "Play again" is offered after this player's bombing.
    virtual bool mayRestart() const { return true; }

    void contextMenuEvent(QContextMenuEvent* event) override;

    void reportError(const QString& text);
    void inform(const QString& text);
    static std::string Wire(const QString& text);  // Windows-1252 bytes of a field's text
    static QString Shown(const std::string& bytes); // a peer's bytes as plain text for the screen
    static bool IsBlank(const QString& text);
    // The names rule: a field of blanks only is emptied and closes the gate (start/connect, or
    // the chat line once connected); with both fields filled the gate opens again.
    static void ApplyNamesRule(QLineEdit* changed, QLineEdit* other, QWidget* gated);
    // The field takes only characters that can travel on the wire (Windows-1252).
    static void RestrictToWireText(QLineEdit* field);

    Dialogs& dialogs_;
    DuelBoard board_;

    std::array<CellImage*, CellCount> enemyCells_{};  // Image1..Image25
    std::array<CellImage*, CellCount> ownCells_{};    // Image26..Image50
    QLineEdit* nickField_ = nullptr;
    QLineEdit* sendtextField_ = nullptr;
    QPushButton* senditButton_ = nullptr;
    QPushButton* bombItButton_ = nullptr;
    QPushButton* restartButton_ = nullptr;
    QLabel* vLeftLabel_ = nullptr;
    QLabel* dLeftLabel_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label12_ = nullptr;
    QListWidget* logbox_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QMenu* popupMenu_ = nullptr;

private:
    void positionsReceived(const std::string& message);
    void newGame(bool send);
    void saveLines(const QStringList& lines, const QString& title);
    template <typename T>
    T* element(const char* name);
};

} // namespace vexmoor
