"""Message catalogs: each culture's .po source compiled with gettext's msgfmt into the layout the
client's catalog reader expects, <culture>/LC_MESSAGES/<domain>.mo."""

import os
import subprocess


def relative_path(culture, domain):
    return "/".join((culture, "LC_MESSAGES", domain + ".mo"))


def compile_catalog(msgfmt, source, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run([msgfmt, "--check", "-o", target, source], check=True)
