"""Unit tests of the game server's login (python3 -m unittest in this folder)."""

import unittest

import login
import wire
from routes import Request

UUID = "0b9f8c5e-1d2a-4c3b-8e7f-6a5b4c3d2e1f"


def login_body(uuid=UUID, payload=None):
    container = {"uuid": uuid, "userId": 0, "sessionId": None, "actionToken": None, "ctag": None,
                 "actionTime": 0, "payload": {"appVersion": "1.0.0", "xuid": 4711} if payload is None else payload}
    return wire.encrypt_body(wire.payload_key(), wire.pack(container))


def post(server, body, signature="sign"):
    headers = [("Content-Type", login.CONTENT_TYPE)]
    if signature == "sign":
        headers.append((wire.SIGNATURE_HEADER, wire.signature_of(body)))
    elif signature is not None:
        headers.append((wire.SIGNATURE_HEADER, signature))
    answer = server.handle(Request("POST", login.PATH, headers, body))
    return answer, wire.unpack(wire.decrypt_body(wire.payload_key(), answer.body)) if answer.status == 200 else None


class LoginTest(unittest.TestCase):
    def setUp(self):
        self.server = login.Login()

    def test_a_signed_login_opens_a_session_for_the_account(self):
        answer, container = post(self.server, login_body())
        self.assertEqual(answer.status, 200)
        headers = dict(answer.headers)
        self.assertEqual(headers["Content-Type"], login.CONTENT_TYPE)
        self.assertIn("X-SERVERTIME", headers)
        self.assertFalse(container["errors"])
        first = container["payload"]
        self.assertEqual(first["userId"], login.FIRST_USER_ID)
        self.assertEqual(first["status"], "NewUserStatus")
        self.assertEqual(first["banType"], "None")
        self.assertEqual(len(first["sessionId"]), 32)

        _, container = post(self.server, login_body())
        again = container["payload"]
        self.assertEqual(again["userId"], first["userId"], "the same account")
        self.assertEqual(again["status"], "NormalUserStatus")
        self.assertNotEqual(again["sessionId"], first["sessionId"], "a new session each login")

        _, container = post(self.server, login_body(uuid="another-device"))
        self.assertEqual(container["payload"]["userId"], login.FIRST_USER_ID + 1)
        self.assertEqual(self.server.accounts({})["accounts"][0],
                         {"uuid": UUID, "userId": login.FIRST_USER_ID, "xuid": 4711, "logins": 2, "banType": "None"})

    def test_an_unverified_signature_opens_no_session(self):
        body = login_body()
        cases = {"missing": None, "invalid": wire.signature_of(body + b"x"), "another secret":
                 wire.signature_of(body, "not-the-services-secret")}
        for name, signature in cases.items():
            answer, container = post(self.server, body, signature)
            self.assertEqual(answer.status, 200, name)
            self.assertIsNone(container["payload"], name)
            self.assertEqual([e["code"] for e in container["errors"]], [login.INVALID_REQUEST_OAUTH_SIGNATURE], name)
        _, container = post(self.server, login_body(uuid=None))
        self.assertEqual(container["errors"][0]["code"], login.INVALID_REQUEST_OAUTH_SIGNATURE, "no device account")
        self.assertEqual(self.server.accounts({})["accounts"], [])
        self.assertEqual([r["signature"] for r in self.server.received.command({})["requests"]],
                         ["missing", "invalid", "invalid", "valid"])

    def test_malformed_requests(self):
        answer, _ = post(self.server, b"\x00" * 48)
        self.assertEqual(answer.status, 400)
        _, container = post(self.server, login_body(payload=[1, 2]))
        self.assertEqual(container["errors"][0]["code"], login.REQUEST_VALIDATION_ERROR)

    def test_a_banned_account_is_refused_with_its_answer(self):
        post(self.server, login_body())
        self.server.ban({"uuid": UUID, "banType": "CannotLogin"})
        _, container = post(self.server, login_body())
        self.assertEqual(container["errors"][0]["code"], login.BANNED)
        self.assertEqual(container["payload"]["banType"], "CannotLogin")
        self.assertEqual(container["payload"]["status"], "BannedUserStatus")
        self.assertEqual(container["payload"]["userId"], login.FIRST_USER_ID)
        with self.assertRaises(ValueError):
            self.server.ban({"uuid": UUID, "banType": "Sometimes"})
        with self.assertRaises(KeyError):
            self.server.ban({"uuid": "never-seen"})


if __name__ == "__main__":
    unittest.main()
