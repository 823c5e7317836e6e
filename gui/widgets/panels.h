#pragma once
// Pieces of the game's frames drawn by the game itself, so they look the same under every desktop
// style and need no style sheet (the framed box around a board, the framed buttons of the secondary
// windows, the status line, framed labels and framed edit fields), and two labels that a screen
// reader reads in their own way (a value beside its caption, a passing notice).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vexmoor {

// A one-pixel grey frame with its title set into the top edge, seven pixels from the left.
class FramedGroupBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // Sets the title in a wider gap of the frame: the width of its text and one space, the text
    // centred in it, and padding pixels more on either side (by default the gap is the text's own).
    void SetSpacedTitle(int padding);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool spacedTitle_ = false;
    int titlePadding_ = 0;
};

// A flat button in a one-pixel frame, dark grey, light grey under the mouse, on a darker ground
// while pressed; its picture and caption are centred together. The caption's colours (a disabled
// one too) and font come from the palette and font (SetLook).
class FramedButton : public QPushButton {
    Q_OBJECT

public:
    // The colours of the frame and ground; an invalid colour draws nothing.
    struct Frames {
        QColor frame;          // at rest
        QColor hoverFrame;     // under the mouse
        QColor pressedFrame;   // while pressed; invalid: as at rest or under the mouse
        QColor pressedGround;  // while pressed
        int inset = 3;         // from the left and right edges to the picture and caption
        int captionGap = 4;    // from the picture to its caption (centred as if 4 pixels apart)
        bool hoverDisabled = true;  // whether a disabled button too shows the frame under the mouse
    };
    // The information windows' buttons: no frame until the mouse is over an enabled one, grey then
    // and while pressed, on a dark grey ground while pressed.
    static const Frames HoverFrames;
    // The duel windows' buttons: a dark grey frame, aqua under the mouse while the button can be pressed.
    static const Frames AquaFrames;

    explicit FramedButton(QWidget* parent = nullptr);
    void SetFrames(const Frames& frames);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Frames frames_;
};

// A label with a grey rule along its top edge, which takes its top row.
class RuledLabel : public QLabel {
    Q_OBJECT

public:
    explicit RuledLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label on a light grey band with a grey rule along its top edge.
class StatusLine : public RuledLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);
};

// A label in a one-pixel grey line, its text inside the line in the label's own colour and font.
class FramedLabel : public QLabel {
    Q_OBJECT

public:
    explicit FramedLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An edit field in a one-pixel grey line (dark grey while disabled), its text two pixels in from the
// line. Its text colour, ground and font come from the palette and font (SetFieldLook).
class FramedField : public QLineEdit {
    Q_OBJECT

public:
    explicit FramedField(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A value beside its caption ("Double kills:" and "5"): a screen reader reads the two as one,
// "Double kills: 5", once LabelValues has paired them (gui/widgets/accessibility.h).
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

// A framed label that covers a window only for a moment ("Loading statistic... please wait."): not
// read out as part of the window when the window opens.
class PassingNotice : public FramedLabel {
    Q_OBJECT

public:
    using FramedLabel::FramedLabel;
};

} // namespace vexmoor
