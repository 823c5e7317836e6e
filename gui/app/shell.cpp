#include "gui/app/shell.h"

#include "core/multiplayer/duelrecord.h"
#include "core/opponent/learned.h"
#include "core/persistence/halloffame.h"
#include "core/session/session.h"
#include "core/settings/choicefile.h"
#include "core/settings/opponentchoice.h"
#include "core/settings/settings.h"
#include "gui/multiplayer/tduelrecord.h"
#include "gui/persistence/thalloffame.h"
#include "gui/widgets/coretext.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"
#include "net/cp1252.h"
#include "net/invitation.h"
#include "net/tsimpletcpserver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace vexmoor {

Shell::Shell(Session& session, Dialogs& dialogs, const QStringList& infoFolders)
    : mainWindow_(session, dialogs)
    , settingsWindow_(session, dialogs)
    , aboutWindow_(dialogs, QString::fromLatin1(Session::HomepageUrl), QString::fromLatin1(Session::InspirationUrl))
    , splashWindow_()
    , saveWindow_()
    , loadWindow_()
    , disclaimerWindow_(session, dialogs, infoFolders)
    , statisticWindow_(session, dialogs)
    , deleteWindow_()
    , hostWindow_(dialogs)
    , clientWindow_(dialogs)
    , helpWindow_(infoFolders)
    , statisticFileWindow_(dialogs)
    , session_(session)
    , dialogs_(dialogs)
{
    opponent_.SetProgram(DefaultOpponentProgram());
    connect(&opponent_, &OpponentProcess::Admit, this,
            [this](quint16 callerPort) { hostWindow_.server().Admit(callerPort); });
    connect(&opponent_, &OpponentProcess::NotStarted, this, &Shell::OpponentNotStarted);
    connect(&opponent_, &OpponentProcess::Ended, this, &Shell::OpponentFinished);
    ConnectMainMenu();
    ConnectStartEffects();
    ConnectSlotWindows();
    ConnectComputerAndRecord();
    connect(&settingsWindow_, &TSetup::SettingsStored, this, &Shell::ShowPlayerName);
    // Sound as the player last chose it; the player plugin is loaded only by the first sound.
    sounds_.SetOn(ReadSoundChoice(session_.DataStorage(), session_.ExeDir()));
    mainWindow_.ShowSoundOn(sounds_.On());
    connect(&mainWindow_, &THaupt::SoundSwitched, this, &Shell::SwitchSound);
    connect(&mainWindow_, &THaupt::SoundsWanted, &sounds_, &SoundEffects::Play);
    connect(&hostWindow_, &DuelWindow::SoundsWanted, &sounds_, &SoundEffects::Play);
    connect(&clientWindow_, &DuelWindow::SoundsWanted, &sounds_, &SoundEffects::Play);
    connect(&statisticWindow_, &Tstat::ShowFileRequested, this, [this](const QString& path) {
        statisticFileWindow_.ShowFile(path, session_.ReadForeignStatistic(QFile::encodeName(path).toStdString()));
    });
    // stored once the host window has closed: a refused name's box never opens inside the close
    connect(&hostWindow_, &Tvexmoor_host::StoreServerName, this, &Shell::StoreServerName, Qt::QueuedConnection);
    connect(&hostWindow_, &Tvexmoor_host::Closed, &opponent_, &OpponentProcess::Leave);
    connect(&hostWindow_, &Tvexmoor_host::StoreOpenToInternet, this, &Shell::StoreOpenToInternet, Qt::QueuedConnection);
    // Each secondary window belongs to the main window: window managers keep it above the main
    // window and group them. Only the window system learns of it (the transient-for hint of a
    // dialog); the Qt windows keep no parent, so each is still placed in the middle of the screen.
    for (QWidget* window : All())
        if (window != &mainWindow_)
            window->installEventFilter(this);
}

bool Shell::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* window = static_cast<QWidget*>(watched);
        // the native window exists by now and is not yet mapped
        if (window->windowHandle() && mainWindow_.windowHandle())
            window->windowHandle()->setTransientParent(mainWindow_.windowHandle());
    }
    return QObject::eventFilter(watched, event);
}

