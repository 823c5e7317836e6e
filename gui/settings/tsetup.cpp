/*
 * Lets the player edit three names and two start options that live in the session, not in the
 * dialog. ShowSettings copies them into the fields, and TakeSettings writes all fields back
 * whenever one changes, so the session follows the typing. Storing is a separate step behind
 * SpeedButton1.
 */
#include "gui/settings/tsetup.h"
#include "ui_tsetup.h"

#include "core/session/session.h"
#include "core/settings/settings.h"
#include "net/cp1252.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vexmoor {

TSetup::TSetup(Session& session, Dialogs& dialogs)
    : LazyWindow(nullptr, DialogWindowFlags)
    , session_(session)
    , dialogs_(dialogs)
    , ui(this)
{
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(tr("personal sadism"));
    MakeToolWindow(this, 257, 225);
    FormCreate();
}

void TSetup::Build()
{
    ui->setupUi(this);
    // Return closes and keeps the settings, as "close" does
    SetDefaultButton(ui->SpeedButton1);
    for (QLineEdit* field : {ui->Spielername, ui->Multiname, ui->Servername})
        RestrictToStorableName(field);
    SetBackground(this, Qt::black);
    for (QLabel* label : findChildren<QLabel*>())
        SetLook(label, Qt::white, Verdana(11));
    for (QLineEdit* field : {ui->Spielername, ui->Multiname, ui->Servername}) {
        SetFieldLook(field, colours::Lime, Qt::black, Verdana(13));
        // Works on a copy of the field's palette, so the other colours stay and just the selection
        // changes.
        QPalette selection = field->palette();
        selection.setColor(QPalette::Highlight, colours::DarkGreen);
        selection.setColor(QPalette::HighlightedText, Qt::white);
        field->setPalette(selection);
    }
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2}) {
        SetLook(box, Qt::white, Verdana(11));
        SetBoxCheckLook(box);
    }
    for (FramedButton* button : {ui->SpeedButton1, ui->SpeedButton2, ui->SpeedButton3}) {
        SetButtonLook(button, Qt::white, colours::Grey, Verdana(11, true));
        button->SetFrames(FramedButton::HoverFrames);
    }
    ui->SpeedButton1->setIcon(ArtIcon(QStringLiteral("ok")));
    ui->SpeedButton2->setIcon(ArtIcon(QStringLiteral("cancel")));
    ui->SpeedButton3->setIcon(ArtIcon(QStringLiteral("defaults")));
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TSetup::SpeedButton1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TSetup::SpeedButton2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TSetup::SpeedButton3Click);
    // The first fill comes before the connections below, so it cannot write back to the session.
    ShowSettings();
    for (QLineEdit* field : {ui->Spielername, ui->Multiname, ui->Servername})
        connect(field, &QLineEdit::textChanged, this, &TSetup::TakeSettings);
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2})
        connect(box, &QCheckBox::toggled, this, &TSetup::TakeSettings);
}

void TSetup::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    ShowSettings();  // a loaded savegame or the host window may have brought another name
}

void TSetup::ShowSettings()
{
    // Both sets are fetched before any field changes.
    const Session::RunNames names = session_.Names();
    const Session::StartOptions options = session_.StartOptionsOfRun();
    // Each blocker silences its widget until the function returns. Without them, setting
    // Spielername would run TakeSettings at once, which reads all five widgets and would hand the
    // session the old contents of the other four.
    const QSignalBlocker quietPlayer(ui->Spielername);
    const QSignalBlocker quietMultiplayer(ui->Multiname);
    const QSignalBlocker quietServer(ui->Servername);
    const QSignalBlocker quietSplash(ui->CheckBox1);
    const QSignalBlocker quietFade(ui->CheckBox2);
    ui->Spielername->setText(FromCp1252(names.player));
    ui->Multiname->setText(FromCp1252(names.multiplayer));
    ui->Servername->setText(FromCp1252(names.server));
    ui->CheckBox1->setChecked(options.splash);
    ui->CheckBox2->setChecked(options.fade);
}

void TSetup::TakeSettings()
{
    // Whichever field changed, all are sent. The names go by position (player, multiplayer,
    // server), so a change of order in the struct must be followed here.
    session_.SetNames({NameAsTyped(ui->Spielername->text()), NameAsTyped(ui->Multiname->text()),
                       NameAsTyped(ui->Servername->text())});
    session_.SetStartOptions({ui->CheckBox1->isChecked(), ui->CheckBox2->isChecked()});
}

TSetup::~TSetup() = default;

void TSetup::FormCreate()
{
    CentreOnScreen(this);
}

void TSetup::SpeedButton1Click()
{
    // When storing fails the dialog stays open with the fields as they are, and SettingsStored is
    // not emitted.
    if (!session_.StoreSettings(DialogPrompts(dialogs_)))
        return;
    emit SettingsStored();
    close();
}

void TSetup::SpeedButton2Click()
{
    close();
}

void TSetup::SpeedButton3Click()
{
    if (!dialogs_.Confirm(tr("restore defaults?")))
        return;
    // The signals are not blocked here, unlike in ShowSettings: each field that really changes
    // runs TakeSettings, so the session holds the defaults at once, even if the player then
    // cancels.
    const SettingsValues defaults = DefaultSettings();
    ui->Spielername->setText(QString::fromStdString(defaults.PlayerName));
    ui->Multiname->setText(QString::fromStdString(defaults.MultiplayerName));
    ui->Servername->setText(QString::fromStdString(defaults.ServerName));
    ui->CheckBox1->setChecked(IsOn(defaults.Splash));
    ui->CheckBox2->setChecked(IsOn(defaults.Fade));
}

} // namespace vexmoor
