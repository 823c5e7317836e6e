/*
 * Shows a help text in a window. The constructor reads the text through FormCreate, which leaves
 * the result in text_ and textLoaded_. Build sets up the form and ends in ShowText, which relies
 * on both, so the reading has to come before it.
 */
#include "gui/app/thelp.h"
#include "ui_thelp.h"

#include "gui/app/infotext.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/pictures.h"

namespace vexmoor {

THelp::THelp(const QStringList& infoFolders)
    : LazyWindow(nullptr, DialogWindowFlags)
    , infoFolders_(infoFolders)
    , ui(this)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Help"));
    MakeToolWindow(this, 456, 335);
    FormCreate();
}

void THelp::Build()
{
    ui->setupUi(this);
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(ui->SpeedButton1);
    ui->SpeedButton1->setIcon(ArtIcon(QStringLiteral("ok")));
    SetBackground(this, Qt::black);
    SetFieldLook(ui->Memo1, Qt::white, Qt::black, LucidaConsole(11));
    SetSelectionGround(ui->Memo1, colours::DarkGreen);
    SetPlainScrollBars(ui->Memo1);
    SetButtonLook(ui->SpeedButton1, Qt::white, Qt::white, Verdana(11, true));
    ui->SpeedButton1->SetFrames(FramedButton::HoverFrames);
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &THelp::SpeedButton1Click);
    ShowText();
}

THelp::~THelp() = default;

void THelp::FormCreate()
{
    CentreOnScreen(this);
    // the help in the player's language where there is one, else the English help.txt
    const QString english = QStringLiteral("help.txt");
    const QString own = tr("help.txt", "the name of the help file in this language");
    // Where the translated name is still help.txt, the first read is skipped, so the same file is
    // not tried twice. With another name, help.txt is read only if that one fails; if both fail,
    // textLoaded_ is false.
    textLoaded_ = (own != english && ReadInfoText(own, infoFolders_, text_)) || ReadInfoText(english, infoFolders_, text_);
}

void THelp::ShowText()
{
    if (textLoaded_) {
        ui->Memo1->setPlainText(text_.join(QLatin1Char('\n')));
        return;
    }
    // QT_TR_NOOP only marks the texts for the translation tools, which cannot see through the
    // variable in tr(line); the lookup itself happens here at run time.
    for (const char* line : {"", QT_TR_NOOP("Could not load help.txt!"),
                             QT_TR_NOOP("Please obtain an original copy of Vexmoor_v13.zip,"),
                             QT_TR_NOOP("or unpack the zip-file with all included files.")})
        ui->Memo1->appendPlainText(tr(line));
}

void THelp::SpeedButton1Click()
{
    close();
}

} // namespace vexmoor
