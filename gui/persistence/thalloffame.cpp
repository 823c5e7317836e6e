/*
 * Shows the three fame tables on tab pages and lets the player clear them. Build makes the empty
 * tables once; Refresh then rewrites all their rows from the hall and runs on every show event,
 * after a clear and from ShowEntry. An entry to highlight waits in pendingEntry_ until the rows
 * exist, and Refresh uses it up. Tables are found through the numeric value of FameTable, which
 * indexes tables_ and the object names alike.
 */
#include "gui/persistence/thalloffame.h"

#include "core/game/gamestate.h"
#include "gui/widgets/coretext.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "net/cp1252.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace vexmoor {

namespace {

constexpr int Width = 560;
constexpr int Height = 370;

// The texts of the file are the player's: shown as they are, never as markup.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The item has no owner yet; the table takes it over in setItem and deletes it when the
    // contents are cleared.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

// Turns an ISO date such as 2024-03-05 into the short form of the player's locale. Text that does
// not parse as a date is shown unchanged, so a damaged entry still gets its row.
QString ShownDate(const std::string& date)
{
    const QDate day = QDate::fromString(QString::fromLatin1(date.c_str()), Qt::ISODate);
    return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : QString::fromLatin1(date.c_str());
}

} // namespace

THallOfFame::THallOfFame(HallOfFameFile& hall, Dialogs& dialogs)
    : LazyWindow(nullptr, DialogWindowFlags)
    , hall_(hall)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("halloffame"));
    setWindowTitle(tr("Hall of fame"));
    MakeToolWindow(this, Width, Height);
    CentreOnScreen(this);
}

QString THallOfFame::TableName(FameTable table)
{
    // The captions come from the game types with the numbers 2, 3 and 1, in that order, so a page
    // is named just as its game is. The lookup result is used without a test, so these three types
    // have to exist.
    switch (table) {
    case FameTable::To100DeadVictims: return CoreText(Text(FindGameType(2)->caption));
    case FameTable::To200DeadVictims: return CoreText(Text(FindGameType(3)->caption));
    case FameTable::Endless: return CoreText(Text(FindGameType(1)->caption));
    }
    return {};
}

void THallOfFame::Build()
{
    SetBackground(this, Qt::black);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Tables"));
    // The pages end at 8 + 318 = 326 and the buttons start at 370 - 38 = 332, which leaves a gap
    // of 6 above them and 8 below.
    pages_->setGeometry(8, 8, Width - 16, Height - 52);
    pages_->setFont(Verdana(11));
    pages_->setAccessibleName(tr("Hall of fame"));
    // Indexed by the value of FameTable, so the order here has to follow that enum.
    const char* names[] = {"Table100", "Table200", "TableEndless"};
    for (const FameTable table : FameTables) {
        const bool endless = table == FameTable::Endless;
        auto* view = new QTableWidget(pages_);
        view->setObjectName(QLatin1String(names[static_cast<std::size_t>(table)]));
        if (endless) {
            view->setColumnCount(4);
            view->setHorizontalHeaderLabels({tr("Place"), tr("Name"), tr("Richest balance"), tr("Date")});
            view->setAccessibleName(tr("Endless game: the ten richest balances reached, the richest first"));
        } else {
            view->setColumnCount(5);
            view->setHorizontalHeaderLabels({tr("Place"), tr("Name"), tr("Bombings"), tr("Money"), tr("Date")});
            view->setAccessibleName(table == FameTable::To100DeadVictims
                                        ? tr("100 dead Victims: the ten best wins, fewest bombings first, then most money")
                                        : tr("200 dead Victims: the ten best wins, fewest bombings first, then most money"));
        }
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(24);  // ten entries without scrolling
        view->setWordWrap(false);
        view->setTextElideMode(Qt::ElideRight);
        view->horizontalHeader()->setFont(Verdana(10));
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // This has to follow the call for all columns, which would otherwise set the name column
        // back to its contents' width. Stretching it takes up the width the other columns leave,
        // and long names are elided.
        view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        SetFieldLook(view, Qt::white, Qt::black, Verdana(11));
        SetGreyFrame(view);
        tables_[static_cast<std::size_t>(table)] = view;
        pages_->addTab(view, TableName(table));
    }

    clear_ = new FramedButton(this);
    clear_->setText(tr("C&lear..."));
    clear_->setObjectName(QStringLiteral("ClearBut"));
    clear_->setAccessibleDescription(tr("Empties all three tables of the hall of fame"));
    clear_->setGeometry(8, Height - 38, 100, 30);
    SetButtonLook(clear_, Qt::white, colours::Grey, Verdana(11, true));
    connect(clear_, &QPushButton::clicked, this, &THallOfFame::ClearButClick);

    close_ = new FramedButton(this);
    close_->setText(tr("&Close"));
    close_->setObjectName(QStringLiteral("CloseBut"));
    close_->setGeometry(Width - 108, Height - 38, 100, 30);
    SetButtonLook(close_, Qt::white, colours::Grey, Verdana(11, true));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    SetDefaultButton(close_);
    PrepareButtonsForKeyboard(this);
}

void THallOfFame::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    Refresh();
    // The focus goes to the table in front, so the arrow keys move through its rows at once.
    // Refresh has run by now, so the page of a pending entry is already the current one.
    pages_->currentWidget()->setFocus(Qt::OtherFocusReason);
}

void THallOfFame::Refresh()
{
    EnsureBuilt();
    // the messages about the file open over this window once it is there
    const HallOfFame& hall = hall_.Hall(OpenedPrompts(dialogs_, this));
    for (const FameTable table : FameTables) {
        const bool endless = table == FameTable::Endless;
        QTableWidget* view = Table(table);
        const std::vector<FameEntry>& entries = hall.Entries(table);
        // The old items go first, then the row count follows the new entries; an empty table ends
        // with no rows.
        view->clearContents();
        view->setRowCount(int(entries.size()));
        int row = 0;
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        for (const FameEntry& entry : entries) {
            // Counting the columns as they are filled closes the gap where an endless game has no
            // bombings: money lands in column 3 for the two win tables and in column 2 for the
            // endless one.
            int column = 0;
            view->setItem(row, column++, Cell(QString::number(row + 1), right));
            view->setItem(row, column++, Cell(FromCp1252(entry.name)));
            if (!endless)
                view->setItem(row, column++, Cell(QString::number(entry.bombings), right));
            view->setItem(row, column++, Cell(QStringLiteral("$") + QString::number(entry.money), right));
            view->setItem(row, column++, Cell(ShownDate(entry.date)));
            ++row;
        }
    }
    clear_->setEnabled(!hall.Empty());
    if (pendingEntry_) {
        // Emptied before use, so a later refresh does not pull the player back to this page. A
        // place past the last row, say 10 in a table of ten, still brings the page to the front
        // but selects nothing.
        const auto [table, place] = *std::exchange(pendingEntry_, std::nullopt);
        pages_->setCurrentWidget(Table(table));
        if (int(place) < Table(table)->rowCount())
            Table(table)->selectRow(int(place));
    }
}

void THallOfFame::ShowEntry(FameTable table, std::size_t place)
{
    pendingEntry_ = {table, place};
    Refresh();
}

void THallOfFame::ClearButClick()
{
    if (!dialogs_.Confirm(tr("Clear the hall of fame? All three tables are emptied for good.")))
        return;
    hall_.Clear(OpenedPrompts(dialogs_, this));
    Refresh();
    // Refresh turns the clear button off once the hall is empty, and a disabled button cannot keep
    // the keyboard focus, so it moves to the close button.
    close_->setFocus(Qt::OtherFocusReason);
}

} // namespace vexmoor
