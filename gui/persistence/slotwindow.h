#pragma once
// What the save, load and delete windows share: three slot groups side by side, each showing
// one slot file, the one-shot timer that fills them once the window is on the screen, and the
// common look. The window asks for what it shows (OverviewWanted) and says what the player
// chose (SlotChosen); whoever owns the game answers.
#include "core/session/session.h"
#include "gui/widgets/lazywindow.h"

#include <QTimer>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vexmoor {

class SlotWindow : public LazyWindow {
    Q_OBJECT

public:
    // Fills group n (1..3) from its slot file. It never clears a group, never disables a button and
    // never sets a save button back to "save": a group keeps what an earlier refresh showed.
    void ShowOverview(int n, const SlotOverview& overview);

    void Timer1Timer();
    QTimer Timer1; // one shot, 1 ms: fills the overview once the window is on the screen
    // Reads the overview again (after a save), as the window does each time it opens.
    void RefreshOverview() { Timer1.start(); }

signals:
    void OverviewWanted();
    void SlotChosen(int n);

protected:
    void showEvent(QShowEvent* event) override;
    SlotWindow(const QString& objectName, const QString& caption, int clientWidth, int clientHeight);

    struct SlotGroup {
        QGroupBox* group;
        QLabel* geld;
        QLabel* vc;
        QLabel* dc;
        QLabel* mode;
        QPushButton* button;
    };
    // After setupUi: the three groups, the close button and the picture of the slot buttons.
    void bindSlots(const std::array<SlotGroup, 3>& groups, QPushButton* closeButton, const QString& slotButtonArt);
    // A group whose slot holds a savegame (sound or damaged).
    virtual void slotFilled(QPushButton* button) = 0;
    virtual void beforeOverview() {}
    SlotGroup& group(int n) { return groups_[static_cast<std::size_t>(n - 1)]; }

private:
    std::array<SlotGroup, 3> groups_{};
};

} // namespace vexmoor
