/*
 * Turns the player's clicks, keys and menu choices into calls on the duel session, and shows on
 * the widgets what the session decides. Input goes out through driver_.Act or OpenLink; the answer
 * comes back as a list of effects on the Decided signal, which ShowEffects carries out in order.
 * Settled follows up: it opens the error boxes held back until then, plays the sounds, and counts
 * and shows the tally. The widgets are known only through form_, so BindBoard must have run before
 * an effect is shown. Changes the session itself makes to a field or box are written with signals
 * blocked, so that they do not return to it as input.
 */
#include "gui/multiplayer/duelwindow.h"
#include "ui_duelpages.h"

#include "gui/multiplayer/duelpages.h"
#include "gui/multiplayer/tduelrecord.h"
#include "gui/widgets/accessibility.h"
#include "gui/widgets/cellgrid.h"
#include "gui/widgets/cellimage.h"
#include "gui/widgets/coretext.h"
#include "net/cp1252.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"
#include "gui/widgets/panels.h"
#include "platform/qtstorage.h"
#include "gui/widgets/pictures.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QValidator>

namespace vexmoor {

namespace {

// The session's texts hold Windows-1252 bytes, so they are decoded here before a widget gets them;
// SendtextEnter converts the other way.
QString ToQString(const Text& text) { return CoreText(text, TextBytes::Cp1252); }

// Refuses characters that cannot travel on the wire (outside Windows-1252).
class WireTextValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid, not Intermediate, makes the line edit reject the keystroke or paste as a whole and
    // keep the text it had.
    State validate(QString& input, int&) const override { return FitsCp1252(input) ? Acceptable : Invalid; }
};

} // namespace

DuelWindow::DuelWindow(Dialogs& dialogs, DuelRole role)
    : LazyWindow(nullptr, DialogWindowFlags)
    , dialogs_(dialogs)
    , driver_(role, DuelPort)
{
    connect(&driver_, &DuelDriver::Decided, this, &DuelWindow::ShowEffects);
    // Qt calls the slots of one signal in the order they were connected: the error boxes open
    // first, then FollowDuel updates sounds and tally.
    connect(&driver_, &DuelDriver::Settled, this, &DuelWindow::OpenDeferredErrors);
    connect(&driver_, &DuelDriver::Settled, this, &DuelWindow::FollowDuel);
}

DuelWindow::~DuelWindow()
{
    // The duel's last events (connections closing) must not reach a half-destroyed window.
    driver_.disconnect(this);
}