Shell::~Shell()
{
    // the duel windows outlive the record they count into
    hostWindow_.SetDuelRecord(nullptr);
    clientWindow_.SetDuelRecord(nullptr);
}

void Shell::End()
{
    // The opponent leaves in peace (it says "[dis]") before the program ends; nothing waits for it.
    connect(&opponent_, &OpponentProcess::Gone, this, &Shell::Ended, Qt::UniqueConnection);
    opponent_.Leave();
}

QString Shell::DefaultOpponentProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vexmoor-opponent");
}

std::vector<QWidget*> Shell::All()
{
    return {&mainWindow_,      &settingsWindow_, &aboutWindow_, &splashWindow_,  &saveWindow_,
            &loadWindow_,      &disclaimerWindow_, &statisticWindow_, &deleteWindow_, &hostWindow_,
            &clientWindow_,    &helpWindow_,     &statisticFileWindow_};
}

void Shell::ConnectMainMenu()
{
    connect(&mainWindow_, &THaupt::StatisticWanted, this, [this] {
        ShowModal(&statisticWindow_);
    });
    connect(&mainWindow_, &THaupt::SettingsWanted, this, [this] { ShowModal(&settingsWindow_); });
    connect(&mainWindow_, &THaupt::LoadWanted, this, [this] {
        ShowModal(&loadWindow_);
    });
    connect(&mainWindow_, &THaupt::SaveWanted, this, [this] {
        ShowModal(&saveWindow_);
    });
    connect(&mainWindow_, &THaupt::ManageSavegamesWanted, this, [this] {
        ShowModal(&deleteWindow_);
    });
    connect(&mainWindow_, &THaupt::HostWanted, this, [this] {
        hostWindow_.SetPrivate(false);  // a duel over the network
        hostWindow_.SetNames(FromCp1252(session_.Names().multiplayer), FromCp1252(session_.Names().server));
        hostWindow_.SetOpenToInternet(ReadInternetChoice(session_.DataStorage(), session_.ExeDir()));
        ShowModal(&hostWindow_);
    });
    connect(&mainWindow_, &THaupt::JoinWanted, this, &Shell::OpenClientWindow);
    connect(&mainWindow_, &THaupt::ComputerDuelWanted, this, &Shell::DuelTheComputer);
    connect(&mainWindow_, &THaupt::HelpWanted, this, [this] { ShowModal(&helpWindow_); });
    connect(&mainWindow_, &THaupt::DisclaimerWanted, this, [this] { ShowModal(&disclaimerWindow_); });
    connect(&mainWindow_, &THaupt::AboutWanted, this, [this] {
        ShowModal(&aboutWindow_);
    });
}

void Shell::ConnectStartEffects()
{
    connect(&mainWindow_, &THaupt::SplashStartWanted, this, [this] {
        ShowModal(&splashWindow_);
    });
    connect(&mainWindow_, &THaupt::DisclaimerStartWanted, this, [this] { ShowModal(&disclaimerWindow_); });
    connect(&splashWindow_, &TSplashScr::Finished, this, [this] {
        mainWindow_.hide();
        if (session_.DisclaimerPending())
            disclaimerWindow_.show();  // not modal: its buttons run in the ordinary message loop
        else
            mainWindow_.RevealMainWindow();
    });
    connect(&disclaimerWindow_, &TDisclaimer::Accepted, &mainWindow_, &THaupt::RevealMainWindow);
    connect(&disclaimerWindow_, &TDisclaimer::Declined, &mainWindow_, &QWidget::close);
    // once the main window has closed, the program is ending and nothing may hold it up
    connect(&mainWindow_, &THaupt::ProgramEnding, &disclaimerWindow_, &TDisclaimer::SetProgramEnding);
}

void Shell::ConnectSlotWindows()
{
    for (SlotWindow* window : {static_cast<SlotWindow*>(&saveWindow_), static_cast<SlotWindow*>(&loadWindow_),
                               static_cast<SlotWindow*>(&deleteWindow_)})
        connect(window, &SlotWindow::OverviewWanted, this, [this, window] { ShowOverviews(*window); });
    connect(&saveWindow_, &TSpeicherMenu::SaveRequested, this, &Shell::SaveSlot);
    connect(&saveWindow_, &TSpeicherMenu::Showing, this, &Shell::ShowPriceLine);
    connect(&saveWindow_, &TSpeicherMenu::Closing, this, [this] { session_.SaveWindowClosed(); });
    connect(&loadWindow_, &TLadenMenu::LoadRequested, this, &Shell::LoadSlot);
    connect(&deleteWindow_, &TDelMenu::DeleteRequested, this, &Shell::DeleteSlot);
}

