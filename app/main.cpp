// Vexmoor: bomb the Victims, spare the Dragons.
#include "app/startup.h"
#include "app/thaupt.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vexmoor::Program program;
    QApplication::setApplicationName(program.AppTitle); // the task-bar text
    vexmoor::InstallFonts();
    vexmoor::QtDialogs dialogs;
    program.dialogs = &dialogs;

    vexmoor::Windows windows(program, vexmoor::Windows::Creation::Deferred);
    QObject::connect(program.Haupt, &vexmoor::THaupt::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    program.Haupt->show(); // still transparent: the start effect brings it into view
    // the other twelve windows follow as soon as the main window is on the screen
    windows.CreateRestAfterFirstPaint();
    app.exec();
    return 0;
}
