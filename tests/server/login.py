"""The game server's login at "/api/login". The request container must carry the device account's uuid and
the payment service's signature of the body ("X-post-signature"), which is checked with the service's
secret: the payment service vouches for the device, so an unsigned request, or one whose signature does
not verify, is refused with the error INVALID_REQUEST_OAUTH_SIGNATURE (10) and opens no session. A
verified login answers the account's user id, made on the uuid's first login, and a new session id each
time, also set as the cookie PHPSESSID; enumerations go out by name. A banned account is refused with BANNED (10100) and an answer that
still names the account, its session and its ban.

Commands (see server.py for the protocol):
  {"cmd": "login_ban", "uuid": "...", "banType": "CannotLogin"}   "None", "CannotLogin" or "All"
  {"cmd": "login_accounts"} -> {"accounts": [{"uuid", "userId", "xuid", "logins", "banType"}]}
  {"cmd": "login_requests"} -> {"requests": [{"signature", "uuid", "xuid", "error"}]}
      "signature" is "valid", "invalid" or "missing"; "error" the code the login was refused with, or null.
  {"cmd": "login_open", "uuid": "..."} -> {"userId", "sessionId"}
      What a verified login of the uuid opens, for tests whose client skips the login itself.
  {"cmd": "login_clear"}
"""

import datetime
import secrets
import threading

import wire
from routes import Answer, RequestRecords

PATH = "/api/login"
CONTENT_TYPE = "application/x-msgpack"
SERVER_ZONE = datetime.timezone(datetime.timedelta(hours=9))
FIRST_USER_ID = 100001
SESSION_COOKIE = "PHPSESSID"
BAN_TYPES = ("None", "CannotLogin", "All")

INVALID_REQUEST_OAUTH_SIGNATURE = 10
REQUEST_VALIDATION_ERROR = 12
BANNED = 10100


def error_entry(code, field, reason):
    return {"domain": "login", "code": code, "field": field, "reason": reason}


def container_answer(payload=None, errors=None, session_id=None):
    body = wire.encode_response(wire.response_container(payload, errors))
    now = datetime.datetime.now(SERVER_ZONE).replace(microsecond=0)
    headers = [("Content-Type", CONTENT_TYPE), ("X-SERVERTIME", wire.server_time_header(now))]
    if session_id:
        # The empty request carries no container, so the connection's cookie names its session.
        headers.append(("Set-Cookie", "%s=%s; Path=/; Secure; HttpOnly" % (SESSION_COOKIE, session_id)))
    return Answer(headers=headers, body=body)


class Login:
    def __init__(self):
        self._lock = threading.Lock()
        self._accounts = {}  # uuid -> account
        self.received = RequestRecords()

    def handle(self, request):
        try:
            container = wire.decode_request(request.body)
        except wire.WireError as error:
            return Answer(status=400, headers=[("Content-Type", "text/plain")], body=str(error).encode())
        signature = wire.check_signature(request.body, request.header(wire.SIGNATURE_HEADER))
        uuid = container.get("uuid")
        payload = container.get("payload")
        record = {"signature": signature, "uuid": uuid,
                  "xuid": payload.get("xuid") if isinstance(payload, dict) else None, "error": None}
        self.received.add(record)
        with self._lock:
            refusal = self._refusal(signature, uuid, payload)
            if refusal:
                record["error"] = refusal["code"]
                return container_answer(errors=[refusal])
            account = self._login(uuid, payload)
            answer = {"sessionId": account["sessionId"], "userId": account["userId"],
                      "status": account["status"], "banType": account["banType"]}
            if account["banType"] != "None":
                record["error"] = BANNED
                return container_answer(answer, [error_entry(BANNED, "", "the account is banned")])
        return container_answer(answer, session_id=account["sessionId"])

    def _refusal(self, signature, uuid, payload):
        if signature != "valid" or not isinstance(uuid, str) or not uuid:
            return error_entry(INVALID_REQUEST_OAUTH_SIGNATURE, wire.SIGNATURE_HEADER,
                               "the request is not signed for a device account")
        if not isinstance(payload, dict):
            return error_entry(REQUEST_VALIDATION_ERROR, "payload", "the login request is missing")
        return None

    def _login(self, uuid, payload):
        account = self._accounts.get(uuid)
        if account is None:
            account = {"userId": FIRST_USER_ID + len(self._accounts), "status": "NewUserStatus",
                       "banType": "None", "logins": 0, "xuid": 0}
            self._accounts[uuid] = account
        elif account["banType"] != "None":
            account["status"] = "BannedUserStatus"
        else:
            account["status"] = "NormalUserStatus"
        xuid = payload.get("xuid")
        if isinstance(xuid, int) and xuid:
            account["xuid"] = xuid
        account["logins"] += 1
        account["sessionId"] = secrets.token_hex(16)
        return account

    def open(self, command):
        uuid = command["uuid"]
        if not isinstance(uuid, str) or not uuid:
            raise ValueError("uuid must be a non-empty text")
        with self._lock:
            account = self._login(uuid, {})
            return {"userId": account["userId"], "sessionId": account["sessionId"]}

    def user_of_session(self, session_id):
        """The user id of the account whose latest login opened the session; None for any other."""
        if not isinstance(session_id, str) or not session_id:
            return None
        with self._lock:
            return next((a["userId"] for a in self._accounts.values() if a.get("sessionId") == session_id), None)

    def ban(self, command):
        ban_type = command.get("banType", "CannotLogin")
        if ban_type not in BAN_TYPES:
            raise ValueError("banType must be one of %s" % ", ".join(BAN_TYPES))
        with self._lock:
            account = self._accounts.get(command["uuid"])
            if account is None:
                raise KeyError("no account has logged in with uuid %s" % command["uuid"])
            account["banType"] = ban_type
        return {}

    def accounts(self, command):
        with self._lock:
            return {"accounts": [{"uuid": uuid, "userId": a["userId"], "xuid": a["xuid"], "logins": a["logins"],
                                  "banType": a["banType"]} for uuid, a in self._accounts.items()]}

    def clear(self, command):
        with self._lock:
            self._accounts.clear()
        self.received.clear()
        return {}


def register(router, commands, context):
    login = Login()
    context.session_user = login.user_of_session
    router.add(PATH, login.handle)
    commands["login_ban"] = login.ban
    commands["login_accounts"] = login.accounts
    commands["login_requests"] = login.received.command
    commands["login_open"] = login.open
    commands["login_clear"] = login.clear
