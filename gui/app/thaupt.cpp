#include "gui/app/thaupt.h"
#include "ui_thaupt.h"

#include "core/game/bombing.h"
#include "core/session/session.h"
#include "gui/widgets/accessibility.h"
#include "gui/widgets/cellgrid.h"
#include "gui/widgets/cellimage.h"
#include "gui/widgets/coretext.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "net/cp1252.h"
#include "gui/widgets/pictures.h"
#include "gui/widgets/steppedfade.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>
#include <QTimer>
#include <utility>

namespace vexmoor {

namespace {

constexpr int FadeStep = 5;       // opacity per tick of a fade
constexpr int FadeInterval = 10;  // milliseconds per tick

QString ToQString(const std::string& text) { return QString::fromStdString(text); }
QString ToQString(const Text& text) { return CoreText(text); }

// Alt alone puts the menu bar into keyboard mode, on every desktop style (Fusion leaves it off).
class AltKeyMenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A bombing sounds like what it hit, then its kill bonus, rising from Double to Ultra, then the win.
Sounds SoundsOfBombing(const BombResult& result)
{
    Sounds sounds{result.victimHits > 0 ? Sound::BombVictims
                  : result.dragonHits > 0 ? Sound::BombDragons
                                          : Sound::BombNothing};
    static constexpr Sound kills[] = {Sound::DoubleKill, Sound::TripleKill, Sound::MasterKill, Sound::UltraKill};
    if (result.kill >= 2 && result.kill <= 5)
        sounds.append(kills[result.kill - 2]);
    if (!result.winMessage.empty())
        sounds.append(Sound::Win);
    return sounds;
}

QColor ColourOfBalance(BalanceColour colour)
{
    switch (colour) {
    case BalanceColour::Design: return Qt::white;
    case BalanceColour::Green: return colours::Green;
    case BalanceColour::Maroon: return colours::Maroon;
    }
    return Qt::white;
}

} // namespace

THaupt::THaupt(Session& session, Dialogs& dialogs)
    : QMainWindow(nullptr, ToolWindowFlags)
    , session_(session)
    , dialogs_(dialogs)
    , ui(new Ui::THaupt)
{
    InstallAccessibility();
    ui->setupUi(this);
    ApplyLook();
    // The client area below the menu bar is exactly 475 x 250.
    ui->centralwidget->setFixedSize(475, 250);
    setFixedSize(475, ui->MainMenu1->sizeHint().height() + 250);

    for (int n = 1; n <= CellCount; ++n) {
        auto* cell = findChild<CellImage*>(QStringLiteral("Image%1").arg(n));
        cells_[n - 1] = cell;
        // a left click, Space on the focused cell or a screen reader's press: the main board
        // answers the left button only, so it listens to the click itself
        connect(cell, &QAbstractButton::clicked, this, [this, n] { ImageClick(n); });
    }
    ui->Image26->SetPicture(Picture::Victim);
    ui->Image27->SetPicture(Picture::Dragon);
    for (CellImage* icon : {ui->Image26, ui->Image27})
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->SmileImage->SetPicture(Picture::Smile);
    ui->MarkImage->SetPicture(Picture::Mark);
    ui->VictimImage->SetPicture(Picture::Victim);
    ui->DragonImage->SetPicture(Picture::Dragon);
    ui->VictimHitImage->SetPicture(Picture::VictimHit);
    ui->DragonHitImage->SetPicture(Picture::DragonHit);
    ui->Image28->setPixmap(ArtPixmap(QStringLiteral("emblem"), QSize(200, 200), devicePixelRatioF()));

    connect(ui->BombIt, &QPushButton::clicked, this, &THaupt::BombItClick);
    connect(ui->RestartBut, &QPushButton::clicked, this, &THaupt::RestartButClick);

    fadeIn_ = new SteppedFade(FadeStep, FadeInterval, this);
    fadeOut_ = new SteppedFade(FadeStep, FadeInterval, this);
    fadeIn_->setObjectName(QStringLiteral("Timer1"));
    fadeOut_->setObjectName(QStringLiteral("Timer2"));
    connect(fadeIn_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& opacity) { SetOpacity(opacity.toInt()); });
    connect(fadeOut_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& opacity) { FadeOutStep(opacity.toInt()); });
    connect(fadeOut_, &QAbstractAnimation::finished, this, [this] {
        // the window has faded out: a close that waited for this ends now
        if (closing_ && !closed_)
            FinishClosing();
    });
    Timer3_.setObjectName(QStringLiteral("Timer3"));
    Timer4_.setObjectName(QStringLiteral("Timer4"));
    for (QTimer* timer : {&Timer3_, &Timer4_})
        timer->setParent(this);
    Timer3_.setInterval(10);
    Timer4_.setInterval(1000);
    connect(&Timer3_, &QTimer::timeout, this, &THaupt::Timer3Timer);
    connect(&Timer4_, &QTimer::timeout, this, &THaupt::Timer4Timer);

    ConnectMenu();
    BuildComputerMenu();
    BuildHallOfFameItem();
    ConnectKeyboard();
    FormCreate();
}

