/*
 * Fills one slot's group of widgets from its slot file and gives the save, load and delete windows
 * their common look. Widgets are looked up by object name plus slot number, so the names in the
 * forms and the strings here have to agree. DressSlotWindow runs from each window's Build, once
 * setupUi has created the widgets; ShowSlotOverview runs later, from the windows' timers and after
 * a delete. RefreshGameView deals with the main window's state instead and is called before a slot
 * is loaded.
 */
#include "persistence/slotoverview.h"

#include "app/thaupt.h"
#include "persistence/slots.h"
#include "persistence/tdelmenu.h"
#include "persistence/tladenmenu.h"
#include "persistence/tspeichermenu.h"
#include "ui/cellimage.h"
#include "ui/cp1252.h"
#include "ui/pictures.h"
#include "ui/program.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vexmoor {

void ShowSlotOverview(Program& program, const QString& window, int n)
{
    LazyWindow* w = nullptr;
    if (window == QLatin1String("save"))
        w = program.SpeicherMenu;
    else if (window == QLatin1String("load"))
        w = program.LadenMenu;
    else if (window == QLatin1String("del"))
        w = program.DelMenu;
    if (!w)
        return;
    // Must come before the lookups: these windows create their widgets in Build, so in an unbuilt
    // one findChild would return null and the call would end without showing anything.
    w->EnsureBuilt();
    const QString number = QString::number(n);
    auto* group = w->findChild<QGroupBox*>(QStringLiteral("GroupBox") + number);
    auto* geld = w->findChild<QLabel*>(QStringLiteral("geld") + number);
    auto* vc = w->findChild<QLabel*>(QStringLiteral("vc") + number);
    auto* dc = w->findChild<QLabel*>(QStringLiteral("dc") + number);
    auto* mode = w->findChild<QLabel*>(QStringLiteral("mode") + number);
    auto* button = w->findChild<QPushButton*>(QStringLiteral("SpeedButton") + number);
    if (!group || !geld || !vc || !dc || !mode || !button)
        return;

    const SlotFile slot = ReadSlotFile(*program.storage, program.ExeDir, n);
    // Only the mode text changes for a missing file, which is why TDelMenu resets the title and
    // the counts itself after a delete.
    if (slot.status == DataFileStatus::Missing) {
        mode->setText(QStringLiteral("No data present"));
        return;
    }
    if (slot.status == DataFileStatus::Read) {
        const SlotContents& c = slot.contents;
        group->setTitle(QLatin1Char('"') + FromCp1252(c.PlayerName) + QLatin1Char('"'));
        geld->setText(QString::fromStdString(c.MoneyText));
        vc->setText(QString::fromStdString(c.DeadVictimsText));
        dc->setText(QString::fromStdString(c.DeadDragonsText));
        // The game type is compared as stored text: "2" shows as "100 killed Victims", while an
        // unknown "7" would be shown as it stands.
        if (c.GameTypeText == "1")
            mode->setText(QStringLiteral("Endless game"));
        else if (c.GameTypeText == "2")
            mode->setText(QStringLiteral("100 killed Victims"));
        else if (c.GameTypeText == "3")
            mode->setText(QStringLiteral("200 killed Victims"));
        else
            mode->setText(QString::fromStdString(c.GameTypeText));
    } else {
        // the file is there but unreadable: saving may replace it, loading says why it cannot, deleting removes it
        mode->setText(QStringLiteral("Damaged savegame"));
    }
    // Reached for read and damaged slots, not for missing ones. A save button only changes its
    // caption, since an empty slot can be saved into as well.
    if (window == QLatin1String("save"))
        button->setText(QStringLiteral("overwrite"));
    else
        button->setEnabled(true);
}

void RefreshGameView(Program& program)
{
    program.View.SaveItemEnabled = true;
    program.View.StartPanelVisible = false;
    if (program.Haupt) {
        program.Haupt->ShowView();
        program.Haupt->RestartButClick();
    }
    // Set after RestartButClick, so both values hold on return whatever the new round did to them.
    program.Game.SaveIsFree = true;
    program.Game.SavePrice = 0;
}

void DressSlotWindow(QWidget* window, const QString& slotButtonArt)
{
    QPalette black = window->palette();
    black.setColor(QPalette::Window, Qt::black);
    window->setPalette(black);
    window->setAutoFillBackground(true);
    for (int n = 1; n <= 3; ++n) {
        const QString number = QString::number(n);
        if (auto* victim = window->findChild<CellImage*>(QStringLiteral("VictimPicture") + number))
            victim->setPicture(Picture::Victim);
        if (auto* dragon = window->findChild<CellImage*>(QStringLiteral("DragonPicture") + number))
            dragon->setPicture(Picture::Dragon);
        if (auto* button = window->findChild<QPushButton*>(QStringLiteral("SpeedButton") + number)) {
            button->setIcon(ArtIcon(slotButtonArt));
            button->setIconSize(QSize(16, 16));
        }
    }
    // Kept out of the loop because button 4 closes the window: it gets the cancel picture whatever
    // slotButtonArt is.
    if (auto* close = window->findChild<QPushButton*>(QStringLiteral("SpeedButton4"))) {
        close->setIcon(ArtIcon(QStringLiteral("cancel")));
        close->setIconSize(QSize(16, 16));
    }
    // the count pictures are only pictures
    for (auto* picture : window->findChildren<CellImage*>())
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace vexmoor
