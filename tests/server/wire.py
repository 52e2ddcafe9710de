"""The game server's side of the API wire format.

A body, in either direction, is AES-128-CBC with PKCS7 padding of a random 16-byte IV followed by the
packed container, encrypted under that same IV, so the IV itself is never sent in the clear: a reader
decrypts everything after the first block with the first block as IV. The key is the client's
configured crypt key put through the keyed hash (HMAC-SHA256 under the hash key, of the salt followed by
the text), with the digest and then its Base64 text cut to their middle 16; its 16 characters are the
AES key. A signed request carries "X-post-signature": the payment service's signature of the Base64 of
the SHA-1 of the encrypted body; the local payment service signs with HMAC-SHA256 under its secret and
sends the Base64 of that.

MessagePack goes out with the raw text headers of the first MessagePack format only (0xa0-0xbf, 0xda,
0xdb): the 8-bit text header 0xd9 is what the client's reader accepts but its writer never produces.
"""

import base64
import hashlib
import hmac
import os

import msgpack
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

import settings

BLOCK = 16
PAYLOAD_KEY_LENGTH = 16
SIGNATURE_HEADER = "X-post-signature"


class WireError(Exception):
    """A body that does not decrypt or unpack."""


def _middle(sequence, max_length):
    if 0 < max_length < len(sequence):
        start = (len(sequence) - max_length) // 2
        return sequence[start:start + max_length]
    return sequence


def keyed_hash_text(text, hash_key, salt, max_length):
    digest = hmac.new(hash_key.encode("utf-8"), (salt + text).encode("utf-8"), hashlib.sha256).digest()
    encoded = base64.b64encode(_middle(digest, max_length)).decode("ascii")
    return _middle(encoded, max_length)


def payload_key():
    """The AES key of API bodies, from the settings the client uses."""
    text = keyed_hash_text(settings.get("api.crypt_key"), settings.get("crypto.hash_key"),
                           settings.get("crypto.hash_salt"), PAYLOAD_KEY_LENGTH)
    return text.encode("utf-8")


def encrypt_body(key, packed, iv=None):
    iv = os.urandom(BLOCK) if iv is None else iv
    padder = padding.PKCS7(BLOCK * 8).padder()
    plain = padder.update(iv + packed) + padder.finalize()
    encryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    return encryptor.update(plain) + encryptor.finalize()


def decrypt_body(key, body):
    if len(body) < 2 * BLOCK or len(body) % BLOCK:
        raise WireError("a body of %d bytes is not an IV block and whole cipher blocks" % len(body))
    decryptor = Cipher(algorithms.AES(key), modes.CBC(body[:BLOCK])).decryptor()
    padded = decryptor.update(body[BLOCK:]) + decryptor.finalize()
    unpadder = padding.PKCS7(BLOCK * 8).unpadder()
    try:
        return unpadder.update(padded) + unpadder.finalize()
    except ValueError as error:
        raise WireError("bad padding: %s" % error) from error


def signature_of(body, secret=None):
    secret = settings.get("quenta.sign_secret") if secret is None else secret
    digest_text = base64.b64encode(hashlib.sha1(body).digest())
    return base64.b64encode(hmac.new(secret.encode("utf-8"), digest_text, hashlib.sha256).digest()).decode("ascii")


def check_signature(body, header_value, secret=None):
    """"missing", "valid" or "invalid"."""
    if header_value is None:
        return "missing"
    return "valid" if hmac.compare_digest(header_value, signature_of(body, secret)) else "invalid"


def pack(value):
    # Without the bin type the packer keeps to the first format's raw headers for text.
    return msgpack.packb(value, use_bin_type=False)


def unpack(packed):
    try:
        return msgpack.unpackb(packed, raw=False, strict_map_key=False)
    except Exception as error:
        raise WireError("not MessagePack: %s" % error) from error


def is_canonical(packed):
    """Whether the bytes are exactly what the legacy writer makes of their own value: compact integers,
    raw text headers (no 0xd9), doubles for floats. Single floats read back as doubles, so a body with a
    float field is not canonical by this test."""
    try:
        return pack(unpack(packed)) == packed
    except WireError:
        return False


def decode_request(body, key=None):
    """The request container of a body, as a dict."""
    container = unpack(decrypt_body(payload_key() if key is None else key, body))
    if not isinstance(container, dict):
        raise WireError("the request container is not a map")
    return container


def response_container(payload=None, errors=None, ctag=None, status=0):
    return {"ctag": ctag, "status": status, "errors": errors, "payload": payload}


def encode_response(container, key=None):
    return encrypt_body(payload_key() if key is None else key, pack(container))


_DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
_MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def server_time_header(when):
    """"X-SERVERTIME" of an aware datetime: "Tue, 1 Jan 2019 12:00:00 +09:00" (English names, day
    without leading zero, offset with a colon)."""
    offset = int(when.utcoffset().total_seconds() // 60)
    sign = "+" if offset >= 0 else "-"
    offset = abs(offset)
    return "%s, %d %s %04d %02d:%02d:%02d %s%02d:%02d" % (
        _DAYS[when.weekday()], when.day, _MONTHS[when.month - 1], when.year, when.hour, when.minute, when.second,
        sign, offset // 60, offset % 60)
