"""The API paths under "/api/": each request container is decrypted, its signature checked and its
MessagePack unpacked, and each answer is an encrypted response container with the headers the client
reads. Tests script the answers and read back what the server received.

Commands (see server.py for the protocol):
  {"cmd": "api_answer", "path": "/api/x",
   "payload": {...}, "errors": [{"domain": "d", "code": 1, "field": "", "reason": "r"}, ...],
   "ctag": "c", "status": 0,
   "container": {...},          in place of payload, errors, ctag and status: the map to send as it is
   "body_base64": "...",        in place of any container: these bytes as the body
   "http_status": 200, "action_token": "t", "action_finished": true,
   "server_time": "Tue, 1 Jan 2019 12:00:00 +09:00",   default: now at +09:00; null sends none
   "versions": {"CLIENT": "1.2.0.0", "MASTER": "3.0.0.0"},
   "delay": 0.5,                seconds before the answer goes out
   "times": 1, "queue": false}
      The answer for the path from now on. A new answer replaces the path's answers unless "queue" is
      true, which puts it after them; an answer with "times" is dropped after that many requests, and
      the next one applies (none left: 404). So a test can script a polling code twice, then success.
  {"cmd": "api_requests"}
      -> {"requests": [{"path", "empty", "signature", "canonical", "container", "keys", "payload_keys",
                        "payload_text", "error"}]}
      What came to the API paths: "empty" for a body of nothing or one zero byte (no container),
      "signature" "valid", "invalid" or "missing", "canonical" whether the packed container is exactly
      what a legacy-header writer makes of it, "container" the unpacked map (bytes as
      {"$bytes": base64}), "keys" and "payload_keys" the order of the container's and the payload's
      keys, "payload_text" the payload map as compact JSON in the order it came (with "canonical" it
      tells the payload's bytes), "error" why the body could not be read.
  {"cmd": "api_clear"}
  {"cmd": "api_versions", "versions": {"RESOURCE": "1.0.1.0"}}
      Every API answer from now on carries these version headers, as the game server announces the
      current versions on each answer; a script's own "versions" wins for its categories. An empty map
      announces none again. "api_clear" keeps them.
"""

import base64
import datetime
import json
import threading

import wire
from routes import Answer, RequestRecords

CONTENT_TYPE = "application/x-msgpack"
SERVER_ZONE = datetime.timezone(datetime.timedelta(hours=9))


def _json_safe(value):
    if isinstance(value, dict):
        return {str(key): _json_safe(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_json_safe(item) for item in value]
    if isinstance(value, bytes):
        return {"$bytes": base64.b64encode(value).decode("ascii")}
    return value


def read_request(body, signature):
    record = {"empty": body in (b"", b"\x00"), "signature": wire.check_signature(body, signature),
              "canonical": None, "container": None, "keys": None, "payload_keys": None, "error": None}
    if record["empty"]:
        return record
    try:
        packed = wire.decrypt_body(wire.payload_key(), body)
        record["canonical"] = wire.is_canonical(packed)
        container = wire.unpack(packed)
        if not isinstance(container, dict):
            raise wire.WireError("the request container is not a map")
        record["container"] = _json_safe(container)
        record["keys"] = [str(key) for key in container]
        payload = container.get("payload")
        record["payload_keys"] = [str(key) for key in payload] if isinstance(payload, dict) else None
        if isinstance(payload, dict):
            record["payload_text"] = json.dumps(_json_safe(payload), ensure_ascii=False, separators=(",", ":"))
    except wire.WireError as error:
        record["error"] = str(error)
    return record


def build_answer(script, versions=None):
    if "body_base64" in script:
        body = base64.b64decode(script["body_base64"])
    else:
        container = script.get("container")
        if container is None:
            container = wire.response_container(script.get("payload"), script.get("errors"), script.get("ctag"),
                                                script.get("status", 0))
        body = wire.encode_response(container)
    headers = [("Content-Type", CONTENT_TYPE)]
    server_time = script.get("server_time", "now")
    if server_time == "now":
        server_time = wire.server_time_header(datetime.datetime.now(SERVER_ZONE).replace(microsecond=0))
    if server_time is not None:
        headers.append(("X-SERVERTIME", server_time))
    if script.get("action_token") is not None:
        headers.append(("X-ACTION-TOKEN", script["action_token"]))
    if script.get("action_finished"):
        headers.append(("X-ACTION-FINISHED", "1"))
    for category, version in dict(versions or {}, **(script.get("versions") or {})).items():
        headers.append(("X-%s-VERSION" % category, version))
    return Answer(status=int(script.get("http_status", 200)), headers=headers, body=body,
                  delay=float(script.get("delay", 0)))


class Api:
    def __init__(self):
        self._lock = threading.Lock()
        self._scripts = {}  # path -> [[remaining or None, script], ...]
        self._served = {}  # path -> callable (request container or None, request) -> script
        self._versions = {}  # category -> version every answer announces
        self.received = RequestRecords()

    def serve(self, path, answer):
        """An unscripted request to the path is answered with the script answer(container, request) makes,
        the container being None for an empty body."""
        with self._lock:
            self._served[path] = answer

    def handle(self, request):
        record = read_request(request.body, request.header(wire.SIGNATURE_HEADER))
        record["path"] = request.path
        self.received.add(record)
        with self._lock:
            script = self._take_script(request.path)
            served = self._served.get(request.path)
            versions = dict(self._versions)
        if record["error"] is not None:
            return Answer(status=400, headers=[("Content-Type", "text/plain")], body=record["error"].encode())
        if script is None and served is not None:
            script = served(record["container"], request)
        if script is None:
            return Answer(status=404, headers=[("Content-Type", "text/plain")], body=b"no answer scripted")
        return build_answer(script, versions)

    def scripted(self, request):
        """A path a test has scripted is answered here even where another module serves it (the login)."""
        with self._lock:
            has_script = bool(self._scripts.get(request.path))
        return self.handle(request) if has_script else None

    def _take_script(self, path):
        entries = self._scripts.get(path)
        if not entries:
            return None
        entry = entries[0]
        if entry[0] is not None:
            entry[0] -= 1
            if entry[0] <= 0:
                entries.pop(0)
        return entry[1]

    def script(self, command):
        times = command.get("times")
        entry = [int(times) if times else None, command]
        with self._lock:
            entries = self._scripts.setdefault(command["path"], [])
            if not command.get("queue"):
                entries.clear()
            entries.append(entry)
        return {}

    def announce(self, command):
        versions = command["versions"]
        if not all(isinstance(value, str) for value in versions.values()):
            raise ValueError("a version is a text: %r" % versions)
        with self._lock:
            self._versions = dict(versions)
        return {}

    def clear(self, command):
        with self._lock:
            self._scripts.clear()
        self.received.clear()
        return {}


def register(router, commands, context):
    api = Api()
    context.api = api
    router.add_override(api.scripted)
    router.add_prefix("/api/", api.handle)
    commands["api_answer"] = api.script
    commands["api_requests"] = api.received.command
    commands["api_clear"] = api.clear
    commands["api_versions"] = api.announce
