#pragma once
// A whole program for a test: a fresh folder as the program's folder, scripted
// dialogs, the session and the thirteen windows, created as at start-up.
#include "gui/app/shell.h"
#include "core/session/session.h"
#include "support/scripteddialogs.h"
#include "platform/qtstorage.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace vexmoor {

class TestProgram {
public:
    // setupIni: content of setup.ini written before start-up; nullptr writes none (a first start).
    // The default starts quietly: no splash, no disclaimer, no fading.
    explicit TestProgram(const char* setupIni = QuietIni, bool create = true);
    ~TestProgram();

    static constexpr const char* QuietIni =
        "[Einstellungen]\r\nName=Tester\r\nSplash=nein\r\nFade=nein\r\nDisclaimer=nein\r\n"
        "[Multiplayer]\r\nName=Remote Tester\r\nServer=Test server\r\n";

    // Creates the windows (the start-up). The boxes shown during start-up are moved to
    // startupMessages, so a test sees only what its own steps show.
    void Create();
    // The two duel windows ready for a duel on loopback: named "Hosty" (with sessionName) and
    // "Clienty", the host on a free port, both shown.
    void ReadyDuelWindows(const QString& sessionName);
    // The class names of the thirteen windows ("THaupt", "TSetup", ...), for tables of them all.
    static const QStringList WindowClasses;
    // The shell's window of that class name; nullptr when there is none.
    QWidget* Window(const QString& className) const;
    // The main window in a fresh game of the given type, after a bombing that earned a kill bonus
    // (a fixed random draw); false when the bombing showed no kill.
    bool ShowBombingWithKill(GameType type);
    QString Path(const QString& name) const;  // a file in the program's folder
    std::string ReadFile(const QString& name) const;
    void WriteFile(const QString& name, const std::string& content) const;

    QTemporaryDir dir;
    QtStorage storage;
    Session session;
    ScriptedDialogs dialogs;
    QStringList startupMessages;
    std::unique_ptr<Shell> shell;
};

} // namespace vexmoor
