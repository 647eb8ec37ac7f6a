#!/usr/bin/python3
# Prints what a screen reader is given in one window of a program, through AT-SPI: each
# accessible object below the window as "role | name | description", one a line; waits until
# the window is there and every TEXT given is among the names or descriptions (exit 0), or
# fails after TIMEOUT seconds (exit 1) with what it saw.
#   atspi_names.py PROGRAM WINDOW TIMEOUT [TEXT...]
import sys
import time

import pyatspi


def lines_below(node, depth=0):
    if depth > 20:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield f"{child.getRoleName()} | {child.name} | {child.description}"
        yield from lines_below(child, depth + 1)


def window_lines(program, window):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is not None and top.name == window:
                return list(lines_below(top))
    return None


def main():
    program, window, timeout, wanted = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4:]
    deadline = time.monotonic() + timeout
    lines = None
    while True:
        try:
            lines = window_lines(program, window)
        except Exception:  # the tree changes while it is read
            lines = None
        if lines is not None:
            said = set()
            for line in lines:
                parts = line.split(" | ")
                said.update(parts[1:])
            if all(text in said for text in wanted):
                print("\n".join(lines))
                return 0
        if time.monotonic() > deadline:
            print(f"{window}: not all of {wanted} read", file=sys.stderr)
            print("\n".join(lines or []), file=sys.stderr)
            return 1
        time.sleep(0.2)


sys.exit(main())
