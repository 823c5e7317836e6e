// The time of one bombing through the real main window, offscreen: the handler alone,
// and the handler with the window repainted.
#include "gui/app/thaupt.h"
#include "support/sessiontestaccess.h"
#include "support/testprogram.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace vexmoor;

namespace {
// All three are in microseconds.
struct Figures {
    double median, mean, max;
};

// Takes its samples by value, so sorting leaves the caller's order alone. The list must not be
// empty. With an even count the median is the upper of the two middle values: for 2000 samples it
// is index 1000, the 1001st smallest.
Figures FiguresOf(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double u : us)
        sum += u;
    return {us[us.size() / 2], sum / us.size(), us.back()};
}
} // namespace

int main(int argc, char* argv[])
{
    // Set before QApplication is constructed, which is when Qt picks its platform plugin; a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int Rounds = 2000;

    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    h->show();
    QApplication::processEvents();
    h->StartNewGame(GameType::Endless);
    // Seeded after the new game has started, so the measured rounds begin from the same random
    // state in every run.
    SessionTestAccess::random(t.session).Seed(12345);

    std::vector<double> handler, painted;
    handler.reserve(Rounds);
    painted.reserve(Rounds);
    for (int i = 0; i < Rounds; ++i) {
        // ordinary money, so that every round shows ordinary figures
        SessionTestAccess::game(t.session).PlayerMoney = 1000;
        h->RestartButClick();
        for (int n : {1, 7, 13, 19, 25})
            h->ImageClick(n);
        // Works off the repaints that the restart and the five clicks have queued, so that they do
        // not count towards the measured time.
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        h->BombItClick();
        const auto handled = std::chrono::steady_clock::now();
        // repaint() paints before it returns, while update() would only queue the work and leave
        // it out of the figure.
        h->repaint();
        const auto end = std::chrono::steady_clock::now();
        handler.push_back(std::chrono::duration<double, std::micro>(handled - start).count());
        // Measured from the same start, so this figure contains the handler's time as well: 40 us
        // of handling and 100 us of painting give 140.
        painted.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const Figures a = FiguresOf(handler);
    const Figures b = FiguresOf(painted);
    std::printf("BombItClick in the main window, %d rounds (microseconds):\n", Rounds);
    std::printf("  handler:             median %.1f  mean %.1f  max %.1f\n", a.median, a.mean, a.max);
    std::printf("  handler and repaint: median %.1f  mean %.1f  max %.1f\n", b.median, b.mean, b.max);
    std::printf("  one frame is 16000 us\n");
    return 0;
}