// The window's setupUi must have run, because the cells are looked up by the object names it sets.
// It is meant to run once for a window: a second run would connect every signal twice and build a
// second menu.
void DuelWindow::BindBoard(const Form& form)
{
    form_ = form;
    Ui::DuelPages& pages = form_.PageControl1->Form();
    // The cells are numbered: found by their names rather than listed fifty times.
    for (int i = 0; i < CellCount; ++i) {
        // The loop index is the place in both arrays, the number is what the session knows: i = 0
        // stands for enemy cell 1 and own cell 26, i = 24 for 25 and 50. CarryOut and OwnCellClick
        // do the same sum backwards.
        const int enemy = i + 1;
        const int own = FirstOwnCell + i;
        // findChild searches the nested pages too. It gives null for a name the design lacks, and
        // the lines below use the cells unchecked, so Image1 to Image50 must keep their names.
        CellImage* enemyCell = findChild<CellImage*>(QStringLiteral("Image%1").arg(enemy));
        CellImage* ownCell = findChild<CellImage*>(QStringLiteral("Image%1").arg(own));
        enemyCells_[static_cast<std::size_t>(i)] = enemyCell;
        ownCells_[static_cast<std::size_t>(i)] = ownCell;
        // The cell number is captured by value, since the click comes long after this turn of the
        // loop. Only the left button counts here; own cells pass the button on, because it chooses
        // what is placed.
        connect(enemyCell, &CellImage::Activated, this, [this, enemy](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                EnemyCellClick(enemy);
        });
        connect(ownCell, &CellImage::Activated, this, [this, own](Qt::MouseButton b) { OwnCellClick(own, b); });
        // The own cells have an empty context menu: a right click there places a Dragon, nothing else.
        ownCell->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    const std::pair<CellImage*, Picture> hidden[] = {
        {pages.SmileImage, Picture::Smile},   {pages.VictimImage, Picture::Victim},
        {pages.DragonImage, Picture::Dragon}, {pages.MarkImage, Picture::Mark},
        {pages.VictimHitImage, Picture::VictimHit}, {pages.DragonHitImage, Picture::DragonHit},
    };
    for (const auto& [image, picture] : hidden)
        image->SetPicture(picture);

    // The own field: V places a Victim, D a Dragon (as the left and right button do), Enter sends
    // the battlefield; the enemy field: Space marks, Enter bombs.
    ownGrid_ = new CellGrid(ownCells_, this);
    ownGrid_->SetPlacing(true);
    ownGrid_->SetEnterButton(pages.sendit);
    enemyGrid_ = new CellGrid(enemyCells_, this);
    enemyGrid_->SetEnterButton(pages.BombIt);
    // Puts each page's button right after its first cell, so that Tab from that cell does not lead
    // through the other 24.
    QWidget::setTabOrder(ownCells_[0], pages.sendit);
    QWidget::setTabOrder(enemyCells_[0], pages.BombIt);
    announcer_ = new Announcer(this);

    // lime fields (grey while disabled), the chat pale green, the log white with a navy selection,
    // all in a grey line on black
    for (QLineEdit* field : {form_.nick, form_.server, form_.sendtext}) {
        SetFieldLook(field, colours::Lime, Qt::black, Verdana(11));
        // The palette is read back after SetFieldLook, so that its colours stay and only the text
        // of the disabled state changes.
        QPalette disabled = field->palette();
        disabled.setColor(QPalette::Disabled, QPalette::Text, colours::Grey);
        field->setPalette(disabled);
    }
    SetFieldLook(form_.Memo1, QColor(200, 255, 200), Qt::black, Verdana(11));
    SetFieldLook(form_.logbox, Qt::white, Qt::black, Verdana(11));
    QPalette selection = form_.logbox->palette();
    selection.setColor(QPalette::Highlight, QColor(0, 0, 128));
    selection.setColor(QPalette::HighlightedText, Qt::white);
    form_.logbox->setPalette(selection);
    for (QAbstractScrollArea* view : std::initializer_list<QAbstractScrollArea*>{form_.Memo1, form_.logbox}) {
        SetGreyFrame(view);
        SetPlainScrollBars(view);
    }
    SetButtonLook(form_.RestartBut, Qt::white, colours::Grey, Verdana(12, true));
    form_.RestartBut->SetFrames(FramedButton::AquaFrames);
    SetLook(form_.hint, colours::Silver, Verdana(11));
    SetBackground(form_.hint, Qt::black);

    // The chat trims itself: beyond this many blocks the text edit drops its oldest. A list widget
    // has no such limit, so AddLogLines trims the log by hand.
    form_.Memo1->setMaximumBlockCount(MaxChatLines);
    // Log lines are one line each: the list need not measure every line again on each new one.
    form_.logbox->setUniformItemSizes(true);
    RestrictToStorableName(form_.nick);
    RestrictToWireText(form_.sendtext);
    pages.sendit->setIcon(ArtIcon(QStringLiteral("ok")));
    pages.BombIt->setIcon(ArtIcon(QStringLiteral("bomb")));
    // a small circular arrow: the wide Reload face of the main board shrinks to a line at icon size
    form_.RestartBut->setIcon(ArtIcon(QStringLiteral("defaults")));

    connect(pages.sendit, &QPushButton::clicked, this, &DuelWindow::SenditClick);
    connect(pages.BombIt, &QPushButton::clicked, this, &DuelWindow::BombItClick);
    connect(form_.RestartBut, &QPushButton::clicked, this, &DuelWindow::RestartButClick);
    connect(form_.sendtext, &QLineEdit::returnPressed, this, &DuelWindow::SendtextEnter);
    // the names the form starts with; from now on every change goes through the rule for names
    driver_.SetNames(form_.nick->text(), form_.server->text());
    // textChanged, unlike textEdited, also fires when the program changes the field. That is why
    // the ClearField effect blocks the field's signals before it clears.
    connect(form_.nick, &QLineEdit::textChanged, this,
            [this](const QString& text) { driver_.NameChanged(DuelField::Nick, text); });
    connect(form_.server, &QLineEdit::textChanged, this,
            [this](const QString& text) { driver_.NameChanged(DuelField::SecondName, text); });
    // Every way of opening or closing the link meets here, since toggled also fires when the
    // program changes the box. MayOpenLink is asked only on checking; closing goes straight to the
    // driver.
    connect(form_.serverbox, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked && !MayOpenLink()) {
            // the session never saw the box checked
            const QSignalBlocker quiet(form_.serverbox);
            form_.serverbox->setChecked(false);
            return;
        }
        driver_.OpenLink(checked);
    });
    // Only checks the box, so that the menu takes the same path through MayOpenLink as a click. If
    // the box is checked already, setChecked emits nothing and the link is not opened twice.
    connect(form_.start, &QAction::triggered, this, [this] {
        if (driver_.Duel().MayStart())
            form_.serverbox->setChecked(true);
    });
    connect(form_.stop, &QAction::triggered, this, [this] { form_.serverbox->setChecked(false); });

    // The tally against the current opponent, along the foot of both battlefield pages.
    tally_ = new QLabel(form_.PageControl1);
    tally_->setObjectName(QStringLiteral("DuelTally"));
    tally_->setTextFormat(Qt::PlainText);  // a player's nickname is shown as typed
    // Measured from the size the pages have now: 8 pixels free at either side, 16 high, with 6
    // left below it (22 - 16).
    tally_->setGeometry(8, form_.PageControl1->height() - 22, form_.PageControl1->width() - 16, 16);
    // The label lies over the page, so without this it would catch the clicks meant for whatever
    // is beneath it.
    tally_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // a screen reader reads the tally itself as the label's name, and what it is as its description
    tally_->setAccessibleDescription(tr("Duel tally"));
    SetLook(tally_, Qt::white, Verdana(11, true));
    // The label is a child of the tab widget, not of one page, so it stays when the page turns; it
    // has to be stacked above the pages to be seen.
    tally_->raise();

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    popupMenu_->addAction(form_.header);
    popupMenu_->addSeparator();
    popupMenu_->addAction(form_.start);
    popupMenu_->addAction(form_.stop);
    // Kept as the mark before which AddServerActions inserts.
    serverActionsEnd_ = popupMenu_->addSeparator();
    popupMenu_->addAction(form_.Yourbattlefield1);
    popupMenu_->addAction(form_.Enemybattlefield1);
    popupMenu_->addSeparator();
    popupMenu_->addAction(form_.Eraselog1);
    popupMenu_->addAction(form_.Savelogtofile1);
    popupMenu_->addSeparator();
    popupMenu_->addAction(form_.Erasechat1);
    popupMenu_->addAction(form_.Savechattofile1);

    form_.Savelogtofile1->setIcon(ArtIcon(QStringLiteral("save")));
    form_.Savechattofile1->setIcon(ArtIcon(QStringLiteral("save")));
    form_.Eraselog1->setIcon(ArtIcon(QStringLiteral("delete")));
    form_.Erasechat1->setIcon(ArtIcon(QStringLiteral("delete")));

    // From anywhere in the window the keyboard goes straight to a battlefield and its cells.
    const auto showBattlefield = [this](int page, CellGrid* grid) {
        // The page turns first, so that the grid is on show when it is asked to take the focus.
        form_.PageControl1->setCurrentIndex(page);
        grid->FocusCurrent();
    };
    auto* ownKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_1), this);
    connect(ownKey, &QShortcut::activated, this, [this, showBattlefield] { showBattlefield(0, ownGrid_); });
    auto* enemyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_2), this);
    connect(enemyKey, &QShortcut::activated, this, [this, showBattlefield] { showBattlefield(1, enemyGrid_); });

    // Unlike Ctrl+1 and Ctrl+2, the two menu items just turn the page and do not call
    // FocusCurrent.
    connect(form_.Yourbattlefield1, &QAction::triggered, this, [this] { form_.PageControl1->setCurrentIndex(0); });
    connect(form_.Enemybattlefield1, &QAction::triggered, this, [this] { form_.PageControl1->setCurrentIndex(1); });
    connect(form_.Eraselog1, &QAction::triggered, this, &DuelWindow::EraseLog);
    connect(form_.Savelogtofile1, &QAction::triggered, this, &DuelWindow::SaveLogToFile);
    connect(form_.Erasechat1, &QAction::triggered, this, &DuelWindow::EraseChat);
    connect(form_.Savechattofile1, &QAction::triggered, this, &DuelWindow::SaveChatToFile);
}

