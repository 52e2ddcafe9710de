"""Builds the content of every resource version from the sources under content/ (see
content/README.md):

    <out>/cdn/v<version>/<platform>/v0                    the list of that version
    <out>/cdn/v<version>/<platform>/<directory>/<scrambled name>   its packages
    <out>/cdn/v<version>/<platform>/localize/locales/...  its downloadable message catalogs
    <out>/cdn/v<version>/<platform>/movie/<scrambled name>   its downloadable movies
    <out>/streaming/locales/...                           the catalogs built into the application
    <out>/streaming/fonts/...                             the UI fonts built into the application
    <out>/streaming/puzzle/...                            the puzzle's designer tables
    <out>/streaming/movie/<name>.usm                      the movies built into the application
    <out>/streaming/Viz/..., <out>/cdn/v<version>/Sound/... the sound (sound.py)
    <out>/streaming/pictures/<folder>/<name>.png          the pictures built into the application
    <out>/master/<table>.msgpack                          the master tables (master.py)
"""

import datetime
import glob
import json
import os
import shutil

from . import atlas, catalogs, lists, master, movies, names, package, pictures, player, png, products, \
    puzzletables, sound, templates


class ContentError(Exception):
    """A source that cannot be built; the message names it."""


class Sources:
    def __init__(self, root):
        self.root = root
        self._pictures = {}

    def path(self, relative):
        return os.path.join(self.root, relative)

    def json(self, relative):
        with open(self.path(relative), encoding="utf-8") as f:
            return json.load(f)

    def picture(self, relative, values=None):
        """The canvas of a description, drawn once for each set of values it is drawn with."""
        key = (relative, tuple(sorted((values or {}).items())))
        if key not in self._pictures:
            self._pictures[key] = pictures.draw_file(self.path(relative), values)
        return self._pictures[key]


def _texture_bytes(canvas):
    return png.encode(canvas.width, canvas.height, bytes(canvas.pixels))


def _sprite_pictures(entry):
    for item in entry["pictures"]:
        if isinstance(item, str):
            yield os.path.splitext(os.path.basename(item))[0], item, None
        else:
            yield item["name"], item["picture"], item.get("with")


def package_entries(sources, recipe):
    """The (kind, name, bytes) entries of one package source, in the order they are listed."""
    out = []
    known = {}
    templates_to_check = []
    for entry in recipe["entries"]:
        if "texture" in entry:
            canvas = sources.picture(entry["picture"], entry.get("with"))
            out.append(("texture", entry["texture"], _texture_bytes(canvas)))
            known[("texture", entry["texture"])] = True
        elif "atlas" in entry:
            named = [(name, sources.picture(path, values)) for name, path, values in _sprite_pictures(entry)]
            width, height, pixels, sprites = atlas.compose(named)
            record = {"texture": entry["atlas"], "sprites": sprites}
            out.append(("texture", entry["atlas"], png.encode(width, height, pixels)))
            out.append(("atlas", entry["atlas"], templates.encode(record)))
            known[("texture", entry["atlas"])] = True
            known[("atlas", entry["atlas"])] = record
        elif "material" in entry:
            material = {key: value for key, value in entry.items() if key != "material"}
            templates_to_check.append((templates.check_material, entry["material"], material))
            out.append(("material", entry["material"], templates.encode(material)))
            known[("material", entry["material"])] = True
        elif "template" in entry:
            template = sources.json(entry["file"])
            templates_to_check.append((templates.check_template, entry["template"], template))
            out.append(("template", entry["template"], templates.encode(template)))
        elif "data" in entry:
            with open(sources.path(entry["file"]), "rb") as f:
                out.append(("data", entry["data"], f.read()))
        else:
            raise ContentError("%s: an entry of unknown kind: %s" % (recipe["name"], sorted(entry)))
    # References are checked once the whole package is known, so entries may come in any order.
    for check, name, value in templates_to_check:
        check("%s/%s" % (recipe["name"], name), value, known)
    return out


def version_packages(sources, version):
    """[(directory, package source)] of a version: later sources replace earlier ones of the same
    plain name, in place; "without" names the packages the version drops."""
    chosen = {}
    for pattern in version["packages"]:
        matches = sorted(glob.glob(sources.path(pattern)))
        if not matches:
            raise ContentError("version %s: no package sources match %s" % (version["version"], pattern))
        for path in matches:
            with open(path, encoding="utf-8") as f:
                group = json.load(f)
            for recipe in group["packages"]:
                chosen[recipe["name"]] = (group["directory"], recipe)
    for name in version.get("without", []):
        if chosen.pop(name, None) is None:
            raise ContentError("version %s drops %s, which it does not have" % (version["version"], name))
    return list(chosen.values())


def _write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def build_version(sources, manifest, version, out, key, compiled_catalogs, movie_files):
    folder = os.path.join(out, "cdn", "v" + version["version"], manifest["platform"])
    shutil.rmtree(os.path.join(out, "cdn", "v" + version["version"]), ignore_errors=True)
    files = []
    for directory, recipe in version_packages(sources, version):
        try:
            data = package.write(package_entries(sources, recipe))
        except (package.PackageError, templates.TemplateError, pictures.PictureError, KeyError) as error:
            raise ContentError("package %s: %s" % (recipe["name"], error)) from None
        files.append((names.asset_name(directory, recipe["name"], key), data))
    for relative, data in compiled_catalogs:
        files.append(("localize/locales/" + relative, data))
    for name, data in movie_files:
        files.append(("movie/" + names.scramble(name, key), data))
    for name, data in files:
        _write(os.path.join(folder, *name.split("/")), data)
    _write(os.path.join(folder, "v0"), lists.encode(files))
    return folder


