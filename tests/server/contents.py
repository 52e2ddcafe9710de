"""The content network: the files of resource trees under "/contents/", with faults scripted per file.

The client's content address is its resource domain followed by the resource version and the platform
folder; a test hands the client the domain "<base_url>/contents/", so that "v1.0.0.0/Android/v0" of
the served tree answers at "/contents/v1.0.0.0/Android/v0". The query (an access token) is ignored.

Commands (see server.py for the protocol):
  {"cmd": "content_root", "root": "<folder>"} -> {"versions": ["1.0.0.0", "1.0.1.0"]}
      Serves that folder, such as the content builder's <out>/cdn, from now on; the answer lists the
      resource versions it holds (its "v<version>" folders), oldest first.
  {"cmd": "content_publish", "folder": "v1.0.0.0/Android",
   "files": [{"name": "item/3d07...", "size": 100}, {"name": "x/y", "body_base64": "..."}, ...]}
      -> {"root": "<folder>", "hashes": {"<name>": "<SHA-256>", ...}}
      A fresh tree in the server's temporary folder: each file is a package of exactly "size" bytes
      (see tools/contentbuild/package.py) or the given bytes, and the folder's list "v0" names them in
      that order, or is "list_base64" when that is given. A file with a "folder" of its own goes there
      and is not listed. The tree is served from then on.
  {"cmd": "content_fault", "path": "v1.0.0.0/Android/item/3d07...", "fault": "...", "times": 1, ...}
      How that file is answered; faults of one path wait in line, one with "times" is dropped after
      that many answers. The faults:
        "status", "status": 404     that status with a short text body
        "delay", "seconds": 2       nothing for that long, then the file
        "stall", "after_bytes": n, "seconds": s   the headers and n bytes of the body, then a pause
        "trickle", "chunk": n, "interval": s      the body in pieces of n bytes, s seconds apart
        "truncate", "after_bytes": n  the whole length promised, n bytes sent, the connection closed
        "damage"                    the body with its middle byte changed, at its own length
      and for a list "v0":
        "rehash", "name": "...", "hash": "..."   the line of that name carries that hash
        "bad_line", "line": "...", "at": i       that line goes before line i (past the end: last)
  {"cmd": "content_clear"}
      No faults and no tree.
  {"cmd": "content_requests"} -> {"requests": ["v1.0.0.0/Android/v0", ...]}
      The paths below "/contents/" asked for since the last clear, in order.
"""

import base64
import hashlib
import os
import re
import shutil
import threading

import settings  # noqa: F401  (puts the content builder on the import path)
from contentbuild import package
from routes import Answer, RequestRecords, not_found

PREFIX = "/contents/"
LIST_NAME = "v0"
FILE_FAULTS = ("status", "delay", "stall", "trickle", "truncate", "damage")
LIST_FAULTS = ("rehash", "bad_line")


def damaged(body):
    if not body:
        return body
    middle = len(body) // 2
    return body[:middle] + bytes([body[middle] ^ 0xFF]) + body[middle + 1:]


def rehashed(body, name, digest):
    lines = body.decode("utf-8").split("\n")
    for index, line in enumerate(lines):
        fields = line.split(",")
        if fields[0] == name and len(fields) >= 3:
            fields[1] = digest
            lines[index] = ",".join(fields)
    return "\n".join(lines).encode("utf-8")


def with_line(body, line, at):
    lines = body.decode("utf-8").split("\n")
    end = len(lines) - 1 if lines and lines[-1] == "" else len(lines)
    lines.insert(min(max(at, 0), end), line)
    return "\n".join(lines).encode("utf-8")


def faulted(fault, body):
    """The answer for a file's body under one fault."""
    kind = fault["fault"]
    if kind == "status":
        return Answer(status=int(fault["status"]), headers=[("Content-Type", "text/plain")],
                      body=b"scripted failure")
    answer = Answer(headers=[("Content-Type", "application/octet-stream")], body=body)
    if kind == "delay":
        answer.delay = float(fault["seconds"])
    elif kind == "stall":
        answer.stall_after = int(fault["after_bytes"])
        answer.stall_seconds = float(fault["seconds"])
    elif kind == "trickle":
        answer.trickle_chunk = int(fault["chunk"])
        answer.trickle_interval = float(fault["interval"])
    elif kind == "truncate":
        answer.close_after = int(fault["after_bytes"])
    elif kind == "damage":
        answer.body = damaged(body)
    elif kind == "rehash":
        answer.body = rehashed(body, fault["name"], fault["hash"])
    elif kind == "bad_line":
        answer.body = with_line(body, fault["line"], int(fault.get("at", 0)))
    return answer


