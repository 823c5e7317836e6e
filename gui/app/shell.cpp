#include "gui/app/shell.h"

#include "core/multiplayer/duelrecord.h"
#include "core/opponent/learned.h"
#include "core/settings/choicefile.h"
#include "core/settings/opponentchoice.h"
#include "gui/multiplayer/tduelrecord.h"

#include "net/tsimpletcpserver.h"
#include "core/session/session.h"
#include "net/cp1252.h"
#include "net/invitation.h"
#include "gui/widgets/coretext.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace vexmoor {

Shell::Shell(Session& session, Dialogs& dialogs, const QStringList& infoFolders)
    : Haupt(session, dialogs)
    , Setup(session, dialogs)
    , AboutBox(dialogs, QString::fromLatin1(Session::HomepageUrl), QString::fromLatin1(Session::InspirationUrl))
    , SplashScr()
    , SpeicherMenu()
    , LadenMenu()
    , Disclaimer(session, dialogs, infoFolders)
    , stat(session, dialogs)
    , DelMenu()
    , vexmoor_host(dialogs)
    , vexmoor_client(dialogs)
    , Help(infoFolders)
    , showstat(dialogs)
    , session_(session)
    , dialogs_(dialogs)
{
    opponent_.SetProgram(DefaultOpponentProgram());
    connect(&opponent_, &OpponentProcess::Admit, this,
            [this](quint16 callerPort) { vexmoor_host.server().Admit(callerPort); });
    connect(&opponent_, &OpponentProcess::NotStarted, this, &Shell::OpponentNotStarted);
    connect(&opponent_, &OpponentProcess::Ended, this, &Shell::OpponentFinished);
    ConnectMainMenu();
    ConnectStartEffects();
    ConnectSlotWindows();
    ConnectComputerAndRecord();
    connect(&Setup, &TSetup::SettingsStored, this, &Shell::ShowPlayerName);
    connect(&stat, &Tstat::ShowFileRequested, this, [this](const QString& path) {
        showstat.ShowFile(path, session_.ReadForeignStatistic(QFile::encodeName(path).toStdString()));
    });
    // stored once the host window has closed: a refused name's box never opens inside the close
    connect(&vexmoor_host, &Tvexmoor_host::StoreServerName, this, &Shell::StoreServerName, Qt::QueuedConnection);
    connect(&vexmoor_host, &Tvexmoor_host::Closed, &opponent_, &OpponentProcess::Leave);
    connect(&vexmoor_host, &Tvexmoor_host::StoreOpenToInternet, this, &Shell::StoreOpenToInternet, Qt::QueuedConnection);
    // Each secondary window belongs to the main window: window managers keep it above the main
    // window and group them. Only the window system learns of it (the transient-for hint of a
    // dialog); the Qt windows keep no parent, so each is still placed in the middle of the screen.
    for (QWidget* window : All())
        if (window != &Haupt)
            window->installEventFilter(this);
}

bool Shell::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* window = static_cast<QWidget*>(watched);
        // the native window exists by now and is not yet mapped
        if (window->windowHandle() && Haupt.windowHandle())
            window->windowHandle()->setTransientParent(Haupt.windowHandle());
    }
    return QObject::eventFilter(watched, event);
}

Shell::~Shell()
{
    // the duel windows outlive the record they count into
    vexmoor_host.SetDuelRecord(nullptr);
    vexmoor_client.SetDuelRecord(nullptr);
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
    return {&Haupt,     &Setup,   &AboutBox,     &SplashScr,      &SpeicherMenu, &LadenMenu, &Disclaimer,
            &stat,      &DelMenu, &vexmoor_host, &vexmoor_client, &Help,         &showstat};
}

void Shell::ConnectMainMenu()
{
    connect(&Haupt, &THaupt::StatisticWanted, this, [this] {
        ShowModal(&stat);
    });
    connect(&Haupt, &THaupt::SettingsWanted, this, [this] { ShowModal(&Setup); });
    connect(&Haupt, &THaupt::LoadWanted, this, [this] {
        ShowModal(&LadenMenu);
    });
    connect(&Haupt, &THaupt::SaveWanted, this, [this] {
        ShowModal(&SpeicherMenu);
    });
    connect(&Haupt, &THaupt::ManageSavegamesWanted, this, [this] {
        ShowModal(&DelMenu);
    });
    connect(&Haupt, &THaupt::HostWanted, this, [this] {
        vexmoor_host.SetPrivate(false);  // a duel over the network
        vexmoor_host.SetNames(FromCp1252(session_.Names().multiplayer), FromCp1252(session_.Names().server));
        vexmoor_host.SetOpenToInternet(ReadInternetChoice(session_.DataStorage(), session_.ExeDir()));
        ShowModal(&vexmoor_host);
    });
    connect(&Haupt, &THaupt::JoinWanted, this, &Shell::OpenClientWindow);
    connect(&Haupt, &THaupt::ComputerDuelWanted, this, &Shell::DuelTheComputer);
    connect(&Haupt, &THaupt::HelpWanted, this, [this] { ShowModal(&Help); });
    connect(&Haupt, &THaupt::DisclaimerWanted, this, [this] { ShowModal(&Disclaimer); });
    connect(&Haupt, &THaupt::AboutWanted, this, [this] {
        ShowModal(&AboutBox);
    });
}

