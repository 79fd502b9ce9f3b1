#!/usr/bin/env python3
"""Walks Lexigrove's accessible tree on a real AT-SPI bus, as a screen reader does.

    atspi_walk.py LEXIGROVE PUZZLE.wsp LETTERS.json [--tree FILE]

Starts the program on PUZZLE.wsp (LETTERS.json: lexigrove-cli info --json of
it) with Qt's accessibility on, then checks the grid table, the cell names,
the focus that follows the keyboard cursor, a found word's cells and its
announcement, and that every control of both modes has a name and a role.
--tree writes the play panel's tree as it stands during the game.
Needs a session bus with the AT-SPI bus on it and an X server with a window
manager (tests/a11y/run.sh provides them).
"""
import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0  # seconds a step may take on a loaded machine; the test never measures time

failures = []
events = []


class GiveUp(Exception):
    """A step failed that the later steps need."""


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def pump(seconds=0.05):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(predicate, what):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        try:
            value = predicate()
        except Exception:  # the tree changes under the walk while the program builds it
            value = None
        if value:
            return value
    check(False, "timed out waiting for " + what)
    raise GiveUp()


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def find(root, predicate):
    for node, _ in walk(root):
        if predicate(node):
            return node
    return None


def find_showing(root, role, name=None):
    def match(node):
        if node.getRole() != role or not showing(node):
            return False
        return name is None or node.name == name or (callable(name) and name(node.name))
    return find(root, match)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


# Roles that only hold or draw other objects: a screen reader does not stop on them.
CONTAINER_ROLES = {
    pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_FRAME, pyatspi.ROLE_APPLICATION,
    pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
}


def unnamed_controls(frame):
    """The showing controls of the window without a name, or without a role."""
    missing = []
    for node, _ in walk(frame):
        if not showing(node):
            continue
        role = node.getRole()
        if role in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN):
            missing.append("no role: " + repr(node.name))
        elif role not in CONTAINER_ROLES and not node.name.strip():
            missing.append("no name: " + node.getRoleName())
    return missing


def describe(node, depth):
    text = "  " * depth + node.getRoleName() + ' "' + node.name + '"'
    if node.description:
        text += " (" + node.description + ")"
    marks = [name for state, name in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SELECTED, "selected"),
                                      (pyatspi.STATE_CHECKED, "checked")) if states(node).contains(state)]
    if marks:
        text += " [" + ", ".join(marks) + "]"
    return text


def tree_text(root, cells_shown=3):
    lines = []
    for node, depth in walk(root):
        if not showing(node):
            continue
        if node.getRole() == pyatspi.ROLE_TABLE_CELL and node.getIndexInParent() >= cells_shown:
            if node.getIndexInParent() == cells_shown:
                lines.append("  " * depth + "... (%d cells)" % node.parent.childCount)
            continue
        lines.append(describe(node, depth))
    return "\n".join(lines)