void Shell::ShowPriceLine()
{
    saveWindow_.ShowPriceLine(CoreText(session_.SavePriceLine()));
}

void Shell::ShowOverviews(SlotWindow& window)
{
    if (&window == &saveWindow_)
        ShowPriceLine();
    for (int n = 1; n <= 3; ++n)
        window.ShowOverview(n, session_.ReadSlotOverview(n));
}

void Shell::SaveSlot(int n)
{
    if (session_.SaveSlot(n, DialogPrompts(dialogs_))) {
        ShowPriceLine();
        mainWindow_.ShowView();
    }
    saveWindow_.RefreshOverview();
}

void Shell::LoadSlot(int n)
{
    const SlotLoad load = session_.LoadSlot(n, DialogPrompts(dialogs_));
    if (!load.loaded)
        return;
    if (!load.nameUsable) {
        // the player keeps his current name; the session has told why
        mainWindow_.ShowView();
        OfferFame(false);
        return;
    }
    // the player goes by the saved name now; setup.ini keeps the old one until the settings are stored
    ShowPlayerName();
    mainWindow_.ShowView();
    OfferFame(false);  // the endless game left for the loaded one
}

void Shell::DeleteSlot(int n)
{
    if (!session_.DeleteSlot(n, DialogPrompts(dialogs_)))
        return;
    deleteWindow_.ShowDeleted(n);
    deleteWindow_.ShowOverview(n, session_.ReadSlotOverview(n));
}

void Shell::StoreServerName(const QString& name)
{
    if (session_.StoreServerName(NameAsTyped(name), DialogPrompts(dialogs_)))
        ShowPlayerName();
}

void Shell::ShowPlayerName()
{
    mainWindow_.SetPlayerName(FromCp1252(session_.Names().player));
}

void Shell::DuelTheComputer()
{
    // Nobody but the opponent the game starts may join, watch or block this duel: the server
    // listens on a free port of the loopback address and admits one connection, which the game
    // opens itself and hands to the opponent.
    hostWindow_.SetPrivate(true);
    hostWindow_.SetNames(FromCp1252(session_.Names().multiplayer), FromCp1252(session_.Names().server));
    ShowModal(&hostWindow_);
    // The host window starts its server as if the player had checked "Server active": a failure
    // shows the window's own error box, and then no opponent is started.
    const OpponentLevel level = ComputerLevel();
    hostWindow_.SetComputerLevel(level);
    if (const quint16 port = hostWindow_.StartServer()) {
        opponent_.SetExtraArguments(OpponentArguments(level));
        opponent_.Start(port);
    }
}

void Shell::OpponentNotStarted(const QString& why)
{
    // the duel has no opponent: the server closes, and the menu item tries again
    hostWindow_.StopServer();
    dialogs_.Open({tr("The computer opponent could not be started (%1).").arg(why), QString(), MessageKind::Error},
                  &hostWindow_);
}

void Shell::OpponentFinished(int exitCode, QProcess::ExitStatus status)
{
    // It went because the player stopped the duel: nothing to tell.
    if (!hostWindow_.server().Listen())
        return;
    // The duel has lost its opponent: the server closes (the window may then close) and the menu
    // item starts a new one. The box opens once this handler has finished.
    hostWindow_.StopServer();
    const QString text = status == QProcess::CrashExit
                             ? tr("The computer opponent stopped: it was ended by signal %1.").arg(exitCode)
                             : tr("The computer opponent stopped with exit code %1.").arg(exitCode);
    QTimer::singleShot(0, this, [this, text] {
        dialogs_.Open({text, QString(), MessageKind::Error}, &hostWindow_);
    });
}

