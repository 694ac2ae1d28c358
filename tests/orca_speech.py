# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca spoke, read from its debug output (orca --debug-file): every SPEECH OUTPUT line with
its time and what Orca was handling as it spoke, the events it received, and the errors it
logged about an application's objects. The log grows while Orca runs; a reader polls it.

    python3 orca_speech.py LOG                  prints the speech lines, one a line, with times
    python3 orca_speech.py --wait-window LOG    waits until Orca has read a window of the program
"""
import re
import sys
import time

# "14:01:33.969836 - SPEECH OUTPUT: 'Screen reader on.'{'established': False}"; a key's echo has
# a blank before the voice, another voice is named ("voice=uppercase").
_SPEECH = re.compile(
    r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(\{[^\n]*\})?$", re.S)
# A logged line's continuation (a text with a line break) is indented under its text.
_CONTINUED = " " * 18

# Orca's complaints about what an application sent it: content it cannot speak, an event it could
# not process, an exception. (An event whose object died before Orca got to it is noted as an
# ERROR too, but it is the ordinary end of a window's objects as it is closed: Orca passes over
# it.)
ERRORS = ("ERROR:", "bad content sent to speak", "Traceback")
BENIGN = ("ERROR: Event is from defunct source", "ERROR: Event is from potentially-defunct source")

# "EVENT MANAGER: object:state-changed:showing for [panel | heart 7] in [application | ZelkGame]
# (1, 0, ...)": an event as Orca receives it, before it decides whether to handle it.
_EVENT = re.compile(r" - EVENT MANAGER: (\S+) for \[([^|\]]*) \| (.*)\] in \[application \| ([^\]]*)\] \((-?\d+), ")
_ROLE = re.compile(r"role='([^']*)'")


class Line:
    def __init__(self, seconds, text, index, cause):
        self.seconds = seconds  # since midnight, as Orca stamps it
        self.text = text
        self.index = index  # the entry's place in the log
        # What Orca was handling as it spoke: "object:state-changed:showing notification",
        # "focus: push button", "ATSPI_KEY_PRESSED_EVENT", or "" (its own messages).
        self.cause = cause

    def __repr__(self):
        return f"{self.stamp()} {self.text!r}"

    def stamp(self):
        h, rest = divmod(self.seconds, 3600)
        m, s = divmod(rest, 60)
        return f"{int(h):02}:{int(m):02}:{s:06.3f}"


class Log:
    """Orca's debug output, read again as it grows: entries() are its stamped entries, each
    joined with its continuation lines; speech() the SPEECH OUTPUT ones."""

    def __init__(self, path):
        self.path = path
        self._entries = []
        self._offset = 0
        self._partial = ""

    def _read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return
        self._offset += len(data)
        text = self._partial + data.decode("utf-8", "replace")
        lines = text.split("\n")
        self._partial = lines.pop()  # a line not yet ended
        for line in lines:
            if line.startswith(_CONTINUED) and self._entries:
                self._entries[-1] += "\n" + line[len(_CONTINUED):]
            else:
                self._entries.append(line)

    def entries(self):
        self._read()
        return self._entries

    def speech(self, since=0):
        """The SPEECH OUTPUT lines from entry `since` on."""
        out = []
        entries = self.entries()
        cause = ""
        for i in range(since, len(entries)):
            e = entries[i]
            if e.startswith("vvvvv PROCESS "):
                what = e[len("vvvvv PROCESS "):].removesuffix(" vvvvv")
                cause = what[len("OBJECT EVENT "):] if what.startswith("OBJECT EVENT ") else what.split(":")[0]
            elif e.startswith("^^^^^ PROCESS "):
                cause = ""
            elif " - OBJECT EVENT: " in e and cause:
                role = _ROLE.search(e)
                cause += " " + role.group(1) if role else ""
            m = _SPEECH.match(e)
            if m:
                seconds = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
                out.append(Line(seconds, m.group(4), i, cause))
        return out

    def events(self, since=0, app="ZelkGame"):
        """The events Orca received from the application from entry `since` on, each as
        (entry, type, role, name, detail1)."""
        out = []
        entries = self.entries()
        for i in range(since, len(entries)):
            m = _EVENT.search(entries[i])
            if m and m.group(4) == app:
                out.append((i, m.group(1), m.group(2), m.group(3), int(m.group(5))))
        return out

    def fate(self, entry):
        """What Orca did with the event it received at `entry`: the lines of its event manager
        and of the speech that follow, up to where it handled the event or dropped it (pruned
        in a flood, not processed in one, ignored), with the queue sizes it saw on the way."""
        entries = self.entries()
        event = entries[entry].split(" - EVENT MANAGER: ", 1)[-1].split(" for ", 1)[0]
        out = []
        for e in entries[entry + 1:entry + 4000]:
            if not any(k in e for k in ("EVENT MANAGER:", "SPEECH OUTPUT")):
                continue
            out.append(e.splitlines()[0][:160])
            if event in e and any(k in e for k in ("Dequeued", "Pruning " + event)):
                break
        keep = [e for e in out if any(k in e for k in (
            "FLOOD", "DELUGE", "prun", "Pruning", "Not processing", "Ignoring", "Dequeued " + event,
            "SPEECH OUTPUT"))]
        return keep[-12:]

    def mark(self):
        """Where the log ends now: speech(since=mark()) is what is spoken from now on."""
        return len(self.entries())

    def errors(self, since=0, about=None):
        """Error entries from entry `since` on; with `about` (an application's name), only those
        that name it or come while Orca handles one of its events."""
        out = []
        entries = self.entries()
        current = ""  # the event Orca received or handles last, with its application
        for i in range(since, len(entries)):
            e = entries[i]
            if (" - EVENT MANAGER: " in e and " in [application | " in e) or " - OBJECT EVENT: " in e:
                current = e
            if not any(k in e for k in ERRORS) or any(k in e for k in BENIGN):
                continue
            if about is None or about in e or about in current:
                out.append(e)
        return out


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--wait-window":
        log = Log(sys.argv[2])
        # The program's window activated and read: Orca's debug output names the application of
        # each event it handles, and a speech line follows.
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            entries = log.entries()
            for i, e in enumerate(entries):
                if "window:activate" in e and "[application | ZelkGame]" in e:
                    if log.speech(i):
                        return 0
            time.sleep(0.1)
        return 1
    log = Log(sys.argv[1])
    for line in log.speech():
        print(line.stamp(), line.text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