def main():
    program, puzzle, info = sys.argv[1:4]
    tree_file = sys.argv[sys.argv.index("--tree") + 1] if "--tree" in sys.argv else None
    with open(info) as f:
        data = json.load(f)
    width, height, letters, placed = data["width"], data["height"], data["letters"], data["placed"]

    def on_event(event):
        events.append((event.type, event.detail1, event.source))
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                           "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    lexigrove = subprocess.Popen([program, puzzle], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in desktop if a is not None and a.get_process_id() == lexigrove.pid
                                     and a.childCount > 0), None), "the program on the bus")
        frame = app.getChildAtIndex(0)

        # Design mode: the grid of the puzzle and every control named.
        table_name = "Word search grid, %d by %d" % (width, height)
        design_grid = wait_for(lambda: find_showing(frame, pyatspi.ROLE_TABLE, table_name), "the design grid")
        for problem in unnamed_controls(frame):
            check(False, "design mode: " + problem)
        links = [n for n, _ in walk(frame) if n.getRole() == pyatspi.ROLE_LINK and showing(n)]
        check(len(links) == 7, "seven ad spaces, not %d" % len(links))
        for link in links:
            check(link.name.startswith("Advertisement: ") and link.queryAction().nActions == 1,
                  "an ad space named %r with its link's action" % link.name)
        for d in ("North", "North-East", "East", "South-East", "South", "South-West", "West", "North-West"):
            check(find_showing(frame, pyatspi.ROLE_CHECK_BOX, d) is not None, "a check box named " + d)
        for tool in ("Pencil", "Line", "Rectangle", "Ellipse", "Fill"):
            check(find_showing(frame, pyatspi.ROLE_CHECK_BOX, tool) is not None, "a tool button named " + tool)

        # Play mode and a new game: the cursor's cell is the focused child.
        key("F3")
        new_game = wait_for(lambda: find_showing(frame, pyatspi.ROLE_PUSH_BUTTON, "New Game"), "play mode")
        new_game.queryAction().doAction(0)
        grid = wait_for(lambda: find_showing(frame, pyatspi.ROLE_TABLE, table_name), "the play grid")
        table = grid.queryTable()
        check(table.nRows == height and table.nColumns == width and grid.childCount == width * height,
              "a table of %d x %d cells, not %d x %d (%d)" % (width, height, table.nColumns, table.nRows,
                                                              grid.childCount))
        for row in range(height):
            for col in range(width):
                letter = letters[row][col]
                name = table.getAccessibleAt(row, col).name
                check(name == (letter if letter != "." else "clear"),
                      "cell %d,%d is named %r, not %r" % (col, row, name, letter))
        wait_for(lambda: states(table.getAccessibleAt(0, 0)).contains(pyatspi.STATE_FOCUSED), "the first cell focused")

        events.clear()
        key("Right")
        moved = wait_for(lambda: next((e for e in events if e[0].startswith("object:state-changed:focused")
                                       and e[1] == 1 and e[2].getRole() == pyatspi.ROLE_TABLE_CELL), None), "a focus event")
        cell = moved[2]
        check(cell.name == letters[0][1] and cell.description == "row 1, column 2",
              "the focus moved to %r (%s), not to %s at row 1, column 2" % (cell.name, cell.description,
                                                                           letters[0][1]))
        check(states(cell).contains(pyatspi.STATE_FOCUSED), "the cursor's cell is focused")
        check(not states(table.getAccessibleAt(0, 0)).contains(pyatspi.STATE_FOCUSED), "the first cell lost the focus")

        # A miss, then every word from the keyboard, a hint before the last.
        at = [1, 0]

        def go(col, row):
            while at[0] != col:
                key("Right" if col > at[0] else "Left")
                at[0] += 1 if col > at[0] else -1
            while at[1] != row:
                key("Down" if row > at[1] else "Up")
                at[1] += 1 if row > at[1] else -1

        def announced(text):
            wait_for(lambda: find(frame, lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION and n.name == text),
                     "the announcement " + repr(text))

        def close_message(first_words):
            box = wait_for(lambda: find(app, lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                                        and showing(n)), "a message box")
            check(find(box, lambda n: n.name.startswith(first_words)) is not None,
                  "the message box says " + repr(first_words))
            find_showing(box, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
            wait_for(lambda: find(app, lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                                  and showing(n)) is None, "the message box to close")

        key("space")
        announced("%s marked, row 1, column 2" % letters[0][1])
        go(2, 0)
        key("space")
        announced("No word there")

        words_left = find_showing(frame, pyatspi.ROLE_PROGRESS_BAR, "Words Left:")
        time_left = find_showing(frame, pyatspi.ROLE_PROGRESS_BAR, "Time Left:")
        word_list = find_showing(frame, pyatspi.ROLE_LIST, "Words to find")
        check(words_left and words_left.description == "%d of %d words left" % (len(placed), len(placed)),
              "the words left in words")
        check(time_left and re.fullmatch(r"(\d+ minutes? )?(\d+ seconds? )?left", time_left.description),
              "the time left in words: %r" % (time_left and time_left.description))
        check(word_list and word_list.childCount == len(placed), "the list of words to find")
        for number, word in enumerate(placed, 1):
            (start_col, start_row), (end_col, end_row) = word["start"], word["end"]
            if number == len(placed):
                find_showing(frame, pyatspi.ROLE_PUSH_BUTTON, "Hint").queryAction().doAction(0)
                announced("'%s' is located somewhere in the %s of the word search grid."
                          % (word["word"], ("TOP" if start_row < height // 2 else "BOTTOM") + "-"
                             + ("LEFT" if start_col < width // 2 else "RIGHT")))
                close_message("'" + word["word"])
            go(start_col, start_row)
            key("space")
            wait_for(lambda: states(table.getAccessibleAt(start_row, start_col)).contains(pyatspi.STATE_SELECTED),
                     "the first letter selected")
            go(end_col, end_row)
            key("space")
            found = "Found %s, %d of %d" % (word["word"], number, len(placed))
            announced(found if number < len(placed)
                      else found + ". Congratulations! - You have completed this word search puzzle.")
            for cell in (table.getAccessibleAt(start_row, start_col), table.getAccessibleAt(end_row, end_col)):
                check(states(cell).contains(pyatspi.STATE_CHECKED) and cell.description.endswith(", found"),
                      "a cell of %s is found: %r" % (word["word"], cell.description))
            if number == 1:
                check(words_left.description == "%d of %d words left" % (len(placed) - 1, len(placed)),
                      "the words left after the first: %r" % words_left.description)
                check(word_list.childCount == len(placed) - 1, "the found word left the list")
                if tree_file:
                    with open(tree_file, "w") as f:
                        f.write(tree_text(frame) + "\n")
                for problem in unnamed_controls(frame):
                    check(False, "play mode: " + problem)
        close_message("Congratulations!")
    except GiveUp:
        pass
    finally:
        lexigrove.kill()
        lexigrove.wait()
    if failures:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
