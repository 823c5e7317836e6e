#pragma once
// Creating the program's thirteen windows, each once, in their fixed order.
#include <QWidget>
#include <memory>
#include <vector>

namespace vexmoor {

struct Program;

// Owns the windows and destroys them in reverse order of creation.
class Windows {
public:
    // All windows at once, or (Deferred) the main window alone: the program shows it and
    // then creates the others (CreateRest) before anything else happens, so the player
    // sees the game before the secondary windows are built.
    enum class Creation { AllAtOnce, Deferred };

    // The main window comes first: it writes a missing setup.ini that the settings dialog then reads.
    explicit Windows(Program& program, Creation creation = Creation::AllAtOnce);
    // Creates the twelve secondary windows in their order, once; later calls do nothing.
    void CreateRest();
    // Creates them once the main window has painted itself for the first time
    // (at the latest after a short while, should it never paint).
    void CreateRestAfterFirstPaint();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The windows in order of creation.
    const std::vector<QWidget*>& All() const { return order_; }

private:
    Program& program_;
    std::vector<QWidget*> order_;
};

} // namespace vexmoor