void DuelWindow::AddServerActions(const QList<QAction*>& actions)
{
    // Inserting before the separator keeps the items in the group of start and stop, and a second
    // call lands below the first. The menu exists only after BindBoard, so this must come later.
    popupMenu_->insertActions(serverActionsEnd_, actions);
    // A shortcut of an action that sits only in a closed popup menu would not fire; adding it to
    // the window as well makes it work.
    addActions(actions);
}

void DuelWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void DuelWindow::SetCheckBoxLook(QCheckBox* box, const QFont& font)
{
    QPalette palette = box->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor sets the role for all states, the disabled one included, so
        // the grey must be set after the white.
        palette.setColor(role, Qt::white); // the caption, and the tick in the box
        palette.setColor(QPalette::Disabled, role, colours::Grey);
    }
    box->setPalette(palette);
    box->setFont(font);
}

void DuelWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is null until BindBoard has made it.
    if (popupMenu_)
        popupMenu_->popup(event->globalPos());
    event->accept();
}

// Log lines are gathered and written before the next effect of another kind, so the order stays as
// decided: Log, Log, SetText, Log becomes one step of two lines, the text, then one step of one
// line. ReplaceLastLog depends on this, as the line it replaces must already be in the list.
void DuelWindow::ShowEffects(const DuelEffects& effects)
{
    EnsureBuilt();
    QStringList logLines;  // a run of log lines goes to the list in one step
    for (const DuelEffect& effect : effects) {
        if (const auto* line = std::get_if<effect::Log>(&effect)) {
            logLines.append(ToQString(line->text));
            continue;
        }
        if (!logLines.isEmpty())
            AddLogLines(std::exchange(logLines, {}));
        CarryOut(effect);
    }
    if (!logLines.isEmpty())
        AddLogLines(logLines);
}

