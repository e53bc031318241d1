"""What the robustness runs share: the saved state as the next start would read it."""

import shutil
import sqlite3
import tempfile
from pathlib import Path


def read_store(folder):
    """The keys and values of prefs.db and its log, read from a copy so that the folder stays untouched. Empty
    when there is no file, or no commit has reached it."""
    with tempfile.TemporaryDirectory() as copy:
        for name in ("prefs.db", "prefs.db-wal"):
            if (Path(folder) / name).exists():
                shutil.copy(Path(folder) / name, Path(copy) / name)
        if not (Path(copy) / "prefs.db").exists():
            return {}
        database = sqlite3.connect(Path(copy) / "prefs.db")
        try:
            if not database.execute("SELECT name FROM sqlite_master WHERE name = 'prefs'").fetchall():
                return {}
            return dict(database.execute("SELECT key, value FROM prefs"))
        finally:
            database.close()
