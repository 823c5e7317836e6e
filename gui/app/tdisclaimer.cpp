#include "gui/app/tdisclaimer.h"
#include "ui_tdisclaimer.h"

#include "gui/app/infotext.h"
#include "core/session/session.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/pictures.h"

#include <QCloseEvent>

namespace vexmoor {

TDisclaimer::TDisclaimer(Session& session, Dialogs& dialogs, const QStringList& infoFolders)
    : LazyWindow(nullptr, DialogWindowFlags)
    , session_(session)
    , dialogs_(dialogs)
    , infoFolders_(infoFolders)
    , ui(this)
{
    setObjectName(QStringLiteral("Disclaimer"));
    setWindowTitle(tr("Disclaimer - Please read carefully"));
    MakeToolWindow(this, 465, 372);
    FormCreate();
}

void TDisclaimer::Build()
{
    ui->setupUi(this);
    // Return agrees (while the terms are there to agree to)
    SetDefaultButton(ui->SpeedButton1);
    ui->SpeedButton1->setIcon(ArtIcon(QStringLiteral("ok")));
    ui->SpeedButton2->setIcon(ArtIcon(QStringLiteral("cancel")));
    SetBackground(this, Qt::black);
    SetLook(ui->Label1, Qt::white, Verdana(19, true));
    SetLook(ui->Label2, Qt::white, Verdana(11));
    SetFieldLook(ui->Memo1, Qt::white, Qt::black, LucidaConsole(11));
    SetSelectionGround(ui->Memo1, colours::DarkGreen);
    SetPlainScrollBars(ui->Memo1);
    for (FramedButton* button : {ui->SpeedButton1, ui->SpeedButton2}) {
        SetButtonLook(button, Qt::white, colours::Grey, Verdana(11, true));
        button->SetFrames(FramedButton::HoverFrames);
    }
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TDisclaimer::BitBtn1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TDisclaimer::BitBtn2Click);
    ShowTerms();
}

TDisclaimer::~TDisclaimer() = default;

void TDisclaimer::FormCreate()
{
    CentreOnScreen(this);
    DisclaimerAccepted = false;
    // the current folder first, then the game's own folders: "I agree" works wherever it is started
    // the terms in the player's language where there are some, else the English license.txt
    const QString english = QStringLiteral("license.txt");
    const QString own = tr("license.txt", "the name of the license file in this language");
    termsLoaded_ = (own != english && ReadInfoText(own, infoFolders_, terms_)) || ReadInfoText(english, infoFolders_, terms_);
}

void TDisclaimer::ShowTerms()
{
    if (termsLoaded_) {
        ui->Memo1->setPlainText(terms_.join(QLatin1Char('\n')));
        return;
    }
    for (const char* line : {"", QT_TR_NOOP("Could not load license.txt!"),
                             QT_TR_NOOP("Please obtain an original copy of Vexmoor_v20.zip,"),
                             QT_TR_NOOP("or unpack the zip-file with all included files.")})
        ui->Memo1->appendPlainText(tr(line));
    // without the terms there is nothing to agree to
    ui->SpeedButton1->setEnabled(false);
    ui->SpeedButton2->setText(tr("Close Vexmoor"));
}

void TDisclaimer::BitBtn1Click()
{
    session_.StoreDisclaimerAccepted(true);
    DisclaimerAccepted = true;
    emit Accepted();
    close();
}

void TDisclaimer::BitBtn2Click()
{
    session_.StoreDisclaimerAccepted(false);
    emit Declined();
}

void TDisclaimer::closeEvent(QCloseEvent* event)
{
    // once the main window has closed, the program is ending and nothing may hold it up
    if (DisclaimerAccepted || programEnding_) {
        event->accept();
        return;
    }
    event->ignore();
    dialogs_.Inform(tr("Please use the buttons to agree or disagree"));
}

} // namespace vexmoor