THaupt::~THaupt()
{
    delete ui;
}

void THaupt::ApplyLook()
{
    SetBackground(ui->centralwidget, Qt::black);
    const QColor white = Qt::white;
    const struct { QWidget* widget; QColor colour; QFont font; } looks[] = {
        // start panel
        {ui->Label8, white, Verdana(35, true)},
        {ui->Label5, white, Verdana(13)},
        {ui->Label13, colours::Lime, Verdana(12, true)},
        {ui->Label9, white, Verdana(13)},
        // player, game type, money, dead counters
        {ui->Label3, colours::Aqua, Verdana(13, true)},
        {ui->Label15, colours::Aqua, Verdana(13, true)},
        {ui->Label4, white, Verdana(13, true)},
        {ui->Money, white, Verdana(13, true)},
        {ui->VictimCount, colours::Silver, Verdana(24, true)},
        {ui->DragonCount, colours::Silver, Verdana(24, true)},
        // the board
        {ui->GroupBox2, white, MsSansSerif(11)},
        {ui->BombIt, white, Verdana(13, true)},
        {ui->Label1, white, MsSansSerif(11)},
        {ui->Label2, white, MsSansSerif(11)},
        {ui->Kill, colours::Red, Verdana(13, true)},
        {ui->KillBonus, colours::Lime, Verdana(13, true)},
        // rates and balance
        {ui->Label6, white, Verdana(11)},
        {ui->provic, white, Verdana(11)},
        {ui->Label7, white, Verdana(11)},
        {ui->prodra, white, Verdana(11)},
        {ui->Label12, white, Verdana(11)},
        {ui->Bilanz, white, Verdana(11)},
        {ui->Label10, white, Verdana(11)},
        {ui->Treffer, white, Verdana(11)},
        {ui->Label11, white, Verdana(11)},
        {ui->Verfehlt, white, Verdana(11)},
        {ui->StatusBar1, Qt::black, Verdana(11)},
    };
    for (const auto& look : looks)
        SetLook(look.widget, look.colour, look.font);
    QPalette bomb = ui->BombIt->palette();
    bomb.setColor(QPalette::Disabled, QPalette::ButtonText, colours::Grey);
    ui->BombIt->setPalette(bomb);
}

void THaupt::ApplyBoardArt()
{
    if (boardArtApplied_)
        return;
    boardArtApplied_ = true;
    QIcon bomb;
    bomb.addFile(QStringLiteral(":/art/bomb.svg"), QSize(), QIcon::Normal);
    bomb.addFile(QStringLiteral(":/art/bomb_off.svg"), QSize(), QIcon::Disabled);
    ui->BombIt->setIcon(bomb);
    ui->BombIt->setIconSize(QSize(24, 24));
    // the face shows a word, drawn in the player's language
    const QSize face(162, 34);
    QIcon reload;
    reload.addPixmap(ArtPixmap(QStringLiteral("reload"), face, devicePixelRatioF()), QIcon::Normal);
    reload.addPixmap(ArtPixmap(QStringLiteral("reload_off"), face, devicePixelRatioF()), QIcon::Disabled);
    ui->RestartBut->setIcon(reload);
    ui->RestartBut->setIconSize(face);
}

