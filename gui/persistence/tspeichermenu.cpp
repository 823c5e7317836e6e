#include "gui/persistence/tspeichermenu.h"
#include "ui_tspeichermenu.h"

#include <QCloseEvent>

namespace vexmoor {

TSpeicherMenu::TSpeicherMenu()
    : SlotWindow(QStringLiteral("SpeicherMenu"), tr("Save game"), 500, 188)
    , ui(this)
{
    connect(this, &SlotWindow::SlotChosen, this, &TSpeicherMenu::SaveButtonClick);
}

TSpeicherMenu::~TSpeicherMenu() = default;

void TSpeicherMenu::Build()
{
    ui->setupUi(this);
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(ui->SpeedButton4);
    bindSlots({{{ui->GroupBox1, ui->geld1, ui->vc1, ui->dc1, ui->mode1, ui->SpeedButton1},
                {ui->GroupBox2, ui->geld2, ui->vc2, ui->dc2, ui->mode2, ui->SpeedButton2},
                {ui->GroupBox3, ui->geld3, ui->vc3, ui->dc3, ui->mode3, ui->SpeedButton3}}},
              ui->SpeedButton4, QStringLiteral("save"));
}

void TSpeicherMenu::ShowPriceLine(const QString& line)
{
    ui->Edit1->setText(line);
}

void TSpeicherMenu::slotFilled(QPushButton* button)
{
    button->setText(tr("overwrite"));
}

void TSpeicherMenu::showEvent(QShowEvent* event)
{
    emit Showing();
    SlotWindow::showEvent(event);
}

void TSpeicherMenu::closeEvent(QCloseEvent* event)
{
    emit Closing();
    event->accept();
}

} // namespace vexmoor
