"""The game server's status document at "/web/maintenance": the maintenance window, the client versions, the
terms-of-service version, the store pages and the service status, as one JSON object keyed as the client
reads it. The client sends its cached player id ("playerId", only once it has one) and its version
("clientVersion") as headers; each request's pair is kept for the test.

Commands (see server.py for the protocol):
  {"cmd": "maintenance_set", "document": {"maintenance": {"startTime": "...", "endTime": "...", "detail": "..."},
                                          "clientVersion": "1.2.0", "tumbleonStatus": 2, ...}}
      Sets these keys of the document from now on; "maintenance": null serves a document without a
      window. A key the document does not have is refused.
  {"cmd": "maintenance_reset"}
      The default document: no maintenance, the service running, the settings' client version.
  {"cmd": "maintenance_requests"} -> {"requests": [{"playerId": "5" or null, "clientVersion": "1.0.0" or null}]}
"""

import copy
import json
import threading

import settings
from routes import Answer, RequestRecords

PATH = "/web/maintenance"
SERVICE_RUNNING = 1
SERVICE_ENDED = 2


def default_document():
    version = settings.get("app.bundle_version")
    return {
        "maintenance": {"startTime": "", "endTime": "", "detail": ""},
        "clientVersion": version,
        "clientVersionMinimum": version,
        "userPolicyVersion": "1.0.0",
        "appsUrl": {"iTunesApps": "", "GoogleApps": ""},
        "tumbleonStatus": SERVICE_RUNNING,
        "tumbleonSt": "",
        "tumbleonEt": "",
        "tumbleonText1": "",
        "tumbleonText2": "",
        "tumbleonDescription": "",
    }


class Maintenance:
    def __init__(self):
        self._lock = threading.Lock()
        self._document = default_document()
        self.received = RequestRecords()

    def handle(self, request):
        self.received.add({"playerId": request.header("playerId"),
                           "clientVersion": request.header("clientVersion")})
        with self._lock:
            document = {key: value for key, value in self._document.items() if value is not None}
        body = json.dumps(document, ensure_ascii=False).encode("utf-8")
        return Answer(headers=[("Content-Type", "application/json; charset=utf-8")], body=body)

    def set(self, command):
        changes = command.get("document")
        if not isinstance(changes, dict):
            raise ValueError("maintenance_set needs a document object")
        with self._lock:
            unknown = sorted(set(changes) - set(self._document))
            if unknown:
                raise KeyError("the status document has no %s" % ", ".join(unknown))
            self._document.update(copy.deepcopy(changes))
        return {}

    def reset(self, command):
        with self._lock:
            self._document = default_document()
        self.received.clear()
        return {}


def register(router, commands, context):
    maintenance = Maintenance()
    router.add(PATH, maintenance.handle)
    commands["maintenance_set"] = maintenance.set
    commands["maintenance_reset"] = maintenance.reset
    commands["maintenance_requests"] = maintenance.received.command
