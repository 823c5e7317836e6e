#pragma once
// "Duel record": every opponent met in a duel, the most recent first, with how this player's
// bombings and the opponent's bombings ended. The record is read when the window first opens.
#include "core/multiplayer/duelrecord.h"
#include "gui/widgets/lazywindow.h"

#include <QString>

class QPushButton;
class QTableWidget;

namespace vexmoor {

class Dialogs;

class TDuelRecord : public LazyWindow {
    Q_OBJECT

public:
    TDuelRecord(DuelRecordFile& record, Dialogs& dialogs);

    // Shows the record as it stands (reading it first if nobody has).
    void Refresh();

    // How an opponent is named to the player: "Computer (Hard)", or a player's nickname.
    static QString OpponentName(const DuelOpponent& opponent);
    static QString LevelName(OpponentLevel level);
    // The running tally against one opponent: "You 3 – 1 Computer (Hard), 2 draws".
    static QString Tally(const DuelOpponent& opponent, const DuelRecordEntry* entry);

protected:
    void Build() override;
    void showEvent(QShowEvent* event) override;

private:
    DuelRecordFile& record_;
    Dialogs& dialogs_;
    QTableWidget* table_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace vexmoor