void Shell::ConnectComputerAndRecord()
{
    duelRecord_ = std::make_unique<DuelRecordFile>(session_.DataStorage(), session_.ExeDir());
    hostWindow_.SetDuelRecord(duelRecord_.get());
    clientWindow_.SetDuelRecord(duelRecord_.get());
    connect(&mainWindow_, &THaupt::ComputerLevelsOpening, this, [this] { mainWindow_.ShowComputerLevel(ComputerLevel()); });
    connect(&mainWindow_, &THaupt::ComputerLevelChosen, this, &Shell::ChooseComputerLevel);
    connect(&mainWindow_, &THaupt::ForgetLearnedWanted, this, &Shell::ForgetLearned);
    connect(&mainWindow_, &THaupt::DuelRecordWanted, this, &Shell::ShowDuelRecord);
    hallOfFame_ = std::make_unique<HallOfFameFile>(session_.DataStorage(), session_.ExeDir());
    connect(&mainWindow_, &THaupt::HallOfFameWanted, this, &Shell::ShowHallOfFame);
    connect(&mainWindow_, &THaupt::GameEnded, this, &Shell::OfferFame);
}

void Shell::StoreOpenToInternet(bool open)
{
    // the host goes on as chosen; only the next opening of the window would not know it
    if (!StoreInternetChoice(session_.DataStorage(), session_.ExeDir(), open))
        dialogs_.Error(tr("Could not remember the choice in \"%1\".").arg(QLatin1String(InternetChoiceFileName)));
}

void Shell::SwitchSound(bool on)
{
    sounds_.SetOn(on);
    // sound stays as switched for this run; only the next start would not know it
    if (!StoreSoundChoice(session_.DataStorage(), session_.ExeDir(), on))
        dialogs_.Error(tr("Could not remember the choice in \"%1\".").arg(QLatin1String(SoundChoiceFileName)));
}

OpponentLevel Shell::ComputerLevel()
{
    if (!computerLevel_)
        computerLevel_ = ReadOpponentChoice(session_.DataStorage(), session_.ExeDir());
    return *computerLevel_;
}

void Shell::ChooseComputerLevel(OpponentLevel level)
{
    computerLevel_ = level;
    // the duel goes ahead at this level all the same; only the next start would not know it
    if (!StoreOpponentChoice(session_.DataStorage(), session_.ExeDir(), level))
        dialogs_.Error(tr("Could not remember the chosen level in \"%1\".").arg(QLatin1String(OpponentChoiceFileName)));
}

QStringList Shell::OpponentArguments(OpponentLevel level) const
{
    QStringList arguments{QStringLiteral("--level"), QLatin1String(LevelName(level)), QStringLiteral("--learned"),
                          QFile::decodeName(QByteArray::fromStdString(LearnedPath(session_.ExeDir())))};
    if (!opponentTranslation_.isEmpty())
        arguments << QStringLiteral("--translation") << opponentTranslation_;
    return arguments;
}

void Shell::ForgetLearned()
{
    Storage& storage = session_.DataStorage();
    if (!storage.Exists(LearnedPath(session_.ExeDir()))) {
        dialogs_.Inform(tr("The computer has learned nothing of your play yet."));
        return;
    }
    if (!dialogs_.Confirm(tr("Forget what the computer has learned of your play? Its Hard level starts learning afresh.")))
        return;
    // an opponent still on its way out could write what it knows back
    if (opponent_.Running()) {
        dialogs_.Error(tr("The computer opponent is still leaving its duel: try again in a moment."));
        return;
    }
    if (!vexmoor::ForgetLearned(storage, session_.ExeDir())) {
        dialogs_.Error(tr("Could not delete \"%1\": the computer still remembers what it learned.")
                           .arg(QLatin1String(LearnedFileName)));
        return;
    }
    dialogs_.Inform(tr("The computer has forgotten what it learned of your play."));
}

void Shell::ShowDuelRecord()
{
    if (!duelRecordWindow_) {
        duelRecordWindow_ = std::make_unique<TDuelRecord>(*duelRecord_, dialogs_);
        duelRecordWindow_->installEventFilter(this);  // it belongs to the main window, as the others do
    }
    ShowModal(duelRecordWindow_.get());
}

