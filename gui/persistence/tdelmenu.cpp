/*
 * Supplies the delete variant of the slot window: a click travels from SlotChosen through
 * DeleteButtonClick to DeleteRequested, and nothing is deleted here. Every refresh first turns all
 * three buttons off, then SlotFilled turns on those whose slot has a file.
 */
#include "gui/persistence/tdelmenu.h"

#include "gui/widgets/panels.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vexmoor {

TDelMenu::TDelMenu()
    : SlotWindow({.objectName = QStringLiteral("DelMenu"),
                  .caption = tr("Manage savegames"),
                  .clientHeight = 185,
                  .verb = tr("delete"),
                  .art = QStringLiteral("delete"),
                  .slotButtonsOn = false,
                  .closeButton = QRect(4, 156, 97, 25),
                  .priceLine = false})
{
    connect(this, &SlotWindow::SlotChosen, this, &TDelMenu::DeleteButtonClick);
}

TDelMenu::~TDelMenu() = default;

void TDelMenu::BeforeOverview()
{
    // only this window starts every opening with its buttons off; the overview turns on those of filled slots
    for (int n = 1; n <= 3; ++n)
        Group(n).button->setEnabled(false);
}

// Needs a built window, since the group pointers are null before Build. The button and the mode
// text stay as they are; the next overview settles both.
void TDelMenu::ShowDeleted(int n)
{
    if (n < 1 || n > 3)
        return;
    SlotGroup& g = Group(n);
    g.group->setTitle(tr("Slot%1").arg(n));
    g.geld->setText(QStringLiteral("000"));
    g.vc->setText(QStringLiteral("0"));
    g.dc->setText(QStringLiteral("0"));
}

void TDelMenu::SlotFilled(QPushButton* button)
{
    button->setEnabled(true);
}

} // namespace vexmoor
