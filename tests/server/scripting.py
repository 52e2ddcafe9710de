"""Answers scripted by the test, the record of what the server received, and served files.

Control commands (one JSON object a line, see server.py):
  {"cmd": "script", "path": "/p", "status": 200, "headers": [["Set-Cookie", "a=1"], ...],
   "body": "text" | "body_base64": "...", "method": "GET", "times": 1, "queue": false,
   "delay": 0.5, "stall": {"after_bytes": 10, "seconds": 30},
   "trickle": {"chunk": 1024, "interval": 0.05}, "chunked": false}
      The answer for the path (query ignored). A new script replaces the path's scripts unless
      "queue" is true; an entry with "times" is dropped after that many answers.
  {"cmd": "clear_scripts"}
  {"cmd": "received"}        -> {"requests": [{"method", "path", "headers", "body_base64"}, ...]}
  {"cmd": "clear_received"}
  {"cmd": "serve_file", "path": "/files/a.bin", "size": 1048576}
      -> {"file": "<local path>", "size": n}; random content, written to the temp folder.
"""

import base64
import os
import threading

from routes import Answer

FILE_CHUNK = 1024 * 1024


class Scripts:
    def __init__(self):
        self._lock = threading.Lock()
        self._by_path = {}  # path -> [ [method or None, remaining or None, Answer], ... ]

    def add(self, path, method, times, answer, queue):
        with self._lock:
            entries = self._by_path.setdefault(path, [])
            if not queue:
                entries.clear()
            entries.append([method, times, answer])

    def clear(self):
        with self._lock:
            self._by_path.clear()

    def find(self, request):
        with self._lock:
            entries = self._by_path.get(request.path, [])
            for entry in entries:
                method, remaining, answer = entry
                if method and method != request.method:
                    continue
                if remaining is not None:
                    entry[1] -= 1
                    if entry[1] <= 0:
                        entries.remove(entry)
                return answer
        return None


class ReceivedLog:
    def __init__(self):
        self._lock = threading.Lock()
        self._requests = []

    def record(self, request):
        with self._lock:
            self._requests.append(request)

    def take(self):
        with self._lock:
            return [{"method": r.method, "path": r.target, "headers": [list(h) for h in r.headers],
                     "body_base64": base64.b64encode(r.body).decode("ascii")} for r in self._requests]

    def clear(self):
        with self._lock:
            self._requests.clear()


def answer_from_command(command):
    if "body_base64" in command:
        body = base64.b64decode(command["body_base64"])
    else:
        body = command.get("body", "").encode("utf-8")
    headers = command.get("headers", [])
    if isinstance(headers, dict):
        headers = list(headers.items())
    stall = command.get("stall") or {}
    trickle = command.get("trickle") or {}
    return Answer(status=int(command.get("status", 200)), headers=[(str(n), str(v)) for n, v in headers],
                  body=body, delay=float(command.get("delay", 0)),
                  stall_after=stall.get("after_bytes"), stall_seconds=float(stall.get("seconds", 0)),
                  trickle_chunk=int(trickle.get("chunk", 0)), trickle_interval=float(trickle.get("interval", 0)),
                  chunked=bool(command.get("chunked", False)))


def _write_random_file(path, size):
    with open(path, "wb") as f:
        left = size
        while left > 0:
            piece = min(left, FILE_CHUNK)
            f.write(os.urandom(piece))
            left -= piece


def register(router, commands, context):
    scripts = Scripts()
    received = ReceivedLog()
    router.add_override(scripts.find)
    context.observers.append(received.record)

    def script(command):
        answer = answer_from_command(command)
        times = command.get("times")
        scripts.add(command["path"], command.get("method"), int(times) if times else None, answer,
                    bool(command.get("queue", False)))
        return {}

    def serve_file(command):
        size = int(command["size"])
        local = os.path.join(context.temp_dir, "served-%d.bin" % len(os.listdir(context.temp_dir)))
        _write_random_file(local, size)
        router.add(command["path"], lambda request: Answer(
            headers=[("Content-Type", "application/octet-stream")], body_file=local))
        return {"file": local, "size": size}

    commands["script"] = script
    commands["clear_scripts"] = lambda command: scripts.clear() or {}
    commands["received"] = lambda command: {"requests": received.take()}
    commands["clear_received"] = lambda command: received.clear() or {}
    commands["serve_file"] = serve_file
