#pragma once
// The two battlefield pages both duel windows show: "your battlefield" with the own cells
// Image26..Image50 and "enemy battlefield" with Image1..Image25, under black tabs in aqua.
#include <QTabBar>
#include <QTabWidget>

namespace Ui {
class DuelPages;
}

namespace vexmoor {

// Tabs drawn by hand: each filled black, its caption 5 pixels right of and 3 below its corner.
class DuelTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit DuelTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

class DuelPages : public QTabWidget {
    Q_OBJECT

public:
    explicit DuelPages(QWidget* parent = nullptr);
    ~DuelPages() override;

    // The designed contents, for the duel window that holds the pages.
    Ui::DuelPages& Form() { return *ui; }

protected:
    // The pages on black in a one-pixel grey line, whose top row the tabs share.
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::DuelPages* ui;
};

} // namespace vexmoor
