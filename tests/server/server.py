"""The local game server: HTTPS on 127.0.0.1, driven by its parent through stdin and stdout.

Start: /usr/bin/python3 server.py [--untrusted] [--store <file>]
  Prints one JSON line: {"ready": true, "port": n, "base_url": "https://127.0.0.1:n",
  "sns_port": m, "sns_base_url": "https://127.0.0.1:m", "ca_file": "<CA the client must trust>",
  "temp_dir": "..."}; the second host is the social-network stand-in (sns.py).
--store keeps the player store (players.py) in that SQLite file, so that a later run with the same file
continues from this one's accounts; without it the store lives and ends with the run's temporary folder.
Then reads one JSON command a line on stdin and answers each with one JSON line on stdout:
  {"ok": true, "cmd": ..., ...} or {"ok": false, "cmd": ..., "error": "..."}.
"stop" or the end of stdin (the parent went away) shuts the server down.

Each module registers its paths on the router and its commands here; scripting.py holds the test's
scripted answers and is asked first. Logs go to stderr; stdout carries the protocol only.
"""

import argparse
import json
import os
import shutil
import socket
import ssl
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import api
import card_draws
import card_growth
import cheering_boost
import certs
import contents
import homedata
import login
import maintenance
import master
import plain
import players
import daily_missions
import friends
import friend_search
import event_rankings
import heart_shop
import login_bonus
import photography
import plays
import present_box
import profile
import samples
import scripting
import serial_codes
import sns
import teams
from routes import GatheringWriter, Request, Router, send_answer

MODULES = [scripting, api, samples, master, plain, maintenance, login, contents, players, card_growth, homedata, plays, present_box,
           daily_missions, teams, login_bonus, serial_codes, card_draws, heart_shop, friends, friend_search, event_rankings,
           profile, photography, cheering_boost]
HANDSHAKE_SECONDS = 10
IDLE_SECONDS = 60


class Context:
    def __init__(self, temp_dir, store=None):
        self.temp_dir = temp_dir
        self.store = store or os.path.join(temp_dir, "players.sqlite3")
        self.stopping = threading.Event()
        self.observers = []  # callables given each request before it is answered


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = IDLE_SECONDS

    def setup(self):
        # An answer goes out in one write; nothing is gained by holding it back for an acknowledgement.
        self.request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.request.settimeout(HANDSHAKE_SECONDS)
        self.request.do_handshake()
        super().setup()
        self.wfile = GatheringWriter(self.connection)

    def do_GET(self):
        self._serve()

    def do_POST(self):
        self._serve()

    def do_PUT(self):
        self._serve()

    def do_DELETE(self):
        self._serve()

    def _serve(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        request = Request(self.command, self.path, list(self.headers.items()), body)
        context = self.server.context
        for observe in context.observers:
            observe(request)
        send_answer(self, self.server.router.dispatch(request), context.stopping)

    def log_message(self, format, *args):
        pass  # request lines carry query strings; they stay out of the logs


class Server(ThreadingHTTPServer):
    daemon_threads = True
    block_on_close = False

    def __init__(self, context, router, tls):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = context
        self.router = router
        # The handshake runs on the connection's own thread, so one slow client cannot hold up accept.
        self.socket = tls.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)

    def handle_error(self, request, client_address):
        error = sys.exc_info()[1]
        if not isinstance(error, (ssl.SSLError, ConnectionError, socket.timeout, OSError)):
            super().handle_error(request, client_address)


def tls_context(paths):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(paths["cert"], paths["key"])
    return context


def reply(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


def control_loop(commands):
    for line in sys.stdin:
        if not line.strip():
            continue
        name = None
        try:
            command = json.loads(line)
            name = command.get("cmd")
            if name == "stop":
                reply({"ok": True, "cmd": name})
                return
            if name not in commands:
                raise KeyError("unknown command: %s" % name)
            answer = {"ok": True, "cmd": name}
            answer.update(commands[name](command))
            reply(answer)
        except Exception as error:  # the test sees every mistake in its own answer
            reply({"ok": False, "cmd": name, "error": "%s: %s" % (type(error).__name__, error)})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--untrusted", action="store_true",
                        help="serve a certificate that the CA file of the ready line does not vouch for")
    parser.add_argument("--store", help="the SQLite file of the player store, kept after the run")
    args = parser.parse_args()

    temp_dir = tempfile.mkdtemp(prefix="brevant-server-")
    try:
        context = Context(temp_dir, args.store)
        router = Router()
        commands = {}
        for module in MODULES:
            module.register(router, commands, context)
        # The social network is a host of its own, as it is outside: its requests never reach the game's
        # paths, nor the game's received log.
        sns_context = Context(temp_dir, context.store)
        sns_context.stopping = context.stopping
        sns_router = Router()
        sns.register(sns_router, commands, sns_context)
        paths = certs.make_certificates(temp_dir, untrusted=args.untrusted)
        servers = [Server(context, router, tls_context(paths)), Server(sns_context, sns_router, tls_context(paths))]
        for index, server in enumerate(servers):
            threading.Thread(target=server.serve_forever, args=(0.05,), name="https-%d" % index, daemon=True).start()
        port, sns_port = (server.server_address[1] for server in servers)
        reply({"ready": True, "port": port, "base_url": "https://127.0.0.1:%d" % port,
               "sns_port": sns_port, "sns_base_url": "https://127.0.0.1:%d" % sns_port,
               "ca_file": paths["ca"], "temp_dir": temp_dir})
        control_loop(commands)
        context.stopping.set()
        for server in servers:
            server.shutdown()
            server.server_close()
    finally:
        shutil.rmtree(temp_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
