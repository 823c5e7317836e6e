#!/usr/bin/python3
"""What a screen reader sees of Vexmoor: starts the game on the X display in $DISPLAY with the
accessibility bridge on, plays a round with xdotool key events, dumps the AT-SPI tree (role and
name of every object) and checks the key ones. Exit status 0 when every check passes.

Needs a D-Bus session and an X server; tools/a11y-check.sh provides both:
    tools/a11y-check.sh [path/to/vexmoor] [display]
Run by hand:
    DISPLAY=:23 dbus-run-session -- /usr/bin/python3 tools/a11y-tree.py path/to/vexmoor
The program's folder must be writable (it keeps setup.ini there); a quiet setup.ini (no splash,
no disclaimer, no fading) is written when none exists.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_TITLE = "Vexmoor v2.0"
QUIET_INI = ("[Einstellungen]\r\nName=Screen Reader\r\nSplash=nein\r\nFade=nein\r\nDisclaimer=nein\r\n"
             "[Multiplayer]\r\nName=Remote Reader\r\nServer=Spoken server\r\n")

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
    time.sleep(0.3)


def focus_window():
    """Gives the game's visible window the X focus (there is no window manager to do it)."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + APP_TITLE + "$"],
                           capture_output=True, text=True, check=False).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.3)


def find_app(timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name in ("vexmoor", APP_TITLE):
                return app
        time.sleep(0.3)
    return None


def walk(node, depth=0, out=None, dump=True):
    if out is None:
        out = []
    try:
        role = node.getRoleName()
        name = node.name
        states = node.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
    except Exception:  # an object that went away while we read it
        return out
    out.append((role, name, node, showing))
    if dump:
        print("  " * depth + f"[{role}] {name!r}" + ("" if showing else " (hidden)"))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out, dump)
    return out


def by_role(objects, role, showing_only=True):
    return [o for o in objects if o[0] == role and (o[3] or not showing_only)]


def pump(seconds):
    """Lets AT-SPI events arrive."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    folder = os.path.dirname(program)
    ini = os.path.join(folder, "setup.ini")
    if not os.path.exists(ini):
        with open(ini, "w", newline="") as f:
            f.write(QUIET_INI)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    game = subprocess.Popen([program], cwd=folder, env=env)
    notices = []

    def on_event(event):
        try:
            if event.detail1 == 1 and event.source.getRoleName() == "notification":
                notices.append(event.source.name)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
    try:
        app = find_app()
        check(app is not None, "the game is on the accessibility bus")
        if app is None:
            return 1
        time.sleep(1.0)
        # A first start tells that a new statistic begins: a box that Return closes.
        first = walk(app, dump=False)
        if by_role(first, "alert"):
            print("== the first start's box: " + " / ".join(o[1] for o in by_role(first, "label") if o[1]))
            focus_window()
            key("Return")
            time.sleep(1.0)
        focus_window()

        print("== the main window at rest")
        objects = walk(app)
        frames = [o for o in objects if o[0] in ("frame", "window") and o[1] == APP_TITLE]
        check(bool(frames), "the main window is a frame named \"Vexmoor v2.0\"")
        check(bool(by_role(objects, "menu bar")), "it has a menu bar")
        bar = by_role(objects, "menu bar")
        menus = [child.name for child in bar[0][2]] if bar else []
        check(all(m in menus for m in ("Game", "Singleplayer", "Multiplayer", "?")),
              "the menus are named Game, Singleplayer, Multiplayer, ? (their letters are not spoken)")
        status = by_role(objects, "status bar")
        check(len(status) == 1 and status[0][1].startswith("Vexmoor v2.0 with Multiplayer Beta2"),
              "the status line is a status bar that reads its text")

        print("== a new endless game (Ctrl+N), three cells marked by keys")
        key("ctrl+n")
        key("space", "Right", "space", "Down", "space")
        pump(0.5)
        objects = walk(app, dump=False)
        cells = [o for o in by_role(objects, "check box") if o[1].startswith("Row ")]
        check(len(cells) == 25, "the board shows 25 cells as check boxes, each marked or not (found %d)" % len(cells))
        names = {o[1] for o in cells}
        for expected in ("Row 1, column 1: marked", "Row 1, column 2: marked", "Row 2, column 2: marked",
                         "Row 1, column 3: plain", "Row 5, column 5: plain"):
            check(expected in names, "a cell is named %r" % expected)
        checked = {o[1] for o in cells if o[2].getState().contains(pyatspi.STATE_CHECKED)}
        check(checked == {"Row 1, column 1: marked", "Row 1, column 2: marked", "Row 2, column 2: marked"},
              "exactly the marked cells are checked")
        focused = [o for o in cells if o[2].getState().contains(pyatspi.STATE_FOCUSED)]
        check(len(focused) == 1 and focused[0][1] == "Row 2, column 2: marked",
              "the keyboard focus is on the last cell marked")
        buttons = {o[1] for o in by_role(objects, "push button")}
        check("Vexmoor!" in buttons and "Next round" in buttons, "the bomb and next-round buttons are named")

        print("== two more marks, Return bombs")
        key("Right", "space", "Right", "space", "Return")
        pump(1.0)
        objects = walk(app, dump=False)
        revealed = [o[1] for o in by_role(objects, "push button") if o[1].startswith("Row ")]
        check(sum(("Victim" in n or "Dragon" in n) for n in revealed) == 10,
              "after the bombing the cells name the five Victims and five Dragons")
        check(any(n.startswith("Victims Bombed! ") for n in notices),
              "the outcome was announced as a notification: %r" % (notices[-1] if notices else None))

        print("== the help window (F1)")
        key("F1")
        pump(0.5)
        objects = walk(app, dump=False)
        dialogs = [o for o in by_role(objects, "dialog") if o[1] == "Help"]
        check(bool(dialogs), "the help window is a dialog named \"Help\"")
        if dialogs:
            print("-- the help dialog:")
            walk(dialogs[0][2], 1)
        key("Escape")
        pump(0.5)
        objects = walk(app, dump=False)
        check(not [o for o in by_role(objects, "dialog") if o[1] == "Help"], "Escape closed the help window")

        print("== the whole tree after a round")
        walk(app)
    finally:
        pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:showing")
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()
    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