void Shell::ConnectStartEffects()
{
    connect(&Haupt, &THaupt::SplashStartWanted, this, [this] {
        ShowModal(&SplashScr);
    });
    connect(&Haupt, &THaupt::DisclaimerStartWanted, this, [this] { ShowModal(&Disclaimer); });
    connect(&SplashScr, &TSplashScr::Finished, this, [this] {
        Haupt.hide();
        if (session_.DisclaimerPending())
            Disclaimer.show();  // not modal: its buttons run in the ordinary message loop
        else
            Haupt.RevealMainWindow();
    });
    connect(&Disclaimer, &TDisclaimer::Accepted, &Haupt, &THaupt::RevealMainWindow);
    connect(&Disclaimer, &TDisclaimer::Declined, &Haupt, &QWidget::close);
    // once the main window has closed, the program is ending and nothing may hold it up
    connect(&Haupt, &THaupt::ProgramEnding, &Disclaimer, &TDisclaimer::SetProgramEnding);
}

void Shell::ConnectSlotWindows()
{
    for (SlotWindow* window : {static_cast<SlotWindow*>(&SpeicherMenu), static_cast<SlotWindow*>(&LadenMenu),
                               static_cast<SlotWindow*>(&DelMenu)})
        connect(window, &SlotWindow::OverviewWanted, this, [this, window] { ShowOverviews(*window); });
    connect(&SpeicherMenu, &TSpeicherMenu::SaveRequested, this, &Shell::SaveSlot);
    connect(&SpeicherMenu, &TSpeicherMenu::Showing, this, &Shell::ShowPriceLine);
    connect(&SpeicherMenu, &TSpeicherMenu::Closing, this, [this] { session_.SaveWindowClosed(); });
    connect(&LadenMenu, &TLadenMenu::LoadRequested, this, &Shell::LoadSlot);
    connect(&DelMenu, &TDelMenu::DeleteRequested, this, &Shell::DeleteSlot);
}

void Shell::ShowPriceLine()
{
    SpeicherMenu.ShowPriceLine(CoreText(session_.SavePriceLine()));
}

void Shell::ShowOverviews(SlotWindow& window)
{
    if (&window == &SpeicherMenu)
        ShowPriceLine();
    for (int n = 1; n <= 3; ++n)
        window.ShowOverview(n, session_.ReadSlotOverview(n));
}

void Shell::SaveSlot(int n)
{
    if (session_.SaveSlot(n, DialogPrompts(dialogs_))) {
        ShowPriceLine();
        Haupt.ShowView();
    }
    SpeicherMenu.RefreshOverview();
}

void Shell::LoadSlot(int n)
{
    const SlotLoad load = session_.LoadSlot(n, DialogPrompts(dialogs_));
    if (!load.loaded)
        return;
    if (!load.nameUsable) {
        // the player keeps his current name; the session has told why
        Haupt.ShowView();
        return;
    }
    // the player goes by the saved name now; setup.ini keeps the old one until the settings are stored
    ShowPlayerName();
    Haupt.ShowView();
}

void Shell::DeleteSlot(int n)
{
    if (!session_.DeleteSlot(n, DialogPrompts(dialogs_)))
        return;
    DelMenu.ShowDeleted(n);
    DelMenu.ShowOverview(n, session_.ReadSlotOverview(n));
}

void Shell::StoreServerName(const QString& name)
{
    if (session_.StoreServerName(NameAsTyped(name), DialogPrompts(dialogs_)))
        ShowPlayerName();
}

void Shell::ShowPlayerName()
{
    Haupt.SetPlayerName(FromCp1252(session_.Names().player));
}

