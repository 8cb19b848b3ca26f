#!/usr/bin/python3
"""The real panel as a screen reader user meets it.

Starts the installed-layout binary on the desktop of tests/harness/
with-desktop.sh, against the private cupsd of with-cupsd.sh, and does
everything through AT-SPI only: picks the queue by selecting its table row,
switches tabs, changes an option on every option tab, makes and resolves a
conflict, applies, and checks what CUPS holds (lpoptions and a held job)
against what the widgets show. The tree of every tab (name, role, states,
description) is compared with a golden file per fixture and language.

Last, a profile is saved through Save As and loaded again from the
Profiles window.

With --installed-option KEYWORD the run takes the root path instead: the
installed option's check box on the Printer tab, Apply, the password
prompt answered with the test account's password, the maker's writer run
through real sudo, and the PPD's new default read back from CUPS.

On a failure the accessible tree and a screenshot are written next to the
test log (the --artifacts folder).

    panel_e2e.py --panel BIN --cli BIN --jobattributes BIN --queue NAME
                 --golden FILE --printgate-standin SCRIPT --printgate-users FILE
                 --artifacts DIR [--update-golden]
    panel_e2e.py --panel BIN --cli BIN --jobattributes BIN --queue NAME
                 --installed-option KEYWORD --password-file FILE --artifacts DIR
"""
import argparse
import http.client
import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi

KEPT_STATES = ("enabled", "checked", "focusable", "editable", "expandable")
PROFILE = "e2e profile"


class Failure(Exception):
    pass


def wait_for(what, predicate, timeout=30.0):
    end = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # the tree changes under us while a queue loads
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def children(acc):
    return [c for c in acc if c is not None]


def all_below(acc):
    for child in children(acc):
        yield child
        yield from all_below(child)


def find_named(acc, name):
    return next((c for c in all_below(acc) if c.name == name), None)


def act(acc, action):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise Failure(f"{acc.name!r} ({acc.getRoleName()}) offers {names}, not {action!r}")
    actions.doAction(names.index(action))