void Shell::ShowHallOfFame()
{
    if (!hallOfFameWindow_) {
        hallOfFameWindow_ = std::make_unique<THallOfFame>(*hallOfFame_, dialogs_);
        hallOfFameWindow_->installEventFilter(this);  // it belongs to the main window, as the others do
    }
    ShowModal(hallOfFameWindow_.get());
}

void Shell::OfferFame(bool programClosing)
{
    const std::optional<FameCandidate> candidate = session_.TakeFameCandidate();
    if (!candidate) {
        if (session_.WonLoadedGame() && !programClosing)
            dialogs_.Inform(tr("This game was loaded from a savegame: it has no place in the hall of fame, as the "
                               "bombings before the load are not known."));
        return;
    }
    const Prompts prompts = DialogPrompts(dialogs_);
    if (!hallOfFame_->Hall(prompts).Qualifies(*candidate))
        return;
    TextRequest request;
    request.title = tr("Hall of fame");
    request.name = true;
    request.value = FromCp1252(session_.Names().player);
    if (candidate->table == FameTable::Endless)
        request.text = tr("The richest balance of your endless game, $%1, has a place in the hall of fame. Your name:")
                           .arg(candidate->money);
    else
        request.text = tr("Your win has a place in the hall of fame of the game to %1 dead Victims (bombings: %2, "
                          "money: $%3). Your name:")
                           .arg(candidate->table == FameTable::To100DeadVictims ? 100 : 200)
                           .arg(candidate->bombings)
                           .arg(candidate->money);
    std::string name;
    while (true) {
        const std::optional<QString> typed = dialogs_.AskText(request);
        if (!typed)
            return;  // no entry
        name = NameAsTyped(*typed);
        if (IsUsableName(name))
            break;
        dialogs_.Error(IsBlankName(name) ? tr("Please enter your name for the hall of fame.")
                                         : tr("This name cannot be kept in the hall of fame: %1.")
                                               .arg(CoreText(Text(NameRuleText))));
        request.value = *typed;
    }
    FameEntry entry{name, candidate->bombings, candidate->money,
                    QDate::currentDate().toString(Qt::ISODate).toStdString()};
    const std::optional<std::size_t> place = hallOfFame_->Add(candidate->table, std::move(entry), prompts);
    if (!place || programClosing)
        return;
    ShowHallOfFame();
    hallOfFameWindow_->ShowEntry(candidate->table, *place);
}

void Shell::OpenClientWindow()
{
    // an open window keeps the nickname it shows (it may be in a duel under it)
    if (!clientWindow_.isVisible())
        clientWindow_.SetNames(FromCp1252(session_.Names().multiplayer));
    ShowModal(&clientWindow_);
}

void Shell::OpenRequest(const QString& request)
{
    if (request.isEmpty()) {
        BringToFront();
        return;
    }
    if (mainWindow_.Started()) {
        OpenInvitation(request);
        return;
    }
    if (!pendingLink_)
        connect(&mainWindow_, &THaupt::StartOver, this, [this] {
            if (pendingLink_)
                OpenInvitation(*std::exchange(pendingLink_, std::nullopt));
        }, Qt::SingleShotConnection);
    pendingLink_ = request;  // the latest one counts
}

void Shell::OpenInvitation(const QString& link)
{
    const JoinParse parse = ParseInvitationLink(link);
    if (!parse.address) {
        dialogs_.Open({parse.error, QString(), MessageKind::Error}, &mainWindow_);
        return;
    }
    // the names first: with them the box "connect to server" is enabled and takes the focus
    if (!clientWindow_.isVisible())
        clientWindow_.SetNames(FromCp1252(session_.Names().multiplayer));
    if (!clientWindow_.FillInvitation(*parse.address)) {
        OpenClientWindow();
        dialogs_.Open({tr("You are connected to a game or on your way there: disconnect from it first, "
                          "then open the invitation again."),
                       QString(), MessageKind::Error},
                      &clientWindow_);
        return;
    }
    OpenClientWindow();
}

void Shell::BringToFront()
{
    // the box or window the player is answering, else the main window (not while the splash
    // screen has hidden it)
    QWidget* front = QApplication::activeModalWidget();
    if (!front && mainWindow_.isVisible())
        front = &mainWindow_;
    if (!front)
        return;
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
}

} // namespace vexmoor
