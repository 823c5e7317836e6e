#include "gui/persistence/tdelmenu.h"
#include "ui_tdelmenu.h"

namespace vexmoor {

TDelMenu::TDelMenu()
    : SlotWindow(QStringLiteral("DelMenu"), tr("Manage savegames"), 500, 185)
    , ui(this)
{
    connect(this, &SlotWindow::SlotChosen, this, &TDelMenu::DeleteButtonClick);
}

TDelMenu::~TDelMenu() = default;

void TDelMenu::Build()
{
    ui->setupUi(this);
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(ui->SpeedButton4);
    bindSlots({{{ui->GroupBox1, ui->geld1, ui->vc1, ui->dc1, ui->mode1, ui->SpeedButton1},
                {ui->GroupBox2, ui->geld2, ui->vc2, ui->dc2, ui->mode2, ui->SpeedButton2},
                {ui->GroupBox3, ui->geld3, ui->vc3, ui->dc3, ui->mode3, ui->SpeedButton3}}},
              ui->SpeedButton4, QStringLiteral("delete"));
}

void TDelMenu::beforeOverview()
{
    // only this window starts every opening with its buttons off; the overview turns on those of filled slots
    ui->SpeedButton1->setEnabled(false);
    ui->SpeedButton2->setEnabled(false);
    ui->SpeedButton3->setEnabled(false);
}

void TDelMenu::ShowDeleted(int n)
{
    if (n < 1 || n > 3)
        return;
    SlotGroup& g = group(n);
    g.group->setTitle(tr("Slot%1").arg(n));
    g.geld->setText(QStringLiteral("000"));
    g.vc->setText(QStringLiteral("0"));
    g.dc->setText(QStringLiteral("0"));
}

void TDelMenu::slotFilled(QPushButton* button)
{
    button->setEnabled(true);
}

} // namespace vexmoor
