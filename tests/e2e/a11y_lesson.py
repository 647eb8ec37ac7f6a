"""The tutor as a screen-reader user meets it, read through AT-SPI alone and worked by keys
alone, on a desktop of its own (run under tests/e2e/a11y-session): the chapter and section
lists, a lesson's problem with its choices and the answer buttons' descriptions, the feedback
window after a wrong and a right answer, the study panels' text and graphs, the score, print,
save, name, about, help and video windows. Every window's tree is walked as it opens: a
focusable control without a name fails the run.

Usage: a11y_lesson.py COURSE_DIR [TREE_FILE]   (TREE_FILE: where to write the trees seen)
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402
from atspi import Failure, keys, wait  # noqa: E402
import pyatspi  # noqa: E402

RIGHT_PHRASES = {"You're RIGHT!", "Way to GO!", "Good Job!", "Excellent!", "Correct!",
                 "That's RIGHT!"}
WRONG_PHRASES = {"Sorry!", "Missed That One", "Wrong Answer!", "Try Again!", "Incorrect!"}
CANNOT_PLAY = "This video cannot be played on this computer"

PROBLEM, ANSWER = b"\x7f", b"\x80"
BOLD, PLAIN = b"\xb6", b"\xbb"

# The lesson: problem 1 with a marked choice line (its style codes are not read), examples and
# details with graphs, two worked lines; problem 2 with two choices.
LESSON = [
    b"SECTION 1: Test",
    b"INSTRUCTIONS  Choose the word that completes the sentence.",
    b"EXAMPLES: Look at the graph.",
    b"#The " + BOLD + b"bold" + PLAIN + b" word.",
    b"GEXAMPLE y > 2X + 1",
    b"DETAILS  The details of problem 1.",
    b"GDETAILS y <= -0.5X + 3",
    PROBLEM + b" 1.  The first problem.",
    b"#A) " + BOLD + b"one" + PLAIN + b"    B) two    C) three    D) four",
    b"WORKED  The first worked line.",
    b"The second worked line.",
    ANSWER + b" B",
    b"INSTRUCTIONS  Choose again.",
    b"EXAMPLE  An example",
    b"DETAIL  A detail",
    PROBLEM + b" 2.  The second problem.",
    b"A) red    B) green",
    b"WORKED  The solution of problem 2.",
    ANSWER + b" A",
]
PROBLEM_1 = "PROBLEM 1.  The first problem.\nA) one    B) two    C) three    D) four"
PROBLEM_2 = "PROBLEM 2.  The second problem.\nA) red    B) green"
CHOICES_1 = ["A) one", "B) two", "C) three", "D) four"]

trees = []


def record(title, window):
    trees.append(f"## {title}\n{atspi.dump(window)}\n")


def opened(app, match, title, what):
    """Waits for the window, records its tree and fails on a control without a name."""
    window = atspi.wait_window(app, match, what)
    # A window is walked once its focus has settled on one of its controls.
    atspi.wait_focus(window, lambda o: True, f"a control of {what}")
    record(title, window)
    atspi.check_named(window, what)
    return window


def by_name(name):
    return lambda w: w.name == name


def expect(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


def text_area(window):
    """The window's text area: the label that has a text interface."""
    return atspi.find(window, lambda o: atspi.role(o) == pyatspi.ROLE_LABEL
                      and "Text" in pyatspi.listInterfaces(o) and atspi.text(o))


def wait_text(window, expected, what):
    wait(lambda: text_area(window) is not None and atspi.text(text_area(window)) == expected,
         f"{what} to read {expected!r}")


def graph(window):
    return atspi.find(window, atspi.named(pyatspi.ROLE_IMAGE, "Graph"))


def answer(app, key, phrases, name):
    """Answers with the key; the alert names the verdict and its phrase; Enter closes it."""
    keys(key)
    alert = opened(app, lambda w: atspi.role(w) == pyatspi.ROLE_ALERT,
                   f"Feedback after {key!r}", "the feedback window")
    expect(alert.name, name, "the feedback window's name")
    if alert.description not in phrases:
        raise Failure(f"feedback phrase {alert.description!r} is not one of {name}'s")
    atspi.wait_focus(alert, atspi.named(pyatspi.ROLE_PUSH_BUTTON, "OK"), "OK")
    keys("Return")
    atspi.wait_gone(alert, "the feedback window")


def from_problems(app, problems, key, caption, title):
    """Opens a window from the problem window with its menu key."""
    atspi.wait_focus(problems, lambda o: atspi.role(o) == pyatspi.ROLE_PUSH_BUTTON,
                     "a button of the problem window")
    keys(key)
    return opened(app, by_name(caption), title, f"the {caption} window")


