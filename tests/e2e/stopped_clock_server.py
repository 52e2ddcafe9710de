"""The local server with its clock stopped, for a run whose pictures show times the server counts (the
hearts' recovery, the seasons' days): every answer then tells the same time, and what the client shows
depends on its own frames alone. The clock stands at the instant BREVANT_STOPPED_CLOCK_AT names (ISO 8601
with its offset), else where it stood when the server started. Its certificates are still made by the
machine's clock, by which the client judges them. Arguments go to the server."""

import datetime
import os
import runpy
import sys
import time
import warnings

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server", "server.py")
sys.path.insert(0, os.path.dirname(SERVER))
import certs  # noqa: E402,F401  (takes the machine's clock before it is stopped)

_AT = os.environ.get("BREVANT_STOPPED_CLOCK_AT")
_STARTED = datetime.datetime.fromisoformat(_AT).timestamp() if _AT else time.time()
_RUNNING = datetime.datetime


# The module's datetime becomes this kind of it, so that a check of what a value is holds for the
# values made through either.
class _Stopped(_RUNNING):
    @classmethod
    def now(cls, tz=None):
        return cls.fromtimestamp(_STARTED, tz)

    @classmethod
    def utcnow(cls):
        return cls.fromtimestamp(_STARTED, datetime.timezone.utc).replace(tzinfo=None)


# A compiled module that checks the type's size when it is loaded warns of the subclass; it reads it as the
# type it is.
warnings.filterwarnings("ignore", "datetime.datetime size changed")
time.time = lambda: _STARTED
datetime.datetime = _Stopped
sys.argv = [SERVER] + sys.argv[1:]
runpy.run_path(SERVER, run_name="__main__")