void Shell::DuelTheComputer()
{
    // Nobody but the opponent the game starts may join, watch or block this duel: the server
    // listens on a free port of the loopback address and admits one connection, which the game
    // opens itself and hands to the opponent.
    vexmoor_host.SetPrivate(true);
    vexmoor_host.SetNames(FromCp1252(session_.Names().multiplayer), FromCp1252(session_.Names().server));
    ShowModal(&vexmoor_host);
    // The host window starts its server as if the player had checked "Server active": a failure
    // shows the window's own error box, and then no opponent is started.
    const OpponentLevel level = ComputerLevel();
    vexmoor_host.SetComputerLevel(level);
    if (const quint16 port = vexmoor_host.StartServer()) {
        opponent_.SetExtraArguments(OpponentArguments(level));
        opponent_.Start(port);
    }
}

void Shell::OpponentNotStarted(const QString& why)
{
    // the duel has no opponent: the server closes, and the menu item tries again
    vexmoor_host.StopServer();
    dialogs_.Open({tr("The computer opponent could not be started (%1).").arg(why), QString(), MessageKind::Error},
                  &vexmoor_host);
}

void Shell::OpponentFinished(int exitCode, QProcess::ExitStatus status)
{
    // It went because the player stopped the duel: nothing to tell.
    if (!vexmoor_host.server().Listen())
        return;
    // The duel has lost its opponent: the server closes (the window may then close) and the menu
    // item starts a new one. The box opens once this handler has finished.
    vexmoor_host.StopServer();
    const QString text = status == QProcess::CrashExit
                             ? tr("The computer opponent stopped: it was ended by signal %1.").arg(exitCode)
                             : tr("The computer opponent stopped with exit code %1.").arg(exitCode);
    QTimer::singleShot(0, this, [this, text] {
        dialogs_.Open({text, QString(), MessageKind::Error}, &vexmoor_host);
    });
}

void Shell::ConnectComputerAndRecord()
{
    duelRecord_ = std::make_unique<DuelRecordFile>(session_.DataStorage(), session_.ExeDir());
    vexmoor_host.SetDuelRecord(duelRecord_.get());
    vexmoor_client.SetDuelRecord(duelRecord_.get());
    connect(&Haupt, &THaupt::ComputerLevelsOpening, this, [this] { Haupt.ShowComputerLevel(ComputerLevel()); });
    connect(&Haupt, &THaupt::ComputerLevelChosen, this, &Shell::ChooseComputerLevel);
    connect(&Haupt, &THaupt::ForgetLearnedWanted, this, &Shell::ForgetLearned);
    connect(&Haupt, &THaupt::DuelRecordWanted, this, &Shell::ShowDuelRecord);
}

void Shell::StoreOpenToInternet(bool open)
{
    // the host goes on as chosen; only the next opening of the window would not know it
    if (!StoreInternetChoice(session_.DataStorage(), session_.ExeDir(), open))
        dialogs_.Error(tr("Could not remember the choice in \"%1\".").arg(QLatin1String(InternetChoiceFileName)));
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

void Shell::OpenClientWindow()
{
    // an open window keeps the nickname it shows (it may be in a duel under it)
    if (!vexmoor_client.isVisible())
        vexmoor_client.SetNames(FromCp1252(session_.Names().multiplayer));
    ShowModal(&vexmoor_client);
}

void Shell::OpenRequest(const QString& request)
{
    if (request.isEmpty()) {
        BringToFront();
        return;
    }
    if (Haupt.Started()) {
        OpenInvitation(request);
        return;
    }
    if (!pendingLink_)
        connect(&Haupt, &THaupt::StartOver, this, [this] {
            if (pendingLink_)
                OpenInvitation(*std::exchange(pendingLink_, std::nullopt));
        }, Qt::SingleShotConnection);
    pendingLink_ = request;  // the latest one counts
}

void Shell::OpenInvitation(const QString& link)
{
    const JoinParse parse = ParseInvitationLink(link);
    if (!parse.address) {
        dialogs_.Open({parse.error, QString(), MessageKind::Error}, &Haupt);
        return;
    }
    // the names first: with them the box "connect to server" is enabled and takes the focus
    if (!vexmoor_client.isVisible())
        vexmoor_client.SetNames(FromCp1252(session_.Names().multiplayer));
    if (!vexmoor_client.FillInvitation(*parse.address)) {
        OpenClientWindow();
        dialogs_.Open({tr("You are connected to a game or on your way there: disconnect from it first, "
                          "then open the invitation again."),
                       QString(), MessageKind::Error},
                      &vexmoor_client);
        return;
    }
    OpenClientWindow();
}

void Shell::BringToFront()
{
    // the box or window the player is answering, else the main window (not while the splash
    // screen has hidden it)
    QWidget* front = QApplication::activeModalWidget();
    if (!front && Haupt.isVisible())
        front = &Haupt;
    if (!front)
        return;
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
}

} // namespace vexmoor
