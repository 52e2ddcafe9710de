"""Unit tests of the status document (python3 -m unittest in this folder)."""

import json
import unittest

import maintenance
import settings
from routes import Request


def fetch(server, headers=()):
    answer = server.handle(Request("GET", maintenance.PATH, list(headers), b""))
    return answer, json.loads(answer.body.decode("utf-8"))


class StatusDocumentTest(unittest.TestCase):
    def setUp(self):
        self.server = maintenance.Maintenance()

    def test_default_document_lets_the_login_go_on(self):
        answer, document = fetch(self.server)
        self.assertEqual(answer.status, 200)
        self.assertIn("application/json", dict(answer.headers)["Content-Type"])
        self.assertEqual(document["maintenance"], {"startTime": "", "endTime": "", "detail": ""})
        self.assertEqual(document["clientVersion"], settings.get("app.bundle_version"))
        self.assertEqual(document["tumbleonStatus"], maintenance.SERVICE_RUNNING)
        for key in ("clientVersionMinimum", "userPolicyVersion", "appsUrl", "tumbleonSt", "tumbleonEt",
                    "tumbleonText1", "tumbleonText2", "tumbleonDescription"):
            self.assertIn(key, document)

    def test_maintenance_service_end_and_versions_are_scripted(self):
        window = {"startTime": "2024/01/01 10:00", "endTime": "", "detail": "作業中\\nしばらくお待ちください"}
        self.server.set({"document": {"maintenance": window, "clientVersion": "1.2.0"}})
        _, document = fetch(self.server)
        self.assertEqual(document["maintenance"], window)
        self.assertEqual(document["clientVersion"], "1.2.0")

        self.server.set({"document": {"maintenance": None, "tumbleonStatus": maintenance.SERVICE_ENDED,
                                      "tumbleonEt": "2024/03/31 23:59", "tumbleonText1": "終了しました"}})
        _, document = fetch(self.server)
        self.assertNotIn("maintenance", document)
        self.assertEqual(document["tumbleonStatus"], maintenance.SERVICE_ENDED)
        self.assertEqual(document["tumbleonText1"], "終了しました")

        self.server.reset({})
        _, document = fetch(self.server)
        self.assertEqual(document["tumbleonStatus"], maintenance.SERVICE_RUNNING)
        self.assertEqual(document["clientVersion"], settings.get("app.bundle_version"))

    def test_unknown_keys_and_bad_commands_are_refused(self):
        with self.assertRaises(KeyError):
            self.server.set({"document": {"maintenence": None}})
        with self.assertRaises(ValueError):
            self.server.set({"document": "on"})
        _, document = fetch(self.server)
        self.assertNotIn("maintenence", document)

    def test_the_clients_headers_are_kept(self):
        fetch(self.server, [("playerId", "100001"), ("clientVersion", "1.0.0")])
        fetch(self.server, [("clientVersion", "1.0.0")])
        self.assertEqual(self.server.received.command({})["requests"],
                         [{"playerId": "100001", "clientVersion": "1.0.0"},
                          {"playerId": None, "clientVersion": "1.0.0"}])


if __name__ == "__main__":
    unittest.main()