void THaupt::ApplyMenuIcons()
{
    if (menuIconsApplied_)
        return;
    menuIconsApplied_ = true;
    const struct { QAction* action; const char* icon; } icons[] = {
        {ui->PlayerStat1, "stat"},       {ui->Konfiguration1, "config"},  {ui->Beenden1, "exit"},
        {ui->EndlosSpiel1, "newgame"},   {ui->he100th1, "newgame"},       {ui->N10001, "newgame"},
        {ui->Spielladen1, "load"},       {ui->Spielsichern1, "save"},     {ui->managesavnes1, "delete"},
        {ui->Spielbeitreten1, "host"},   {ui->Joingame1, "join"},         {ui->Duelthecomputer1, "host"},
        {ui->Anleitung1, "help"},
        {ui->DisclaimerLisence1, "license"}, {ui->Ashgrovecom1, "web"},   {ui->VexmoorHomepage1, "web"},
        {ui->ber1, "about"},
    };
    for (const auto& entry : icons)
        entry.action->setIcon(ArtIcon(QLatin1String(entry.icon)));
    ui->N1Spieler1->setIcon(ArtIcon(QStringLiteral("newgame")));
    // the computer's levels show their check mark instead
    findChild<QAction*>(QStringLiteral("Forgetlearned1"))->setIcon(ArtIcon(QStringLiteral("delete")));
    findChild<QAction*>(QStringLiteral("Duelrecord1"))->setIcon(ArtIcon(QStringLiteral("stat")));
    findChild<QAction*>(QStringLiteral("Halloffame1"))->setIcon(ArtIcon(QStringLiteral("stat")));
}

void THaupt::ConnectMenu()
{
    // The icons are parsed when a menu first opens, not at start-up.
    for (QMenu* menu : {ui->Spiel1, ui->Singleplayer1, ui->Multiplayer2, ui->N1})
        connect(menu, &QMenu::aboutToShow, this, &THaupt::ApplyMenuIcons);
    connect(ui->PlayerStat1, &QAction::triggered, this, &THaupt::StatisticWanted);
    connect(ui->Konfiguration1, &QAction::triggered, this, &THaupt::SettingsWanted);
    connect(ui->Sound1, &QAction::triggered, this, &THaupt::SoundSwitched);
    connect(ui->Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(ui->EndlosSpiel1, &QAction::triggered, this, &THaupt::N1Spieler1Click);
    connect(ui->he100th1, &QAction::triggered, this, &THaupt::he100th1Click);
    connect(ui->N10001, &QAction::triggered, this, &THaupt::N10001Click);
    connect(ui->Spielladen1, &QAction::triggered, this, &THaupt::LoadWanted);
    connect(ui->Spielsichern1, &QAction::triggered, this, &THaupt::SaveWanted);
    connect(ui->managesavnes1, &QAction::triggered, this, &THaupt::ManageSavegamesWanted);
    connect(ui->Spielbeitreten1, &QAction::triggered, this, &THaupt::HostWanted);
    connect(ui->Joingame1, &QAction::triggered, this, &THaupt::JoinWanted);
    connect(ui->Duelthecomputer1, &QAction::triggered, this, &THaupt::ComputerDuelWanted);
    connect(ui->Anleitung1, &QAction::triggered, this, &THaupt::HelpWanted);
    connect(ui->DisclaimerLisence1, &QAction::triggered, this, &THaupt::DisclaimerWanted);
    connect(ui->Ashgrovecom1, &QAction::triggered, this,
            [this] { OpenWebPage(QString::fromLatin1(Session::InspirationUrl)); });
    connect(ui->VexmoorHomepage1, &QAction::triggered, this,
            [this] { OpenWebPage(QString::fromLatin1(Session::HomepageUrl)); });
    connect(ui->ber1, &QAction::triggered, this, &THaupt::AboutWanted);
}

void THaupt::BuildComputerMenu()
{
    // "Duel the computer" opens its three levels; the one chosen starts the duel and is
    // remembered. Triggered as a whole (as before there were levels) it duels at the last level.
    auto* levels = new QMenu(ui->Multiplayer2);
    levels->setObjectName(QStringLiteral("ComputerLevels1"));
    ui->Duelthecomputer1->setMenu(levels);
    auto* group = new QActionGroup(levels);
    group->setExclusive(true);
    const struct { OpponentLevel level; const char* name; QString text; } entries[] = {
        {OpponentLevel::Easy, "LevelEasy1", tr("&Easy")},
        {OpponentLevel::Normal, "LevelNormal1", tr("&Normal")},
        {OpponentLevel::Hard, "LevelHard1", tr("&Hard")},
    };
    for (const auto& entry : entries) {
        QAction* action = levels->addAction(entry.text);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        action->setData(int(entry.level));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, level = entry.level] {
            ShowComputerLevel(level);
            emit ComputerLevelChosen(level);
            emit ComputerDuelWanted();
        });
    }
    levels->addSeparator();
    QAction* forget = levels->addAction(tr("&Forget what the computer learned..."));
    forget->setObjectName(QStringLiteral("Forgetlearned1"));
    connect(forget, &QAction::triggered, this, &THaupt::ForgetLearnedWanted);
    connect(levels, &QMenu::aboutToShow, this, &THaupt::ComputerLevelsOpening);

    QAction* record = new QAction(tr("Duel &record"), this);
    record->setObjectName(QStringLiteral("Duelrecord1"));
    ui->Multiplayer2->addSeparator();
    ui->Multiplayer2->addAction(record);
    connect(record, &QAction::triggered, this, &THaupt::DuelRecordWanted);
}