def resource_versions(root):
    """The versions of a tree's "v<digits.digits...>" folders, oldest first."""
    versions = [name[1:] for name in os.listdir(root)
                if re.fullmatch(r"v\d+(\.\d+)*", name) and os.path.isdir(os.path.join(root, name))]
    return sorted(versions, key=lambda version: [int(part) for part in version.split(".")])


def inside(root, relative):
    """The file of a path below the root, or None for a path that leaves it."""
    parts = relative.split("/")
    if not relative or any(part in ("", ".", "..") for part in parts):
        return None
    path = os.path.join(root, *parts)
    return path if os.path.isfile(path) else None


class Contents:
    def __init__(self, temp_dir):
        self._lock = threading.Lock()
        self._temp_dir = temp_dir
        self._root = None
        self._faults = {}  # path -> [fault command, ...]
        self._published = 0
        self.received = RequestRecords()

    def handle(self, request):
        relative = request.path[len(PREFIX):]
        self.received.add(relative)
        with self._lock:
            root = self._root
            fault = self._take_fault(relative)
        path = inside(root, relative) if root else None
        if path is None:
            return not_found()
        with open(path, "rb") as f:
            body = f.read()
        if fault is None:
            return Answer(headers=[("Content-Type", "application/octet-stream")], body=body)
        return faulted(fault, body)

    def _take_fault(self, relative):
        waiting = self._faults.get(relative)
        if not waiting:
            return None
        fault = waiting[0]
        if fault.get("times"):
            fault["times"] -= 1
            if fault["times"] <= 0:
                waiting.pop(0)
        return fault

    def set_root(self, command):
        root = command["root"]
        if not os.path.isdir(root):
            raise FileNotFoundError("no folder %s" % root)
        with self._lock:
            self._root = root
        return {"versions": resource_versions(root)}

    def publish(self, command):
        folder = command["folder"].strip("/")
        with self._lock:
            self._published += 1
            root = os.path.join(self._temp_dir, "contents-%d" % self._published)
        lines = []
        hashes = {}
        for entry in command["files"]:
            name = entry["name"]
            if any(part in ("", ".", "..") for part in name.split("/")):
                raise ValueError("a published name stays inside its folder: %r" % name)
            if "body_base64" in entry:
                body = base64.b64decode(entry["body_base64"])
            else:
                body = package.of_size(int(entry["size"]))
            own_folder = entry.get("folder", folder).strip("/")
            target = os.path.join(root, *own_folder.split("/"), *name.split("/"))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(body)
            hashes[name] = hashlib.sha256(body).hexdigest()
            if own_folder == folder:
                lines.append("%s,%s,%d\n" % (name, hashes[name], len(body)))
        if "list_base64" in command:
            listed = base64.b64decode(command["list_base64"])
        else:
            listed = "".join(lines).encode("utf-8")
        os.makedirs(os.path.join(root, *folder.split("/")), exist_ok=True)
        with open(os.path.join(root, *folder.split("/"), LIST_NAME), "wb") as f:
            f.write(listed)
        self._serve_published(root)
        return {"root": root, "hashes": hashes}

    # A published tree is dropped once another one, or none, is served: a test may publish many.
    def _serve_published(self, root):
        with self._lock:
            previous, self._root = self._root, root
        if previous and previous.startswith(self._temp_dir + os.sep) and previous != root:
            shutil.rmtree(previous, ignore_errors=True)

    def fault(self, command):
        kind = command.get("fault")
        is_list = command["path"].rsplit("/", 1)[-1] == LIST_NAME
        if kind not in FILE_FAULTS + (LIST_FAULTS if is_list else ()):
            raise ValueError("no fault %r for %s" % (kind, command["path"]))
        if kind == "status" and int(command.get("status", 0)) < 400:
            raise ValueError("a status fault needs an error status")
        entry = dict(command)
        entry["times"] = int(command["times"]) if command.get("times") else None
        with self._lock:
            self._faults.setdefault(command["path"].strip("/"), []).append(entry)
        return {}

    def clear(self, command):
        with self._lock:
            self._faults.clear()
        self._serve_published(None)
        self.received.clear()
        return {}


def register(router, commands, context):
    contents = Contents(context.temp_dir)
    router.add_prefix(PREFIX, contents.handle)
    commands["content_root"] = contents.set_root
    commands["content_publish"] = contents.publish
    commands["content_fault"] = contents.fault
    commands["content_clear"] = contents.clear
    commands["content_requests"] = contents.received.command
    return contents