def build_catalogs(sources, manifest, out, msgfmt):
    """Compiles each culture's catalog into the built-in tree; returns [(relative path, bytes)]."""
    compiled = []
    domain = manifest["catalogs"]["domain"]
    for culture in manifest["catalogs"]["cultures"]:
        relative = catalogs.relative_path(culture, domain)
        target = os.path.join(out, "streaming", "locales", *relative.split("/"))
        catalogs.compile_catalog(msgfmt, sources.path(os.path.join("locales", culture + ".po")), target)
        with open(target, "rb") as f:
            compiled.append((relative, f.read()))
    return compiled


def copy_fonts(manifest, out):
    """The fonts come from Debian's packages; a copy is refreshed only when its source changed."""
    for font in manifest["fonts"]:
        source = font["source"]
        if not os.path.isfile(source):
            raise ContentError("font %s is missing: install Debian's %s" % (source, font["package"]))
        target = os.path.join(out, "streaming", "fonts", font["name"])
        if os.path.isfile(target) and os.path.getmtime(target) >= os.path.getmtime(source) \
                and os.path.getsize(target) == os.path.getsize(source):
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(source, target)


def build_movies(sources, manifest, out, ffmpeg):
    """Encodes each movie into the built-in tree; returns [(file name, bytes)] for the downloads."""
    built = []
    for relative in manifest.get("movies", []):
        source = sources.json(relative)
        try:
            data = movies.encode(source, ffmpeg)
        except movies.MovieError as error:
            raise ContentError("movie %s: %s" % (relative, error)) from None
        name = source["name"] + ".usm"
        _write(os.path.join(out, "streaming", "movie", name), data)
        built.append((name, data))
    return built


def build_builtin_packages(sources, manifest, out):
    """Packages built into the application, such as the puzzle's scene data: plain names under the
    built-in tree, streaming/<directory>/<name>.dat."""
    for pattern in manifest.get("builtin_packages", []):
        matches = sorted(glob.glob(sources.path(pattern)))
        if not matches:
            raise ContentError("no built-in package sources match %s" % pattern)
        for path in matches:
            with open(path, encoding="utf-8") as f:
                group = json.load(f)
            for recipe in group["packages"]:
                try:
                    data = package.write(package_entries(sources, recipe))
                except (package.PackageError, templates.TemplateError, pictures.PictureError, KeyError) as error:
                    raise ContentError("built-in package %s: %s" % (recipe["name"], error)) from None
                _write(os.path.join(out, "streaming", group["directory"], recipe["name"] + ".dat"), data)


def build_builtin_pictures(sources, out):
    """Every picture under builtin/ becomes a PNG of the same relative name in the built-in tree."""
    root = sources.path("builtin")
    for path in sorted(glob.glob(os.path.join(root, "**", "*.pic"), recursive=True)):
        relative = os.path.splitext(os.path.relpath(path, root))[0] + ".png"
        try:
            canvas = pictures.draw_file(path)
        except pictures.PictureError as error:
            raise ContentError("built-in picture %s: %s" % (relative, error)) from None
        _write(os.path.join(out, "streaming", "pictures", relative), _texture_bytes(canvas))


def build(source_root, out, key, msgfmt, ffmpeg="ffmpeg", reference=None, master_size="sample"):
    """reference: the day the master data's windows lie around, today (UTC) without one; master_size:
    one of master.SIZES."""
    sources = Sources(source_root)
    manifest = sources.json("versions.json")
    compiled = build_catalogs(sources, manifest, out, msgfmt)
    copy_fonts(manifest, out)
    try:
        puzzletables.build(source_root, out)
    except puzzletables.TableError as error:
        raise ContentError("puzzle tables: %s" % error) from None
    build_builtin_pictures(sources, out)
    build_builtin_packages(sources, manifest, out)
    movie_files = build_movies(sources, manifest, out, ffmpeg)
    folders = [build_version(sources, manifest, version, out, key, compiled, movie_files)
               for version in manifest["versions"]]
    try:
        sound.build(sources.path("sound"), out, [version["version"] for version in manifest["versions"]])
    except (sound.SoundError, KeyError) as error:
        raise ContentError("sound: %s" % error) from None
    try:
        master.build(source_root, out, reference or datetime.datetime.now(datetime.timezone.utc).date(), master_size)
    except (master.MasterError, KeyError) as error:
        raise ContentError("master data: %s" % error) from None
    build_sample_player(source_root, out)
    build_payment_products(source_root, out, reference or products.japan_today())
    return folders


def build_payment_products(source_root, out, reference):
    """The payment stand-in's products on sale, checked, beside the local server's files (server/)."""
    try:
        catalogue = products.load(source_root, reference)
    except (products.ProductError, OSError, ValueError) as error:
        raise ContentError("payment products: %s" % error) from None
    _write(os.path.join(out, "server", "payment_products.json"),
           json.dumps(catalogue, ensure_ascii=False, indent=1).encode("utf-8"))


def build_sample_player(source_root, out):
    """The local server's starting player, checked, beside the content it serves (server/)."""
    try:
        sample = player.load(source_root)
    except (player.PlayerError, OSError, ValueError) as error:
        raise ContentError("sample player: %s" % error) from None
    _write(os.path.join(out, "server", "sample_player.json"),
           json.dumps(sample, ensure_ascii=False, indent=1).encode("utf-8"))
