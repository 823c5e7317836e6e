#include "gui/settings/tsetup.h"
#include "ui_tsetup.h"

#include "core/settings/settings.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"
#include "gui/widgets/pictures.h"

#include <QLineEdit>

namespace vexmoor {

TSetup::TSetup(Settings& settings, Dialogs& dialogs)
    : LazyWindow(nullptr, DialogWindowFlags)
    , settings_(settings)
    , dialogs_(dialogs)
    , ui(this)
{
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("personal sadism"));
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
    ui->SpeedButton1->setIcon(ArtIcon(QStringLiteral("ok")));
    ui->SpeedButton2->setIcon(ArtIcon(QStringLiteral("cancel")));
    ui->SpeedButton3->setIcon(ArtIcon(QStringLiteral("defaults")));
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TSetup::SpeedButton1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TSetup::SpeedButton2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TSetup::SpeedButton3Click);
    ui->Spielername->setText(read_.name);
    ui->Multiname->setText(read_.multiname);
    ui->Servername->setText(read_.server);
    ui->CheckBox1->setChecked(read_.splash);
    ui->CheckBox2->setChecked(read_.fade);
}

TSetup::~TSetup() = default;

void TSetup::FormCreate()
{
    CentreOnScreen(this);
    // the settings as they are at start-up; the fields show them once the window is built
    const SettingsValues values = settings_.Read();
    read_.name = NameFromSettings(values.PlayerName);
    read_.multiname = NameFromSettings(values.MultiplayerName);
    read_.server = NameFromSettings(values.ServerName);
    read_.splash = IsOn(values.Splash);
    read_.fade = IsOn(values.Fade);
}

void TSetup::SpeedButton1Click()
{
    const struct { QLineEdit* field; const char* blank; const char* unstorable; } required[] = {
        {ui->Spielername, "Please enter your name for singleplayer games",
         "Your name for singleplayer games cannot be stored: "},
        {ui->Multiname, "Please enter your name for multiplayer games",
         "Your name for multiplayer games cannot be stored: "},
        {ui->Servername, "Please enter your servername for multiplayer games",
         "Your servername cannot be stored: "},
    };
    for (const auto& entry : required) {
        if (IsBlankName(entry.field->text().toStdString())) {
            dialogs_.Inform(QString::fromLatin1(entry.blank));
            return;
        }
        // a name that came in past the field's own check (setup.ini, a savegame, the host window)
        if (!FitsName(entry.field->text())) {
            dialogs_.Inform(QString::fromLatin1(entry.unstorable) + QString::fromUtf8(NameRuleText) + u'.');
            return;
        }
    }

    emit PlayerNameChanged(ui->Spielername->text());
    // written as typed: the blanks around a name stay in the file
    settings_.StoreDialog(ui->Spielername->text().toStdString(), ui->Multiname->text().toStdString(),
                          ui->Servername->text().toStdString(), ui->CheckBox1->isChecked(),
                          ui->CheckBox2->isChecked());
    close();
}


void TSetup::SpeedButton2Click()
{
    close();
}

void TSetup::SpeedButton3Click()
{
    if (!dialogs_.Confirm(QStringLiteral("restore defaults?")))
        return;
    const SettingsValues defaults = DefaultSettings();
    ui->Spielername->setText(QString::fromStdString(defaults.PlayerName));
    ui->Multiname->setText(QString::fromStdString(defaults.MultiplayerName));
    ui->Servername->setText(QString::fromStdString(defaults.ServerName));
    ui->CheckBox1->setChecked(IsOn(defaults.Splash));
    ui->CheckBox2->setChecked(IsOn(defaults.Fade));
}

void TSetup::StoreServerName(const QString& name)
{
    ui->Servername->setText(name);
    ui->SpeedButton1->click();
}

QString TSetup::PlayerName() const { return ui->Spielername->text(); }
QString TSetup::MultiplayerName() const { return ui->Multiname->text(); }
QString TSetup::ServerName() const { return ui->Servername->text(); }
void TSetup::SetPlayerName(const QString& name) { ui->Spielername->setText(name); }

} // namespace vexmoor
