/*
 * Plays one side of a duel: the player's own board, the marks on the enemy's board, the log, the
 * chat and the result labels. Clicks change board_ through the rule functions, and the cells,
 * labels and buttons are then set from what those return. Own positions go out through SendText;
 * the peer's messages come in through HandleMessage, and its positions unlock the enemy cells for
 * marking and bombing. bindBoard has to run before the other methods, since they use the widget
 * pointers it fills in without checking them.
 */
#include "multiplayer/duelwindow.h"

#include "persistence/storage.h"
#include "ui/cellimage.h"
#include "ui/cp1252.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/program.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QValidator>

namespace vexmoor {

namespace {

// For text put together on this side; unlike Shown it does not clip.
QString q(const std::string& text) { return FromCp1252(text); }

// Refuses characters that cannot travel on the wire (outside Windows-1252).
class WireTextValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return FitsCp1252(input) ? Acceptable : Invalid; }
};

} // namespace

// Leaves the widget pointers alone; bindBoard fills them in once the named widgets exist.
DuelWindow::DuelWindow(Program& program, QWidget* parent)
    : LazyWindow(parent, ToolWindowFlags)
    , program_(program)
{
}

// Searches all descendants and gives null when none has both this object name and this type.
template <typename T>
T* DuelWindow::element(const char* name)
{
    return findChild<T*>(QLatin1String(name));
}

// Finds the window's widgets by object name and connects them. The names are a contract with
// whatever builds the widgets: a renamed field, label or button gives a null pointer, and several
// are used right here.
void DuelWindow::bindBoard()
{
    for (int i = 0; i < CellCount; ++i) {
        // Cells are numbered from 1 in widget names and in the rule functions, while the arrays
        // count from 0: Image1 is enemyCells_[0], and the cell numbered FirstOwnCell is
        // ownCells_[0].
        const int enemy = i + 1;
        const int own = FirstOwnCell + i;
        enemyCells_[static_cast<std::size_t>(i)] = findChild<CellImage*>(QStringLiteral("Image%1").arg(enemy));
        ownCells_[static_cast<std::size_t>(i)] = findChild<CellImage*>(QStringLiteral("Image%1").arg(own));
        connect(enemyCells_[static_cast<std::size_t>(i)], &CellImage::clicked, this, [this, enemy](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                EnemyCellClick(enemy);
        });
        CellImage* ownCell = ownCells_[static_cast<std::size_t>(i)];
        // Both buttons are passed on, because the button decides which piece is placed.
        connect(ownCell, &CellImage::clicked, this, [this, own](Qt::MouseButton b) { OwnCellClick(own, b); });
        // The own cells have an empty context menu: a right click there places a Dragon, nothing else.
        ownCell->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    const std::pair<const char*, Picture> hidden[] = {
        {"SmileImage", Picture::Smile},   {"VictimImage", Picture::Victim},       {"DragonImage", Picture::Dragon},
        {"MarkImage", Picture::Mark},     {"VictimHitImage", Picture::VictimHit}, {"DragonHitImage", Picture::DragonHit},
    };
    for (const auto& [name, picture] : hidden) {
        if (auto* image = element<CellImage>(name))
            image->setPicture(picture);
    }

    nickField_ = element<QLineEdit>("nick");
    sendtextField_ = element<QLineEdit>("sendtext");
    senditButton_ = element<QPushButton>("sendit");
    bombItButton_ = element<QPushButton>("BombIt");
    restartButton_ = element<QPushButton>("RestartBut");
    vLeftLabel_ = element<QLabel>("vLeft");
    dLeftLabel_ = element<QLabel>("dLeft");
    label3_ = element<QLabel>("Label3");
    label4_ = element<QLabel>("Label4");
    label10_ = element<QLabel>("Label10");
    label11_ = element<QLabel>("Label11");
    label12_ = element<QLabel>("Label12");
    logbox_ = element<QListWidget>("logbox");
    memo_ = element<QPlainTextEdit>("Memo1");
    pages_ = element<QTabWidget>("PageControl1");

    // Past this limit the memo drops its oldest lines by itself; the log list has no such setting
    // and is trimmed in AddLogLine.
    memo_->setMaximumBlockCount(MaxChatLines);
    // Log lines are one line each: the list need not measure every line again on each new one.
    logbox_->setUniformItemSizes(true);
    // Both fields are restricted because the nick travels in each chat message along with the
    // text.
    RestrictToWireText(nickField_);
    RestrictToWireText(sendtextField_);
    senditButton_->setIcon(ArtIcon(QStringLiteral("ok")));
    bombItButton_->setIcon(ArtIcon(QStringLiteral("bomb")));
    // a small circular arrow: the wide Reload face of the main board shrinks to a line at icon size
    restartButton_->setIcon(ArtIcon(QStringLiteral("defaults")));

    connect(senditButton_, &QPushButton::clicked, this, &DuelWindow::senditClick);
    connect(bombItButton_, &QPushButton::clicked, this, &DuelWindow::BombItClick);
    connect(restartButton_, &QPushButton::clicked, this, &DuelWindow::RestartButClick);
    connect(sendtextField_, &QLineEdit::returnPressed, this, &DuelWindow::sendtextEnter);
}

// The caller supplies the first three actions; the other six are looked up by name and must
// already exist, as they are used without a check.
void DuelWindow::buildMenu(QAction* header, QAction* start, QAction* stop)
{
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    auto* your = element<QAction>("Yourbattlefield1");
    auto* enemy = element<QAction>("Enemybattlefield1");
    auto* eraseLog = element<QAction>("Eraselog1");
    auto* saveLog = element<QAction>("Savelogtofile1");
    auto* eraseChat = element<QAction>("Erasechat1");
    auto* saveChat = element<QAction>("Savechattofile1");
    popupMenu_->addAction(header);
    popupMenu_->addSeparator();
    popupMenu_->addAction(start);
    popupMenu_->addAction(stop);
    popupMenu_->addSeparator();
    popupMenu_->addAction(your);
    popupMenu_->addAction(enemy);
    popupMenu_->addSeparator();
    popupMenu_->addAction(eraseLog);
    popupMenu_->addAction(saveLog);
    popupMenu_->addSeparator();
    popupMenu_->addAction(eraseChat);
    popupMenu_->addAction(saveChat);

    saveLog->setIcon(ArtIcon(QStringLiteral("save")));
    saveChat->setIcon(ArtIcon(QStringLiteral("save")));
    eraseLog->setIcon(ArtIcon(QStringLiteral("delete")));
    eraseChat->setIcon(ArtIcon(QStringLiteral("delete")));

    // The page numbers follow the order of the tabs, so moving a tab means changing them here.
    connect(your, &QAction::triggered, this, [this] { pages_->setCurrentIndex(0); });
    connect(enemy, &QAction::triggered, this, [this] { pages_->setCurrentIndex(1); });
    connect(eraseLog, &QAction::triggered, this, &DuelWindow::EraseLog);
    connect(saveLog, &QAction::triggered, this, &DuelWindow::SaveLogToFile);
    connect(eraseChat, &QAction::triggered, this, &DuelWindow::EraseChat);
    connect(saveChat, &QAction::triggered, this, &DuelWindow::SaveChatToFile);
}

void DuelWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu_)
        popupMenu_->popup(event->globalPos());
    // Accepted even when there is no menu yet, so that the event does not go on to the parent
    // widget.
    event->accept();
}

