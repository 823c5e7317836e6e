#pragma once
// "Hall of fame": the ten best wins of the games to 100 and to 200 dead Victims and the ten
// richest endless games, one table each on its own page, and a button that clears them all.
// The hall is read when the window first opens.
#include "core/persistence/halloffame.h"
#include "gui/widgets/lazywindow.h"

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vexmoor {

class Dialogs;

class THallOfFame : public LazyWindow {
    Q_OBJECT

public:
    THallOfFame(HallOfFameFile& hall, Dialogs& dialogs);

    // Shows the hall as it stands (reading it first if nobody has).
    void Refresh();
    // The page of this table in front, with this entry (counted from 0) selected.
    void ShowEntry(FameTable table, std::size_t place);
    // "Clear": asks first (No is the default), then empties all three tables.
    void ClearButClick();

    // The caption of a table's page: the game it is for.
    static QString TableName(FameTable table);

protected:
    void Build() override;
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* Table(FameTable table) const { return tables_[static_cast<std::size_t>(table)]; }

    HallOfFameFile& hall_;
    Dialogs& dialogs_;
    QTabWidget* pages_ = nullptr;
    std::array<QTableWidget*, 3> tables_{};
    QPushButton* clear_ = nullptr;
    QPushButton* close_ = nullptr;
    std::optional<std::pair<FameTable, std::size_t>> pendingEntry_;  // to select once shown
};

} // namespace vexmoor
