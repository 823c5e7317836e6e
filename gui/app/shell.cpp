#include "gui/app/shell.h"

#include "core/multiplayer/duelrecord.h"
#include "core/settings/opponentchoice.h"
#include "gui/multiplayer/tduelrecord.h"

#include "net/tsimpletcpserver.h"
#include "core/session/session.h"
#include "net/cp1252.h"
#include "gui/widgets/coretext.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"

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
    , AboutBox(dialogs, QString::fromStdString(session.HomepageUrl), QString::fromStdString(session.InspirationUrl))
    , SplashScr()
    , SpeicherMenu()
    , LadenMenu()
    , Disclaimer(session.settings(), dialogs, infoFolders)
    , stat(session, dialogs)
    , DelMenu()
    , vexmoor_host(dialogs)
    , vexmoor_client(dialogs)
    , Help(infoFolders)
    , showstat(dialogs)
    , session_(session)
    , dialogs_(dialogs)
{
    opponent_.setProgram(DefaultOpponentProgram());
    connect(&opponent_, &OpponentProcess::admit, this,
            [this](quint16 callerPort) { vexmoor_host.server().Admit(callerPort); });
    connect(&opponent_, &OpponentProcess::notStarted, this, &Shell::opponentNotStarted);
    connect(&opponent_, &OpponentProcess::ended, this, &Shell::opponentFinished);
    connectMainMenu();
    connectStartEffects();
    connectSlotWindows();
    connectComputerAndRecord();
    connect(&Setup, &TSetup::PlayerNameChanged, &Haupt, &THaupt::SetPlayerName);
    connect(&stat, &Tstat::ShowFileRequested, this, [this](const QString& path) {
        showstat.ShowFile(path, session_.ReadForeignStatistic(QFile::encodeName(path).toStdString()));
    });
    connect(&vexmoor_host, &Tvexmoor_host::StoreServerName, this, &Shell::storeServerName);
    connect(&vexmoor_host, &Tvexmoor_host::Closed, &opponent_, &OpponentProcess::leave);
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
    connect(&opponent_, &OpponentProcess::gone, this, &Shell::Ended, Qt::UniqueConnection);
    opponent_.leave();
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

void Shell::connectMainMenu()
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
        vexmoor_host.SetNames(Setup.MultiplayerName(), Setup.ServerName());
        ShowModal(&vexmoor_host);
    });
    connect(&Haupt, &THaupt::JoinWanted, this, [this] {
        vexmoor_client.SetNames(Setup.MultiplayerName());
        ShowModal(&vexmoor_client);
    });
    connect(&Haupt, &THaupt::ComputerDuelWanted, this, &Shell::duelTheComputer);
    connect(&Haupt, &THaupt::HelpWanted, this, [this] { ShowModal(&Help); });
    connect(&Haupt, &THaupt::DisclaimerWanted, this, [this] { ShowModal(&Disclaimer); });
    connect(&Haupt, &THaupt::AboutWanted, this, [this] {
        ShowModal(&AboutBox);
    });
}

void Shell::connectStartEffects()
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
    connect(&Haupt, &THaupt::closed, &Disclaimer, &TDisclaimer::SetProgramEnding);
}

void Shell::connectSlotWindows()
{
    for (SlotWindow* window : {static_cast<SlotWindow*>(&SpeicherMenu), static_cast<SlotWindow*>(&LadenMenu),
                               static_cast<SlotWindow*>(&DelMenu)})
        connect(window, &SlotWindow::OverviewWanted, this, [this, window] { showOverviews(*window); });
    connect(&SpeicherMenu, &TSpeicherMenu::SaveRequested, this, &Shell::saveSlot);
    connect(&SpeicherMenu, &TSpeicherMenu::Showing, this, &Shell::showPriceLine);
    connect(&SpeicherMenu, &TSpeicherMenu::Closing, this, [this] { session_.SaveWindowClosed(); });
    connect(&LadenMenu, &TLadenMenu::LoadRequested, this, &Shell::loadSlot);
    connect(&DelMenu, &TDelMenu::DeleteRequested, this, &Shell::deleteSlot);
}

void Shell::showPriceLine()
{
    SpeicherMenu.ShowPriceLine(CoreText(session_.SavePriceLine()));
}

void Shell::showOverviews(SlotWindow& window)
{
    if (&window == &SpeicherMenu)
        showPriceLine();
    for (int n = 1; n <= 3; ++n)
        window.ShowOverview(n, session_.ReadSlotOverview(n));
}

void Shell::saveSlot(int n)
{
    if (session_.SaveSlot(n, DialogPrompts(dialogs_))) {
        showPriceLine();
        Haupt.ShowView();
    }
    SpeicherMenu.RefreshOverview();
}

