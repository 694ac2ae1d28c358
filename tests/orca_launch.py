# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca as its own launcher (/usr/bin/orca --debug-file FILE --user-prefs DIR) does, with
two differences: the debug file is written line by line, so that a test reads each line as Orca
writes it, and Orca runs even when the same user runs another Orca elsewhere (the launcher
refuses then; here each Orca has its own display, buses and speech server, so the Japanese and
the English sessions run at once, beside any other).

    python3 orca_launch.py DEBUG-FILE PREFS-DIR
"""
import sys

sys.prefix = "/usr"
from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
