/*
 * Runs the settings window: it reads three names and two on/off choices from the settings file at
 * construction, shows them in fields and writes them back on request. FormCreate keeps what it
 * read in read_, and Build, which creates the widgets, copies that into the fields, so the file
 * must be read before the window is built. SpeedButton1Click checks the names before it passes on
 * or writes anything; SpeedButton2Click closes without writing, and SpeedButton3Click changes the
 * fields alone.
 */
#include "settings/tsetup.h"
#include "ui_tsetup.h"

#include "app/thaupt.h"
#include "settings/tinifile.h"
#include "ui/cp1252.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/program.h"

#include <QValidator>

namespace vexmoor {

namespace {

// Refuses a keystroke or a paste that would put an unstorable character into a name.
class StorableNameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Answers Invalid rather than Intermediate, so the field rejects the edit at once. A line feed
    // in a name would break its key=value line in setup.ini.
    State validate(QString& input, int&) const override
    {
        for (const QChar ch : input) {
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                return Invalid;
        }
        return FitsCp1252(input) ? Acceptable : Invalid;
    }
};

// Blank means nothing is left after removing the characters 0..32 at both ends,
// the same trimming that reading setup.ini applies.
bool isBlank(const QString& text)
{
    // The UTF-8 bytes of a non-ASCII character are all above 32, so trimming cannot cut into one.
    return TrimControl(text.toStdString()).empty();
}

const char* yesNo(bool on) { return on ? "ja" : "nein"; }

} // namespace

void RestrictToStorableName(QLineEdit* field)
{
    // The length limit also cuts text set by code, so a longer name from the file shows shortened.
    // The field owns the validator and deletes it.
    field->setMaxLength(MaxNameLength);
    field->setValidator(new StorableNameValidator(field));
}

TSetup::TSetup(Program& program, QWidget* parent)
    : LazyWindow(parent, ToolWindowFlags)
    , program_(program)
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
    // Must come before the setText calls below, so the names read from the file meet the length
    // limit too.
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
    TIniFile ini(*program_.storage, program_.IniPath);
    // A missing key reads "0", which is shown as a name; for the two switches "0" is not "ja" and
    // so means off.
    read_.name = QString::fromStdString(ini.ReadString("Einstellungen", "Name", "0"));
    read_.multiname = QString::fromStdString(ini.ReadString("Multiplayer", "Name", "0"));
    read_.server = QString::fromStdString(ini.ReadString("Multiplayer", "Server", "0"));
    read_.splash = ini.ReadString("Einstellungen", "Splash", "0") == "ja";
    read_.fade = ini.ReadString("Einstellungen", "Fade", "0") == "ja";
}

// Checks the names in field order and stops at the first blank one: with a blank multiplayer name,
// even a changed singleplayer name is neither passed on nor written, and the window stays open.
void TSetup::SpeedButton1Click()
{
    const struct { QLineEdit* field; const char* message; } required[] = {
        {ui->Spielername, "Please enter your name for singleplayer games"},
        {ui->Multiname, "Please enter your name for multiplayer games"},
        {ui->Servername, "Please enter your servername for multiplayer games"},
    };
    for (const auto& entry : required) {
        if (isBlank(entry.field->text())) {
            if (program_.dialogs)
                program_.dialogs->Inform(QString::fromLatin1(entry.message));
            return;
        }
    }

    // The main window gets the name before the file is written, so this does not depend on the
    // write succeeding.
    if (program_.Haupt)
        program_.Haupt->SetPlayerName(ui->Spielername->text());
    const char* splash = yesNo(ui->CheckBox1->isChecked());
    const char* fade = yesNo(ui->CheckBox2->isChecked());
    {
        // written as typed: the blanks around a name stay in the file
        TIniFile ini(*program_.storage, program_.IniPath);
        ini.WriteString("Einstellungen", "Name", ui->Spielername->text().toStdString());
        ini.WriteString("Multiplayer", "Name", ui->Multiname->text().toStdString());
        ini.WriteString("Multiplayer", "Server", ui->Servername->text().toStdString());
        ini.WriteString("Einstellungen", "Splash", splash);
        ini.WriteString("Einstellungen", "Fade", fade);
    }
    close();
}

void TSetup::SpeedButton2Click()
{
    close();
}

void TSetup::SpeedButton3Click()
{
    // Without a dialog service the question counts as declined. The defaults reach setup.ini only
    // through SpeedButton1Click.
    if (!program_.dialogs || !program_.dialogs->Confirm(QStringLiteral("restore defaults?")))
        return;
    ui->Spielername->setText(QStringLiteral("Mr. Victim"));
    ui->Multiname->setText(QStringLiteral("Remote Victim"));
    ui->Servername->setText(QStringLiteral("Server of sadism"));
    ui->CheckBox1->setChecked(true);
    ui->CheckBox2->setChecked(true);
}

// These read the fields as they stand, unsaved edits included.
QString TSetup::PlayerName() const { return ui->Spielername->text(); }
QString TSetup::MultiplayerName() const { return ui->Multiname->text(); }
QString TSetup::ServerName() const { return ui->Servername->text(); }
void TSetup::SetPlayerName(const QString& name) { ui->Spielername->setText(name); }
void TSetup::SetServerName(const QString& name) { ui->Servername->setText(name); }

} // namespace vexmoor
