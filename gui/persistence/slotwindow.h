#pragma once
// What the save, load and delete windows share: one form (three slot groups side by side, each
// showing one slot file, and a close button), the one-shot timer that fills them once the window
// is on the screen, and the common look. Each window gives its caption and the verb of its slot
// buttons. The window asks for what it shows (OverviewWanted) and says what the player chose
// (SlotChosen); whoever owns the game answers.
#include "core/session/session.h"
#include "gui/widgets/lazywindow.h"

#include <QRect>
#include <QTimer>
#include <array>

namespace Ui { class SlotWindow; }

class QLabel;
class QPushButton;

namespace vexmoor {

class FramedGroupBox;

class SlotWindow : public LazyWindow {
    Q_OBJECT

public:
    // Fills group n (1..3) from its slot file. It never clears a group, never disables a button and
    // never sets a save button back to "save": a group keeps what an earlier refresh showed.
    void ShowOverview(int n, const SlotOverview& overview);
    ~SlotWindow() override;

    void Timer1Timer();
    QTimer Timer1; // one shot, 1 ms: fills the overview once the window is on the screen
    // Reads the overview again (after a save), as the window does each time it opens.
    void RefreshOverview() { Timer1.start(); }

signals:
    void OverviewWanted();
    void SlotChosen(int n);

protected:
    // What sets one slot window apart from the others.
    struct Design {
        QString objectName;
        QString caption;
        int clientHeight;
        QString verb;          // the slot buttons' caption ("save", "load", "delete")
        QString art;           // the slot buttons' picture
        bool slotButtonsOn;    // the slot buttons start enabled (else a filled slot turns its own on)
        QRect closeButton;     // where the close button sits, if not where the form puts it
        bool priceLine;        // the line beside the close button (Edit1)
    };
    explicit SlotWindow(const Design& design);

    void Build() final;
    void showEvent(QShowEvent* event) override;

    struct SlotGroup {
        FramedGroupBox* group;
        QLabel* geld;
        QLabel* vc;
        QLabel* dc;
        QLabel* mode;
        QPushButton* button;
    };
    // A group whose slot holds a savegame (sound or damaged).
    virtual void SlotFilled(QPushButton* button) = 0;
    virtual void BeforeOverview() {}
    SlotGroup& Group(int n) { return groups_[static_cast<std::size_t>(n - 1)]; }

    LazyForm<Ui::SlotWindow> ui;

private:
    void ApplyLook();

    Design design_;
    std::array<SlotGroup, 3> groups_{};
};

} // namespace vexmoor
