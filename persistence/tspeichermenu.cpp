/*
 * Runs the window that saves the game into a slot and charges for it. The price line comes from
 * the shared View and is renewed at each showing, at each timer run and after a paid save.
 * SaveButtonClick writes a copy of the game with the price already taken off and changes the real
 * game only if the write succeeded. Closing the window ends the free save.
 */
#include "persistence/tspeichermenu.h"
#include "ui_tspeichermenu.h"

#include "app/thaupt.h"
#include "game/rounding.h"
#include "persistence/slotoverview.h"
#include "persistence/slots.h"
#include "settings/tsetup.h"
#include "ui/cp1252.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/program.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace vexmoor {

TSpeicherMenu::TSpeicherMenu(Program& program, QWidget* parent)
    : LazyWindow(parent, ToolWindowFlags)
    , program_(program)
    , ui(this)
{
    setObjectName(QStringLiteral("SpeicherMenu"));
    setWindowTitle(QStringLiteral("Save game"));
    MakeToolWindow(this, 500, 188);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TSpeicherMenu::Timer1Timer);
    FormCreate();
}

void TSpeicherMenu::Build()
{
    ui->setupUi(this);
    DressSlotWindow(this, QStringLiteral("save"));
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TSpeicherMenu::BitBtn1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TSpeicherMenu::BitBtn2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TSpeicherMenu::BitBtn3Click);
    connect(ui->SpeedButton4, &QPushButton::clicked, this, &TSpeicherMenu::BitBtn4Click);
}

TSpeicherMenu::~TSpeicherMenu() = default;

void TSpeicherMenu::FormCreate()
{
    CentreOnScreen(this);
}

void TSpeicherMenu::showPriceLine()
{
    ui->Edit1->setText(QString::fromStdString(program_.View.SavePriceLine));
}

void TSpeicherMenu::showEvent(QShowEvent* event)
{
    // Done before the window appears, so it does not show an old price until Timer1 fires.
    showPriceLine();
    QWidget::showEvent(event);
}

void TSpeicherMenu::Timer1Timer()
{
    Timer1.stop();
    showPriceLine();
    for (int n = 1; n <= 3; ++n)
        ShowSlotOverview(program_, QStringLiteral("save"), n);
}

void TSpeicherMenu::SaveButtonClick(int n)
{
    GameState& game = program_.Game;
    QString name;
    if (program_.Setup)
        name = program_.Setup->PlayerName();
    // the file holds the money after payment, but the player pays only for a file written
    GameState paid = game;
    // With 500 in hand and a price of 120, AddMoney(500, -120) goes into the copy that is written;
    // if that fails, the game still has its 500 and its price.
    paid.PlayerMoney = AddMoney(game.PlayerMoney, -game.SavePrice);
    const bool written = SaveSlot(*program_.storage, program_.ExeDir, n, ToCp1252(name), paid, program_.Random,
                                  DialogPrompts(program_.dialogs));
    if (written) {
        game.PlayerMoney = paid.PlayerMoney;
        // The view holds its own copy of the money, so it has to be renewed before ShowView below.
        program_.View.Money = Decimal(game.PlayerMoney);
        game.SavePrice = 0;
        // further saves cost nothing until the price is computed again
        program_.View.SavePriceLine = "Price for saving: $0";
        showPriceLine();
        if (program_.Haupt)
            program_.Haupt->ShowView();
    }
    // Refreshes all three groups from the event loop, after a failed save too, so a slot just
    // filled gets its values and the "overwrite" caption.
    Timer1.start();
}

void TSpeicherMenu::BitBtn4Click()
{
    close();
}

void TSpeicherMenu::FormCloseQuery()
{
    // RefreshGameView grants the free save after a load; it lapses here even if nothing was saved.
    program_.Game.SaveIsFree = false;
}

void TSpeicherMenu::closeEvent(QCloseEvent* event)
{
    // Hooked to the close event so that the window frame's own close button has the same effect as
    // BitBtn4Click.
    FormCloseQuery();
    event->accept();
}

} // namespace vexmoor