class Panel:
    def __init__(self, binary):
        self.process = subprocess.Popen([binary])
        self.app = wait_for("the panel on the accessibility bus", self._find_app)
        first = wait_for("the first window", lambda: self._window(self.app) or self._consent(self.app))
        if first.getRoleName() != "dialog" or not first.name.startswith("Velmora Optidesk"):
            self.answer_consent(first)
        self.window = wait_for("the main window", lambda: self._window(self.app))
        self.index = {}
        self.activate()

    def activate(self):
        # No window manager on this desktop: a click on the window's empty
        # corner makes it the active window, which keyboard focus needs
        # (again after a message box closed).
        if "active" in states(self.window):
            return
        box = self.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(box.x + 3, box.y + 3, "b1c")
        wait_for("the main window active", lambda: "active" in states(self.window))

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid and app.childCount:
                return app
        if self.process.poll() is not None:
            raise SystemExit(f"the panel exited with {self.process.returncode}")
        return None

    @staticmethod
    def _consent(app):
        # A new user is asked about data collection before the window opens.
        for window in children(app):
            if window.getRoleName() == "dialog" and find_named(window, "rbNo"):
                return window
        return None

    @staticmethod
    def answer_consent(dialog):
        act(find_named(dialog, "rbNo"), "Toggle")
        wait_for("the answer no", lambda: "checked" in states(find_named(dialog, "rbNo")))
        ok = wait_for("the dialog's default button", lambda: next(
            (b for b in all_below(dialog) if b.getRoleName() == "push button" and "is default" in states(b)), None))
        act(ok, "Press")

    @staticmethod
    def _window(app):
        for window in children(app):
            if window.getRoleName() == "dialog" and window.name.startswith("Velmora Optidesk"):
                return window
        return None

    def reindex(self):
        self.index = {}

        def walk(acc):
            if acc.name and acc.name not in self.index:
                self.index[acc.name] = acc
            if acc.getRoleName() in ("combo box", "table"):
                return
            for child in children(acc):
                walk(child)

        walk(self.window)

    def __getitem__(self, name):
        if name not in self.index:
            self.reindex()
        if name not in self.index:
            raise Failure(f"no widget named {name!r}")
        return self.index[name]

    def pages(self):
        """The tab pages in strip order: (accessible name, page)."""
        pane = pyatspi.findDescendant(self.window, lambda a: a is not None and a.getRoleName() == "layered pane")
        return [(page.name, page) for page in children(pane)]

    def show_tab(self, page_name):
        strip = pyatspi.findDescendant(self.window, lambda a: a is not None and a.getRoleName() == "page tab list")
        available = [name for name, page in self.pages() if "enabled" in states(page)]
        if page_name not in available:
            raise Failure(f"tab {page_name} is not available: {available}")
        tab = strip.getChildAtIndex(available.index(page_name))
        act(tab, "Press")
        wait_for(f"tab {page_name} shown", lambda: "selected" in states(tab))

    def choose(self, combo_name, index=None, text=None):
        combo = self[combo_name]
        items = children(combo)
        free = [i for i in items if "enabled" in states(i)]
        if text is not None:
            item = next(i for i in items if i.name == text)
        else:
            item = free[index]
        act(item, "Press")
        wait_for(f"{combo_name} showing {item.name!r}", lambda: self.value(combo) == item.name)
        return item.name

    @staticmethod
    def value(combo):
        # The combo's value: the selected item among its children.
        for item in children(combo):
            if "selected" in states(item):
                return item.name
        return None

    def press_group_button(self, group_name, position):
        group = self[group_name]
        buttons = [c for c in children(group) if c.getRoleName() == "radio button"]
        if not buttons:
            raise Failure(f"{group_name} has no buttons: {[c.getRoleName() for c in children(group)]}")
        act(buttons[position], "Press")
        wait_for(f"{group_name} button {position} checked", lambda: "checked" in states(buttons[position]))
        return buttons[position].name

    def toggle(self, name, on):
        toggle = self[name]
        if ("checked" in states(toggle)) != on:
            act(toggle, "Toggle")
        wait_for(f"{name} {'on' if on else 'off'}", lambda: ("checked" in states(toggle)) == on)

    def type_text(self, name, text):
        """Typed as a keyboard user types: focus, then the keys."""
        edit = self[name]
        self.activate()
        edit.queryComponent().grabFocus()
        wait_for(f"{name} focused", lambda: "focused" in states(edit))
        edit.queryEditableText().setTextContents("")
        pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
        if edit.getRoleName() == "password text":  # reads back as bullets only
            wait_for(f"{name} holding {len(text)} characters", lambda: edit.queryText().characterCount == len(text))
        else:
            wait_for(f"{name} holding {text!r}", lambda: edit.queryText().getText(0, -1) == text)

    def button_enabled(self, name):
        return "enabled" in states(self[name])

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def tree_lines(acc, depth=0, out=None):
    """name, role, kept states and description, one line per object."""
    out = [] if out is None else out
    kept = sorted(s for s in states(acc) if s in KEPT_STATES)
    out.append("  " * depth + f"{acc.getRoleName()} {acc.name!r} [{','.join(kept)}] {acc.description!r}")
    if acc.getRoleName() == "table":
        return out  # rows are the machine's queues, not the panel's
    for child in children(acc):
        tree_lines(child, depth + 1, out)
    return out


def cups(*command):
    return subprocess.run(list(command), capture_output=True, text=True, check=True).stdout


def lpoptions(queue):
    values = {}
    for word in cups("lpoptions", "-p", queue).split():
        key, _, value = word.partition("=")
        values[key] = value
    return values


