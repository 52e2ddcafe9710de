"""Unit tests of how answers leave the server (python3 -m unittest in this folder)."""

import http.client
import io
import shutil
import socket
import ssl
import tempfile
import threading
import unittest

import certs
import server
from routes import SEND_LIMIT, Answer, Router, send_answer


class RecordingConnection:
    """Stands in for an accepted TLS socket; keeps the options set on it and every send."""

    def __init__(self):
        self.options = {}
        self.sends = []

    def setsockopt(self, level, name, value):
        self.options[(level, name)] = value

    def settimeout(self, seconds):
        pass

    def do_handshake(self):
        pass

    def makefile(self, mode, buffering):
        return io.BytesIO()

    def sendall(self, data):
        self.sends.append(bytes(data))


def handler_on(connection):
    """The server's request handler set up on the connection, ready to answer a GET."""
    handler = server.Handler.__new__(server.Handler)  # without serving: the test drives it step by step
    handler.request = connection
    handler.setup()
    handler.request_version = "HTTP/1.1"
    handler.requestline = "GET /x HTTP/1.1"
    return handler


def sends_of(answer):
    """The send calls that one answer makes on a connection."""
    connection = RecordingConnection()
    send_answer(handler_on(connection), answer, threading.Event())
    return connection.sends


class OneWriteTest(unittest.TestCase):
    def test_answers_go_out_in_one_send_unless_a_pause_or_size_splits_them(self):
        big = bytes(range(256)) * (3 * SEND_LIMIT // 256 + 7)
        cases = [
            # answer, number of sends, the body as it goes out after the headers
            (Answer(body=b"hello"), 1, b"hello"),
            (Answer(status=404, body=b""), 1, b""),
            (Answer(body=b"abc", chunked=True), 1, b"3\r\nabc\r\n0\r\n\r\n"),
            (Answer(body=b"0123456789abcdef", stall_after=10, stall_seconds=0), 2, b"0123456789abcdef"),
            (Answer(body=b"0123456789", trickle_chunk=4, trickle_interval=0), 3, b"0123456789"),
            (Answer(body=big), len(big) // SEND_LIMIT + 1, big),
            (Answer(body=b"0123456789", close_after=4), 1, b"0123"),
        ]
        for answer, count, body in cases:
            with self.subTest(size=len(answer.body), stall=answer.stall_after, trickle=answer.trickle_chunk):
                sends = sends_of(answer)
                self.assertEqual(len(sends), count)
                head, sent_body = b"".join(sends).split(b"\r\n\r\n", 1)
                self.assertTrue(head.startswith(b"HTTP/1.1 %d " % answer.status))
                self.assertEqual(sent_body, body)

    def test_the_connection_sends_small_segments_at_once(self):
        connection = RecordingConnection()
        handler_on(connection)
        self.assertTrue(connection.options[(socket.IPPROTO_TCP, socket.TCP_NODELAY)])

    def test_a_stall_sends_the_headers_with_the_body_before_it(self):
        first, rest = sends_of(Answer(body=b"0123456789abcdef", stall_after=10, stall_seconds=0))
        self.assertTrue(first.startswith(b"HTTP/1.1 200 "))
        self.assertTrue(first.endswith(b"\r\n\r\n0123456789"))
        self.assertEqual(rest, b"abcdef")


class LoopbackTest(unittest.TestCase):
    """The real server on loopback: each request on a reused connection gets its whole answer."""

    def setUp(self):
        self.temp_dir = tempfile.mkdtemp(prefix="brevant-server-test-")
        paths = certs.make_certificates(self.temp_dir, untrusted=False)
        router = Router()
        router.add("/hello", lambda request: Answer(headers=[("Content-Type", "text/plain")],
                                                    body=request.body or b"hi"))
        router.add("/cut", lambda request: Answer(body=b"0123456789", close_after=4))
        self.server = server.Server(server.Context(self.temp_dir), router, server.tls_context(paths))
        threading.Thread(target=self.server.serve_forever, args=(0.05,), daemon=True).start()
        client_tls = ssl.create_default_context(cafile=paths["ca"])
        self.client = http.client.HTTPSConnection("127.0.0.1", self.server.server_address[1], timeout=10,
                                                  context=client_tls)

    def tearDown(self):
        self.client.close()
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.temp_dir, ignore_errors=True)

    def test_requests_on_one_connection_are_each_answered_in_full(self):
        for method, path, body, status, expected in (("GET", "/hello", None, 200, b"hi"),
                                                     ("POST", "/hello", b"x" * 100000, 200, b"x" * 100000),
                                                     ("GET", "/nowhere", None, 404, b"not found"),
                                                     ("GET", "/hello", None, 200, b"hi")):
            with self.subTest(method=method, path=path):
                self.client.request(method, path, body=body)
                response = self.client.getresponse()
                self.assertEqual(response.status, status)
                self.assertEqual(response.read(), expected)
                self.assertFalse(response.will_close)

    def test_a_cut_answer_promises_its_length_and_closes_the_connection_early(self):
        self.client.request("GET", "/cut")
        response = self.client.getresponse()
        self.assertEqual(response.getheader("Content-Length"), "10")
        with self.assertRaises(http.client.IncompleteRead) as cut:
            response.read()
        self.assertEqual(cut.exception.partial, b"0123")


if __name__ == "__main__":
    unittest.main()
