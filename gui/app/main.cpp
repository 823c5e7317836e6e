// Vexmoor: bomb the Victims, spare the Dragons.
#include "gui/app/language.h"
#include "gui/app/shell.h"
#include "core/session/session.h"
#include "platform/dataplaces.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "platform/qtstorage.h"
#include "gui/app/runninggame.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#ifdef VEXMOOR_XCB_FLUSH
#include <xcb/xcb.h>

namespace {
// Qt's X11 event loop sends what the handlers of window events ask for (a message box shown on a
// close request, the next opacity step of a fade) only when the next X event comes in. Without a
// mouse move that can be never: send it on whenever the event loop is about to sleep.
void FlushWindowSystemBeforeSleeping(QApplication& app)
{
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!x11 || !x11->connection() || !dispatcher)
        return;
    xcb_connection_t* connection = x11->connection();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &app,
                     [connection] { xcb_flush(connection); });
}
} // namespace
#endif

namespace {
// The request of the command line: an invitation link (what the desktop passes for a vexmoor://
// link), read by the game as untrusted text. Words that look like options are left alone, as ever.
QString RequestOfCommandLine(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1Char('-')))
            return arguments.at(i);
    }
    return QString();
}
} // namespace

int main(int argc, char* argv[])
{
#ifdef VEXMOOR_XCB_FLUSH
    // The glib flavour of Qt's X11 event loop now and then leaves a close request from the window
    // system lying until the next mouse move; the plain Unix loop hands every one on at once.
    qputenv("QT_NO_GLIB", "1");
#endif
    QApplication app(argc, argv);
#ifdef VEXMOOR_XCB_FLUSH
    FlushWindowSystemBeforeSleeping(app);
#endif
    QApplication::setApplicationName(QString::fromLatin1(vexmoor::ProgramTitle)); // the task-bar text
    // ties the windows to vexmoor.desktop (its icon and name) on Wayland
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vexmoor"));
    vexmoor::InstallFonts();
    vexmoor::InstallWindowIcon();
    vexmoor::QtStorage storage;
    const vexmoor::DataPlaces places = vexmoor::DataPlacesOfThisProgram();
    // One game per data folder: a later start hands its request to the running game and ends
    // before it touches a file.
    const QString request = RequestOfCommandLine(QCoreApplication::arguments());
    vexmoor::RunningGame running(places.dataFolder);
    switch (running.TakeOrHandOver(request)) {
    case vexmoor::RunningGame::Start::First:
        break;
    case vexmoor::RunningGame::Start::HandedOver:
        return 0;
    case vexmoor::RunningGame::Start::NoAnswer:
        std::fprintf(stderr, "vexmoor: a game already runs for %s and does not answer\n",
                     qPrintable(QDir::toNativeSeparators(places.dataFolder)));
        return 1;
    }
    const QString translation = vexmoor::InstallTranslations(app, places.infoFolders);
    vexmoor::Session session(storage, QFile::encodeName(places.dataFolder).toStdString());
    vexmoor::QtDialogs dialogs;
    vexmoor::Shell shell(session, dialogs, places.infoFolders);
    shell.SetOpponentTranslation(translation);
    // once the main window has closed, the computer opponent (if one plays) leaves, then the program ends
    QObject::connect(&shell.MainWindow(), &vexmoor::THaupt::ProgramEnding, &shell, &vexmoor::Shell::End, Qt::QueuedConnection);
    QObject::connect(&shell, &vexmoor::Shell::Ended, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&running, &vexmoor::RunningGame::Requested, &shell, &vexmoor::Shell::OpenRequest);
    shell.MainWindow().show(); // still transparent: the start effect brings it into view
    if (!request.isEmpty())
        shell.OpenRequest(request);
    running.Deliver();
    app.exec();
    return 0;
}