void DuelWindow::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    // ShowTally does nothing while the window is hidden, so whatever changed meanwhile is caught
    // up here.
    ShowTally();
}

void DuelWindow::SetDuelRecord(DuelRecordFile* record)
{
    // The record is not owned and must outlive its use here. With null, duels are neither counted
    // nor shown in a tally.
    record_ = record;
}

void DuelWindow::SetComputerLevel(std::optional<OpponentLevel> level)
{
    computer_ = level;
    opponentPresent_ = false;  // the next greeting is the computer's at this level
    if (IsBuilt())
        ShowTally();
}

// A computer level goes before anything the session knows, so the computer is the opponent even
// before it has greeted. A player is known only from his greeting, which brings the nickname the
// record is searched by.
std::optional<DuelOpponent> DuelWindow::CurrentOpponent() const
{
    const DuelSession& session = driver_.Duel();
    if (computer_)
        return DuelOpponent::Computer(*computer_);
    if (!session.PeerGreeted())
        return std::nullopt;
    return DuelOpponent::Player(session.Board().PeerNick);
}

// Compares the session with the three flags kept from the last Settled, so that a state is heard
// when it changes and not as long as it lasts: a peer first found present gives Connected, and the
// next Settled, with the flag already true, gives nothing. Enemy positions and result sound only
// when they arrive; their flags fall back silently.
void DuelWindow::FollowDuel()
{
    const DuelSession& session = driver_.Duel();
    const bool present = session.PeerGreeted() && !session.PeerLeft();
    if (present && !opponentPresent_ && computer_)
        AddLogLine(tr("[\u00bb The computer plays at level %1").arg(TDuelRecord::LevelName(*computer_)));
    // what changed, heard as well as shown
    Sounds sounds;
    if (present != opponentPresent_)
        sounds.append(present ? Sound::Connected : Sound::Disconnected);
    if (session.EnemyCellsOpen() && !enemyOpen_)
        sounds.append(Sound::DuelPositions);
    if (session.PeerOutcome().has_value() && !peerOutcomeKnown_)
        sounds.append(Sound::DuelResult);
    // The flags are brought up to date before the signal goes out, so that a slot which leads to
    // another Settled does not set off the same sounds again.
    opponentPresent_ = present;
    enemyOpen_ = session.EnemyCellsOpen();
    peerOutcomeKnown_ = session.PeerOutcome().has_value();
    if (!sounds.isEmpty())
        emit SoundsWanted(sounds);
    // counted once, when both bombings are known, against whoever the opponent is then
    if (const std::optional<DuelSession::Result> duel = finished_.Take(session); duel && record_)
        if (const std::optional<DuelOpponent> opponent = CurrentOpponent())
            record_->Count(*opponent, *duel, OpenedPrompts(dialogs_, this));
    // Comes after the counting, so that the tally includes the duel just finished.
    ShowTally();
}

