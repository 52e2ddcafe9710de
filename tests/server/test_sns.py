"""The social-network stand-in's own reading of the signing rules."""

import unittest

import sns
from routes import Request


class SigningTest(unittest.TestCase):
    def test_a_known_request_signs_to_its_known_signature(self):
        params = [("include_entities", "true"), ("oauth_consumer_key", "xvz1evFS4wEEPTGEFPHBog"),
                  ("oauth_nonce", "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg"),
                  ("oauth_signature_method", "HMAC-SHA1"), ("oauth_timestamp", "1318622958"),
                  ("oauth_token", "370773112-GmHxMAgYyLbNEtIKZeRNFsMKPR9EyMZeS9weJAEb"), ("oauth_version", "1.0"),
                  ("status", "Hello Ladies + Gentlemen, a signed OAuth request!")]
        base = sns.base_string("POST", "https://api.twitter.com:443/1.1/statuses/update.json?x=1", params)
        self.assertEqual(sns.signature(base, "kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw",
                                       "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE"), "hCtSmYh+iHYCEqBWrE7C7hYmtUk=")

    def test_encoding_keeps_only_unreserved_characters(self):
        self.assertEqual(sns.encode(" ~*\u00e9!"), "%20~%2A%C3%A9%21")

    def test_the_header_must_be_in_the_written_form(self):
        good = 'OAuth realm="Twitter API",oauth_consumer_key="k",oauth_nonce="1E208",oauth_signature="s%3D"'
        header, signature = sns.read_header(good)
        self.assertEqual(header, {"oauth_consumer_key": "k", "oauth_nonce": "1E208"})
        self.assertEqual(signature, "s=")
        for bad in [good.replace(",oauth_nonce", ", oauth_nonce"),
                    'OAuth realm="Twitter API",oauth_nonce="1E208",oauth_consumer_key="k",oauth_signature="s"',
                    'OAuth realm="Twitter API",oauth_signature="s",oauth_nonce="1E208"',
                    'OAuth realm="Twitter API",oauth_callback="x",oauth_signature="s"',
                    'OAuth realm="Twitter API",oauth_token_secret="x",oauth_signature="s"',
                    'OAuth oauth_nonce="1E208",oauth_signature="s"', None]:
            with self.assertRaises(sns.Refused, msg=bad):
                sns.read_header(bad)

    def test_the_nonce_must_be_unpadded_hex_in_range(self):
        for good in ["1E208", "7FFFFFFE", "ABCDEF"]:
            sns.check_nonce(good)
        for bad in ["1E207", "7FFFFFFF", "01E208", "1e208", "", None, "123456789"]:
            with self.assertRaises(sns.Refused, msg=bad):
                sns.check_nonce(bad)


class AuthorizePageTest(unittest.TestCase):
    def test_the_page_grants_a_pending_token_and_sends_the_browser_back_with_its_verifier(self):
        network = sns.Network()
        network.issue_request_token({"oauth_callback": "tumbleon://"})
        token = next(iter(network.request_tokens))
        answer = network.handle(Request("GET", "/oauth/authorize?oauth_token=" + token, [], b""))
        self.assertEqual(answer.status, 302)
        verifier = network.request_tokens[token]["verifier"]
        self.assertEqual(dict(answer.headers)["Location"],
                         "tumbleon://?oauth_token=%s&oauth_verifier=%s" % (token, verifier))
        self.assertEqual(network.handle(Request("GET", "/oauth/authorize?oauth_token=other", [], b"")).status, 403)


if __name__ == "__main__":
    unittest.main()