def shown_matches_applied(panel, cli, queue):
    """Every enabled list that stands for a PPD option shows the choice that
    the command line reads back from what was applied, in the same words."""
    document = json.loads(cups(cli, "show", queue, "--json"))
    options = {o["keyword"]: o for o in document["options"]}
    panel.reindex()
    problems = []
    for name, acc in sorted(panel.index.items()):
        if not name.startswith("cmbBx") or acc.getRoleName() != "combo box":
            continue
        option = options.get(name[len("cmbBx"):])
        if option is None or "enabled" not in states(acc):
            continue
        texts = {c["name"]: c["text"] for c in option["choices"]}
        shown = panel.value(acc)
        if shown not in texts.values():
            continue  # a list of the panel's own (a pseudo option's texts)
        if texts.get(option["value"]) != shown:
            problems.append(f"{name} shows {shown!r}, applied {option['value']!r} ({texts.get(option['value'])!r})")
    if problems:
        raise Failure("shown is not applied:\n  " + "\n  ".join(problems))


def scenario(panel, args):
    queue = args.queue
    table = panel["tblPrinters"].queryTable()
    rows = [table.getAccessibleAt(r, 0).name for r in range(table.nRows)]
    if queue not in rows:
        raise Failure(f"{queue} not in the queue table: {rows}")
    table.addRowSelection(rows.index(queue))
    wait_for(f"{queue} loaded", lambda: panel.window.name.endswith(queue))
    wait_for("Apply enabled after loading", lambda: panel.button_enabled(apply_button(panel)))

    # The tree of every tab against its golden file.
    lines = []
    for page_name, page in panel.pages():
        if "enabled" not in states(page):
            lines.append(f"{page_name}: not available")
            continue
        lines.extend([f"{page_name}:"] + tree_lines(page, 1))
    strip = pyatspi.findDescendant(panel.window, lambda a: a is not None and a.getRoleName() == "page tab list")
    lines.append("strip: " + ", ".join(f"{c.name} [{','.join(sorted(s for s in states(c) if s in KEPT_STATES))}]"
                                       for c in children(strip)))
    compare_golden(args, lines)

    before = lpoptions(queue)
    expected = {}
    panel.show_tab("tabBasic")
    panel.press_group_button("butGroupDuplex", 1)
    expected["Duplex"] = lambda v: v not in ("", "None")

    verify_printgate(panel, args)

    panel.show_tab("tabLayout")
    panel.press_group_button("butGroupVQBooklet", 1)
    expected["VQBooklet"] = lambda v: v not in ("", "None")

    panel.show_tab("tabFinishing")
    panel.toggle("chkButPnch", True)
    panel.choose("cmbBxPnch", 0)
    expected["Pnch"] = lambda v: v not in ("", "None")

    panel.show_tab("tabImaging")
    panel.press_group_button("butGroupTsav", 1)
    expected["Tsav"] = lambda v: v not in ("", "Off")

    panel.show_tab("tabPublishing")
    panel.toggle("chkButCvr", True)
    panel.choose("cmbBxCvrM", -1)
    expected["CvrM"] = lambda v: v not in ("", "None")

    # A conflict the user makes: notification switched on without an
    # address, then a wrong one. Apply refuses until the address is right.
    panel.show_tab("tabJob")
    panel.toggle("chkButJobEmail", True)
    wait_for("Apply disabled without an address", lambda: not panel.button_enabled(apply_button(panel)))
    panel.type_text("lnEditJobEmail", "no-address")
    time.sleep(0.5)
    if panel.button_enabled(apply_button(panel)):
        raise Failure("Apply enabled with a wrong address")
    panel.type_text("lnEditJobEmail", "user@example.org")
    wait_for("Apply enabled with a right address", lambda: panel.button_enabled(apply_button(panel)))
    expected["Email"] = lambda v: v not in ("", "off")

    panel.show_tab("tabWatermark")
    panel.toggle("chkButWatermark", True)
    colour = panel.choose("cmbBxClr", 1)
    expected["Wren"] = lambda v: v == "True"
    expected["Wclr"] = lambda v: v not in ("", "Black")

    wait_for("Apply enabled", lambda: panel.button_enabled(apply_button(panel)))
    act(panel[apply_button(panel)], "Press")
    try:
        after = wait_for("the changed options in lpoptions",
                         lambda: (lambda v: v if all(k in v for k in expected) else None)(lpoptions(queue)), 10)
    except Failure:
        now = lpoptions(queue)
        raise Failure(f"not in lpoptions after Apply: {[k for k in expected if k not in now]}; it holds {now}")
    wrong = {k: after.get(k) for k, good in expected.items() if not good(after.get(k, ""))}
    if wrong:
        raise Failure(f"lpoptions after Apply: {wrong} (before: { {k: before.get(k) for k in expected} })")
    shown_matches_applied(panel, args.cli, queue)

    # What a job that the held queue receives carries.
    job = dict(line.split("=", 1) for line in cups(args.jobattributes, queue).splitlines() if "=" in line)
    if job.get("Duplex") != after["Duplex"] and job.get("sides") not in ("two-sided-long-edge", "two-sided-short-edge"):
        raise Failure(f"the held job is not two-sided: {job}")
    if job.get("Wclr") != after["Wclr"]:
        raise Failure(f"the held job's Wclr is {job.get('Wclr')!r}, lpoptions says {after['Wclr']!r} ({colour})")

    save_and_load_profile(panel)


