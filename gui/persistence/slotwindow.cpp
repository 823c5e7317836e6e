/*
 * Builds and fills the three-slot form that the concrete slot windows derive from. The constructor
 * sets up only the frame, from a Design, and Build makes the widgets later. Each opening and each
 * RefreshOverview starts Timer1, whose handler builds the form if needed, lets the subclass
 * prepare in BeforeOverview and emits OverviewWanted. The receiver answers with ShowOverview for a
 * slot, which ends in SlotFilled when the slot has a file. Clicks leave as SlotChosen with the
 * slot's number.
 */
#include "gui/persistence/slotwindow.h"
#include "ui_slotwindow.h"

#include "gui/widgets/cellimage.h"
#include "gui/widgets/coretext.h"
#include "net/cp1252.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace vexmoor {

SlotWindow::SlotWindow(const Design& design)
    : LazyWindow(nullptr, DialogWindowFlags)
    , ui(this)
    , design_(design)
{
    setObjectName(design.objectName);
    setWindowTitle(design.caption);
    MakeToolWindow(this, 500, design.clientHeight);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Timer1 is a member and a child at once. Members are destroyed before the base class deletes
    // its children, and the timer's destructor takes it off the parent's list, so it is not
    // deleted twice.
    Timer1.setParent(this);
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &SlotWindow::Timer1Timer);
    CentreOnScreen(this);
}

SlotWindow::~SlotWindow() = default;

void SlotWindow::Build()
{
    ui->setupUi(this);
    // The widgets exist only after setupUi. Group(n) maps slots 1 to 3 to indexes 0 to 2 of this
    // array, and ApplyLook and the button loop below need it filled.
    groups_ = {{{ui->GroupBox1, ui->geld1, ui->vc1, ui->dc1, ui->mode1, ui->SpeedButton1},
                {ui->GroupBox2, ui->geld2, ui->vc2, ui->dc2, ui->mode2, ui->SpeedButton2},
                {ui->GroupBox3, ui->geld3, ui->vc3, ui->dc3, ui->mode3, ui->SpeedButton3}}};
    QPushButton* closeButton = ui->SpeedButton4;
    if (!design_.closeButton.isNull())
        closeButton->setGeometry(design_.closeButton);
    // ApplyLook tests this pointer before it styles the line, so it has to be null before that
    // call.
    if (!design_.priceLine) {
        delete ui->Edit1;
        ui->Edit1 = nullptr;
    }
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(closeButton);
    ApplyLook();
    for (int n = 1; n <= 3; ++n) {
        QPushButton* button = Group(n).button;
        button->setText(design_.verb);
        button->setEnabled(design_.slotButtonsOn);
        button->setIcon(ArtIcon(design_.art));
        button->setIconSize(QSize(16, 16));
        connect(button, &QPushButton::clicked, this, [this, n] { emit SlotChosen(n); });
    }
    closeButton->setIcon(ArtIcon(QStringLiteral("cancel")));
    closeButton->setIconSize(QSize(16, 16));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // the slot counts' pictures are only pictures
    const QList<CellImage*> pictures = findChildren<CellImage*>();
    for (CellImage* picture : pictures) {
        picture->SetPicture(picture->objectName().startsWith(QLatin1String("Dragon")) ? Picture::Dragon
                                                                                      : Picture::Victim);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void SlotWindow::ApplyLook()
{
    SetBackground(this, Qt::black);
    const QColor white = Qt::white;
    QLabel* const dollars[] = {ui->DollarLabel1, ui->DollarLabel2, ui->DollarLabel3};
    for (int n = 1; n <= 3; ++n) {
        const SlotGroup& g = Group(n);
        SetLook(g.group, white, Verdana(11, true));
        g.group->SetSpacedTitle(2);
        SetLook(g.mode, white, Verdana(11, true));
        for (QLabel* value : {dollars[n - 1], g.geld, g.vc, g.dc})
            SetLook(value, colours::Silver, Verdana(13, true));
    }
    QPushButton* const buttons[] = {Group(1).button, Group(2).button, Group(3).button, ui->SpeedButton4};
    for (QPushButton* button : buttons)
        SetButtonLook(button, white, colours::Grey, Verdana(11, true));
    if (ui->Edit1)
        SetFieldLook(ui->Edit1, colours::Lime, Qt::black, Verdana(11, true));
}

void SlotWindow::Timer1Timer()
{
    // When this is called directly while the timer is still pending, the stop keeps the overview
    // from being asked for twice.
    Timer1.stop();
    EnsureBuilt();
    BeforeOverview();
    emit OverviewWanted();
}

void SlotWindow::ShowOverview(int n, const SlotOverview& overview)
{
    if (n < 1 || n > 3)
        return;
    EnsureBuilt();
    SlotGroup& g = Group(n);
    // The mode is written even when the file is missing. A damaged file leaves title, money and
    // counts as they were but still reaches SlotFilled, so its button can be turned on.
    g.mode->setText(CoreText(overview.Mode));
    if (overview.status == DataFileStatus::Missing)
        return;
    if (overview.status == DataFileStatus::Read) {
        //: a slot's title: the player's name in this language's quotation marks
        g.group->setTitle(tr("\"%1\"").arg(FromCp1252(overview.PlayerName)));
        g.geld->setText(QString::fromStdString(overview.Money));
        g.vc->setText(QString::fromStdString(overview.DeadVictims));
        g.dc->setText(QString::fromStdString(overview.DeadDragons));
    }
    SlotFilled(g.button);
}

void SlotWindow::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and do not read the slots again.
    if (!event->spontaneous())
        Timer1.start();  // the overview is read once the window is on the screen
}

} // namespace vexmoor
