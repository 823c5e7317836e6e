/*
 * Shows the counters of the running game and lets the player open another statistics file, save a
 * copy, write and reread the own file, or delete it. The counters live in program_.Stats; the
 * labels are only a snapshot that Timer1Timer copies from there, so whatever changes the counters
 * has to call it again. Panel1 covers the values in between: it is raised in Build, put back on
 * closing and taken away at the end of a refresh. Files are reached through program_.storage,
 * while questions and messages go through program_.dialogs, which may be null.
 */
#include "persistence/tstat.h"
#include "ui_tstat.h"

#include "persistence/slotoverview.h"
#include "persistence/statistics.h"
#include "persistence/tshowstat.h"
#include "ui/delay.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/program.h"

#include <QCloseEvent>
#include <QFile>

namespace vexmoor {

Tstat::Tstat(Program& program, QWidget* parent)
    : LazyWindow(parent, ToolWindowFlags)
    , program_(program)
    , ui(this)
{
    setObjectName(QStringLiteral("stat"));
    setWindowTitle(QStringLiteral("Game statistic"));
    MakeToolWindow(this, 378, 184);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &Tstat::Timer1Timer);
    FormCreate();
}

void Tstat::Build()
{
    ui->setupUi(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // Pairs each button with the picture for what its handler does; a button added to the form
    // needs an entry here and a connection below.
    const struct { QPushButton* button; const char* art; } pictures[] = {
        {ui->SpeedButton1, "load"}, {ui->SpeedButton2, "save"}, {ui->SpeedButton3, "defaults"},
        {ui->SpeedButton4, "cancel"}, {ui->SpeedButton5, "delete"}};
    for (const auto& p : pictures) {
        p.button->setIcon(ArtIcon(QLatin1String(p.art)));
        p.button->setIconSize(QSize(16, 16));
    }
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &Tstat::SpeedButton1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &Tstat::SpeedButton2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &Tstat::SpeedButton3Click);
    connect(ui->SpeedButton4, &QPushButton::clicked, this, &Tstat::SpeedButton4Click);
    connect(ui->SpeedButton5, &QPushButton::clicked, this, &Tstat::SpeedButton5Click);
    // the panel covers the values until the first refresh has shown them
    ui->Panel1->move(ui->Panel1->x(), 3);
    ui->Panel1->raise();
    ui->Panel1->setVisible(true);
}

Tstat::~Tstat() = default;

void Tstat::FormCreate()
{
    CentreOnScreen(this);
}

void Tstat::Timer1Timer()
{
    // Unlike the slot windows' timers this one is not single-shot, so without the stop it would
    // fire again every 100 ms.
    Timer1.stop();
    ui->Panel1->setVisible(true);
    const StatRecord& s = program_.Stats;
    // Plain digits without grouping: 12345 shows as "12345".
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
    // The panel stays up during this wait of 300 and goes only afterwards, when all labels are
    // filled. Every direct call of Timer1Timer goes through the wait too.
    Delay(300);
    ui->Panel1->setVisible(false);
}

void Tstat::SpeedButton1Click()
{
    // Without dialogs there is no way to ask for a file, so the click does nothing.
    if (!program_.dialogs)
        return;
    FileRequest request;
    request.title = QStringLiteral("Open Vexmoor Statistic file");
    request.filter = QStringLiteral("Vexmoor Statistic file (*.stat)");
    request.defaultSuffix = QStringLiteral("stat");
    const QString name = program_.dialogs->FileName(request);
    if (!name.isEmpty())
        ShowStatisticFile(program_, name);
}

void Tstat::SpeedButton2Click()
{
    if (!program_.dialogs)
        return;
    FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Save Vexmoor Statistic file");
    request.filter = QStringLiteral("Vexmoor Statistic (*.stat)");
    request.defaultSuffix = QStringLiteral("stat");
    const QString name = program_.dialogs->FileName(request);
    // An empty name counts as no file chosen. Otherwise encodeName turns it into the bytes the
    // file system uses, and StatisticPath leaves it as it is unless it equals StatisticFileName,
    // which belongs in ExeDir.
    if (!name.isEmpty())
        SaveStatistic(*program_.storage, program_.ExeDir, QFile::encodeName(name).toStdString(), program_.Stats,
                      program_.Random, DialogPrompts(program_.dialogs));
}

void Tstat::SpeedButton3Click()
{
    ui->Panel1->setVisible(false);
    const Prompts prompts = DialogPrompts(program_.dialogs);
    // reading back a file that could not be written would bring back older numbers
    if (SaveStatistic(*program_.storage, program_.ExeDir, StatisticFileName, program_.Stats, program_.Random,
                      prompts))
        LoadStatistic(*program_.storage, program_.ExeDir, program_.Stats, prompts);
    // Called directly instead of through the timer, and after a failed save as well, so the labels
    // always end up showing what program_.Stats holds now.
    Timer1Timer();
}

void Tstat::SpeedButton4Click()
{
    close();
}

void Tstat::SpeedButton5Click()
{
    // The null test comes first, so Confirm is reached only with dialogs present; without them
    // nothing is deleted, as nobody could be asked.
    if (!program_.dialogs ||
        !program_.dialogs->Confirm(QStringLiteral("Do you really want to delete your current statistic?")))
        return;
    if (DeleteStatisticFile(*program_.storage, program_.ExeDir))
        program_.dialogs->Inform(QStringLiteral("\"Vexmoor.stat\" successfully deleted!"));
    else
        program_.dialogs->Inform(
            QStringLiteral("Could not delete \"Vexmoor.stat\"! File not found or write protected."));
    // the player starts afresh once no file is left; counters kept in memory would write the old numbers back
    if (!program_.storage->Exists(StatisticPath(program_.ExeDir, StatisticFileName))) {
        // The empty braces stand for an array of zeros. The condition looks at the file and not at
        // the result of the delete, so the counters are also cleared when there was no file to
        // begin with.
        program_.Stats.SetCounters({});
        Timer1Timer();
    }
}

void Tstat::FormClose()
{
    // Covers the numbers again, so the next opening does not show old values before its refresh.
    ui->Panel1->setVisible(true);
}

void Tstat::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

} // namespace vexmoor