class PrintgateStandIn:
    """The login stand-in over real TLS on loopback, certificate made here."""

    def __init__(self, script, users):
        self.dir = tempfile.TemporaryDirectory()
        cert, key = (os.path.join(self.dir.name, n) for n in ("cert.pem", "key.pem"))
        subprocess.run(["/usr/bin/python3", script, "make-cert", "--cert", cert, "--key", key],
                       check=True, capture_output=True)
        ready = os.path.join(self.dir.name, "port")
        self.process = subprocess.Popen(["/usr/bin/python3", script, "--port", "0", "--users", users,
                                         "--cert", cert, "--key", key, "--ready-file", ready],
                                        stdout=subprocess.DEVNULL)
        self.port = wait_for("the Printgate stand-in", lambda: os.path.exists(ready) and open(ready).read().strip())

    def stop(self):
        self.process.terminate()
        self.process.wait(10)
        self.dir.cleanup()


def shown_window(panel, named):
    """A window of the panel other than the main one that is showing and
    holds a widget of that accessible name."""
    for window in children(panel.app):
        if window != panel.window and "showing" in states(window) and find_named(window, named):
            return window
    return None


def press_default(window, what):
    button = wait_for(what, lambda: next((b for b in all_below(window) if b.getRoleName() == "push button"
                                          and "is default" in states(b) and "enabled" in states(b)), None))
    act(button, "Press")


def checked_position(panel, group_name):
    buttons = [c for c in children(panel[group_name]) if c.getRoleName() == "radio button"]
    return next(i for i, b in enumerate(buttons) if "checked" in states(b))


def save_and_load_profile(panel):
    """Save As with a name and a description, another duplex choice, then
    the profile loaded from the Profiles window: the tab shows the saved
    choice again."""
    panel.show_tab("tabBasic")
    saved = checked_position(panel, "butGroupDuplex")
    act(panel["saveAsButton"], "Press")
    dialog = wait_for("the save dialog", lambda: shown_window(panel, "lnEditProfileName"))
    find_named(dialog, "lnEditProfileName").queryEditableText().setTextContents(PROFILE)
    find_named(dialog, "txtEditProfileDescription").queryEditableText().setTextContents("saved over AT-SPI")
    press_default(dialog, "the save dialog's OK enabled")
    wait_for("the save dialog closed", lambda: not shown_window(panel, "lnEditProfileName"))
    panel.press_group_button("butGroupDuplex", 0 if saved else 1)
    act(panel["profilesButton"], "Press")
    profiles = wait_for("the Profiles window", lambda: shown_window(panel, "tblProfiles"))
    table = find_named(profiles, "tblProfiles").queryTable()
    names = [table.getAccessibleAt(r, 0).name for r in range(table.nRows)]
    if PROFILE not in names:
        raise Failure(f"the saved profile is not listed: {names}")
    table.addRowSelection(names.index(PROFILE))
    press_default(profiles, "the Profiles window's OK")
    wait_for("the Profiles window closed", lambda: not shown_window(panel, "tblProfiles"))
    wait_for("the saved duplex choice back", lambda: checked_position(panel, "butGroupDuplex") == saved)


