#pragma once
// The look every window shares: fonts, colours, flat buttons, fixed tool windows.
#include <QColor>
#include <QFont>

class QAbstractScrollArea;
class QApplication;
class QCheckBox;
class QFrame;
class QWidget;

namespace vexmoor {

// Names the Linux stand-ins of the game's fonts, so the look never depends on a
// machine's own substitutions: Verdana and MS Sans Serif become DejaVu Sans,
// Lucida Console becomes DejaVu Sans Mono (fixed pitch like the original).
void InstallFonts();

// The game's icon for every window's title bar and the task bar, built into the program (the same
// picture as the installed theme icon, which desktops find through the desktop entry).
void InstallWindowIcon();

// Whether the window system can make a window translucent. Where it cannot (Wayland, offscreen),
// the fades keep their timing and leave the window as it is.
bool WindowOpacityWorks();

QFont Verdana(int pixelSize, bool bold = false);
QFont MsSansSerif(int pixelSize);
QFont LucidaConsole(int pixelSize);

// Colours and fonts are set through these, in code; no window and no form uses a style sheet: a
// style sheet puts the widget and all it contains under Qt's style-sheet engine, the largest single
// cost of building a window. Frames, framed fields and flat buttons that a desktop style would draw
// its own way are drawn by the game (gui/widgets/panels.h).

// Gives a widget its text colour and font through its palette (labels, buttons, frames).
void SetLook(QWidget* widget, const QColor& text, const QFont& font);
// The same for a button, whose caption takes another colour while it is disabled.
void SetButtonLook(QWidget* button, const QColor& text, const QColor& disabledText, const QFont& font);
// Text colour, ground and font of an edit field, text view or list.
void SetFieldLook(QWidget* field, const QColor& text, const QColor& ground, const QFont& font);
// A one-pixel grey line around a frame (a text view, a list), inside its own rectangle.
void SetGreyFrame(QFrame* frame);
// Selected text on a ground of this colour (the text keeps the desktop's selected-text colour).
void SetSelectionGround(QWidget* field, const QColor& ground);
// A check box with the game's box: 11 pixels of black in a one-pixel grey line, green while the
// box has the keyboard focus, the tick picture inside while checked.
void SetBoxCheckLook(QCheckBox* box);
// Scroll bars in the desktop's own colours, whatever the colours of the view around them.
void SetPlainScrollBars(QAbstractScrollArea* view);
// Fills a widget's background with a plain colour.
void SetBackground(QWidget* widget, const QColor& colour);

// Colours of the game's texts.
namespace colours {
inline const QColor Aqua{0, 255, 255};
inline const QColor Lime{0, 255, 0};
inline const QColor Silver{192, 192, 192};
inline const QColor Grey{128, 128, 128};
inline const QColor Green{0, 128, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Red{255, 0, 0};
inline const QColor DarkGreen{0, 96, 0};
} // namespace colours

// The frame of every secondary window: a small caption bar with only a close box.
// Pass it to the QWidget constructor: changing a window's flags later rebuilds it.
inline constexpr Qt::WindowFlags ToolWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The same frame for the secondary windows, which are dialogs of the main window: the window
// system keeps each above the main window and groups them (the shell names the main window as
// their owner). They have no Qt parent, so they are still placed in the middle of the screen.
inline constexpr Qt::WindowFlags DialogWindowFlags = ToolWindowFlags | Qt::Dialog;

// Flat buttons draw no focus frame: while such a button has the keyboard focus it glows yellow,
// like the focus frame on the cells, so the keyboard player sees what Space and Return press.
void ShowKeyboardFocus(QWidget* button);
// The yellow of every keyboard focus mark: the frame on a cell, the glow of a flat button.
inline const QColor FocusYellow{255, 255, 0};
// Whether the player's last input was a key rather than a mouse button: focus marks show only
// then, so the mouse player's windows look exactly as designed.
bool KeyboardInUse();

// Fixes a window's client size (its frame comes from ToolWindowFlags at construction).
void MakeToolWindow(QWidget* window, int clientWidth, int clientHeight);
// left = (screen width - width) div 2, top = (screen height - height) div 2.
void CentreOnScreen(QWidget* window);
// Shows a window modally without blocking the caller: the rest of the program
// waits for it to close while events keep flowing.
void ShowModal(QWidget* window);

} // namespace vexmoor