// Puts board_ and the widgets back to the start of a game: own cells open for placing, enemy cells
// locked until positionsReceived unlocks them. The result labels and the log line are left to
// newGame.
void DuelWindow::ResetDuel()
{
    ResetBoard(board_);
    for (CellImage* cell : ownCells_) {
        cell->setPicture(Picture::Smile);
        cell->setEnabled(true);
    }
    for (CellImage* cell : enemyCells_) {
        cell->setPicture(Picture::Smile);
        cell->setEnabled(false);
    }
    resetWindowOnly();
    senditButton_->setEnabled(false);
    // These counts are fixed texts, not read from board_, so a change in the number of pieces has
    // to be made here too.
    label10_->setText(QStringLiteral("5 fields left"));
    vLeftLabel_->setText(QStringLiteral("5"));
    dLeftLabel_->setText(QStringLiteral("5"));
    // A new game never leaves the bomb armed over a board without marks.
    bombItButton_->setEnabled(false);
}

void DuelWindow::AddLogLine(const QString& text)
{
    // One line per entry, so that a saved log has as many lines as the list.
    QString line = text;
    // Each break character becomes a space of its own, so "a\r\nb" turns into "a", two spaces and
    // "b".
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    logbox_->addItem(line);
    // takeItem hands the item over to the caller, so it must be deleted here. Lines go from the
    // top, the oldest first.
    while (logbox_->count() > MaxLogLines)
        delete logbox_->takeItem(0);
    // Selecting the last row also scrolls the newest line into view.
    logbox_->setCurrentRow(logbox_->count() - 1);
}

// Lets a "Sending..." line turn into its result. The text is set as it is, without AddLogLine's
// replacing of line breaks, so callers must pass a single line.
void DuelWindow::ReplaceLastLogLine(const QString& text)
{
    if (logbox_->count() == 0) {
        AddLogLine(text);
        return;
    }
    logbox_->item(logbox_->count() - 1)->setText(text);
    logbox_->setCurrentRow(logbox_->count() - 1);
}

