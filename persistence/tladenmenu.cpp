/*
 * Runs the window from which a saved slot is loaded into the running game. Timer1 has the overview
 * fill the three groups and enable the buttons of slots that have a file. A slot button leads to
 * LoadButtonClick, which works on the shared Game and View state, passes the player's name on to
 * the settings dialog and the main window, restarts the round and closes.
 */
#include "persistence/tladenmenu.h"
#include "ui_tladenmenu.h"

#include "app/thaupt.h"
#include "persistence/slotoverview.h"
#include "persistence/slots.h"
#include "settings/tsetup.h"
#include "ui/cp1252.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

TLadenMenu::TLadenMenu(Program& program, QWidget* parent)
    : LazyWindow(parent, ToolWindowFlags)
    , program_(program)
    , ui(this)
{
    setObjectName(QStringLiteral("LadenMenu"));
    setWindowTitle(QStringLiteral("Load game"));
    MakeToolWindow(this, 500, 188);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TLadenMenu::Timer1Timer);
    FormCreate();
}

void TLadenMenu::Build()
{
    ui->setupUi(this);
    DressSlotWindow(this, QStringLiteral("load"));
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TLadenMenu::BitBtn1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TLadenMenu::BitBtn2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TLadenMenu::BitBtn3Click);
    connect(ui->SpeedButton4, &QPushButton::clicked, this, &TLadenMenu::SpeedButton4Click);
}

TLadenMenu::~TLadenMenu() = default;

void TLadenMenu::FormCreate()
{
    CentreOnScreen(this);
}

void TLadenMenu::Timer1Timer()
{
    Timer1.stop();
    for (int n = 1; n <= 3; ++n)
        ShowSlotOverview(program_, QStringLiteral("load"), n);
}

void TLadenMenu::LoadButtonClick(int n)
{
    // Has to run before LoadSlot, which is handed the same Game and View: called afterwards, it
    // would set SavePrice to 0 and change the view flags over whatever the load had put there.
    RefreshGameView(program_);
    const SlotLoad load = LoadSlot(*program_.storage, program_.ExeDir, n, program_.Game, program_.View,
                                   DialogPrompts(program_.dialogs));
    // Only the name depends on a successful load; the restart, the bomb button and the closing
    // below follow in either case.
    if (load.loaded) {
        // the live name of the settings dialog; setup.ini keeps the old one until the dialog stores it
        const QString name = FromCp1252(load.PlayerName);
        if (program_.Setup)
            program_.Setup->SetPlayerName(name);
        if (program_.Haupt)
            program_.Haupt->SetPlayerName(name);
    }
    // The round started inside RefreshGameView came before the load, so another is started now
    // that the slot's values are in place.
    if (program_.Haupt) {
        program_.Haupt->ShowView();
        program_.Haupt->RestartButClick();
    }
    // the fresh board has no marks: a bomb button left armed would bomb nothing
    program_.View.BombItEnabled = false;
    // Shown once more because BombItEnabled changed after the last ShowView.
    if (program_.Haupt)
        program_.Haupt->ShowView();
    close();
}

void TLadenMenu::SpeedButton4Click()
{
    close();
}

} // namespace vexmoor
