#!/usr/bin/python3
"""The tutor's windows as a screen reader sees them, where no X server can say.

atspi_windows.py            one line a top-level window: role|name|states|texts, where states
                            are "active" and "showing" and texts the names of the window's
                            labels, each on one line
atspi_windows.py --watch    from now on, one line each time a window becomes active:
                            activate|role|name, until killed
"""
import sys

import pyatspi

APP = "tolmera2"


def texts(node, depth=0):
    found = []
    if depth > 6:
        return found
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL and child.name:
            found.append(" ".join(child.name.split()))
        found += texts(child, depth + 1)
    return found


def windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        for window in app:
            if window is None:
                continue
            states = window.getState()
            flags = [name for name, state in (("active", pyatspi.STATE_ACTIVE),
                                              ("showing", pyatspi.STATE_SHOWING))
                     if states.contains(state)]
            print("|".join([window.getRoleName(), window.name, ",".join(flags),
                            ",".join(texts(window))]))


def watch():
    def activated(event):
        source = event.source
        if source.getApplication().name == APP:
            print("activate|%s|%s" % (source.getRoleName(), source.name), flush=True)

    pyatspi.Registry.registerEventListener(activated, "window:activate")
    print("watching", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    watch() if sys.argv[1:] == ["--watch"] else windows()
