#!/usr/bin/python3
"""What a screen reader gets of the aid through AT-SPI alone, and the aid used with the keyboard
alone (key events through XTest). Started by screen-reader.sh under Xvfb with a session bus and
the AT-SPI bus; exits 1 with the first fault."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "Електронний посібник з фізики, 7 клас"
CHAIN = ["nauka", "fiz_vel", "vzayemodiya", "vcheni", "zz1", "tilrech", "ruhat", "agregat", "masagust",
         "vch_zad", "zz2", "fot", "vl_sv", "zalom_sv", "linza", "pro_ap", "zz3"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(names), check=True)
    time.sleep(0.15)


def wait_until(condition, what, wait=10.0):
    """Polls the AT-SPI tree until `condition()` gives something true, which it returns."""
    end = time.time() + wait
    while True:
        result = condition()
        if result:
            return result
        if time.time() > end:
            fail(what)
        time.sleep(0.1)


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "fizyka7":
                return app
        time.sleep(0.1)
    fail("the aid does not show on the AT-SPI bus")


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def windows():
    app = application()
    return [app.getChildAtIndex(i) for i in range(app.childCount) if showing(app.getChildAtIndex(i))]


def window_named(part, wait=5.0):
    """The showing window whose accessible name contains `part`."""
    end = time.time() + wait
    while time.time() < end:
        for window in windows():
            if part in window.name:
                return window
        time.sleep(0.1)
    fail(f"no window named …{part}… shows; showing: {[w.name for w in windows()]}")


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def focused():
    for window in windows():
        for acc in descendants(window):
            if acc.getState().contains(pyatspi.STATE_FOCUSED):
                return acc
    return None


def extents(acc):
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def leaves(acc):
    """The controls a screen reader reads in browse mode, in the order it reads them."""
    out = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child.getRoleName() in ("panel", "filler", "grouping") and child.childCount:
            out.extend(leaves(child))
        else:
            out.append(child)
    return out


def check_reading_order(window, what):
    """Every showing control named, and listed top to bottom, left to right along a row."""
    last = None
    for acc in leaves(window):
        if not showing(acc):
            continue
        if not acc.name and acc.getRoleName() not in ("scroll bar", "separator", "panel"):
            fail(f"{what}: an unnamed {acc.getRoleName()}")
        box = extents(acc)
        if last is not None and box.y + box.height // 2 < last.y and box.x + box.width <= last.x:
            fail(f"{what}: '{acc.name}' is read after a control below and right of it")
        last = box


def dump(acc, depth=0):
    """With AID_AT_DUMP set: what a screen reader finds on a window, as a tree."""
    print("  " * depth + f"[{acc.getRoleName()}] {acc.name!r}" + (f" ({acc.description!r})" if acc.description else ""))
    for i in range(acc.childCount):
        dump(acc.getChildAtIndex(i), depth + 1)


def tab_to(condition, what, limit=200):
    for _ in range(limit):
        now = focused()
        if now is not None and condition(now):
            return now
        key("Tab")
    fail(f"Tab never reached {what}")


def main():
    # The title screen, in reading order with every name.
    title = window_named(CAPTION)
    names = [(acc.getRoleName(), acc.name) for acc in leaves(title)]
    expected = [("label", "Фізика"), ("label", "7 клас"), ("link", "про автора"),
                ("link", "використана література"), ("label", "електронний посібник"),
                ("push button", "розпочати роботу з посібником ")]
    if [n for n in names if n[0] != "image"] != expected:
        fail(f"the title screen reads {names}")
    if not any(role == "image" and name for role, name in names):
        fail("the title picture has no name")
    if focused() is None or focused().name != "розпочати роботу з посібником ":
        fail(f"the title screen does not start on its button: {focused() and focused().name}")

    # The information windows open from the title screen's links with the keyboard.
    tab_to(lambda acc: acc.name == "про автора", "the link 'про автора'")
    key("Return")
    wait_until(lambda: len(windows()) == 2, "Enter on 'про автора' opened nothing")
    key("Escape")
    wait_until(lambda: len(windows()) == 1, "Esc did not close the author window")

    # Into the contents, and along the whole reading chain with Alt+Right.
    tab_to(lambda acc: acc.name == "розпочати роботу з посібником ", "the start button")
    key("Return")
    contents = window_named("вибери тему")
    check_reading_order(contents, "the contents")
    tab_to(lambda acc: acc.getRoleName() == "link" and acc.name.startswith("Фізика - наука про природу"),
           "the first page's entry")
    key("Return")
    seen = []
    for page in CHAIN:
        # The page that replaced the one before: one window, named apart from every page before it.
        shown = wait_until(lambda: (lambda w: w if len(w) == 1 and w[0].name not in seen else None)(windows()),
                           f"the page {page} did not come after {seen[-1:] or 'the contents'}")
        seen.append(shown[0].name)
        check_reading_order(shown[0], page)
        if page.startswith("zz"):
            for acc in descendants(shown[0]):
                if acc.getRoleName() in ("combo box", "text", "entry") and not acc.name:
                    fail(f"{page}: the {acc.getRoleName()} '{acc.description}' has no name")
        if os.environ.get("AID_AT_DUMP"):
            dump(shown[0])
        if page == "nauka":
            # A term's link opens its explanation window, whose "закрити" Esc presses.
            tab_to(lambda acc: acc.getRoleName() == "link" and acc.name == "механічні,", "the link 'механічні,'")
            key("Return")
            wait_until(lambda: len(windows()) == 2, "Enter on the link 'механічні,' opened no window")
            key("Escape")
            wait_until(lambda: len(windows()) == 1, "Esc did not close the explanation window")
        if page == "linza":
            # The focus window, which has no taskbar button of its own, takes the keyboard too:
            # Esc closes it, and the keyboard is the page's again.
            tab_to(lambda acc: acc.getRoleName() == "link" and acc.name.startswith("Фокус лінзи"), "the link 'Фокус лінзи -'")
            key("Return")
            wait_until(lambda: len(windows()) == 2, "Enter on the link 'Фокус лінзи -' opened no window")
            opened = [w for w in windows() if w.name != seen[-1]][0]
            wait_until(lambda: opened.getState().contains(pyatspi.STATE_ACTIVE), "the focus window did not take the keyboard")
            key("Escape")
            wait_until(lambda: len(windows()) == 1, "Esc did not close the focus window")
            wait_until(lambda: windows()[0].getState().contains(pyatspi.STATE_ACTIVE), "the page did not take the keyboard back")
        if page != CHAIN[-1]:
            key("alt+Right")

    # Back to the contents and to the first section's test; answer its first question.
    key("alt+Home")
    wait_until(lambda: len(windows()) == 1 and windows()[0].name == contents.name, "Alt+Home did not show the contents")
    tab_to(lambda acc: acc.getRoleName() == "link" and acc.name.startswith("Запитання і завдання до розділу 1"),
           "the first test's entry")
    key("Return")
    test = window_named("Запитання і завдання до розділу 1")
    for acc in descendants(test):
        if acc.getRoleName() in ("combo box", "text", "entry") and not acc.name:
            fail(f"{test.name}: an answer control has no name")
    box = tab_to(lambda acc: acc.getRoleName() == "check box", "a check box")
    if "Запитання" not in box.description:
        fail(f"the check box '{box.name}' does not say its question: '{box.description}'")
    notifications = lambda: [a for a in descendants(test) if a.getRoleName() == "notification" and showing(a)]
    before = len(notifications())
    heard = []
    listener = lambda event: heard.append(event.source.name) if event.detail1 and event.source.getRoleName() == "notification" else None
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:showing")
    key("space")
    def events_heard():
        while GLib.MainContext.default().iteration(False):
            pass
        return heard
    wait_until(events_heard, "ticking a check box announced no verdict")
    if heard[0] not in ("молодець", "помилка"):
        fail(f"the verdict heard is '{heard[0]}'")
    wait_until(lambda: len(notifications()) == before + 1, "ticking a check box showed no verdict")
    key("alt+Home")
    wait_until(lambda: len(windows()) == 1 and windows()[0].name == contents.name, "Alt+Home did not lead back to the contents")
    print("ok: screen reader")


main()
