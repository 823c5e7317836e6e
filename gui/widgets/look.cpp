/*
 * Gives widgets their colours and fonts by editing copies of their palettes, and draws what a
 * palette cannot: a custom check box and a glow around a focused button. One application-wide
 * event filter records whether the last press was a key or a mouse button, and the glow filter
 * consults that record when focus arrives. The check box style and both filters are single shared
 * objects, made on first use and parented to the application object. The other functions set up
 * fonts and the window icon, and size, place or show windows.
 */
#include "gui/widgets/look.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QAbstractScrollArea>
#include <QFont>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

namespace vexmoor {

void InstallFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Console"), {QStringLiteral("DejaVu Sans Mono")});
}

void InstallWindowIcon()
{
    // read as PNG straight away: QIcon::addFile would first ask every image plug-in whether it
    // knows the file, which costs the start a few milliseconds
    QIcon icon;
    // The one arg call fills both %1 marks, so size 16 reads from the 16x16 folder.
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap(QStringLiteral(":/icon/%1x%1/apps/org.example.vexmoor.png").arg(size), "PNG"));
    QApplication::setWindowIcon(icon);
}

bool WindowOpacityWorks()
{
    // The prefix test also catches platform names that extend "wayland", such as "wayland-egl".
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           !platform.startsWith(QLatin1String("wayland"));
}

QFont Verdana(int pixelSize, bool bold)
{
    QFont font;
    // The second family is the fallback when the first is not installed.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont MsSansSerif(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

QFont LucidaConsole(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono")});
    font.setPixelSize(pixelSize);
    return font;
}

void SetLook(QWidget* widget, const QColor& text, const QFont& font)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text); // in every state, as a style sheet's colour
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
    widget->setFont(font);
}

void SetButtonLook(QWidget* button, const QColor& text, const QColor& disabledText, const QFont& font)
{
    // SetLook must come first: it sets ButtonText for every state and would overwrite the disabled
    // colour if called afterwards.
    SetLook(button, text, font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    button->setPalette(palette);
}

void SetFieldLook(QWidget* field, const QColor& text, const QColor& ground, const QFont& font)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, ground);
    field->setPalette(palette);
    field->setFont(font);
}

void SetGreyFrame(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, colours::Grey); // a plain box takes this colour
    frame->setPalette(palette);
}

void SetSelectionGround(QWidget* field, const QColor& ground)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Highlight, ground);
    field->setPalette(palette);
}

namespace {

// The game's check box box on the desktop style: the same places for box and caption, our box.
class BoxCheckStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // These sizes drive the style's layout, so the caption moves to fit the box that
        // drawPrimitive paints. Other metrics stay with the desktop style.
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return BoxSize;
        if (metric == PM_CheckBoxLabelSpacing)
            return CaptionGap;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect box = option->rect;
        painter->fillRect(box, Qt::black);
        painter->setPen(option->state & State_HasFocus ? colours::Lime : colours::Grey);
        // A one-pixel outline drawn by drawRect reaches one pixel beyond the given width and
        // height, so 13 is reduced to 12 to keep the line inside the box.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        if (option->state & State_On) {
            const QRect inside = box.adjusted(1, 1, -1, -1);
            // The tick is rendered for the screen's scale: the 11 x 11 inside needs a 22 x 22
            // pixmap at ratio 2, or it would look blurred.
            const qreal ratio = widget ? widget->devicePixelRatioF() : painter->device()->devicePixelRatioF();
            painter->drawPixmap(inside, tick_.pixmap(inside.size(), ratio));
        }
    }

private:
    static constexpr int BoxSize = 13;     // 11 inside, a line around
    static constexpr int CaptionGap = 7;   // from the box to the caption
    QIcon tick_{QStringLiteral(":/art/ok.svg")};
};

} // namespace

void SetBoxCheckLook(QCheckBox* box)
{
    // setStyle does not take ownership, so one style serves every check box and the application
    // object deletes it.
    static BoxCheckStyle* style = [] {
        auto* made = new BoxCheckStyle;
        made->setParent(qApp);
        return made;
    }();
    box->setStyle(style);
}

void SetPlainScrollBars(QAbstractScrollArea* view)
{
    QPalette plain = QGuiApplication::palette();
    plain.setResolveMask(~QPalette::ResolveMask(0)); // every colour its own, none from the view
    for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
        bar->setPalette(plain);
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour and its parent would show
    // through.
    widget->setAutoFillBackground(true);
}

namespace {

bool keyboardInUse = false;

// Watches every key and mouse button of the program for KeyboardInUse.
class InputWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const bool keys = type == QEvent::KeyPress;
        // Only a change between keyboard and mouse repaints the focused widget, so its focus mark
        // can appear or vanish without a repaint on every press.
        if (keys != keyboardInUse) {
            keyboardInUse = keys;
            if (QWidget* focus = QApplication::focusWidget())
                focus->update();
        }
        // False lets the event travel on to its receiver; this filter only observes.
        return false;
    }
};

void WatchInput()
{
    static InputWatch* watch = nullptr;
    // Without an application object nothing is stored, so a later call tries again. Once
    // installed, further calls do nothing.
    if (watch || !qApp)
        return;
    watch = new InputWatch(qApp);
    qApp->installEventFilter(watch);
}

class FocusGlow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because ShowKeyboardFocus installs this filter on widgets only.
        auto* widget = static_cast<QWidget*>(watched);
        // The glow is decided when focus arrives: Tab has already set the keyboard flag by then,
        // while focus gained from a click finds it cleared.
        if (event->type() == QEvent::FocusIn && KeyboardInUse()) {
            // The widget owns its effect and deletes it when another or nullptr is set, so a fresh
            // glow is made for each focus and must not be kept or shared.
            auto* glow = new QGraphicsDropShadowEffect;
            glow->setColor(FocusYellow);
            glow->setOffset(0, 0);
            glow->setBlurRadius(10);
            widget->setGraphicsEffect(glow);
        } else if (event->type() == QEvent::FocusOut) {
            widget->setGraphicsEffect(nullptr);
        }
        return false;
    }
};

} // namespace

bool KeyboardInUse()
{
    // The first call may be what starts the watch; until a key press has been seen the answer is
    // false.
    WatchInput();
    return keyboardInUse;
}

void ShowKeyboardFocus(QWidget* button)
{
    WatchInput();
    // One filter serves all buttons, since it keeps no state of its own. Calling this twice for a
    // button does not double the filter.
    static FocusGlow* glow = new FocusGlow(qApp);
    button->installEventFilter(glow);
}

void MakeToolWindow(QWidget* window, int clientWidth, int clientHeight)
{
    window->setFixedSize(clientWidth, clientHeight);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The full screen area counts, task bar included. On a 1920-wide screen starting at 0, a
    // 401-wide window lands at 759, and a 1923-wide one at -1, as -3 / 2 truncates.
    const QRect area = screen->geometry();
    // C++ integer division truncates toward zero, as the placement rule wants
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

void ShowModal(QWidget* window)
{
    // Modality must be set before show, as a change on a visible window takes no effect until it
    // is hidden and shown again.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace vexmoor
