/*
 * Shows the player's results against each opponent in a read-only table, and turns opponents and
 * tallies into text for display. The constructor only sets up the empty window; the table and the
 * button are made in Build, and the rows are filled again from the record each time the window is
 * shown. The record and the dialogs are held by reference, so both must outlive the window. The
 * naming and tally functions are static and need no window.
 */
#include "gui/multiplayer/tduelrecord.h"

#include "gui/widgets/coretext.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "net/cp1252.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <limits>

namespace vexmoor {

namespace {

constexpr int Width = 720;
constexpr int CountWidth = 88;  // each count's column
constexpr int Height = 340;

} // namespace

TDuelRecord::TDuelRecord(DuelRecordFile& record, Dialogs& dialogs)
    : LazyWindow(nullptr, DialogWindowFlags)
    , record_(record)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("duelrecord"));
    setWindowTitle(tr("Duel record"));
    MakeToolWindow(this, Width, Height);
    CentreOnScreen(this);
}

QString TDuelRecord::LevelName(OpponentLevel level)
{
    switch (level) {
    case OpponentLevel::Easy: return tr("Easy");
    case OpponentLevel::Normal: return tr("Normal");
    case OpponentLevel::Hard: return tr("Hard");
    }
    // Reached only by a value outside the three levels, which then reads as Normal.
    return tr("Normal");
}

QString TDuelRecord::OpponentName(const DuelOpponent& opponent)
{
    // A player's nickname is kept as CP1252 bytes, so it is converted before display. Only past
    // this test does the opponent hold a level that may be dereferenced.
    if (!opponent.computer)
        return FromCp1252(opponent.nick);
    switch (*opponent.computer) {
    case OpponentLevel::Easy: return tr("Computer (Easy)");
    case OpponentLevel::Normal: return tr("Computer (Normal)");
    case OpponentLevel::Hard: return tr("Computer (Hard)");
    }
    return {};
}

QString TDuelRecord::Tally(const DuelOpponent& opponent, const DuelRecordEntry* entry)
{
    const DuelRecordEntry none;
    // An opponent without an entry is counted from a default-constructed one. It is declared first
    // because this reference may be bound to it until the end of the function.
    const DuelRecordEntry& counts = entry ? *entry : none;
    // the draws are a count of their own: its plural form depends on it alone
    const int drawn = int(std::min<std::int64_t>(counts.Draws(), std::numeric_limits<int>::max()));
    // The plural count is an int, so larger totals were capped above: 3000000000 draws show as
    // 2147483647. Without a translation, one draw comes back as "1 draw(s)", which the comparison
    // below recognises and replaces with "1 draw".
    QString draws = tr("%n draw(s)", "the end of the duel tally", drawn);
    // English, the source language, has no translation file: its two forms are made here
    if (draws == QStringLiteral("%1 draw(s)").arg(drawn))
        draws = drawn == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(drawn);
    // The numbers go in first, then the name and the draws together in one call. Inserted one
    // after the other, a nickname containing "%4" would have the draws written into it.
    return tr("You %1 \u2013 %2 %3, %4", "the duel tally: your wins, the opponent's wins, the opponent, the draws")
        .arg(counts.YourWins())
        .arg(counts.TheirWins())
        .arg(OpponentName(opponent), draws);
}

void TDuelRecord::Build()
{
    SetBackground(this, Qt::black);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("Opponents"));
    // The table is 340 - 52 = 288 pixels high and ends at 296, six above the button, which starts
    // at 340 - 38 = 302. Both stop 8 pixels short of the right edge.
    table_->setGeometry(8, 8, Width - 16, Height - 52);
    table_->setColumnCount(7);
    // each direction of bombing, as its bomber saw it end
    table_->setHorizontalHeaderLabels({tr("Opponent"), tr("You bombed:\nwon"), tr("You bombed:\ndrawn"),
                                       tr("You bombed:\nlost"), tr("They bombed:\nwon"), tr("They bombed:\ndrawn"),
                                       tr("They bombed:\nlost")});
    const QString yours = tr("Your bombings of the opponent's battlefield: how many you won, drew and lost");
    const QString theirs = tr("The opponent's bombings of your battlefield: how many the opponent won, drew and lost");
    // Column 0 holds the name and gets no tool tip; columns 1 to 3 are this player's bombings, 4
    // to 6 the opponent's.
    for (int column = 1; column < 7; ++column)
        table_->horizontalHeaderItem(column)->setToolTip(column <= 3 ? yours : theirs);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->horizontalHeader()->setFont(Verdana(10));
    // The name takes what the six fixed columns leave: 704 - 6 * 88 = 176 pixels, less the frame
    // and a scroll bar when there is one.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 7; ++column) {
        table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        table_->setColumnWidth(column, CountWidth);
    }
    table_->setAccessibleName(tr("Opponents, the most recent first"));
    table_->setAccessibleDescription(tr("For each opponent: how many of your bombings you won, drew and lost, "
                                        "then how many of the opponent's bombings the opponent won, drew and lost."));
    SetFieldLook(table_, Qt::white, Qt::black, Verdana(11));

    close_ = new FramedButton(this);
    close_->setText(tr("&Close"));
    close_->setObjectName(QStringLiteral("CloseBut"));
    close_->setGeometry(Width - 108, Height - 38, 100, 30);
    SetButtonLook(close_, Qt::white, colours::Grey, Verdana(11, true));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    SetDefaultButton(close_);
    PrepareButtonsForKeyboard(this);
}

void TDuelRecord::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    // This comes before the focus, because table_ is null until the contents are built and Refresh
    // sees to that.
    Refresh();
    table_->setFocus(Qt::OtherFocusReason);
}

void TDuelRecord::Refresh()
{
    EnsureBuilt();
    const DuelRecord& record = record_.Record(OpenedPrompts(dialogs_, this));
    // Rows beyond the new count are dropped with their items. In the rows that stay, setItem
    // deletes the old item and takes ownership of the new one, so repeated refreshes leak nothing.
    table_->setRowCount(int(record.Entries().size()));
    int row = 0;
    for (const DuelRecordEntry& entry : record.Entries()) {
        auto* name = new QTableWidgetItem(OpponentName(entry.opponent));
        table_->setItem(row, 0, name);
        // the opponent's bombings as the opponent saw them end: one he won is one this player lost
        const std::int32_t counts[] = {entry.yourBombings.won,   entry.yourBombings.drawn,  entry.yourBombings.lost,
                                       entry.theirBombings.lost, entry.theirBombings.drawn, entry.theirBombings.won};
        // Column 0 is the name, so column 1 reads counts[0]. If theirBombings holds 1 won, 0 drawn
        // and 2 lost, columns 4 to 6 show 2, 0 and 1.
        for (int column = 1; column < 7; ++column) {
            auto* item = new QTableWidgetItem(QString::number(counts[column - 1]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
        ++row;
    }
    // Each refresh puts the selection back on the first row; an empty record has no cell to
    // select.
    if (row > 0)
        table_->setCurrentCell(0, 0);
}

} // namespace vexmoor
