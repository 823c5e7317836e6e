#pragma once
// What a screen reader learns about the game's own widgets: the cells are buttons that say their
// row, column and picture, the status line is a status bar, the secondary windows are dialogs,
// and the outcome of a bombing or a duel is announced.
#include <QWidget>

namespace vexmoor {

// Teaches the accessibility bridge the game's widget classes. Safe to call more than once.
void InstallAccessibility();

// Each value of a window (a ValueLabel) and the caption to its left on the same row ("Double
// kills:" and "5") are read as one: the caption labels the value, and the value's name is
// "Double kills: 5", whatever the value shows at the time.
void LabelValues(QWidget* window);

// An invisible notice inside a window: Announce gives it a text and shows it again, and the
// screen reader speaks a notification that appears. It paints nothing and takes no clicks, so
// the window looks and works as before.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    // The last text announced.
    QString Text() const { return text_; }
    void Announce(const QString& text);

private:
    QString text_;
};

} // namespace vexmoor