void THaupt::BuildHallOfFameItem()
{
    auto* fame = new QAction(tr("Hall of &fame"), this);
    fame->setObjectName(QStringLiteral("Halloffame1"));
    ui->Singleplayer1->addSeparator();
    ui->Singleplayer1->addAction(fame);
    connect(fame, &QAction::triggered, this, &THaupt::HallOfFameWanted);
}

void THaupt::ShowSoundOn(bool on)
{
    ui->Sound1->setChecked(on);
}

void THaupt::ShowComputerLevel(OpponentLevel level)
{
    for (QAction* action : ui->Duelthecomputer1->menu()->actions())
        if (action->isCheckable())
            action->setChecked(action->data().toInt() == int(level));
}

bool THaupt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->MainMenu1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // after the menu bar has handled it: then it is known whether the bar is left
        QTimer::singleShot(0, this, [this] {
            QWidget* focus = QApplication::focusWidget();
            if (QApplication::activePopupWidget() || (focus && focus != ui->MainMenu1))
                return;
            if (focusBeforeMenu_ && focusBeforeMenu_->isVisible() && focusBeforeMenu_->isEnabled())
                focusBeforeMenu_->setFocus(Qt::ShortcutFocusReason);
            else
                FocusBoard();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void THaupt::ConnectKeyboard()
{
    auto* menuStyle = new AltKeyMenuStyle;
    menuStyle->setParent(ui->MainMenu1);
    ui->MainMenu1->setStyle(menuStyle);
    // F10 opens the first menu, as on the other desktops' programs.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, [this] {
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this && focus != ui->MainMenu1)
            focusBeforeMenu_ = focus;
        ui->MainMenu1->setFocus(Qt::ShortcutFocusReason);
        ui->MainMenu1->setActiveAction(ui->Spiel1->menuAction());
    });
    addAction(menuKey);
    // Escape that leaves the menu bar gives the keyboard back to where it was (the board), as
    // Alt does by itself; after F10 the menu bar would keep it with nothing highlighted.
    ui->MainMenu1->installEventFilter(this);

    // The desktop's own keys where it has them; the statistic has none, so Ctrl+T.
    ui->EndlosSpiel1->setShortcuts(QKeySequence::New);
    ui->Spielladen1->setShortcuts(QKeySequence::Open);
    ui->Spielsichern1->setShortcuts(QKeySequence::Save);
    ui->PlayerStat1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    ui->Sound1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));  // M for mute
    ui->Anleitung1->setShortcuts(QKeySequence::HelpContents);
    ui->Beenden1->setShortcuts(QKeySequence::Quit);
    // The next round is the reload button: the desktop's Refresh key (F5).
    auto* nextRound = new QAction(this);
    nextRound->setObjectName(QStringLiteral("NextRoundKey"));
    nextRound->setShortcuts(QKeySequence::Refresh);
    connect(nextRound, &QAction::triggered, this, [this] {
        if (ui->RestartBut->isEnabled() && ui->GameMainPanel->isVisible())
            RestartButClick();
    });
    addAction(nextRound);

    grid_ = new CellGrid(cells_, this);
    grid_->SetEnterButton(ui->BombIt);
    for (QPushButton* button : {ui->BombIt, ui->RestartBut}) {
        button->setFocusPolicy(Qt::TabFocus);
        ShowKeyboardFocus(button);
    }
    ui->RestartBut->setAccessibleName(tr("Next round"));
    ui->BombIt->setAccessibleDescription(tr("Bomb the five marked cells"));
    setTabOrder(cells_[0], ui->BombIt);
    setTabOrder(ui->BombIt, ui->RestartBut);
    announcer_ = new Announcer(ui->centralwidget);
}

