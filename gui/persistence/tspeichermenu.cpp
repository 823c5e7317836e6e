/*
 * Adapts the shared slot window to saving and turns its events into signals. A chosen slot leaves
 * as SaveRequested, while opening and closing are announced to the owner, who sets the price line
 * through ShowPriceLine.
 */
#include "gui/persistence/tspeichermenu.h"
#include "ui_slotwindow.h"

#include <QCloseEvent>

namespace vexmoor {

TSpeicherMenu::TSpeicherMenu()
    : SlotWindow({.objectName = QStringLiteral("SpeicherMenu"),
                  .caption = tr("Save game"),
                  .clientHeight = 188,
                  .verb = tr("save"),
                  .art = QStringLiteral("save"),
                  .slotButtonsOn = true,
                  .closeButton = {},
                  .priceLine = true})
{
    connect(this, &SlotWindow::SlotChosen, this, &TSpeicherMenu::SaveButtonClick);
}

TSpeicherMenu::~TSpeicherMenu() = default;

void TSpeicherMenu::ShowPriceLine(const QString& line)
{
    ui->Edit1->setText(line);
}

void TSpeicherMenu::SlotFilled(QPushButton* button)
{
    button->setText(tr("overwrite"));
}

void TSpeicherMenu::showEvent(QShowEvent* event)
{
    // Emitted ahead of the base class's show handling, so a directly connected slot can set the
    // price line first.
    emit Showing();
    SlotWindow::showEvent(event);
}

void TSpeicherMenu::closeEvent(QCloseEvent* event)
{
    emit Closing();
    event->accept();
}

} // namespace vexmoor
