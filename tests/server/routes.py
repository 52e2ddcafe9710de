"""What a request is, what an answer is, and the registry that finds the answer for a request.

Modules add their paths to a Router; answers that tests script come first (see scripting.py)."""

import io
import os
import threading
from dataclasses import dataclass, field
from urllib.parse import urlsplit

CHUNK = 64 * 1024
SEND_LIMIT = 1024 * 1024  # gathered bytes that go out before the answer's end, so a big file streams


@dataclass
class Request:
    method: str
    target: str  # path with query, as sent
    headers: list  # [(name, value)] in order
    body: bytes

    @property
    def path(self):
        return urlsplit(self.target).path

    def header(self, name):
        for key, value in self.headers:
            if key.lower() == name.lower():
                return value
        return None


@dataclass
class Answer:
    status: int = 200
    headers: list = field(default_factory=list)  # [(name, value)]; a name may repeat
    body: bytes = b""
    body_file: str = None  # streamed from disk in place of body
    delay: float = 0.0  # seconds before anything is sent
    stall_after: int = None  # bytes of body sent before the stall
    stall_seconds: float = 0.0
    trickle_chunk: int = 0  # when set, the body goes out in pieces this big...
    trickle_interval: float = 0.0  # ...this many seconds apart
    chunked: bool = False  # no Content-Length; chunked transfer encoding
    close_after: int = None  # bytes of body sent before the connection closes, the whole length promised


class RequestRecords:
    """What a module received, one record of its own making per request, for its "..._requests" command."""

    def __init__(self):
        self._lock = threading.Lock()
        self._records = []

    def add(self, record):
        with self._lock:
            self._records.append(record)

    def command(self, command):
        with self._lock:
            return {"requests": list(self._records)}

    def clear(self):
        with self._lock:
            self._records.clear()


def not_found():
    return Answer(status=404, headers=[("Content-Type", "text/plain")], body=b"not found")


class Router:
    def __init__(self):
        self._lock = threading.Lock()
        self._overrides = []  # callables request -> Answer or None, asked first
        self._exact = {}
        self._prefixes = []

    def add_override(self, finder):
        with self._lock:
            self._overrides.append(finder)

    def add(self, path, handler):
        with self._lock:
            self._exact[path] = handler

    def add_prefix(self, prefix, handler):
        with self._lock:
            self._prefixes.append((prefix, handler))

    def dispatch(self, request):
        with self._lock:
            overrides = list(self._overrides)
            handler = self._exact.get(request.path)
            if handler is None:
                handler = next((h for p, h in self._prefixes if request.path.startswith(p)), None)
        for finder in overrides:
            answer = finder(request)
            if answer is not None:
                return answer
        return handler(request) if handler else not_found()


def _body_pieces(answer):
    size = answer.trickle_chunk or CHUNK
    if answer.body_file:
        with open(answer.body_file, "rb") as f:
            while piece := f.read(size):
                yield piece
    else:
        for start in range(0, len(answer.body), size):
            yield answer.body[start:start + size]


def _body_length(answer):
    if answer.body_file:
        return os.path.getsize(answer.body_file)
    return len(answer.body)


class GatheringWriter(io.BufferedIOBase):
    """A connection's output that holds what is written until flush and then sends it in one call.

    http.server writes the status and headers and then each piece of the body separately; the small
    writes after the first wait for the client's delayed acknowledgement, some 40 ms a request."""

    def __init__(self, connection):
        super().__init__()
        self._connection = connection
        self._pending = bytearray()

    def writable(self):
        return True

    def write(self, data):
        self._pending += data
        if len(self._pending) >= SEND_LIMIT:
            self.flush()
        return len(data)

    def flush(self):
        if self._pending:
            pending, self._pending = self._pending, bytearray()
            self._connection.sendall(pending)


def send_answer(handler, answer, stopping):
    """Writes the answer on a BaseHTTPRequestHandler whose output is a GatheringWriter: the whole answer
    goes out at the final flush, and a stall or a trickle flushes what comes before it. Waits end early
    when the server stops."""
    if answer.delay and stopping.wait(answer.delay):
        return
    handler.send_response(answer.status)
    for name, value in answer.headers:
        handler.send_header(name, value)
    if answer.chunked:
        handler.send_header("Transfer-Encoding", "chunked")
    else:
        handler.send_header("Content-Length", str(_body_length(answer)))
    handler.end_headers()
    out = handler.wfile
    if answer.close_after is not None:
        _write(out, b"".join(_body_pieces(answer))[:answer.close_after], answer.chunked)
        out.flush()
        handler.close_connection = True
        return
    sent = 0
    for piece in _body_pieces(answer):
        if answer.stall_after is not None and sent <= answer.stall_after < sent + len(piece):
            head = answer.stall_after - sent
            _write(out, piece[:head], answer.chunked)
            out.flush()
            if stopping.wait(answer.stall_seconds):
                return
            piece = piece[head:]
            sent += head
        _write(out, piece, answer.chunked)
        sent += len(piece)
        if answer.trickle_chunk:
            out.flush()
            if stopping.wait(answer.trickle_interval):
                return
    if answer.chunked:
        out.write(b"0\r\n\r\n")
    out.flush()


def _write(out, data, chunked):
    if not data:
        return
    if chunked:
        out.write(b"%x\r\n" % len(data) + data + b"\r\n")
    else:
        out.write(data)
