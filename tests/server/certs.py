"""Certificates made at start: a CA and a server certificate for 127.0.0.1 and localhost."""

import datetime
import ipaddress
import os
import time

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID


def _name(common_name):
    return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, common_name)])


# The client judges a certificate by the machine's clock, so certificates are made by it even in a server
# whose game clock is held elsewhere (the screen tour's): the clock is taken when this module loads, before
# a holding server replaces it.
_machine_time = time.time


def _validity(builder):
    now = datetime.datetime.fromtimestamp(_machine_time(), datetime.timezone.utc)
    return builder.not_valid_before(now - datetime.timedelta(hours=1)).not_valid_after(
        now + datetime.timedelta(days=2))


def _make_ca(common_name):
    key = ec.generate_private_key(ec.SECP256R1())
    builder = _validity(x509.CertificateBuilder())
    cert = (builder.subject_name(_name(common_name)).issuer_name(_name(common_name))
            .public_key(key.public_key()).serial_number(x509.random_serial_number())
            .add_extension(x509.BasicConstraints(ca=True, path_length=0), critical=True)
            .add_extension(x509.KeyUsage(digital_signature=False, content_commitment=False,
                                         key_encipherment=False, data_encipherment=False,
                                         key_agreement=False, key_cert_sign=True, crl_sign=True,
                                         encipher_only=False, decipher_only=False), critical=True)
            .add_extension(x509.SubjectKeyIdentifier.from_public_key(key.public_key()), critical=False)
            .sign(key, hashes.SHA256()))
    return key, cert


def _make_server_cert(ca_key, ca_cert):
    key = ec.generate_private_key(ec.SECP256R1())
    builder = _validity(x509.CertificateBuilder())
    san = x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1")),
                                       x509.DNSName("localhost")])
    cert = (builder.subject_name(_name("localhost")).issuer_name(ca_cert.subject)
            .public_key(key.public_key()).serial_number(x509.random_serial_number())
            .add_extension(x509.BasicConstraints(ca=False, path_length=None), critical=True)
            .add_extension(san, critical=False)
            .add_extension(x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]), critical=False)
            .add_extension(x509.AuthorityKeyIdentifier.from_issuer_public_key(ca_key.public_key()),
                           critical=False)
            .sign(ca_key, hashes.SHA256()))
    return key, cert


def _write(path, data):
    with open(path, "wb") as f:
        f.write(data)
    return path


def make_certificates(folder, untrusted=False):
    """Writes the server's key and chain and the CA file clients should trust; returns their paths.

    With untrusted, the server's certificate comes from a CA other than the one in the CA file, so a
    client that verifies its peer must refuse it."""
    ca_key, ca_cert = _make_ca("Brevant test CA")
    server_key, server_cert = _make_server_cert(ca_key, ca_cert)
    trusted_cert = _make_ca("Unrelated test CA")[1] if untrusted else ca_cert
    pem = serialization.Encoding.PEM
    key_path = _write(os.path.join(folder, "server-key.pem"), server_key.private_bytes(
        pem, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))
    cert_path = _write(os.path.join(folder, "server-cert.pem"), server_cert.public_bytes(pem))
    ca_path = _write(os.path.join(folder, "ca.pem"), trusted_cert.public_bytes(pem))
    return {"key": key_path, "cert": cert_path, "ca": ca_path}
