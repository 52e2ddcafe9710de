"""The client's settings file, read the way the client reads it: the file named by BREVANT_SETTINGS (or
the repository's config/settings.json), each key overridden by the environment variable BREVANT_ and the
key in upper case with dots and dashes as underscores."""

import json
import os

_DEFAULT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "config", "settings.json")
_loaded = None


def _file_values():
    global _loaded
    if _loaded is None:
        path = os.environ.get("BREVANT_SETTINGS") or _DEFAULT_FILE
        with open(path, encoding="utf-8") as f:
            _loaded = json.load(f)
    return _loaded


def environment_name(key):
    return "BREVANT_" + "".join("_" if c in ".-" else c.upper() for c in key)


def get(key):
    value = os.environ.get(environment_name(key))
    if value is not None:
        return value
    values = _file_values()
    if key not in values:
        raise KeyError("setting not found: %s" % key)
    value = values[key]
    return value if isinstance(value, str) else json.dumps(value)
