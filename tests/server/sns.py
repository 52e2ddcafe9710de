"""The social-network stand-in: a second HTTPS host (its own port, same certificates) with the three token
endpoints of the browser sign-in and the REST paths the client calls.

GET /oauth/authorize?oauth_token=... is the browser's page: it grants the token and redirects to the
callback with the verifier, as "sns_authorize" does for a test that plays the browser itself. Every other
request's OAuth 1.0a signature is checked here with this module's own reading of the signing rules;
a request that fails the check is answered 401 with the network's error document and never reaches a
scripted answer. Tokens are issued here: a request token, then, once the test has authorised it with
"sns_authorize", an access token for the verifier it got.

Commands (see server.py for the protocol):
  {"cmd": "sns_consumer", "key": "...", "secret": "..."}   the application the stand-in expects
                                                            (default: the settings' twitter.api_key/secret)
  {"cmd": "sns_authorize", "token": "<request token>"}     -> {"verifier": "..."}; the browser step
  {"cmd": "sns_link", "token": "...", "secret": "...", "user_id": "...", "screen_name": "..."}
      an access token the stand-in accepts from now on, as if signed in earlier
  {"cmd": "sns_script", "path": "/1.1/...", ...}            as scripting.py's "script", for this host
  {"cmd": "sns_received"}  -> {"requests": [{"method", "path", "verified", "reason", "params",
                                            "authorization", "body_base64"}]}
  {"cmd": "sns_clear"}     forgets scripts and received requests (issued tokens stay)
"""

import base64
import hashlib
import hmac
import itertools
import json
import re
import threading
from urllib.parse import parse_qsl, quote, unquote, urlsplit

import scripting
import settings
from routes import Answer, RequestRecords

REALM = 'OAuth realm="Twitter API"'
HEADER_NAMES = ["oauth_version", "oauth_nonce", "oauth_timestamp", "oauth_signature_method",
                "oauth_consumer_key", "oauth_token", "oauth_verifier"]
NONCE_MIN, NONCE_END = 123400, 2147483647
FORM = "application/x-www-form-urlencoded"
SIGNED_PATHS = ("/oauth/request_token", "/oauth/access_token")


class Refused(Exception):
    def __init__(self, reason, code=32):
        super().__init__(reason)
        self.code = code


def encode(text):
    """RFC 3986 percent-encoding of the UTF-8 bytes: only letters, digits and "-._~" stay."""
    return quote(text.encode("utf-8"), safe="-._~")


def read_header(value):
    """The protocol parameters of an Authorization header, in the order written; refuses any other form."""
    if not value or not value.startswith(REALM):
        raise Refused("no OAuth header with the realm")
    rest = value[len(REALM):]
    if rest and not rest.startswith(","):
        raise Refused("the realm is not followed by a comma")
    items = []
    for piece in rest[1:].split(",") if rest else []:
        match = re.fullmatch(r'([a-z_]+)="([^"]*)"', piece)
        if not match:
            raise Refused("header item out of form: %r" % piece)
        items.append((match.group(1), unquote(match.group(2))))
    if not items or items[-1][0] != "oauth_signature":
        raise Refused("the signature is not the header's last item")
    names = [name for name, _ in items[:-1]]
    if any(name not in HEADER_NAMES for name in names):
        raise Refused("the header carries a parameter it may not: %s" % names)
    if names != sorted(names):
        raise Refused("the header's items are out of order")
    return dict(items[:-1]), items[-1][1]


def check_nonce(nonce):
    if not re.fullmatch(r"[1-9A-F][0-9A-F]{4,7}", nonce or "") or not NONCE_MIN <= int(nonce, 16) < NONCE_END:
        raise Refused("nonce out of range or form: %r" % nonce)


def base_string(method, url, params):
    parts = urlsplit(url)
    port = parts.port
    default = (parts.scheme == "https" and port in (None, 443)) or (parts.scheme == "http" and port in (None, 80))
    host = parts.hostname + ("" if default else ":%d" % port)
    normal = "%s://%s%s" % (parts.scheme, host, parts.path)
    pairs = sorted((name, value) for name, value in params if name not in ("oauth_signature",))
    text = "&".join("%s=%s" % (encode(n), encode(v)) for n, v in pairs)
    return "&".join([method, encode(normal), encode(text)])


