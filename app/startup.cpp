/*
 * Builds the game's windows in two stages and deletes them in reverse order. The constructor makes
 * the main window and gives the program a hook, EnsureWindows, that builds the rest on demand. The
 * first paint, a timer or that hook can trigger the second stage; whichever comes first does the
 * work and the others find it done. Every window is recorded twice: in order_, which owns it, and
 * in a pointer of the Program.
 */
#include "app/startup.h"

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
#include "ui/program.h"

#include <QEvent>
#include <QTimer>
#include <functional>

namespace vexmoor {

namespace {
template <typename Window>
Window* create(Program& program, std::vector<QWidget*>& order)
{
    // No parent is passed, so the delete loop in the destructor is what frees the window.
    auto* window = new Window(program);
    order.push_back(window);
    return window;
}
} // namespace

Windows::Windows(Program& program, Creation creation)
    : program_(program)
{
    program.Haupt = create<THaupt>(program, order_);
    // The hook captures this, so the destructor has to reset it: the Program outlives the Windows
    // object.
    program.EnsureWindows = [this] { CreateRest(); };
    if (creation == Creation::AllAtOnce)
        CreateRest();
}

namespace {
// Waits for the first paint of a window, then lets the event loop finish it before acting.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, because deleteLater acts only back in the event loop and a second
            // paint before then would arm another timer.
            watched->removeEventFilter(this);
            // The zero timer fires after this paint event has returned. It holds its own copy of
            // then_, so it does not need this object any more, and it is dropped if the watched
            // window dies first.
            QTimer::singleShot(0, watched, then_);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
} // namespace

void Windows::CreateRestAfterFirstPaint()
{
    new FirstPaint(program_.Haupt, [this] { CreateRest(); });
    // The fallback after 250 ms; if the paint came first, this call returns at the size check in
    // CreateRest.
    QTimer::singleShot(250, program_.Haupt, [this] { CreateRest(); });
}

void Windows::CreateRest()
{
    // With the main window alone the size is 1 and the work goes ahead; after a full run it is 13.
    if (order_.size() > 1)
        return;
    Program& program = program_;
    program.Setup = create<TSetup>(program, order_);
    program.AboutBox = create<TAboutBox>(program, order_);
    program.SplashScr = create<TSplashScr>(program, order_);
    program.SpeicherMenu = create<TSpeicherMenu>(program, order_);
    program.LadenMenu = create<TLadenMenu>(program, order_);
    program.Disclaimer = create<TDisclaimer>(program, order_);
    program.stat = create<Tstat>(program, order_);
    program.DelMenu = create<TDelMenu>(program, order_);
    program.vexmoor_host = create<Tvexmoor_host>(program, order_);
    program.vexmoor_client = create<Tvexmoor_client>(program, order_);
    program.Help = create<THelp>(program, order_);
    program.showstat = create<Tshowstat>(program, order_);

    // The host's session name becomes the stored server name through the settings dialog's "close".
    TSetup* setup = program.Setup;
    QObject::connect(program.vexmoor_host, &Tvexmoor_host::StoreServerName, setup, [setup](const QString& name) {
        setup->SetServerName(name);
        setup->PressClose();
    });
}

Windows::~Windows()
{
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        delete *it;
    program_.EnsureWindows = nullptr;
    program_.Haupt = nullptr;
    program_.Setup = nullptr;
    program_.AboutBox = nullptr;
    program_.SplashScr = nullptr;
    program_.SpeicherMenu = nullptr;
    program_.LadenMenu = nullptr;
    program_.Disclaimer = nullptr;
    program_.stat = nullptr;
    program_.DelMenu = nullptr;
    program_.vexmoor_host = nullptr;
    program_.vexmoor_client = nullptr;
    program_.Help = nullptr;
    program_.showstat = nullptr;
}

} // namespace vexmoor
