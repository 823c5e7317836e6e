#include "gui/persistence/tladenmenu.h"
#include "ui_tladenmenu.h"

namespace vexmoor {

TLadenMenu::TLadenMenu()
    : SlotWindow(QStringLiteral("LadenMenu"), tr("Load game"), 500, 188)
    , ui(this)
{
    connect(this, &SlotWindow::SlotChosen, this, &TLadenMenu::LoadButtonClick);
}

TLadenMenu::~TLadenMenu() = default;

void TLadenMenu::Build()
{
    ui->setupUi(this);
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(ui->SpeedButton4);
    bindSlots({{{ui->GroupBox1, ui->geld1, ui->vc1, ui->dc1, ui->mode1, ui->SpeedButton1},
                {ui->GroupBox2, ui->geld2, ui->vc2, ui->dc2, ui->mode2, ui->SpeedButton2},
                {ui->GroupBox3, ui->geld3, ui->vc3, ui->dc3, ui->mode3, ui->SpeedButton3}}},
              ui->SpeedButton4, QStringLiteral("load"));
}

void TLadenMenu::LoadButtonClick(int n)
{
    emit LoadRequested(n);
    close();
}

void TLadenMenu::slotFilled(QPushButton* button)
{
    button->setEnabled(true);
}

} // namespace vexmoor