QString DuelWindow::TallyText() const
{
    return tally_ ? tally_->text() : QString();
}

void DuelWindow::ShowTally()
{
    // The record is not read before the window is visible, which puts off any prompt of the
    // reading until then.
    if (!tally_ || !record_ || !isVisible())
        return;
    const std::optional<DuelOpponent> opponent = CurrentOpponent();
    QString text;
    if (opponent)
        text = TDuelRecord::Tally(*opponent, record_->Record(OpenedPrompts(dialogs_, this)).Find(*opponent));
    // With no opponent the text is empty and clears an old tally. An unchanged text is left alone,
    // so the label is not set anew on every Settled.
    if (tally_->text() != text)
        tally_->setText(text);
}

// The list is emptied before the first box opens: should a box lead to another Settled, no error
// is shown twice.
void DuelWindow::OpenDeferredErrors()
{
    // Only now, with every handler done, the boxes open, each over this window without waiting for it.
    const QStringList errors = std::exchange(deferredErrors_, {});
    for (const QString& text : errors)
        dialogs_.Open({text, QString(), MessageKind::Error}, this);
}

bool DuelWindow::MayClose()
{
    DuelSession::CloseAnswer answer = driver_.Duel().CloseRequested();
    if (!answer.allowed)
        driver_.Apply(std::move(answer.effects));
    // Only the effects were moved out above, so allowed still holds its value. When closing is
    // allowed, the effects are not applied.
    return answer.allowed;
}

// std::visit needs a handler for each kind of effect, so a new kind does not compile until it has
// one here. ShowEffects takes the Log effects out beforehand.
void DuelWindow::CarryOut(const DuelEffect& effect)
{
    std::visit(Overloaded{
                   [this](const effect::Log& e) { AddLogLine(ToQString(e.text)); },
                   [this](const effect::ReplaceLastLog& e) { ReplaceLastLogLine(ToQString(e.text)); },
                   [this](const effect::Chat& e) { AddChatLine(ToQString(e.text)); },
                   [this](const effect::SetText& e) {
                       const QString shown = ToQString(e.text);
                       if (e.element == DuelText::PlayAgainCaption)
                           form_.RestartBut->setText(shown);
                       else
                           LabelOf(e.element)->setText(shown);
                       // the outcome of a bombing, this player's or the enemy's, is read out
                       const bool outcome = e.element == DuelText::OwnFieldResult || e.element == DuelText::EnemyFieldResult;
                       // Going back to the placeholder is shown but not spoken.
                       if (outcome && e.text != ResultPlaceholder)
                           announcer_->Announce(shown);
                   },
                   [this](const effect::Enable& e) {
                       // Menu items are actions and not widgets, so ActionOf is asked first; where
                       // both lookups give null, nothing happens.
                       if (QAction* action = ActionOf(e.element))
                           action->setEnabled(e.enabled);
                       else if (QWidget* widget = WidgetOf(e.element))
                           widget->setEnabled(e.enabled);
                   },
                   [this](const effect::Check& e) {
                       // the session has already run the box's handler for this change
                       const QSignalBlocker quiet(form_.serverbox);
                       form_.serverbox->setChecked(e.checked);
                   },
                   [this](const effect::ClearField& e) {
                       QLineEdit* field = FieldOf(e.field);
                       if (field->text().isEmpty())
                           return;
                       const QSignalBlocker quiet(field);  // the session has applied the names rule
                       field->clear();
                   },
                   [this](const effect::Cell& e) {
                       // Cell 30 is own and has index 30 - 26 = 4; cell 7 is the enemy's and has
                       // index 7 - 1 = 6.
                       const bool own = e.cell >= FirstOwnCell;
                       CellsOf(own ? DuelSide::Own : DuelSide::Enemy)[static_cast<std::size_t>(
                           e.cell - (own ? FirstOwnCell : 1))]
                           ->SetPicture(e.picture);
                   },
                   [this](const effect::ResetCells& e) {
                       for (CellImage* cell : CellsOf(e.side)) {
                           cell->SetPicture(Picture::Smile);
                           cell->setEnabled(e.enabled);
                       }
                   },
                   [this](const effect::EnableCells& e) {
                       // Unlike ResetCells, this leaves the pictures as they are.
                       for (CellImage* cell : CellsOf(e.side))
                           cell->setEnabled(e.enabled);
                   },
                   [this](const effect::ErrorBox& e) { deferredErrors_.append(ToQString(e.text)); },
                   [this](const effect::InfoBox& e) {
                       dialogs_.Inform(ToQString(e.text));
                   },
                   // the driver carries out the operations on the transport
                   [](const effect::Send&) {},
                   [](const effect::Listen&) {},
                   [](const effect::SetHost&) {},
                   [](const effect::Connect&) {},
               },
               effect);
}

