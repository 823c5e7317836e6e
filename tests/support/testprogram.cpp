/*
 * Sets up a program in a temporary folder and offers the steps tests share: start-up, preparing
 * the duel windows, a repeatable bombing, and access to files in that folder. The constructor
 * prepares fonts and settings before the windows exist, then Create() builds the shell on the
 * session and the scripted dialogs. With create false the shell stays null, and the methods that
 * reach for windows may be called only after Create().
 */
#include "support/testprogram.h"

#include "support/duelprobe.h"
#include "support/sessiontestaccess.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/look.h"

#include <QFile>

namespace vexmoor {

TestProgram::TestProgram(const char* setupIni, bool create)
    : session(storage, QFile::encodeName(dir.path()).toStdString())
{
    InstallFonts();
    if (setupIni)
        WriteFile(QStringLiteral("setup.ini"), setupIni);
    if (create)
        Create();
}

TestProgram::~TestProgram()
{
    // The windows go first, while the session, the dialogs and the folder they were built on still
    // exist.
    shell.reset();
}

void TestProgram::Create()
{
    // as a portable game: the texts in the current folder, else beside the program
    shell = std::make_unique<Shell>(session, dialogs, QStringList{QStringLiteral("."), dir.path()});
    // the secondary windows build their contents when first shown; tests drive them at once
    for (QWidget* window : shell->All()) {
        if (auto* lazy = qobject_cast<LazyWindow*>(window))
            lazy->EnsureBuilt();
    }
    startupMessages = dialogs.texts();
    // Only messages is emptied; boxes opened without waiting during start-up remain in
    // dialogs.opened.
    dialogs.messages.clear();
}

void TestProgram::ReadyDuelWindows(const QString& sessionName)
{
    Tvexmoor_host* host = &shell->HostWindow();
    Tvexmoor_client* client = &shell->ClientWindow();
    probe::edit(host, "nick")->setText(QStringLiteral("Hosty"));
    probe::edit(host, "servername")->setText(sessionName);
    probe::edit(client, "nick")->setText(QStringLiteral("Clienty"));
    // Port 0 lets the system pick a free port, so tests running side by side do not collide.
    host->SetPort(0);
    host->show();
    client->show();
}

const QStringList TestProgram::WindowClasses{
    "THaupt", "TSetup", "TAboutBox", "TSplashScr", "TSpeicherMenu", "TLadenMenu", "TDisclaimer",
    "Tstat",  "TDelMenu", "Tvexmoor_host", "Tvexmoor_client", "THelp", "Tshowstat"};

QWidget* TestProgram::Window(const QString& className) const
{
    // className() includes the namespace: "THaupt" is compared as "vexmoor::THaupt".
    for (QWidget* candidate : shell->All())
        if (QLatin1String(candidate->metaObject()->className()) == QLatin1String("vexmoor::") + className)
            return candidate;
    return nullptr;
}

bool TestProgram::ShowBombingWithKill(GameType type)
{
    THaupt& main = shell->MainWindow();
    main.StartNewGame(type);
    // Seeded after the game has started, so the draws that follow do not depend on how many the
    // start used.
    SessionTestAccess::random(session).Seed(7);
    for (int n = 1; n <= 5; ++n)
        main.ImageClick(n);
    main.BombItClick();
    return !SessionTestAccess::view(session).Kill.empty();
}

QString TestProgram::Path(const QString& name) const
{
    return dir.filePath(name);
}

std::string TestProgram::ReadFile(const QString& name) const
{
    QFile file(Path(name));
    // A file that cannot be opened reads like an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void TestProgram::WriteFile(const QString& name, const std::string& content) const
{
    QFile file(Path(name));
    // Opened without text mode, so line ends such as \r\n reach the disk unchanged.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content.data(), static_cast<qint64>(content.size()));
}

} // namespace vexmoor