void THaupt::FocusBoard()
{
    if (isActiveWindow() || QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() == this)
        grid_->FocusCurrent();
}

void THaupt::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // the focused button, else the bomb button when five cells are marked
        if (!PressForReturn(this, ui->GameMainPanel->isVisible() ? ui->BombIt : nullptr))
            event->ignore();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void THaupt::OpenWebPage(const QString& address)
{
    dialogs_.OpenUrl(address);
}

void THaupt::FormCreate()
{
    // the random source seeded, the statistic read, the game at rest, setup.ini written on a first start
    const StartSettings start = session_.Start(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()),
                                               DialogPrompts(dialogs_));
    CentreOnScreen(this);
    SetPlayerName(FromCp1252(session_.Names().player));
    // the start effect
    SetOpacity(0);
    if (start.Splash)
        Timer3_.start();
    else if (session_.DisclaimerPending())
        Timer4_.start();
    else if (!session_.FadeOn())
        SetOpacity(255);
    else
        StartFadeIn();
    started_ = !start.Splash && !session_.DisclaimerPending();
    ShowView();
}

void THaupt::SetOpacity(int opacity)
{
    opacity_ = opacity;
    // platforms without per-window opacity only track the value: the fade keeps its timing
    static const bool canBlend = WindowOpacityWorks();
    if (canBlend)
        setWindowOpacity(opacity / 255.0);
}

void THaupt::SetPlayerName(const QString& name)
{
    ui->Label3->setText(tr("Player \"%1\"").arg(name));
}

void THaupt::SetStatusText(const QString& text)
{
    ui->StatusBar1->setText(text);
}

void THaupt::RevealMainWindow()
{
    show();
    if (session_.FadeOn())
        StartFadeIn();
    else
        SetOpacity(255);
    if (!std::exchange(started_, true))
        emit StartOver();
}

void THaupt::StartFadeIn()
{
    fadeIn_->Run(opacity_, 255);
}

void THaupt::FadeOutStep(int opacity)
{
    // a fade-in still running is cut short
    fadeIn_->stop();
    SetOpacity(opacity);
}

void THaupt::Timer3Timer()
{
    Timer3_.stop();
    emit SplashStartWanted();
}

void THaupt::Timer4Timer()
{
    Timer4_.stop();
    emit DisclaimerStartWanted();
}

void THaupt::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        // a second request while the fade-out runs: the first one finishes the job;
        // once that is done, the application's quit may close the window again
        if (closed_)
            event->accept();
        else
            event->ignore();
        return;
    }
    closing_ = true;
    // the endless game under way ends here: its place in the hall of fame is offered before the
    // window fades
    session_.LeaveGame();
    emit GameEnded(true);
    if (FormCloseQuery()) {
        // the window fades out first; the fade-out finishes the close once it is transparent
        event->ignore();
        return;
    }
    FormClose();
    closed_ = true;
    event->accept();
    emit ProgramEnding();
}

bool THaupt::FormCloseQuery()
{
    if (!session_.FadeOn())
        return false;
    fadeIn_->stop();
    fadeOut_->Run(opacity_, 0);
    return true;
}

void THaupt::FinishClosing()
{
    FormClose();
    closed_ = true;
    close();
    emit ProgramEnding();
}

void THaupt::FormClose()
{
    SaveClosingStatistic();
}

