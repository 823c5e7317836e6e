/*
 * Sets up the windows' fonts, fixed sizes, screen positions and modality. The font substitutions
 * hold for the whole application; the other helpers act on one font or window. Centring uses the
 * window's current size, so fix the size first.
 */
#include "ui/look.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QWidget>

namespace vexmoor {

void InstallFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Console"), {QStringLiteral("DejaVu Sans Mono")});
}

QFont Verdana(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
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
    // The origin matters beside another screen: with x 1920 and width 1920, a 400-wide window goes
    // to 1920 + 760 = 2680.
    const QRect area = screen->geometry();
    // C++ integer division truncates toward zero, as the placement rule wants
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

void ShowModal(QWidget* window)
{
    // Set before show(), since a change on a visible window has no effect; show() returns without
    // waiting for the window to close.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace vexmoor
