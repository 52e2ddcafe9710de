"""Asset names: the directory, "/", and the scrambled file name of the plain name followed by ".dat".

The scramble is the client's: the UTF-8 bytes of the text combined by exclusive-or with a 16-byte key,
repeated from the first byte, written as lower-case hexadecimal. The key is the build setting
"content.file_name_key"."""

KEY_LENGTH = 16
KEY_SETTING = "content.file_name_key"


def scramble(text, key):
    key_bytes = key.encode("utf-8")
    if len(key_bytes) != KEY_LENGTH:
        raise ValueError("the file name key must be %d bytes long" % KEY_LENGTH)
    data = text.encode("utf-8")
    return bytes(b ^ key_bytes[i % KEY_LENGTH] for i, b in enumerate(data)).hex()


def asset_name(directory, plain_name, key):
    return directory + "/" + scramble(plain_name + ".dat", key)
