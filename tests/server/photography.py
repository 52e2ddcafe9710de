"""The studio's shutter gate: before each shot the studio asks whether the shot may be taken.

Paths:
  /api/daily_mission/photography   empty payload
      -> {"photography": {"isOk": true}} for a logged-in account, unless a test scripted otherwise; an
      unknown session is refused with USER_NOT_FOUND (14)

Control commands:
  {"cmd": "photography_script", "outcomes": [{"isOk": false}, {"error": 12}, ...]}
      The answers of the next shutter requests, one each, in order; then "isOk" true again.
  {"cmd": "photography_asked"} -> {"asked": n}: how many shutter requests were answered since the start."""

import threading

from players import RequestError, serve_paths

PHOTOGRAPHY = "/api/daily_mission/photography"


class Photography:
    def __init__(self, api):
        self._api = api
        self._lock = threading.Lock()
        self._outcomes = []
        self._asked = 0

    def script(self, command):
        outcomes = command.get("outcomes") or []
        with self._lock:
            self._outcomes = [dict(outcome) for outcome in outcomes]
        return {}

    def asked(self, command=None):
        with self._lock:
            return {"asked": self._asked}

    def photography(self, container, request):
        self._api.user(container, request)
        with self._lock:
            self._asked += 1
            outcome = self._outcomes.pop(0) if self._outcomes else {"isOk": True}
        if "error" in outcome:
            raise RequestError(int(outcome["error"]), "", "the shutter was refused as scripted")
        return {"photography": {"isOk": bool(outcome.get("isOk", True))}}


def register(router, commands, context):
    gate = Photography(context.player_api)
    serve_paths(context, ((PHOTOGRAPHY, gate.photography),))
    commands["photography_script"] = gate.script
    commands["photography_asked"] = gate.asked
