#pragma once
// The client window's list of the duels found on the local network: each game on two lines (the
// host's nickname and session name, then its address), and in an empty list a line that says why
// it is empty. Clicking a game or pressing Enter on it chooses it.
#include <QListView>
#include <QString>

namespace vexmoor {

class GameListView : public QListView {
    Q_OBJECT

public:
    explicit GameListView(QWidget* parent = nullptr);

    // Shown while the list is empty (and read by screen readers as the list's description).
    void setEmptyText(const QString& text);
    QString emptyText() const { return emptyText_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString emptyText_;
};

} // namespace vexmoor