void Shell::loadSlot(int n)
{
    const SlotLoad load = session_.LoadSlot(n, DialogPrompts(dialogs_));
    if (!load.loaded)
        return;
    if (!load.nameUsable) {
        // the player keeps his current name; the session has told why
        Haupt.ShowView();
        return;
    }
    // the player goes by the saved name now; setup.ini keeps the old one until the settings dialog stores it
    Haupt.SetPlayerName(FromCp1252(session_.names().player));
    Haupt.ShowView();
}

void Shell::deleteSlot(int n)
{
    if (!session_.DeleteSlot(n, DialogPrompts(dialogs_)))
        return;
    DelMenu.ShowDeleted(n);
    DelMenu.ShowOverview(n, session_.ReadSlotOverview(n));
}

void Shell::storeServerName(const QString& name)
{
    // the session name is stored through the settings dialog's own "close"
    Setup.StoreServerName(name);
}

void Shell::duelTheComputer()
{
    // Nobody but the opponent the game starts may join, watch or block this duel: the server
    // listens on a free port of the loopback address and admits one connection, which the game
    // opens itself and hands to the opponent.
    vexmoor_host.SetPrivate(true);
    vexmoor_host.SetNames(Setup.MultiplayerName(), Setup.ServerName());
    ShowModal(&vexmoor_host);
    // The host window starts its server as if the player had checked "Server active": a failure
    // shows the window's own error box, and then no opponent is started.
    const OpponentLevel level = computerLevel();
    vexmoor_host.SetComputerLevel(level);
    if (const quint16 port = vexmoor_host.StartServer()) {
        opponent_.setExtraArguments(opponentArguments(level));
        opponent_.start(port);
    }
}

void Shell::opponentNotStarted(const QString& why)
{
    // the duel has no opponent: the server closes, and the menu item tries again
    vexmoor_host.StopServer();
    dialogs_.Open({tr("The computer opponent could not be started (%1).").arg(why), QString(), MessageKind::Error},
                  &vexmoor_host);
}

void Shell::opponentFinished(int exitCode, QProcess::ExitStatus status)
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

void Shell::connectComputerAndRecord()
{
    duelRecord_ = std::make_unique<DuelRecordFile>(session_.storage(), session_.ExeDir());
    vexmoor_host.SetDuelRecord(duelRecord_.get());
    vexmoor_client.SetDuelRecord(duelRecord_.get());
    connect(&Haupt, &THaupt::ComputerLevelsOpening, this, [this] { Haupt.ShowComputerLevel(computerLevel()); });
    connect(&Haupt, &THaupt::ComputerLevelChosen, this, &Shell::chooseComputerLevel);
    connect(&Haupt, &THaupt::ForgetLearnedWanted, this, &Shell::forgetLearned);
    connect(&Haupt, &THaupt::DuelRecordWanted, this, &Shell::showDuelRecord);
}

OpponentLevel Shell::computerLevel()
{
    if (!computerLevel_)
        computerLevel_ = ReadOpponentChoice(session_.storage(), session_.ExeDir());
    return *computerLevel_;
}

void Shell::chooseComputerLevel(OpponentLevel level)
{
    computerLevel_ = level;
    // the duel goes ahead at this level all the same; only the next start would not know it
    if (!StoreOpponentChoice(session_.storage(), session_.ExeDir(), level))
        dialogs_.Error(tr("Could not remember the chosen level in \"%1\".").arg(QLatin1String(OpponentChoiceFileName)));
}

QStringList Shell::opponentArguments(OpponentLevel level) const
{
    return {QStringLiteral("--level"), QLatin1String(OpponentLevelWord(level)), QStringLiteral("--learned"),
            QFile::decodeName(QByteArray::fromStdString(session_.ExeDir() + LearnedFileName))};
}

void Shell::forgetLearned()
{
    Storage& storage = session_.storage();
    const std::string path = session_.ExeDir() + LearnedFileName;
    if (!storage.Exists(path)) {
        dialogs_.Inform(tr("The computer has learned nothing of your play yet."));
        return;
    }
    if (!dialogs_.Confirm(tr("Forget what the computer has learned of your play? Its Hard level starts learning afresh.")))
        return;
    // an opponent still on its way out could write what it knows back
    if (opponent_.running()) {
        dialogs_.Error(tr("The computer opponent is still leaving its duel: try again in a moment."));
        return;
    }
    if (!storage.Remove(path)) {
        dialogs_.Error(tr("Could not delete \"%1\": the computer still remembers what it learned.")
                           .arg(QLatin1String(LearnedFileName)));
        return;
    }
    dialogs_.Inform(tr("The computer has forgotten what it learned of your play."));
}

void Shell::showDuelRecord()
{
    if (!duelRecordWindow_) {
        duelRecordWindow_ = std::make_unique<TDuelRecord>(*duelRecord_, dialogs_);
        duelRecordWindow_->installEventFilter(this);  // it belongs to the main window, as the others do
    }
    ShowModal(duelRecordWindow_.get());
}

} // namespace vexmoor