void DuelWindow::AddChatLine(const QString& text)
{
    memo_->appendPlainText(text);
}

// Entry point for what the peer sends: the tag picks one handler, and an empty message is dropped.
// There is no default branch, so a new tag does nothing here until it gets a case.
void DuelWindow::HandleMessage(const std::string& message)
{
    const MessageTag tag = TagOf(message);
    switch (tag) {
    case MessageTag::Empty:
        return;
    case MessageTag::Nic:
        nicReceived(message);
        return;
    case MessageTag::Pos:
        positionsReceived(message);
        return;
    case MessageTag::Res:
        // Passing false keeps the restart from being sent back; if both sides answered a restart
        // with a restart, it would never end.
        newGame(false);
        return;
    case MessageTag::Dis:
        disReceived();
        return;
    case MessageTag::Lost700:
    case MessageTag::Won701:
    case MessageTag::Draw702:
        if (const auto result = ReceivedResultOf(tag, board_.PeerNick)) {
            // label11_ holds the result the peer reports, label12_ the one worked out here in
            // BombItClick.
            label11_->setText(Shown(result->label));
            AddLogLine(Shown(result->logLine));
        }
        return;
    case MessageTag::Chat:
        AddChatLine(Shown(message));
        return;
    }
}

void DuelWindow::positionsReceived(const std::string& message)
{
    // All or nothing: a refused message gets a log line with the reason, and the stored enemy
    // cells and the locks stay as they were.
    const PositionsParse parsed = ParsePositions(message);
    if (!parsed.positions) {
        AddLogLine(Shown(RefusedPositionsLine(message, parsed.error)));
        return;
    }
    board_.EnemyVictimCells = parsed.positions->victims;
    board_.EnemyDragonCells = parsed.positions->dragons;
    for (CellImage* cell : enemyCells_)
        cell->setEnabled(true);
    AddLogLine(QStringLiteral("Positions received! Bombfield enabled!"));
}

void DuelWindow::OwnCellClick(int cell, Qt::MouseButton button)
{
    // The range is checked before cell is used as an index below.
    if (cell < FirstOwnCell || cell >= FirstOwnCell + CellCount)
        return;
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // senditClick disables the own cells, so pieces cannot move once their positions are with the
    // peer.
    if (!ownCells_[static_cast<std::size_t>(cell - FirstOwnCell)]->isEnabled())
        return;
    // Updates board_ and returns the picture to show. The counters and the send button are read
    // from board_ afterwards, so this has to come first.
    const Picture picture = PlaceOnOwnCell(board_, cell, button == Qt::RightButton);
    ownCells_[static_cast<std::size_t>(cell - FirstOwnCell)]->setPicture(picture);
    vLeftLabel_->setText(q(Decimal(board_.VictimsLeft)));
    dLeftLabel_->setText(q(Decimal(board_.DragonsLeft)));
    senditButton_->setEnabled(ReadyToSend(board_));
}

void DuelWindow::senditClick()
{
    if (!ReadyToSend(board_))
        return;
    AddLogLine(QStringLiteral("Sending positions..."));
    // On failure the first log line stays without its OK, and the cells and the button stay
    // usable, so the player can try again.
    if (!SendText(PositionsOf(board_)))
        return;
    ReplaceLastLogLine(QStringLiteral("Sending positions... ...OK!"));
    senditButton_->setEnabled(false);
    for (CellImage* cell : ownCells_)
        cell->setEnabled(false);
}

void DuelWindow::EnemyCellClick(int cell)
{
    // An enemy cell is disabled until positions arrive and again after bombing, so marks change
    // only in between.
    if (cell < 1 || cell > CellCount || !enemyCells_[static_cast<std::size_t>(cell - 1)]->isEnabled())
        return;
    const MarkChange change = ToggleMark(board_, cell);
    enemyCells_[static_cast<std::size_t>(cell - 1)]->setPicture(change.picture);
    label10_->setText(q(change.fieldsLeft));
    bombItButton_->setEnabled(change.bombEnabled);
}

// Scores the marks on this side against the positions received earlier, shows the outcome and then
// reports it to the peer.
void DuelWindow::BombItClick()
{
    // Locked before scoring, so that the marks on show stay those that were counted.
    for (CellImage* cell : enemyCells_)
        cell->setEnabled(false);
    const BombReport report = Bomb(board_);
    for (const auto& [cell, picture] : report.reveal)
        enemyCells_[static_cast<std::size_t>(cell - 1)]->setPicture(picture);
    label3_->setText(QStringLiteral("Bombed Victims: %1").arg(report.victims));
    label4_->setText(QStringLiteral("Bombed Dragons: %1").arg(report.dragons));
    label12_->setText(q(OutcomeLabel(report.outcome)));
    AddLogLine(Shown(OutcomeLogLine(report.outcome, board_.PeerNick)));
    // A failed send leaves the bomb and restart buttons as they were.
    if (!SendText(OutcomeMessage(report.outcome)))
        return;
    bombItButton_->setEnabled(false);
    restartButton_->setEnabled(mayRestart());
}

