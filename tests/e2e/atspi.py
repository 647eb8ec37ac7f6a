"""What a screen reader sees of a running program, read through AT-SPI alone, for end-to-end
tests run under tests/e2e/a11y-session.

Every wait polls until its state holds or E2E_TIMEOUT seconds (60) have passed, so a loaded
machine only makes a run slower; nothing relies on a fixed pause. Objects come and go while
they are polled: a query of one that has just gone counts as "not yet", never as a failure.
Nothing is cached, so each read is what the program says now.
"""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "60"))

_desktop = pyatspi.Registry.getDesktop(0)
_desktop.set_cache_mask(Atspi.Cache.NONE)


class Failure(Exception):
    """A state that did not come, or a check that failed."""


def wait(probe, what, timeout=TIMEOUT):
    """Calls probe until it returns something true and returns that; fails with what."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # an object gone while it was read
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out waiting for {what}{detail}")
        time.sleep(0.05)


def application(name):
    """The application of that name, once it has joined the desktop."""

    def probe():
        for i in range(_desktop.childCount):
            app = _desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None

    return wait(probe, f"application {name}")


def role(obj):
    return obj.getRole()


def states(obj):
    return obj.getState()


def showing(obj):
    return states(obj).contains(pyatspi.STATE_SHOWING)


def children(obj):
    return [c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None]


def descendants(root):
    """root and everything below it, depth first."""
    stack = [root]
    while stack:
        obj = stack.pop()
        yield obj
        stack.extend(reversed(children(obj)))


def find(root, match):
    """The first showing object under root for which match is true, or None."""
    for obj in descendants(root):
        if showing(obj) and match(obj):
            return obj
    return None


def named(role_, name=None):
    """A match for objects of that role (and name)."""
    return lambda obj: role(obj) == role_ and (name is None or obj.name == name)


def wait_window(app, match, what):
    """The showing top-level window of app that matches."""
    return wait(lambda: next((w for w in children(app) if showing(w) and match(w)), None),
                what)


def wait_gone(obj, what):
    def gone():
        try:
            return not showing(obj)
        except Exception:
            return True

    wait(gone, f"{what} to close")


def text(obj):
    """The whole text of obj's text interface."""
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def focused(root):
    """The innermost showing object under root that has the focus (a window and a list say
    they have it too, with the control or entry that has it)."""
    last = None
    for obj in descendants(root):
        if showing(obj) and states(obj).contains(pyatspi.STATE_FOCUSED):
            last = obj
    return last


def wait_focus(root, match, what):
    """Waits until the window root is active and the focused object under it matches, and
    returns it. Keys go to the active window: a list keeps saying which entry has the focus
    while its window waits to be given the keyboard back, and keys sent then are lost."""

    def probe():
        if not states(root).contains(pyatspi.STATE_ACTIVE):
            return None
        obj = focused(root)
        return obj if obj is not None and match(obj) else None

    return wait(probe, f"the focus on {what}")


def unnamed_controls(root):
    """Showing controls a screen reader cannot name: focusable objects without a name, and
    pictures with neither a name nor a description."""
    found = []
    for obj in descendants(root):
        if not showing(obj):
            continue
        if states(obj).contains(pyatspi.STATE_FOCUSABLE) and not obj.name:
            found.append(obj)
        elif role(obj) == pyatspi.ROLE_IMAGE and not obj.name and not obj.description:
            found.append(obj)
    return found


def check_named(window, what):
    """Fails when a showing control of the window has no name."""
    missing = unnamed_controls(window)
    if missing:
        raise Failure(f"{what}: controls without a name: "
                      + ", ".join(f"[{o.getRoleName()}]" for o in missing))


def dump(root, depth=0):
    """The tree under root as text: role, name, description, states, text."""
    lines = []
    for child_depth, obj in _walk(root, depth):
        st = states(obj)
        flags = [pyatspi.stateToString(s) for s in (pyatspi.STATE_FOCUSABLE,
                                                    pyatspi.STATE_FOCUSED)
                 if st.contains(s)]
        line = "  " * child_depth + f"[{obj.getRoleName()}] {obj.name!r}"
        if obj.description:
            line += f" description={obj.description!r}"
        if flags:
            line += " " + " ".join(flags)
        if "Text" in pyatspi.listInterfaces(obj) and role(obj) != pyatspi.ROLE_PUSH_BUTTON:
            line += f" text={text(obj)!r}"
        names = actions(obj)
        if names:
            line += f" actions={names}"
        lines.append(line)
    return "\n".join(lines)


def _walk(obj, depth):
    if not showing(obj):
        return
    yield depth, obj
    for child in children(obj):
        yield from _walk(child, depth + 1)


def actions(obj):
    """The names of the actions obj offers."""
    if "Action" not in pyatspi.listInterfaces(obj):
        return []
    action = obj.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def keys(*names):
    """Presses the keys, one after the other, in the window that has the X focus."""
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)
