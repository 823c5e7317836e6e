/*
 * Shows the text of help.txt, or a notice in its place. The file is read once, during
 * construction, so later changes to it do not appear in this window.
 */
#include "app/thelp.h"
#include "ui_thelp.h"

#include "app/infotext.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/program.h"

namespace vexmoor {

THelp::THelp(Program& program, QWidget* parent)
    : QWidget(parent, ToolWindowFlags)
    , program_(program)
    , ui(new Ui::THelp)
{
    ui->setupUi(this);
    MakeToolWindow(this, 456, 335);
    ui->SpeedButton1->setIcon(ArtIcon(QStringLiteral("ok")));
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &THelp::SpeedButton1Click);
    // Has to follow setupUi, because it writes into Memo1.
    FormCreate();
}

THelp::~THelp()
{
    delete ui;
}

void THelp::FormCreate()
{
    CentreOnScreen(this);
    QStringList lines;
    // A relative name: the file is looked for in the current folder, wherever the program itself
    // lies.
    if (ReadTextLines(QStringLiteral("help.txt"), lines)) {
        ui->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    for (const char* line : {"", "Could not load help.txt!", "Please obtain an original copy of Vexmoor_v13.zip,",
                             "or unpack the zip-file with all included files."})
        ui->Memo1->appendPlainText(QString::fromLatin1(line));
}

void THelp::SpeedButton1Click()
{
    close();
}

} // namespace vexmoor
