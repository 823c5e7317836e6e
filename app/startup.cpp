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

namespace vexmoor {

namespace {
template <typename Window>
Window* create(Program& program, std::vector<QWidget*>& order)
{
    auto* window = new Window(program);
    order.push_back(window);
    return window;
}
} // namespace

Windows::Windows(Program& program)
    : program_(program)
{
    program.Haupt = create<THaupt>(program, order_);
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
}

Windows::~Windows()
{
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        delete *it;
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