def update_installed_options(panel, args):
    """The installed-options path: a check box on the Printer tab, Apply,
    the root password typed into the prompt, the maker's writer run
    through real sudo: the queue's PPD holds the new default."""
    queue = args.queue
    table = panel["tblPrinters"].queryTable()
    rows = [table.getAccessibleAt(r, 0).name for r in range(table.nRows)]
    table.addRowSelection(rows.index(queue))
    wait_for(f"{queue} loaded", lambda: panel.window.name.endswith(queue))
    before = installed_default(queue, args.installed_option)
    panel.toggle("chkBx" + args.installed_option, before != "True")
    wait_for("Apply enabled", lambda: panel.button_enabled(apply_button(panel)))
    act(panel[apply_button(panel)], "Press")
    prompt = wait_for("the password prompt", lambda: shown_window(panel, "edtPassword"))
    with open(args.password_file, encoding="utf-8") as f:
        password = f.read().rstrip("\n")
    find_named(prompt, "edtPassword").queryEditableText().setTextContents(password)
    act(find_named(prompt, "btnOK"), "Press")
    # The writer ran when the normal write's answer shows, over the prompt.
    box = wait_for("the answer", lambda: next((w for w in children(panel.app) if w.getRoleName() == "alert"
                                               and "showing" in states(w)), None), timeout=60)
    answer = [c.name for c in all_below(box) if c.getRoleName() == "label" and c.name]
    press_default(box, "the answer's button")
    wait_for("the prompt closed", lambda: not shown_window(panel, "edtPassword"))
    after = installed_default(queue, args.installed_option)
    wanted = "False" if before == "True" else "True"
    if after != wanted:
        raise Failure(f"{args.installed_option} in the PPD of {queue}: {after!r}, wanted {wanted!r}; "
                      f"the panel said {answer}")


def installed_default(queue, keyword):
    """The default of an installed option in the PPD that cupsd serves for
    the queue, fetched as libcups fetches it (GET /printers/QUEUE.ppd)."""
    class UnixConnection(http.client.HTTPConnection):
        def connect(self):
            self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.sock.connect(os.environ["CUPS_SERVER"])

    connection = UnixConnection("localhost")
    try:
        connection.request("GET", f"/printers/{queue}.ppd")
        response = connection.getresponse()
        if response.status != 200:
            raise Failure(f"cupsd answers {response.status} for the PPD of {queue}")
        ppd = response.read().decode("utf-8", "replace")
    finally:
        connection.close()
    for line in ppd.splitlines():
        if line.startswith(f"*Default{keyword}:"):
            return line.split(":", 1)[1].strip()
    raise Failure(f"the PPD of {queue} has no *Default{keyword}")


def message_boxes(panel):
    return [w for w in children(panel.app) if w.getRoleName() in ("alert", "dialog") and w != panel.window]


def verify_printgate(panel, args):
    """Printgate on, the fields typed, Verify: the panel's answer is a
    message box; the section is switched off again afterwards (it locks
    options that later steps change)."""
    with open(args.printgate_users, encoding="utf-8") as f:
        user = json.load(f)["users"][0]
    server = PrintgateStandIn(args.printgate_standin, args.printgate_users)
    try:
        panel.show_tab("tabPrintgate")
        panel.press_group_button("butGroupPGT", 1)
        for field, text in (("lnEditPGTServer", "127.0.0.1"), ("lnEditPGTPort", server.port),
                            ("lnEditPGTUser", user["user"]), ("lnEditPGTPassword", user["password"])):
            # As a screen reader fills a form: through the editable text.
            edit = panel[field]
            edit.queryEditableText().setTextContents(text)
        act(panel["butPGTVerify"], "Press")
        boxes = wait_for("the answer of Verify", lambda: message_boxes(panel), timeout=60)
        texts = []

        def collect(acc):
            if acc.getRoleName() == "label" and acc.name:
                texts.append(acc.name)
            for child in children(acc):
                collect(child)

        collect(boxes[0])
        buttons = [b for b in pyatspi.findAllDescendants(boxes[0], lambda a: a.getRoleName() == "push button")]
        act(buttons[0], "Press")
        wait_for("the answer closed", lambda: not message_boxes(panel))
        label = [c for c in children(panel["butGroupPGT"]) if c.getRoleName() == "label"][0]
        if "\ufffc" in label.name:
            raise Failure(f"Printgate still marked after Verify: {label.description!r}; the answer said {texts}")
        panel.press_group_button("butGroupPGT", 0)
    finally:
        server.stop()