void DuelWindow::RestartButClick()
{
    newGame(true);
}

// Starts a new game for both sides: send is true for the player's own click and false when the
// peer asked.
void DuelWindow::newGame(bool send)
{
    // The message goes first: if it fails nothing is reset, and this side stays in the same game
    // as the peer.
    if (send && !SendText(std::string(RestartMessage)))
        return;
    ResetDuel();
    restartButton_->setEnabled(false);
    label11_->setText(QStringLiteral("[ result ]"));
    label12_->setText(QStringLiteral("[ result ]"));
    AddLogLine(QStringLiteral("[game] New game started!"));
}

void DuelWindow::sendtextEnter()
{
    if (!sendtextField_->isEnabled())
        return;
    const std::string line = ChatMessage(Wire(nickField_->text()), Wire(sendtextField_->text()));
    // Shown before sending and converted back from the wire bytes, so the player sees what the
    // message really holds. The line stays in the chat even if sending fails.
    AddChatLine(q(line));
    if (!SendText(line))
        return;
    // Reached only after a successful send; otherwise the text remains in the field to be sent
    // again.
    sendtextField_->clear();
}

void DuelWindow::SaveLogToFile()
{
    QStringList lines;
    for (int i = 0; i < logbox_->count(); ++i)
        lines.append(logbox_->item(i)->text());
    saveLines(lines, QStringLiteral("Save log to file"));
}

void DuelWindow::SaveChatToFile()
{
    const QString text = memo_->toPlainText();
    // Splitting an empty text would give one empty line and so a file with a lone line break; the
    // empty list gives an empty file.
    saveLines(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')), QStringLiteral("Save chat to file"));
}

void DuelWindow::saveLines(const QStringList& lines, const QString& title)
{
    if (!program_.dialogs)
        return;
    FileRequest request;
    request.save = true;
    request.title = title;
    request.filter = QStringLiteral("Textfile - *.txt (*.txt);;Logfile - *.log (*.log);;All types - *.* (*)");
    request.defaultSuffix = QStringLiteral("txt");
    const QString fileName = program_.dialogs->FileName(request);
    // An empty name means that no file was chosen, and nothing is written.
    if (fileName.isEmpty())
        return;
    // A text file in the system's encoding, as the player's editor expects it.
    std::string content;
    // Each line gets its own line break, the last one too: "a" and "b" become "a\nb\n".
    for (const QString& line : lines) {
        content += line.toStdString();
        content += '\n';
    }
    if (program_.storage->Write(QFile::encodeName(fileName).toStdString(), content) != WriteStatus::Written)
        reportError(QStringLiteral("Could not save to file \"%1\"").arg(fileName));
}

void DuelWindow::EraseLog()
{
    logbox_->clear();
}

void DuelWindow::EraseChat()
{
    memo_->clear();
}

// Without a dialogs object the message is dropped silently, as in inform.
void DuelWindow::reportError(const QString& text)
{
    if (program_.dialogs)
        program_.dialogs->Error(text);
}

void DuelWindow::inform(const QString& text)
{
    if (program_.dialogs)
        program_.dialogs->Inform(text);
}

std::string DuelWindow::Wire(const QString& text)
{
    return ToCp1252(text);
}

// For text from the peer, whose length is not under this side's control. Clipping the bytes first
// cannot split a character, since Windows-1252 uses one byte for each.
QString DuelWindow::Shown(const std::string& bytes)
{
    return FromCp1252(ClipForDisplay(bytes));
}

void DuelWindow::RestrictToWireText(QLineEdit* field)
{
    // The field is the validator's parent and deletes it along with itself.
    field->setValidator(new WireTextValidator(field));
}

bool DuelWindow::IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Keeps gated usable only with two names. If changed is blank, gated is disabled; if both hold
// text, it is enabled; if only other is blank, gated stays as it is, having been disabled when
// other was emptied through this same rule.
void DuelWindow::ApplyNamesRule(QLineEdit* changed, QLineEdit* other, QWidget* gated)
{
    if (IsBlank(changed->text())) {
        gated->setEnabled(false);
        // Spaces alone are cleared to a truly empty field. If this runs on a text change, clear()
        // brings it here again with an empty text, and the test ends it.
        if (!changed->text().isEmpty())
            changed->clear();
    } else if (!IsBlank(other->text())) {
        gated->setEnabled(true);
    }
}

} // namespace vexmoor
