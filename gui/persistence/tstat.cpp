/*
 * Shows the session's counters in a small tool window and passes the player's wishes on to the
 * session or, for a file from elsewhere, to a signal. Panel1 covers the values around a refresh:
 * showing the window starts Timer1, whose timeout fills the labels and starts panelFlash_, which
 * then hides the panel. Reload and a deletion that leaves no file behind run the same refresh
 * directly.
 */
#include "gui/persistence/tstat.h"
#include "ui_tstat.h"

#include "core/session/session.h"
#include "gui/widgets/accessibility.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/pictures.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QShowEvent>

namespace vexmoor {

Tstat::Tstat(Session& session, Dialogs& dialogs)
    : LazyWindow(nullptr, DialogWindowFlags)
    , session_(session)
    , dialogs_(dialogs)
    , ui(this)
{
    setObjectName(QStringLiteral("stat"));
    setWindowTitle(tr("Game statistic"));
    MakeToolWindow(this, 378, 184);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &Tstat::Timer1Timer);
    panelFlash_.setSingleShot(true);
    panelFlash_.setInterval(300);
    // The widgets are touched when the timeout runs, not while connecting, so the form need not
    // exist yet.
    connect(&panelFlash_, &QTimer::timeout, this, [this] { ui->Panel1->setVisible(false); });
    FormCreate();
}

void Tstat::Build()
{
    ui->setupUi(this);
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(ui->SpeedButton4);
    SetBackground(this, Qt::black);
    const struct { QPushButton* button; const char* art; } pictures[] = {
        {ui->SpeedButton1, "load"}, {ui->SpeedButton2, "save"}, {ui->SpeedButton3, "defaults"},
        {ui->SpeedButton4, "cancel"}, {ui->SpeedButton5, "delete"}};
    for (const auto& p : pictures) {
        p.button->setIcon(ArtIcon(QLatin1String(p.art)));
        p.button->setIconSize(QSize(16, 16));
        SetButtonLook(p.button, Qt::white, colours::Grey, Verdana(11, true));
    }
    // white captions, aqua values
    for (QLabel* caption : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Caption"))))
        SetLook(caption, Qt::white, Verdana(11));
    // Values are found by their type, the captions above by their object name; a new label must
    // fit one of the two to get its look.
    for (ValueLabel* value : findChildren<ValueLabel*>())
        SetLook(value, colours::Aqua, Verdana(11, true));
    SetLook(ui->Panel1, Qt::white, Verdana(13, true));
    SetBackground(ui->Panel1, Qt::black);
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &Tstat::SpeedButton1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &Tstat::SpeedButton2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &Tstat::SpeedButton3Click);
    connect(ui->SpeedButton4, &QPushButton::clicked, this, &Tstat::SpeedButton4Click);
    connect(ui->SpeedButton5, &QPushButton::clicked, this, &Tstat::SpeedButton5Click);
    // a screen reader reads each value with its caption
    LabelValues(this);
    // the panel covers the values until the first refresh has shown them
    ui->Panel1->move(ui->Panel1->x(), 3);
    // Puts the panel on top of its siblings, or labels created after it could be drawn over it.
    ui->Panel1->raise();
    ui->Panel1->setVisible(true);
}

Tstat::~Tstat() = default;

void Tstat::FormCreate()
{
    CentreOnScreen(this);
}

void Tstat::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window. It refreshes the counters too, but without the flash.
    if (!event->spontaneous())
        Timer1.start();  // the panel's flash over the counters
    // The counters are current before the window appears, still under the panel: a screen reader
    // reads the window as it opens, before the panel has gone.
    ShowCounters();
}

void Tstat::Timer1Timer()
{
    // Timer1 repeats, so it is stopped here to give one refresh per start. After opening, the
    // refresh comes at about 100 ms and the panel goes at about 400 ms (100 + 300).
    Timer1.stop();
    ui->Panel1->setVisible(true);
    ShowCounters();
    // the panel stays a moment longer over the fresh counters
    panelFlash_.start();
}

void Tstat::ShowCounters()
{
    const StatRecord& s = session_.Stats();
    const auto show = [](QLabel* label, std::int32_t value) { label->setText(QString::number(value)); };
    show(ui->DKillsL, s.DoubleKills);
    show(ui->TKillsL, s.TripleKills);
    show(ui->MKillsL, s.MasterKills);
    show(ui->UKillsL, s.UltraKills);
    show(ui->VictimsL, s.KilledVictims);
    show(ui->DragonsL, s.KilledDragons);
    show(ui->BombedL, s.Bombings);
    show(ui->HitsL, s.TotalHits);
    show(ui->MissesL, s.TotalMisses);
    show(ui->WonL, s.MoneyWon);
    show(ui->LostL, s.MoneyLost);
}

void Tstat::SpeedButton1Click()
{
    FileRequest request;
    request.title = tr("Open Vexmoor Statistic file");
    request.filter = tr("Vexmoor Statistic file (*.stat)");
    request.defaultSuffix = QStringLiteral("stat");
    // An empty name counts as no choice and ends the click without effect.
    const QString name = dialogs_.FileName(request);
    if (!name.isEmpty())
        emit ShowFileRequested(name);
}

void Tstat::SpeedButton2Click()
{
    FileRequest request;
    request.save = true;
    request.title = tr("Save Vexmoor Statistic file");
    request.filter = tr("Vexmoor Statistic (*.stat)");
    request.defaultSuffix = QStringLiteral("stat");
    const QString name = dialogs_.FileName(request);
    if (!name.isEmpty())
        session_.ExportStatistic(QFile::encodeName(name).toStdString(), DialogPrompts(dialogs_));
}

void Tstat::SpeedButton3Click()
{
    // The panel is off while the session works, and Timer1Timer brings it back for the refresh.
    ui->Panel1->setVisible(false);
    session_.SaveAndReloadStatistic(DialogPrompts(dialogs_));
    Timer1Timer();
}

void Tstat::SpeedButton4Click()
{
    close();
}

void Tstat::SpeedButton5Click()
{
    if (!dialogs_.Confirm(tr("Do you really want to delete your current statistic?")))
        return;
    // The two results are used apart: deleted picks the message, fileGone decides on the refresh.
    // So the failure message can still be followed by fresh counters.
    const Session::StatisticDeletion deletion = session_.DeleteStatistic();
    if (deletion.deleted)
        dialogs_.Inform(tr("\"Vexmoor.stat\" successfully deleted!"));
    else
        dialogs_.Inform(tr("Could not delete \"Vexmoor.stat\"! File not found or write protected."));
    if (deletion.fileGone)
        Timer1Timer();
}

void Tstat::FormClose()
{
    // A countdown still running would hide the panel after it is put back here, and the next
    // opening would start with the values uncovered.
    panelFlash_.stop();
    ui->Panel1->setVisible(true);
}

void Tstat::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

} // namespace vexmoor