void THaupt::SaveClosingStatistic()
{
    session_.SaveStatisticAtClose(DialogPrompts(dialogs_));
}

void THaupt::ImageClick(int n)
{
    if (n < 1 || n > CellCount)
        return;
    const Picture before = session_.View().Cells[n - 1];
    session_.MarkCell(n);
    ShowView();
    if (session_.View().Cells[n - 1] != before)
        emit SoundsWanted({Sound::Mark});
}

void THaupt::BombItClick()
{
    const BombResult result = session_.BombMarkedCells();
    ShowView();
    emit SoundsWanted(SoundsOfBombing(result));
    // the board is closed now: the keyboard player goes on to the next round
    if (KeyboardInUse() && ui->RestartBut->isEnabled() &&
        (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() == this))
        ui->RestartBut->setFocus(Qt::OtherFocusReason);
    // what the board shows, read out in one go: the status line, the bombed pieces, the bonus
    const GameView& shown = session_.View();
    QString outcome = ToQString(shown.Status);
    for (const QString& line : {ToQString(shown.BombedVictims), ToQString(shown.BombedDragons), ToQString(shown.Kill), ToQString(shown.KillBonus)})
        if (!line.isEmpty())
            outcome += QLatin1Char(' ') + line;
    announcer_->Announce(outcome);
    // the dead counters show only once the player has closed the win message
    if (!result.winMessage.empty())
        dialogs_.Message({ToQString(result.winMessage), QString::fromLatin1(ProgramTitle), MessageKind::Information});
    session_.RevealDeadCounts();
    ShowView();
    if (!result.winMessage.empty())
        emit GameEnded(false);
}

void THaupt::RestartButClick()
{
    session_.NextRound();
    ShowView();
    FocusBoard();
}

void THaupt::StartNewGame(GameType type)
{
    session_.NewGame(type);
    ShowView();
    FocusBoard();
    emit GameEnded(false);  // the game before this one
}

void THaupt::ShowView()
{
    // the one place where the game's view meets the window's widgets, named as in the design
    const GameView& v = session_.View();
    ui->Money->setText(ToQString(v.Money));
    ui->Label15->setText(ToQString(v.GameCaption));
    ui->VictimCount->setText(ToQString(v.DeadVictims));
    ui->DragonCount->setText(ToQString(v.DeadDragons));
    ui->provic->setText(ToQString(v.GainPerVictim));
    ui->prodra->setText(ToQString(v.LossPerDragon));
    ui->Bilanz->setText(ToQString(v.Balance));
    const QColor bilanzColour = ColourOfBalance(v.BalanceShade);
    if (ui->Bilanz->palette().color(QPalette::WindowText) != bilanzColour)
        SetLook(ui->Bilanz, bilanzColour, ui->Bilanz->font());
    ui->Treffer->setText(ToQString(v.Hits));
    ui->Verfehlt->setText(ToQString(v.Misses));
    ui->Label1->setText(ToQString(v.BombedVictims));
    ui->Label2->setText(ToQString(v.BombedDragons));
    ui->Kill->setText(ToQString(v.Kill));
    ui->KillBonus->setText(ToQString(v.KillBonus));
    if (!v.Status.empty())
        SetStatusText(ToQString(v.Status));
    ui->BombIt->setEnabled(v.BombEnabled);
    ui->RestartBut->setEnabled(v.NextRoundEnabled);
    for (int i = 0; i < CellCount; ++i) {
        cells_[i]->SetPicture(v.Cells[i]);
        cells_[i]->setEnabled(v.CellEnabled[i]);
    }
    // The start panel covers the whole board: the board is neither painted nor dressed before a game.
    ui->StartPanel->setVisible(v.NoGameYet);
    ui->GameMainPanel->setVisible(!v.NoGameYet);
    if (!v.NoGameYet)
        ApplyBoardArt();
    ui->Spielsichern1->setEnabled(v.SaveEnabled);
    // the caption with the menu letter the translation chooses (S in English), the price as the rules give it
    const std::vector<Text>& price = v.SaveCaption.Parts();
    ui->Spielsichern1->setText(price.empty() ? tr("&Save game") : tr("&Save game [ $%1 ]").arg(ToQString(price.front())));
}

} // namespace vexmoor