def apply_button(panel):
    # The button box's Apply: the one push button whose name is the
    # translation of "Apply" (mnemonic removed); found by its place.
    box = pyatspi.findDescendant(panel.window, lambda a: a is not None and a.getRoleName() == "panel"
                                 and len([c for c in children(a) if c.getRoleName() == "push button"]) == 3)
    buttons = [c for c in children(box) if c.getRoleName() == "push button"]
    # OK, Cancel, Apply in the order the box lays them out on this desktop.
    name = buttons[-1].name
    panel.index[name] = buttons[-1]
    return name


def compare_golden(args, lines):
    text = "\n".join(lines) + "\n"
    if args.update_golden or not os.path.exists(args.golden):
        with open(args.golden, "w", encoding="utf-8") as f:
            f.write(text)
        if not args.update_golden:
            raise Failure(f"no golden tree yet: written to {args.golden}; check it and commit it")
        return
    with open(args.golden, encoding="utf-8") as f:
        golden = f.read()
    if golden != text:
        path = os.path.join(args.artifacts, os.path.basename(args.golden) + ".actual")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        import difflib
        diff = "".join(difflib.unified_diff(golden.splitlines(True), text.splitlines(True), "golden", "actual", n=1))
        raise Failure(f"the accessible tree differs from {args.golden} (actual: {path}):\n{diff[:6000]}")


def write_artifacts(panel, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    try:
        with open(os.path.join(artifacts, "tree.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(tree_lines(panel.window)) + "\n")
    except Exception as e:  # the tree may be gone with the panel
        print(f"no accessible tree: {e}", file=sys.stderr)
    shot = os.path.join(artifacts, "screen.xwd")
    try:
        subprocess.run(["xwd", "-root", "-silent", "-out", shot], check=False)
    except OSError as e:
        print(f"no screenshot: {e}", file=sys.stderr)
    print(f"failure artifacts in {artifacts}", file=sys.stderr)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--panel", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--jobattributes", required=True)
    parser.add_argument("--queue", required=True)
    parser.add_argument("--golden")
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--printgate-standin")
    parser.add_argument("--printgate-users")
    # The installed-options run instead of the tabs' scenario.
    parser.add_argument("--installed-option")
    parser.add_argument("--password-file")
    parser.add_argument("--update-golden", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.artifacts, exist_ok=True)
    # The panel keeps the user's values per queue in its settings folder,
    # which outlives this test's HOME: each run starts from the printer's.
    folder = os.path.join("/usr/share/velmora", os.environ["USER"])
    # The profile the run saves goes too, so that the next run saves anew.
    leftovers = [os.path.join(folder, args.queue + ".cfg"), os.path.join(folder, PROFILE + ".cfg")]
    for path in leftovers:
        if os.path.lexists(path):
            os.unlink(path)
    panel = Panel(args.panel)
    try:
        if args.installed_option:
            update_installed_options(panel, args)
        else:
            scenario(panel, args)
    except Exception:
        traceback.print_exc()
        write_artifacts(panel, args.artifacts)
        return 1
    finally:
        panel.close()
        for path in leftovers:
            if os.path.lexists(path):
                os.unlink(path)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
