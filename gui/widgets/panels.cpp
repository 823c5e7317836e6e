/*
 * Paints one-pixel frames and rules with QPainter, around or over what Qt's own widgets show. The
 * labels and the edit field reserve room for their line with margins set in the constructor, let
 * the base class paint, then draw the line over the result. The group box and the button never
 * call the base paintEvent, so whatever they show has to be drawn here. The button takes its frame
 * and ground colours and its spacing from frames_, which SetFrames swaps as a whole before asking
 * for a repaint.
 */
#include "gui/widgets/panels.h"

#include "gui/widgets/look.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace vexmoor {

namespace {
const QColor BandGrey{212, 208, 200};
const QColor ButtonFrame{64, 64, 64};
const QColor PressedGround{32, 32, 32};
constexpr int FrameTop = 6;   // the frame's top edge runs through the middle of the title
constexpr int TitleLeft = 7;
} // namespace

void FramedGroupBox::SetSpacedTitle(int padding)
{
    spacedTitle_ = true;
    titlePadding_ = padding;
    update();
}

void FramedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colours::Grey);
    // A one-pixel pen covers one pixel more than the rectangle's width and height, hence the - 1.
    // In a box 50 pixels high the rectangle starts at 6 and is 43 high, so its bottom line falls
    // on row 49, the last one.
    painter.drawRect(0, FrameTop, width() - 1, height() - FrameTop - 1);
    const QString text = title();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const int textWidth = spacedTitle_ ? metrics.size(Qt::TextShowMnemonic, text + QLatin1Char(' ')).width()
                                       : metrics.horizontalAdvance(text);
    // With a text width of 40 and a padding of 4 the band is 48 wide and covers columns 7 to 54.
    // Filling it wipes out the frame's top edge there, so it has to come after the frame and
    // before the text.
    const QRect band(TitleLeft, 0, textWidth + 2 * titlePadding_, metrics.height());
    painter.fillRect(band, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int align = spacedTitle_ ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(band.adjusted(titlePadding_, 0, -titlePadding_, 0),
                     align | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
}

const FramedButton::Frames FramedButton::HoverFrames{QColor(), colours::Grey, colours::Grey, QColor(48, 48, 48), 1, 2, false};
// With no pressedFrame, a pressed button keeps its aqua or dark grey frame, and with no
// pressedGround nothing is filled.
const FramedButton::Frames FramedButton::AquaFrames{ButtonFrame, colours::Aqua, QColor(), QColor(), 1, 2, false};

FramedButton::FramedButton(QWidget* parent)
    : QPushButton(parent)
    , frames_{ButtonFrame, colours::Silver, QColor(), PressedGround, 3, 4, true}
{
    setFlat(true);
    setAttribute(Qt::WA_Hover); // the frame lightens under the mouse
}

void FramedButton::SetFrames(const Frames& frames)
{
    frames_ = frames;
    update();
}

void FramedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isDown() && frames_.pressedGround.isValid())
        painter.fillRect(rect(), frames_.pressedGround);
    // With hoverDisabled off, a disabled button keeps its resting frame under the mouse.
    const bool hover = (option.state & QStyle::State_MouseOver) && (isEnabled() || frames_.hoverDisabled);
    QColor frame = hover ? frames_.hoverFrame : frames_.frame;
    // Tested after the hover colour, so that a valid pressed colour wins while the mouse is over
    // the button.
    if (isDown() && frames_.pressedFrame.isValid())
        frame = frames_.pressedFrame;
    if (frame.isValid()) {
        painter.setPen(frame);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    // inside the frame, the inset in from the left and right: the picture and the caption centred
    // together as if four pixels apart, the caption set captionGap after the picture; a pressed
    // button does not shift them
    const QRect inside = rect().adjusted(frames_.inset, 1, -frames_.inset, -1);
    QRect textRect = inside;
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    // The ampersand is left out of the caption either way; this flag drops only the underline, for
    // styles that hide it at the moment.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    if (icon().isNull()) {
        flags |= Qt::AlignHCenter;
    } else {
        constexpr int Spacing = 4;
        QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        if (mode == QIcon::Normal && hasFocus())
            mode = QIcon::Active;
        const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatio(), mode, QIcon::Off);
        // The pixmap is in device pixels; the layout below needs logical ones.
        const QSize pictureSize = pixmap.deviceIndependentSize().toSize();
        int labelWidth = pictureSize.width();
        if (!text().isEmpty())
            labelWidth += option.fontMetrics.boundingRect(inside, flags, text()).width() + Spacing;
        // In a button 100 wide with an inset of 3, a picture of 16 and a caption of 40 make
        // labelWidth 60. The picture starts at 3 + (94 - 60) / 2 = 20 and, with a captionGap of 4,
        // the caption at 40.
        const QRect pictureRect(inside.x() + (inside.width() - labelWidth) / 2,
                                inside.y() + (inside.height() - pictureSize.height()) / 2, pictureSize.width(),
                                pictureSize.height());
        painter.drawPixmap(pictureRect, pixmap);
        flags |= Qt::AlignLeft;
        // QRect::right() is the last column inside the picture, hence the + 1.
        textRect.setLeft(pictureRect.right() + 1 + frames_.captionGap);
    }
    style()->drawItemText(&painter, textRect, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);
    if (option.state & QStyle::State_HasFocus) {
        // the desktop style's focus mark inside the frame (the style shows it after a Tab only)
        QStyleOptionFocusRect focus;
        // Copies just the part common to all style options, such as state and palette; rect is
        // then replaced.
        focus.QStyleOption::operator=(option);
        focus.rect = inside;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

RuledLabel::RuledLabel(QWidget* parent)
    : QLabel(parent)
{
    setContentsMargins(0, 1, 0, 0); // the rule takes the top row
}

void RuledLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(colours::Grey);
    painter.drawLine(0, 0, width() - 1, 0);
}

StatusLine::StatusLine(QWidget* parent)
    : RuledLabel(parent)
{
    QPalette band = palette();
    band.setColor(QPalette::Window, BandGrey);
    band.setColor(QPalette::WindowText, Qt::black);
    setPalette(band);
    // A QLabel does not fill its own ground, so without this the band colour would not show.
    setAutoFillBackground(true);
}

FramedLabel::FramedLabel(QWidget* parent)
    : QLabel(parent)
{
    setContentsMargins(1, 1, 1, 1); // the line takes the outer pixels
}

void FramedLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(colours::Grey);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

FramedField::FramedField(QWidget* parent)
    : QLineEdit(parent)
{
    // Turns off the style's own frame, which would otherwise show beside the line drawn in
    // paintEvent.
    setFrame(false);
    setTextMargins(3, 1, 3, 1); // the line, and two pixels more beside the text
}

void FramedField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(isEnabled() ? colours::Grey : ButtonFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vexmoor
