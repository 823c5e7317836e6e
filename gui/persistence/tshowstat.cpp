/*
 * Shows the values of one statistic file in a modal window. ShowFile is the way in: it either
 * reports why the file could not be read and stops, or fills the labels by position and then opens
 * the window. Build finds captions and values by object name and by type to give them their look,
 * so a label added to the form is styled without code here.
 */
#include "gui/persistence/tshowstat.h"
#include "ui_tshowstat.h"

#include "core/persistence/statistics.h"
#include "net/cp1252.h"
#include "gui/widgets/accessibility.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/pictures.h"

#include <QFile>
#include <QRegularExpression>

namespace vexmoor {

Tshowstat::Tshowstat(Dialogs& dialogs)
    : LazyWindow(nullptr, DialogWindowFlags)
    , dialogs_(dialogs)
    , ui(this)
{
    setObjectName(QStringLiteral("showstat"));
    setWindowTitle(tr("Show statistic"));
    MakeToolWindow(this, 378, 190);
    FormCreate();
}

void Tshowstat::Build()
{
    ui->setupUi(this);
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(ui->SpeedButton4);
    SetBackground(this, Qt::black);
    ui->SpeedButton4->setIcon(ArtIcon(QStringLiteral("cancel")));
    ui->SpeedButton4->setIconSize(QSize(18, 18));
    SetButtonLook(ui->SpeedButton4, Qt::white, colours::Grey, Verdana(11, true));
    // white captions, aqua values
    for (QLabel* caption : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Caption"))))
        SetLook(caption, Qt::white, Verdana(11));
    for (ValueLabel* value : findChildren<ValueLabel*>())
        SetLook(value, colours::Aqua, Verdana(11, true));
    SetFieldLook(ui->Memo1, colours::Silver, Qt::black, LucidaConsole(11));
    SetGreyFrame(ui->Memo1);
    SetPlainScrollBars(ui->Memo1);
    // a screen reader reads each value with its caption
    LabelValues(this);
    connect(ui->SpeedButton4, &QPushButton::clicked, this, &Tshowstat::SpeedButton4Click);
}

Tshowstat::~Tshowstat() = default;

void Tshowstat::FormCreate()
{
    CentreOnScreen(this);
}

void Tshowstat::SpeedButton4Click()
{
    close();
}

void Tshowstat::ShowFile(const QString& path, const DataFileValues& file)
{
    // A file that was not read ends in a message, and the window does not open. Any status other
    // than missing or unreadable is reported as a file of the wrong kind.
    if (file.status != DataFileStatus::Read) {
        QString text;
        switch (file.status) {
        case DataFileStatus::Missing:
            text = tr("Could not load \"%1\"!");
            break;
        case DataFileStatus::Unreadable:
            text = tr("Could not load \"%1\"! The file cannot be read.");
            break;
        default:
            text = tr("Could not load \"%1\"! It is not a readable Vexmoor statistic file.");
            break;
        }
        dialogs_.Inform(text.arg(path));
        return;
    }
    ui->Memo1->setPlainText(path);
    // Position decides the label: values[0] goes to DKillsL and values[10] to WonL. The null entry
    // skips values[9], which is not shown, and keeps the two after it in step. The loop stops at
    // the shorter of the two lists, so surplus values are ignored and a short file is not read
    // past its end.
    QLabel* const labels[] = {ui->DKillsL, ui->TKillsL, ui->MKillsL,  ui->UKillsL, ui->VictimsL, ui->DragonsL,
                              ui->BombedL, ui->HitsL,   ui->MissesL, nullptr,     ui->WonL,     ui->LostL};
    // the texts as decoded: a file from elsewhere is shown, never trusted as numbers
    for (std::size_t i = 0; i < file.values.size() && i < std::size(labels); ++i)
        if (labels[i])
            labels[i]->setText(FromCp1252(file.values[i]));
    // Comes last, so the labels are filled before the window appears.
    ShowModal(this);
}

} // namespace vexmoor
