#pragma once
// The program's thirteen windows, each once, from start-up to the end, and the wiring between
// them: a window says what the player wants, the shell runs it on the session and tells the
// windows that show the outcome.
#include "app/taboutbox.h"
#include "app/tdisclaimer.h"
#include "app/thaupt.h"
#include "app/thelp.h"
#include "app/tsplashscr.h"
#include "multiplayer/tvexmoor_client.h"
#include "multiplayer/tvexmoor_host.h"
#include "persistence/tdelmenu.h"
#include "persistence/tladenmenu.h"
#include "persistence/tshowstat.h"
#include "persistence/tspeichermenu.h"
#include "persistence/tstat.h"
#include "settings/tsetup.h"

#include <QObject>
#include <vector>

namespace vexmoor {

class Dialogs;
class Session;

class Shell : public QObject {
    Q_OBJECT

public:
    // Creates the windows in their fixed order. The main window comes first: its creation is the
    // start (statistic, a first start's setup.ini) that the settings dialog then reads.
    // infoFolders: where license.txt and help.txt are looked for, in order ("." is the current folder)
    Shell(Session& session, Dialogs& dialogs, const QStringList& infoFolders = {QStringLiteral(".")});
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The windows in order of creation.
    std::vector<QWidget*> All();

    // Declared in the order of creation; destroyed in reverse.
    THaupt Haupt;
    TSetup Setup;
    TAboutBox AboutBox;
    TSplashScr SplashScr;
    TSpeicherMenu SpeicherMenu;
    TLadenMenu LadenMenu;
    TDisclaimer Disclaimer;
    Tstat stat;
    TDelMenu DelMenu;
    Tvexmoor_host vexmoor_host;
    Tvexmoor_client vexmoor_client;
    THelp Help;
    Tshowstat showstat;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMainMenu();
    void connectStartEffects();
    void connectSlotWindows();
    void showPriceLine();
    void showOverviews(SlotWindow& window);
    void saveSlot(int n);
    void loadSlot(int n);
    void deleteSlot(int n);
    void storeServerName(const QString& name);

    Session& session_;
    Dialogs& dialogs_;
};

} // namespace vexmoor
