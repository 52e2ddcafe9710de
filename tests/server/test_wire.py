"""Unit tests of the server's wire format (python3 -m unittest in this folder)."""

import base64
import datetime
import os
import unittest

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

import api
from routes import Request
import wire

KEY = b"0123456789abcdef"


class BodyTest(unittest.TestCase):
    def test_sizes_and_round_trip(self):
        for plain, encrypted in ((0, 32), (15, 32), (16, 48), (100, 128)):
            data = os.urandom(plain)
            body = wire.encrypt_body(KEY, data)
            self.assertEqual(len(body), encrypted)
            self.assertEqual(wire.decrypt_body(KEY, body), data)

    def test_first_block_is_the_zero_block_under_the_key(self):
        encryptor = Cipher(algorithms.AES(KEY), modes.ECB()).encryptor()
        zero_block = encryptor.update(bytes(16)) + encryptor.finalize()
        self.assertEqual(wire.encrypt_body(KEY, b"x")[:16], zero_block)
        self.assertEqual(wire.encrypt_body(KEY, b"same"), wire.encrypt_body(KEY, b"same"))

    def test_undecryptable_bodies(self):
        good = wire.encrypt_body(KEY, b"some data here")
        bad_padding = good[:-1] + bytes([good[-1] ^ 1])
        for body in (b"", b"\x00", good[:16], good[:-1], bad_padding):
            with self.assertRaises(wire.WireError):
                wire.decrypt_body(KEY, body)
        with self.assertRaises(wire.WireError):
            wire.decrypt_body(b"fedcba9876543210", good)


class HashAndSignatureTest(unittest.TestCase):
    def test_keyed_hash_cut_to_the_middle(self):
        key = "0123456789abcdef" * 4
        whole = wire.keyed_hash_text("crypt-key-000001", key, "saltsalt", 0)
        self.assertEqual(len(whole), 44)
        self.assertTrue(whole.endswith("="))
        cut = wire.keyed_hash_text("crypt-key-000001", key, "saltsalt", 16)
        self.assertEqual(len(cut), 16)
        # The 16 middle bytes of the digest, in Base64, cut to their 16 middle characters.
        digest = base64.b64decode(whole)
        self.assertEqual(cut, base64.b64encode(digest[8:24]).decode()[4:20])

    def test_signature(self):
        body = wire.encrypt_body(KEY, b"payload")
        header = wire.signature_of(body, "secret")
        self.assertEqual(wire.check_signature(body, header, "secret"), "valid")
        self.assertEqual(wire.check_signature(body + b"x", header, "secret"), "invalid")
        self.assertEqual(wire.check_signature(body, None, "secret"), "missing")


class PackingTest(unittest.TestCase):
    def test_text_keeps_to_the_legacy_raw_headers(self):
        for length, header in ((31, b"\xbf"), (32, b"\xda\x00\x20"), (40, b"\xda\x00\x28"),
                               (255, b"\xda\x00\xff"), (65536, b"\xdb\x00\x01\x00\x00")):
            self.assertEqual(wire.pack("a" * length)[:len(header)], header)

    def test_canonical_form(self):
        self.assertTrue(wire.is_canonical(b"\x81\xa1a\xda\x00\x28" + b"b" * 40))
        self.assertFalse(wire.is_canonical(b"\x81\xa1a\xd9\x28" + b"b" * 40))
        self.assertFalse(wire.is_canonical(b"\xd1\x00\x05"), "5 in a longer form than needed")

    def test_server_time_header(self):
        zone = datetime.timezone(datetime.timedelta(hours=9))
        self.assertEqual(wire.server_time_header(datetime.datetime(2019, 1, 1, 12, 0, 0, tzinfo=zone)),
                         "Tue, 1 Jan 2019 12:00:00 +09:00")
        west = datetime.timezone(-datetime.timedelta(hours=2, minutes=30))
        self.assertEqual(wire.server_time_header(datetime.datetime(2024, 3, 20, 8, 5, 9, tzinfo=west)),
                         "Wed, 20 Mar 2024 08:05:09 -02:30")


class RequestReadingTest(unittest.TestCase):
    def test_empty_and_unreadable_requests(self):
        self.assertTrue(api.read_request(b"\x00", None)["empty"])
        record = api.read_request(os.urandom(48), None)
        self.assertFalse(record["empty"])
        self.assertIsNotNone(record["error"])
        self.assertEqual(record["signature"], "missing")

    def test_a_request_container(self):
        container = {"uuid": None, "userId": 5, "payload": {"text": "x" * 40}}
        body = wire.encrypt_body(wire.payload_key(), wire.pack(container))
        record = api.read_request(body, wire.signature_of(body))
        self.assertEqual(record["container"], container)
        self.assertEqual(record["signature"], "valid")
        self.assertTrue(record["canonical"])


class ScriptedAnswerTest(unittest.TestCase):
    def _answer(self, server, path="/api/x"):
        answer = server.handle(Request("POST", path, [], b"\x00"))
        if answer.status == 404:
            return None
        container = wire.unpack(wire.decrypt_body(wire.payload_key(), answer.body))
        return container["errors"][0]["code"] if container["errors"] else "ok", answer.delay

    def test_answers_in_turn_then_the_last_one_stays(self):
        server = api.Api()
        polling = {"path": "/api/x", "errors": [{"domain": "d", "code": 20001, "field": "", "reason": "r"}]}
        server.script(dict(polling, times=2))
        server.script({"path": "/api/x", "payload": {}, "queue": True, "delay": 0.25})
        self.assertEqual([self._answer(server) for _ in range(4)],
                         [(20001, 0.0), (20001, 0.0), ("ok", 0.25), ("ok", 0.25)])

    def test_a_new_answer_replaces_the_queued_ones_and_used_up_answers_leave_none(self):
        server = api.Api()
        server.script({"path": "/api/x", "payload": {}, "times": 1})
        server.script({"path": "/api/x", "payload": {}, "times": 1, "queue": True})
        server.script({"path": "/api/x", "payload": {}, "times": 1})
        self.assertEqual(self._answer(server), ("ok", 0.0))
        self.assertIsNone(self._answer(server))

    def test_announced_versions_go_on_scripted_and_served_answers_and_a_script_wins_its_own(self):
        server = api.Api()
        server.announce({"versions": {"RESOURCE": "1.0.1.0", "MASTER": "1.0.0.0"}})
        server.script({"path": "/api/x", "payload": {}, "versions": {"MASTER": "2.0.0.0"}})
        server.serve("/api/y", lambda container, request: {"payload": {}})

        def versions(path):
            answer = server.handle(Request("POST", path, [], b"\x00"))
            return {name: value for name, value in answer.headers if name.endswith("-VERSION")}

        self.assertEqual(versions("/api/x"), {"X-RESOURCE-VERSION": "1.0.1.0", "X-MASTER-VERSION": "2.0.0.0"})
        self.assertEqual(versions("/api/y"), {"X-RESOURCE-VERSION": "1.0.1.0", "X-MASTER-VERSION": "1.0.0.0"})
        server.announce({"versions": {}})
        self.assertEqual(versions("/api/y"), {})
        with self.assertRaises(ValueError):
            server.announce({"versions": {"RESOURCE": 1}})


if __name__ == "__main__":
    unittest.main()
