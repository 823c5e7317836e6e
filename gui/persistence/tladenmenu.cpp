/*
 * Supplies the load variant of the slot window: buttons start off, SlotFilled turns them on for
 * slots with a file, and a click becomes LoadRequested.
 */
#include "gui/persistence/tladenmenu.h"

#include <QPushButton>

namespace vexmoor {

TLadenMenu::TLadenMenu()
    : SlotWindow({.objectName = QStringLiteral("LadenMenu"),
                  .caption = tr("Load game"),
                  .clientHeight = 188,
                  .verb = tr("load"),
                  .art = QStringLiteral("load"),
                  .slotButtonsOn = false,
                  .closeButton = {},
                  .priceLine = false})
{
    connect(this, &SlotWindow::SlotChosen, this, &TLadenMenu::LoadButtonClick);
}

TLadenMenu::~TLadenMenu() = default;

void TLadenMenu::LoadButtonClick(int n)
{
    // Directly connected receivers finish their work here, before the window closes.
    emit LoadRequested(n);
    close();
}

void TLadenMenu::SlotFilled(QPushButton* button)
{
    button->setEnabled(true);
}

} // namespace vexmoor
