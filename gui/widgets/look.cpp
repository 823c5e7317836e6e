#include "gui/widgets/look.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QAbstractScrollArea>
#include <QFont>
#include <QFrame>
#include <QPalette>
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
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap(QStringLiteral(":/icon/%1x%1/apps/org.example.vexmoor.png").arg(size), "PNG"));
    QApplication::setWindowIcon(icon);
}

bool WindowOpacityWorks()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           !platform.startsWith(QLatin1String("wayland"));
}

QFont Verdana(int pixelSize, bool bold)
{
    QFont font;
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
        if (keys != keyboardInUse) {
            keyboardInUse = keys;
            if (QWidget* focus = QApplication::focusWidget())
                focus->update();
        }
        return false;
    }
};

void watchInput()
{
    static InputWatch* watch = nullptr;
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
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn && KeyboardInUse()) {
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
    watchInput();
    return keyboardInUse;
}

void ShowKeyboardFocus(QWidget* button)
{
    watchInput();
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
    const QRect area = screen->geometry();
    // C++ integer division truncates toward zero, as the placement rule wants
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

void ShowModal(QWidget* window)
{
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace vexmoor
