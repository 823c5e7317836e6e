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
#include <QCoreApplication>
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
    showNames();
    ui->CheckBox1->setChecked(read_.splash);
    ui->CheckBox2->setChecked(read_.fade);
    for (QLineEdit* field : {ui->Spielername, ui->Multiname, ui->Servername})
        connect(field, &QLineEdit::textChanged, this, &TSetup::takeNames);
}

void TSetup::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    showNames();  // a loaded savegame may have brought another player name
}

void TSetup::showNames()
{
    const Session::Names names = session_.names();
    const QSignalBlocker quietPlayer(ui->Spielername);
    const QSignalBlocker quietMultiplayer(ui->Multiname);
    const QSignalBlocker quietServer(ui->Servername);
    ui->Spielername->setText(FromCp1252(names.player));
    ui->Multiname->setText(FromCp1252(names.multiplayer));
    ui->Servername->setText(FromCp1252(names.server));
}

void TSetup::takeNames()
{
    // the fields take only names that fit the rule, and so Windows-1252
    session_.setNames({ToCp1252(ui->Spielername->text()), ToCp1252(ui->Multiname->text()),
                       ToCp1252(ui->Servername->text())});
}

TSetup::~TSetup() = default;

void TSetup::FormCreate()
{
    CentreOnScreen(this);
    // the settings as they are at start-up: the names become those of this run, the boxes show
    // the rest once the window is built
    const SettingsValues values = session_.settings().Read();
    session_.setNames({ToCp1252(NameFromSettings(values.PlayerName)), ToCp1252(NameFromSettings(values.MultiplayerName)),
                       ToCp1252(NameFromSettings(values.ServerName))});
    // a name the rule refuses goes blank; the player learns it now, not from a savegame made as ""
    for (const std::string* name : {&values.PlayerName, &values.MultiplayerName, &values.ServerName}) {
        if (!FitsName(QString::fromStdString(*name))) {
            dialogs_.Inform(tr("A name in \"%1\" cannot be used and is left blank: %2. Please enter another one in the "
                               "settings.")
                                .arg(QStringLiteral("setup.ini"), QCoreApplication::translate("vexmoor::Core", NameRuleText)));
            break;
        }
    }
    read_.splash = IsOn(values.Splash);
    read_.fade = IsOn(values.Fade);
}

void TSetup::SpeedButton1Click()
{
    const struct { QLineEdit* field; const char* blank; const char* unstorable; } required[] = {
        {ui->Spielername, QT_TR_NOOP("Please enter your name for singleplayer games"),
         QT_TR_NOOP("Your name for singleplayer games cannot be stored: %1.")},
        {ui->Multiname, QT_TR_NOOP("Please enter your name for multiplayer games"),
         QT_TR_NOOP("Your name for multiplayer games cannot be stored: %1.")},
        {ui->Servername, QT_TR_NOOP("Please enter your servername for multiplayer games"),
         QT_TR_NOOP("Your servername cannot be stored: %1.")},
    };
    for (const auto& entry : required) {
        if (IsBlankName(entry.field->text().toStdString())) {
            dialogs_.Inform(tr(entry.blank));
            return;
        }
        // a name that came in past the field's own check (setup.ini, a savegame, the host window)
        if (!FitsName(entry.field->text())) {
            dialogs_.Inform(tr(entry.unstorable).arg(QCoreApplication::translate("vexmoor::Core", NameRuleText)));
            return;
        }
    }

    emit PlayerNameChanged(ui->Spielername->text());
    // written as typed: the blanks around a name stay in the file
    session_.settings().StoreDialog(ui->Spielername->text().toStdString(), ui->Multiname->text().toStdString(),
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
    if (!dialogs_.Confirm(tr("restore defaults?")))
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

QString TSetup::PlayerName() const { return FromCp1252(session_.names().player); }
QString TSetup::MultiplayerName() const { return FromCp1252(session_.names().multiplayer); }
QString TSetup::ServerName() const { return FromCp1252(session_.names().server); }

} // namespace vexmoor