// CarryOut uses the label unchecked, so a text without one, as PlayAgainCaption, must be dealt
// with there before asking here.
QLabel* DuelWindow::LabelOf(DuelText text) const
{
    Ui::DuelPages& pages = form_.PageControl1->Form();
    switch (text) {
    case DuelText::VictimsLeft: return pages.vLeft;
    case DuelText::DragonsLeft: return pages.dLeft;
    case DuelText::BombedVictims: return pages.Label3;
    case DuelText::BombedDragons: return pages.Label4;
    case DuelText::FieldsLeft: return pages.Label10;
    case DuelText::OwnFieldResult: return pages.Label11;
    case DuelText::EnemyFieldResult: return pages.Label12;
    case DuelText::PlayAgainCaption: break;  // a button's caption, not a label
    }
    return nullptr;
}

// Gives null for the two menu items, and at the client also for SessionName and AllowRestart,
// whose form fields stay null there.
QWidget* DuelWindow::WidgetOf(DuelElement element) const
{
    Ui::DuelPages& pages = form_.PageControl1->Form();
    switch (element) {
    case DuelElement::ChatLine: return form_.sendtext;
    case DuelElement::Battlefields: return form_.PageControl1;
    case DuelElement::SendPositions: return pages.sendit;
    case DuelElement::Bomb: return pages.BombIt;
    case DuelElement::PlayAgain: return form_.RestartBut;
    case DuelElement::Active: return form_.serverbox;
    case DuelElement::SessionName: return form_.servername;
    case DuelElement::AllowRestart: return form_.allowbox;
    case DuelElement::StartItem:
    case DuelElement::StopItem: break;
    }
    return nullptr;
}

QAction* DuelWindow::ActionOf(DuelElement element) const
{
    if (element == DuelElement::StartItem)
        return form_.start;
    if (element == DuelElement::StopItem)
        return form_.stop;
    return nullptr;
}

// ChatLine leaves the switch and gets the field below it, so the caller need not check for null.
QLineEdit* DuelWindow::FieldOf(DuelField field) const
{
    switch (field) {
    case DuelField::Nick: return form_.nick;
    case DuelField::SecondName: return form_.server;
    case DuelField::ChatLine: break;
    }
    return form_.sendtext;
}

std::array<CellImage*, CellCount>& DuelWindow::CellsOf(DuelSide side)
{
    return side == DuelSide::Own ? ownCells_ : enemyCells_;
}

void DuelWindow::AddLogLine(const QString& text)
{
    AddLogLines({text});
}

void DuelWindow::AddLogLines(QStringList lines)
{
    // Lines that would be pushed out at once are never added.
    if (lines.size() > MaxLogLines)
        lines.remove(0, lines.size() - MaxLogLines);
    // One line per entry, so that a saved log has as many lines as the list.
    for (QString& line : lines)
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // After the cut above there are at most MaxLogLines new lines, so the excess cannot be more
    // than the rows in the list. Were the bound 100, 98 rows and 5 new lines would give 3: the
    // three oldest go and the list ends at 100.
    const int excess = form_.logbox->count() + int(lines.size()) - MaxLogLines;
    if (excess > 0)
        form_.logbox->model()->removeRows(0, excess);
    form_.logbox->addItems(lines);
    form_.logbox->setCurrentRow(form_.logbox->count() - 1);
}

void DuelWindow::ReplaceLastLogLine(const QString& text)
{
    // The player may have erased the log in the meantime; the text then becomes its first line.
    if (form_.logbox->count() == 0) {
        AddLogLine(text);
        return;
    }
    form_.logbox->item(form_.logbox->count() - 1)->setText(text);
    form_.logbox->setCurrentRow(form_.logbox->count() - 1);
}