def panel(app, problems, key, caption, title):
    """Opens a study panel and returns it, its focus on Exit."""
    window = from_problems(app, problems, key, caption, title)
    atspi.wait_focus(window, atspi.named(pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Exit")
    return window


def expect_controls(window, role_, names, what):
    for name in names:
        if atspi.find(window, atspi.named(role_, name)) is None:
            raise Failure(f"{what}: no {role_} named {name!r}")


def close_with(window, what, *key_names):
    keys(*key_names)
    atspi.wait_gone(window, what)


def media_buttons_say_why(window, what):
    for label in ("Rewind Video", "Play Video", "Pause", "Stop"):
        button = atspi.find(window, atspi.named(pyatspi.ROLE_PUSH_BUTTON, label))
        if button is None:
            raise Failure(f"{what}: no button {label!r}")
        if atspi.states(button).contains(pyatspi.STATE_ENABLED):
            raise Failure(f"{what}: {label} is enabled without a video")
        expect(button.description, CANNOT_PLAY, f"{what}: {label}'s description")


def lesson(app, main):
    problems = opened(app, by_name("Section Test"), "Problem window", "the problem window")
    wait_text(problems, PROBLEM_1, "the problem area")
    area = text_area(problems)
    expect(area.name, PROBLEM_1, "the problem area's name")
    for letter, choice in zip("ABCD", CHOICES_1):
        button = atspi.find(problems, atspi.named(pyatspi.ROLE_PUSH_BUTTON, letter))
        expect(button is not None and button.description, choice, f"button {letter}")
    for tool in ("Example", "Worked", "Details", "Print", "Score", "Exit"):
        button = atspi.find(problems, lambda o, t=tool: atspi.role(o) == pyatspi.ROLE_PUSH_BUTTON
                            and o.name == t and not atspi.states(o).contains(
                                pyatspi.STATE_FOCUSABLE))
        if button is None or "Press" not in atspi.actions(button):
            raise Failure(f"tool bar: no picture button {tool!r} with a press action")
    atspi.wait_focus(problems, atspi.named(pyatspi.ROLE_PUSH_BUTTON, "A"), "A")

    answer(app, "c", WRONG_PHRASES, "Wrong answer")
    wait_text(problems, PROBLEM_1, "the problem area after a wrong answer")
    answer(app, "b", RIGHT_PHRASES, "Right answer")
    wait_text(problems, PROBLEM_2, "the problem area after a right answer")
    wait(lambda: atspi.find(problems, atspi.named(pyatspi.ROLE_PUSH_BUTTON, "B")).description
         == "B) green", "button B to describe problem 2's choice")
    keys("Prior")  # back to problem 1, whose panels have the graphs
    wait_text(problems, PROBLEM_1, "the problem area after PgUp")

    worked = panel(app, problems, "alt+w", "Worked", "Worked panel")
    wait_text(worked, "WORKED  The first worked line.\nThe second worked line.", "the Worked panel")
    close_with(worked, "the Worked panel", "Return")

    examples = panel(app, problems, "alt+e", "Examples", "Examples panel")
    # The heading word is blanked out on the screen, as the lesson engine does.
    wait_text(examples, " " * 10 + "Look at the graph.\nThe bold word.", "the Examples panel")
    expect(graph(examples).description, "graph of y > 2x + 1: dashed line, shaded above",
           "the examples' graph")
    close_with(examples, "the Examples panel", "Return")

    details = panel(app, problems, "alt+t", "Detailed Help", "Details panel")
    wait_text(details, "  The details of problem 1.", "the Details panel")
    expect(graph(details).description, "graph of y <= -0.5x + 3: solid line, shaded below",
           "the details' graph")
    close_with(details, "the Details panel", "Return")

    score = from_problems(app, problems, "alt+s", "Score", "Score")
    expect_controls(score, pyatspi.ROLE_LABEL,
                    ("Number Right: ", "Number Wrong: ", "Percentage Correct:", "100%"),
                    "the Score window")
    close_with(score, "the Score window", "Return")

    printing = from_problems(app, problems, "alt+p", "Print Problem(s)", "Print")
    expect_controls(printing, pyatspi.ROLE_RADIO_BUTTON, ("All Problems", "This Problem"),
                    "the Print window")
    close_with(printing, "the Print window", "c")

    # Leaving with answers given asks "Save Lesson?"; the window is named by its question.
    prompt = from_problems(app, problems, "alt+x", "Save Lesson?", "Lesson prompt")
    atspi.wait_focus(prompt, atspi.named(pyatspi.ROLE_PUSH_BUTTON, "Yes"), "Yes")
    close_with(prompt, "the lesson prompt", "Tab", "Return")
    atspi.wait_gone(problems, "the problem window")


def video(app, caption, title):
    """Waits for a video window; without its video, its buttons say why they are grey."""
    window = opened(app, by_name(caption), title, f"the {caption} window")
    media_buttons_say_why(window, f"the {caption} window")
    return window


def videos(app, main):
    atspi.wait_focus(main, atspi.named(pyatspi.ROLE_LIST_ITEM, "Test"), "the lesson's entry")
    keys("Home", "Return")
    intro = video(app, "Chapter Introduction", "Chapter introduction video")
    close_with(intro, "the chapter introduction window", "Return")

    atspi.wait_focus(main, atspi.named(pyatspi.ROLE_LIST_ITEM, "Chapter Introduction (video)"),
                     "the first entry")
    keys("End", "Return")
    problem = video(app, "Application Problem", "Application problem video")
    keys("shift+Tab")
    atspi.wait_focus(problem, atspi.named(pyatspi.ROLE_PUSH_BUTTON, "Answer"), "Answer")
    close_with(problem, "the application problem window", "Return")
    solution = video(app, "Application Problem Solution", "Solution video")
    close_with(solution, "the solution window", "Return")


def small_windows(app, main):
    atspi.wait_focus(main, lambda o: atspi.role(o) == pyatspi.ROLE_LIST_ITEM, "a list entry")
    keys("alt+o", "n")
    name = opened(app, by_name("Name"), "Name", "the Name window")
    atspi.wait_focus(name, lambda o: atspi.role(o) == pyatspi.ROLE_TEXT and o.name == "Name",
                     "the name box")
    close_with(name, "the Name window", "Escape")

    atspi.wait_focus(main, lambda o: atspi.role(o) == pyatspi.ROLE_LIST_ITEM, "a list entry")
    keys("alt+h", "b")
    about = opened(app, by_name("About Tolmera 2"), "About", "the About window")
    close_with(about, "the About window", "Return")

    atspi.wait_focus(main, lambda o: atspi.role(o) == pyatspi.ROLE_LIST_ITEM, "a list entry")
    keys("alt+h", "c")
    opened(app, lambda w: w.name.startswith("Tolmera 2 Help"), "Help", "the help window")


def main():
    course_dir = sys.argv[1]
    tree_file = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp()
    tutor = None
    try:
        course = os.path.join(work, "course")
        os.makedirs(course)
        for name in ("tolmera2", "TOLMERA2.HLP", "TOLMERA.HLP"):
            shutil.copy2(os.path.join(course_dir, name), course)
        with open(os.path.join(course, "CHAPTER.1"), "wb") as f:
            f.write(b"Test\r\n")
        with open(os.path.join(course, "CHAPTER1.1T"), "wb") as f:
            f.write(str(len(LESSON)).encode() + b"\r\n" + b"".join(l + b"\r\n" for l in LESSON))
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"))
        for unset in ("TOLMERA_DRIVE_C", "TOLMERA_WINDIR", "TOLMERA_WINVER"):
            env.pop(unset, None)
        tutor = subprocess.Popen(["./tolmera2"], cwd=course, env=env)

        app = atspi.application("tolmera2")
        main_window = opened(app, by_name("Tolmera 2  "), "Main window", "the main window")
        chapters = atspi.find(main_window, atspi.named(pyatspi.ROLE_LIST, "Chapters"))
        if chapters is None:
            raise Failure("no list named Chapters")
        expect([c.name for c in atspi.children(chapters)][:3], ["1 Nouns", "2 Pronouns", "3 Verbs"],
               "the chapter entries")
        atspi.wait_focus(main_window, atspi.named(pyatspi.ROLE_LIST_ITEM, "1 Nouns"), "1 Nouns")
        keys("Return")
        atspi.wait_focus(main_window, atspi.named(pyatspi.ROLE_LIST_ITEM,
                                                  "Chapter Introduction (video)"),
                         "the section list")
        sections = atspi.find(main_window, atspi.named(pyatspi.ROLE_LIST, "Sections of Nouns"))
        if sections is None:
            raise Failure("no list named Sections of Nouns")
        expect([c.name for c in atspi.children(sections)],
               ["Chapter Introduction (video)", "Test", "Application Problem (video)"],
               "the section entries")
        record("Main window, chapter open", main_window)
        atspi.check_named(main_window, "the main window")
        keys("Down")
        atspi.wait_focus(main_window, atspi.named(pyatspi.ROLE_LIST_ITEM, "Test"), "the lesson")
        keys("Return")

        lesson(app, main_window)
        videos(app, main_window)
        small_windows(app, main_window)
        print("read the problem, its choices, the verdicts, the panels and every window's tree"
              " through AT-SPI; every focusable control has a name")
    finally:
        if tree_file:
            with open(tree_file, "w") as f:
                f.write("\n".join(trees))
        if tutor is not None:
            tutor.kill()
            tutor.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"a11y_lesson: {failure}", file=sys.stderr)
        if trees:
            print(trees[-1], file=sys.stderr)
        sys.exit(1)
