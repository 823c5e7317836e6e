#pragma once
// The client window's list of the duels found on the local network: each game on two lines (the
// host's nickname and session name, then its address), and in an empty list a line that says why
// it is empty. Clicking a game or pressing Enter on it chooses it. A note at its foot says what
// the rows cannot (that more games are announced than it shows).
#include <QListView>
#include <QString>

class QLabel;

namespace vexmoor {

class GameListView : public QListView {
    Q_OBJECT

public:
    explicit GameListView(QWidget* parent = nullptr);

    // Shown while the list is empty (and read by screen readers as the list's description).
    void SetEmptyText(const QString& text);
    QString EmptyText() const { return emptyText_; }
    // Shown under the rows, inside the list's frame, while not empty (and read by screen readers
    // with the list's description).
    void SetNote(const QString& text);
    QString Note() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The grey line around the list turns silver while the list has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlaceNote();
    void Describe();
    void SetFrameColour(const QColor& colour);

    QString emptyText_;
    QLabel* note_;
};

} // namespace vexmoor