void DuelWindow::AddChatLine(const QString& text)
{
    // Added as plain text, so markup in a peer's message is shown as typed. A line break within it
    // starts another block, which counts towards the limit.
    form_.Memo1->appendPlainText(text);
}

void DuelWindow::HandleMessage(const std::string& message)
{
    // The cast picks the Received that takes a string_view, as a pointer to an overloaded method
    // does not say which is meant.
    driver_.Act(static_cast<DuelEffects (DuelSession::*)(std::string_view)>(&DuelSession::Received), message);
}

void DuelWindow::OwnCellClick(int cell, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    CellImage* image = ownCells_[static_cast<std::size_t>(cell - FirstOwnCell)];
    // Compared with the picture after Act, which relies on the effects having been shown by the
    // time Act returns. If the session changes nothing, the pictures are equal and nothing is
    // said.
    const Picture before = image->ShownPicture();
    driver_.Act(&DuelSession::Place, cell, button == Qt::RightButton);
    // what was placed or taken away is said aloud: a changed name alone goes unsaid
    if (image->ShownPicture() != before)
        announcer_->Announce(image->AccessibleText());
}

void DuelWindow::SenditClick()
{
    // Asked before Act, because closing the field disables widgets, and Qt takes the focus away
    // from a widget that is disabled.
    const QWidget* focus = QApplication::focusWidget();
    const bool fromKeyboard = focus && form_.PageControl1->isAncestorOf(focus);
    driver_.Act(&DuelSession::SendPositions);
    // The own field is closed now; the keyboard player goes on from the tabs (Right arrow or
    // Ctrl+Tab shows the enemy battlefield).
    if (fromKeyboard)
        form_.PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
}

void DuelWindow::EnemyCellClick(int cell)
{
    driver_.Act(&DuelSession::Mark, cell);
}

void DuelWindow::BombItClick()
{
    driver_.Act(&DuelSession::Bomb);
}

void DuelWindow::RestartButClick()
{
    driver_.Act(&DuelSession::PlayAgain);
}

void DuelWindow::SendtextEnter()
{
    // The line edit emits returnPressed only while its validator accepts the text, so every
    // character has its Windows-1252 byte. The field is not cleared here; that is left to a
    // ClearField effect.
    driver_.Act(&DuelSession::Say, ToCp1252(form_.sendtext->text()));
}

void DuelWindow::SaveLogToFile()
{
    QStringList lines;
    for (int i = 0; i < form_.logbox->count(); ++i)
        lines.append(form_.logbox->item(i)->text());
    SaveLines(lines, tr("Save log to file"));
}

void DuelWindow::SaveChatToFile()
{
    const QString text = form_.Memo1->toPlainText();
    // Splitting an empty text would give one empty line, so an empty chat is passed on as no lines
    // at all.
    SaveLines(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')), tr("Save chat to file"));
}

void DuelWindow::SaveLines(const QStringList& lines, const QString& title)
{
    FileRequest request;
    request.save = true;
    request.title = title;
    request.filter = tr("Textfile - *.txt (*.txt);;Logfile - *.log (*.log);;All types - *.* (*)");
    request.defaultSuffix = QStringLiteral("txt");
    // An empty name means that no file was chosen, which is not an error.
    const QString fileName = dialogs_.FileName(request);
    if (fileName.isEmpty())
        return;
    // A text file in the system's encoding, as the player's editor expects it.
    std::string content;
    // The last line gets its line feed too: "a" and "b" become four bytes.
    for (const QString& line : lines) {
        content += line.toStdString();
        content += '\n';
    }
    QtStorage files;
    if (files.Write(QFile::encodeName(fileName).toStdString(), content) != WriteStatus::Written)
        ReportError(tr("Could not save to file \"%1\"").arg(fileName));
}

void DuelWindow::EraseLog()
{
    form_.logbox->clear();
}

void DuelWindow::EraseChat()
{
    form_.Memo1->clear();
}

void DuelWindow::ReportError(const QString& text)
{
    dialogs_.Error(text);
}

void DuelWindow::RestrictToWireText(QLineEdit* field)
{
    // setValidator does not take ownership; the field is the validator's parent and deletes it.
    field->setValidator(new WireTextValidator(field));
}

} // namespace vexmoor
