"""The client's settings, read by the content builder's reader (tools/contentbuild/settings.py), which
reads them the way the client does."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from contentbuild.settings import environment_name, get  # noqa: E402,F401
