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
    // The main window comes first: it writes a missing setup.ini that the settings dialog then reads.
    explicit Windows(Program& program);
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
