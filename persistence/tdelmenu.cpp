/*
 * Runs the window in which saved slots are deleted. The constructor sets up only the frame and the
 * timer; the buttons are dressed and connected in Build. When Timer1 fires, the slot buttons go
 * off and ShowSlotOverview turns on those whose file exists, damaged ones included. The three slot
 * buttons all end in DeleteButtonClick, which resets the group and then has the overview read the
 * slot again.
 */
#include "persistence/tdelmenu.h"
#include "ui_tdelmenu.h"

#include "persistence/slotoverview.h"
#include "persistence/slots.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/program.h"

namespace vexmoor {

TDelMenu::TDelMenu(Program& program, QWidget* parent)
    : LazyWindow(parent, ToolWindowFlags)
    , program_(program)
    , ui(this)
{
    setObjectName(QStringLiteral("DelMenu"));
    setWindowTitle(QStringLiteral("Manage savegames"));
    MakeToolWindow(this, 500, 185);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Timer1 is a member as well as a child; members are destroyed before the QObject base deletes
    // its children, so it is not deleted twice.
    Timer1.setParent(this);
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TDelMenu::Timer1Timer);
    FormCreate();
}

void TDelMenu::Build()
{
    ui->setupUi(this);
    DressSlotWindow(this, QStringLiteral("delete"));
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TDelMenu::BitBtn1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TDelMenu::BitBtn2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TDelMenu::BitBtn3Click);
    connect(ui->SpeedButton4, &QPushButton::clicked, this, &TDelMenu::SpeedButton4Click);
}

TDelMenu::~TDelMenu() = default;

void TDelMenu::FormCreate()
{
    CentreOnScreen(this);
}

void TDelMenu::Timer1Timer()
{
    Timer1.stop();
    // only this window starts every opening with its buttons off; the overview turns on those of filled slots
    ui->SpeedButton1->setEnabled(false);
    ui->SpeedButton2->setEnabled(false);
    ui->SpeedButton3->setEnabled(false);
    for (int n = 1; n <= 3; ++n)
        ShowSlotOverview(program_, QStringLiteral("del"), n);
}

void TDelMenu::DeleteButtonClick(int n)
{
    // Unless DeleteSlot reports success, the group keeps showing the old values.
    if (!DeleteSlot(*program_.storage, program_.ExeDir, n, DialogPrompts(program_.dialogs)))
        return;
    // The overview leaves title and counts alone for a missing file, so they are put back by hand;
    // slot 2 gets the title "Slot2".
    const QString number = QString::number(n);
    if (auto* group = findChild<QGroupBox*>(QStringLiteral("GroupBox") + number))
        group->setTitle(QStringLiteral("Slot") + number);
    if (auto* geld = findChild<QLabel*>(QStringLiteral("geld") + number))
        geld->setText(QStringLiteral("000"));
    if (auto* vc = findChild<QLabel*>(QStringLiteral("vc") + number))
        vc->setText(QStringLiteral("0"));
    if (auto* dc = findChild<QLabel*>(QStringLiteral("dc") + number))
        dc->setText(QStringLiteral("0"));
    ShowSlotOverview(program_, QStringLiteral("del"), n);
}

void TDelMenu::SpeedButton4Click()
{
    close();
}

} // namespace vexmoor
