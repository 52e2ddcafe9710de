"""The paths under "/plain/" for the client library's plain HTTP client with its MessagePack protocol.
That protocol encrypts with the configured crypt key itself, not with the payload key the API paths
derive from it, so these paths read and write bodies under the raw key.

Commands (see server.py for the protocol):
  {"cmd": "plain_answer", "path": "/plain/x", "value": {...}, "key": "raw" | "payload", "status": 200}
      The answer for the path from now on: the value packed and encrypted under the raw crypt key
      (default) or under the API payload key.
  {"cmd": "plain_requests"}
      -> {"requests": [{"path", "method", "content_type", "container", "error", "payload_key_reads"}]}
      "container" the request container read under the raw key, "error" why it could not be read,
      "payload_key_reads" whether the body also reads under the API payload key.
  {"cmd": "plain_clear"}
"""

import threading

import settings
import wire
from routes import Answer, RequestRecords

CONTENT_TYPE = "application/x-msgpack"


def raw_key():
    return settings.get("api.crypt_key").encode("utf-8")


def reads_under(key, body):
    try:
        wire.unpack(wire.decrypt_body(key, body))
        return True
    except wire.WireError:
        return False


def read_request(request):
    record = {"path": request.path, "method": request.method, "content_type": request.header("Content-Type"),
              "container": None, "error": None, "payload_key_reads": reads_under(wire.payload_key(), request.body)}
    try:
        record["container"] = wire.unpack(wire.decrypt_body(raw_key(), request.body))
    except wire.WireError as error:
        record["error"] = str(error)
    return record


class Plain:
    def __init__(self):
        self._lock = threading.Lock()
        self._answers = {}
        self.received = RequestRecords()

    def handle(self, request):
        self.received.add(read_request(request))
        with self._lock:
            script = self._answers.get(request.path)
        if script is None:
            return Answer(status=404, headers=[("Content-Type", "text/plain")], body=b"no answer scripted")
        key = wire.payload_key() if script.get("key") == "payload" else raw_key()
        return Answer(status=int(script.get("status", 200)), headers=[("Content-Type", CONTENT_TYPE)],
                      body=wire.encrypt_body(key, wire.pack(script.get("value"))))

    def answer(self, command):
        with self._lock:
            self._answers[command["path"]] = command
        return {}

    def clear(self, command):
        with self._lock:
            self._answers.clear()
        self.received.clear()
        return {}


def register(router, commands, context):
    plain = Plain()
    router.add_prefix("/plain/", plain.handle)
    commands["plain_answer"] = plain.answer
    commands["plain_requests"] = plain.received.command
    commands["plain_clear"] = plain.clear
