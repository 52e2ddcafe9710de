"""The server's player store kept across runs when the parent names its file (python3 -m unittest)."""

import json
import os
import subprocess
import tempfile
import unittest

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "server.py")
PYTHON = "/usr/bin/python3"  # the server needs the system's interpreter and its modules


def run_server(*arguments_and_commands):
    """Starts the server with the arguments, sends it the commands one a line, and answers its replies."""
    *arguments, commands = arguments_and_commands
    lines = "".join(json.dumps(command) + "\n" for command in commands + [{"cmd": "stop"}])
    done = subprocess.run([PYTHON, SERVER, *arguments], input=lines, capture_output=True, text=True,
                          timeout=60, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()[1:]]


class StoreTest(unittest.TestCase):
    def test_a_named_store_keeps_the_accounts_for_the_next_run_and_the_temporary_one_does_not(self):
        with tempfile.TemporaryDirectory() as folder:
            store = os.path.join(folder, "players.sqlite3")
            played = {"cmd": "player_set_tutorial", "userId": 100001, "process": 6, "isClear": True}
            asked = {"cmd": "player_get", "userId": 100001}
            run_server("--store", store, [played])
            self.assertTrue(os.path.exists(store))
            kept = run_server("--store", store, [asked])[0]["player"]["tutorial"]
            self.assertEqual((kept["process"], kept["isClear"]), (6, True))
            fresh = run_server([asked])[0]["player"]["tutorial"]
            self.assertEqual(fresh["process"], 0, "a run without a named store starts anew")


if __name__ == "__main__":
    unittest.main()
