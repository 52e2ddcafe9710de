"""The content builder's parts: pictures, packages, catalogs and lists (see content/README.md)."""