def signature(base, consumer_secret, token_secret):
    key = encode(consumer_secret) + "&" + encode(token_secret)
    digest = hmac.new(key.encode("ascii"), base.encode("ascii"), hashlib.sha1).digest()
    return base64.b64encode(digest).decode("ascii")


def error_answer(status, code, message):
    body = json.dumps({"errors": [{"code": code, "message": message}]}).encode("utf-8")
    return Answer(status=status, headers=[("Content-Type", "application/json")], body=body)


def json_answer(value):
    return Answer(headers=[("Content-Type", "application/json")], body=json.dumps(value).encode("utf-8"))


class Network:
    def __init__(self):
        self._lock = threading.Lock()
        self._counter = itertools.count(1)
        self.consumer = (settings.get("twitter.api_key"), settings.get("twitter.api_secret"))
        self.request_tokens = {}  # token -> {"secret", "callback", "verifier"}
        self.access_tokens = {}  # token -> {"secret", "user_id", "screen_name"}
        self.scripts = scripting.Scripts()
        self.received = RequestRecords()

    def url_of(self, request):
        return "https://%s%s" % (request.header("Host"), request.target)

    def params_of(self, request):
        query = parse_qsl(urlsplit(request.target).query, keep_blank_values=True)
        form = []
        # The access-token request's one-byte body is no form and is not signed.
        if urlsplit(request.target).path != "/oauth/access_token" and \
                (request.header("Content-Type") or "").startswith(FORM):
            form = parse_qsl(request.body.decode("utf-8"), keep_blank_values=True, strict_parsing=False)
        return query, form

    def verify(self, request, header, sent_signature, own):
        """Checks the signature against the secret of the token the header names (none: the empty text)."""
        if header.get("oauth_consumer_key") != self.consumer[0]:
            raise Refused("unknown consumer", 32)
        if header.get("oauth_signature_method") != "HMAC-SHA1" or header.get("oauth_version") != "1.0":
            raise Refused("not HMAC-SHA1 OAuth 1.0")
        check_nonce(header.get("oauth_nonce"))
        if not re.fullmatch(r"\d+", header.get("oauth_timestamp") or ""):
            raise Refused("no timestamp")
        token_secret = ""
        path = urlsplit(request.target).path
        if path not in SIGNED_PATHS:
            with self._lock:
                access = self.access_tokens.get(header.get("oauth_token"))
            if access is None:
                raise Refused("unknown access token", 89)
            token_secret = access["secret"]
        params = list(header.items()) + own
        expected = signature(base_string(request.method, self.url_of(request), params), self.consumer[1],
                             token_secret)
        if not hmac.compare_digest(expected, sent_signature):
            raise Refused("signature mismatch")

    def handle(self, request):
        if urlsplit(request.target).path == "/oauth/authorize":
            return self.authorize_page(request)
        record = {"method": request.method, "path": request.target, "verified": False, "reason": None,
                  "params": {}, "authorization": request.header("Authorization"),
                  "body_base64": base64.b64encode(request.body).decode("ascii")}
        try:
            header, sent = read_header(request.header("Authorization"))
            query, form = self.params_of(request)
            record["params"] = dict(query + form)
            self.verify(request, header, sent, query + form)
            record["verified"] = True
            answer = self.scripts.find(request) or self.answer(request, header, dict(query + form))
        except Refused as refused:
            record["reason"] = str(refused)
            answer = error_answer(401, refused.code, "Could not authenticate you.")
        self.received.add(record)
        return answer

    def answer(self, request, header, params):
        path = urlsplit(request.target).path
        if path == "/oauth/request_token":
            return self.issue_request_token(params)
        if path == "/oauth/access_token":
            return self.issue_access_token(request, header)
        with self._lock:
            user = dict(self.access_tokens[header["oauth_token"]])
        if path == "/1.1/statuses/update.json":
            return json_answer({"id_str": str(next(self._counter)), "text": params.get("status", "")})
        if path == "/1.1/media/upload.json":
            size = len(base64.b64decode(params.get("media_data", "")))
            number = 710000000000000000 + next(self._counter)
            return json_answer({"media_id": number, "media_id_string": str(number), "size": size,
                                "expires_after_secs": 86400, "image": {"image_type": "image/png", "w": 1, "h": 1}})
        if path == "/1.1/direct_messages/new.json":
            return json_answer({"id_str": str(next(self._counter)), "text": params.get("text", "")})
        if path == "/1.1/friendships/create.json":
            return json_answer({"id_str": params.get("user_id", ""), "following": True})
        if path == "/1.1/users/lookup.json":
            return json_answer([{"id_str": params.get("user_id", ""), "name": user["screen_name"] + " (display)",
                                 "screen_name": user["screen_name"],
                                 "profile_image_url": "https://pbs.twitter.example/%s.png" % params.get("user_id")}])
        if path == "/1.1/statuses/user_timeline.json":
            return json_answer([])
        if path == "/1.1/followers/list.json":
            return json_answer({"users": [], "next_cursor_str": "0"})
        return error_answer(404, 34, "Sorry, that page does not exist.")

    def issue_request_token(self, params):
        if not params.get("oauth_callback"):
            raise Refused("no oauth_callback in the body")
        n = next(self._counter)
        token, secret = "rt%06dReq" % n, "rs%06dSecret" % n
        with self._lock:
            self.request_tokens[token] = {"secret": secret, "callback": params["oauth_callback"], "verifier": None}
        return Answer(body=("oauth_token=%s&oauth_token_secret=%s&oauth_callback_confirmed=true"
                            % (token, secret)).encode("ascii"))

    def issue_access_token(self, request, header):
        if request.body != b"\x00":
            raise Refused("the access-token body is not one zero byte")
        with self._lock:
            pending = self.request_tokens.get(header.get("oauth_token"))
            if pending is None or pending["verifier"] is None or pending["verifier"] != header.get("oauth_verifier"):
                raise Refused("request token not authorised", 89)
            del self.request_tokens[header["oauth_token"]]
            n = next(self._counter)
            token, secret = "%d-at%06dAccess" % (4000 + n, n), "as%06dSecret" % n
            user = {"secret": secret, "user_id": str(4000 + n), "screen_name": "player_%d" % n}
            self.access_tokens[token] = user
        return Answer(body=("oauth_token=%s&oauth_token_secret=%s&user_id=%s&screen_name=%s"
                            % (token, secret, user["user_id"], user["screen_name"])).encode("ascii"))

    def authorize_page(self, request):
        """The browser's step: the user grants the request token, and the page sends the browser back to the
        app's callback with the token and its verifier."""
        token = dict(parse_qsl(urlsplit(request.target).query)).get("oauth_token", "")
        try:
            granted = self.authorize({"token": token})
        except KeyError:
            return Answer(status=403, headers=[("Content-Type", "text/html")], body=b"<p>Unknown request token.</p>")
        location = "%s?oauth_token=%s&oauth_verifier=%s" % (granted["callback"], encode(token), granted["verifier"])
        return Answer(status=302, headers=[("Location", location)])

    def authorize(self, command):
        with self._lock:
            pending = self.request_tokens[command["token"]]
            pending["verifier"] = "vf%06d" % next(self._counter)
            return {"verifier": pending["verifier"], "callback": pending["callback"]}

    def link(self, command):
        with self._lock:
            self.access_tokens[command["token"]] = {"secret": command["secret"], "user_id": command["user_id"],
                                                    "screen_name": command["screen_name"]}
        return {}

    def set_consumer(self, command):
        self.consumer = (command["key"], command["secret"])
        return {}

    def script(self, command):
        times = command.get("times")
        self.scripts.add(command["path"], command.get("method"), int(times) if times else None,
                         scripting.answer_from_command(command), bool(command.get("queue", False)))
        return {}

    def clear(self, command):
        self.scripts.clear()
        self.received.clear()
        return {}


def register(router, commands, context):
    network = Network()
    router.add_prefix("/", network.handle)
    commands["sns_consumer"] = network.set_consumer
    commands["sns_authorize"] = network.authorize
    commands["sns_link"] = network.link
    commands["sns_script"] = network.script
    commands["sns_received"] = network.received.command
    commands["sns_clear"] = network.clear
