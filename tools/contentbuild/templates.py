"""Object templates and materials as data: checked against the closed lists below and written as
compact UTF-8 JSON. What each kind and field means is in content/PACKAGES.md."""

import json

VECTOR3 = ("position", "rotation", "scale")
# Each component kind with the fields it may carry; every field is optional.
COMPONENT_FIELDS = {
    "Transform": {"position", "rotation", "scale"},
    "SpriteRenderer": {"sprite", "material", "color", "sortingLayer", "sortingOrder"},
    "Image": {"sprite", "material", "color", "raycastTarget"},
    "Text": {"key", "text", "font", "size", "color", "alignment"},
    "Button": {"interactable"},
    "CircleCollider": {"radius", "offset", "isTrigger"},
}
OBJECT_FIELDS = {"name", "parent", "active", "layer", "tag", "components"}
SHADERS = ("Sprites/Default", "Sprites/Additive", "UI/Default")
ALIGNMENTS = ("TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
              "BottomRight")


class TemplateError(Exception):
    """A template or material that does not follow the closed lists."""


def _fail(where, message):
    raise TemplateError("%s: %s" % (where, message))


def _check_sprite(where, sprite, entries):
    if "atlas" in sprite:
        atlas = entries.get(("atlas", sprite["atlas"]))
        if atlas is None:
            _fail(where, "no atlas %s in the package" % sprite["atlas"])
        index = sprite.get("index", 0)
        if not isinstance(index, int) or not 0 <= index < len(atlas["sprites"]):
            _fail(where, "atlas %s has no sprite %r" % (sprite["atlas"], index))
    elif "texture" in sprite:
        if ("texture", sprite["texture"]) not in entries:
            _fail(where, "no texture %s in the package" % sprite["texture"])
    else:
        _fail(where, "a sprite names an atlas or a texture")


def _check_component(where, component, entries):
    kind = component.get("kind")
    if kind not in COMPONENT_FIELDS:
        _fail(where, "unknown component kind %r" % kind)
    unknown = set(component) - COMPONENT_FIELDS[kind] - {"kind"}
    if unknown:
        _fail(where, "%s has no field %s" % (kind, ", ".join(sorted(unknown))))
    for field in VECTOR3:
        if field in component and (len(component[field]) != 3
                                   or not all(isinstance(v, (int, float)) for v in component[field])):
            _fail(where, "%s.%s takes three numbers" % (kind, field))
    if "sprite" in component:
        _check_sprite(where, component["sprite"], entries)
    if "material" in component and ("material", component["material"]) not in entries:
        _fail(where, "no material %s in the package" % component["material"])
    if "alignment" in component and component["alignment"] not in ALIGNMENTS:
        _fail(where, "unknown alignment %r" % component["alignment"])


def check_template(name, template, entries):
    """entries: {(kind, name): parsed entry or True} of the package the template goes into."""
    objects = template.get("objects")
    if not isinstance(objects, list) or not objects:
        _fail(name, "a template holds a list of objects")
    for index, obj in enumerate(objects):
        where = "%s object %d" % (name, index)
        unknown = set(obj) - OBJECT_FIELDS
        if unknown:
            _fail(where, "no field %s" % ", ".join(sorted(unknown)))
        parent = obj.get("parent")
        if index == 0 and parent is not None:
            _fail(where, "the first object is the root and has no parent")
        if index > 0 and (not isinstance(parent, int) or not 0 <= parent < index):
            _fail(where, "the parent is the index of an earlier object")
        kinds = [component.get("kind") for component in obj.get("components", [])]
        if len(kinds) != len(set(kinds)):
            _fail(where, "a component kind comes once per object")
        for component in obj.get("components", []):
            _check_component(where, component, entries)


def check_material(name, material, entries):
    if material.get("shader") not in SHADERS:
        _fail(name, "unknown shader %r" % material.get("shader"))
    unknown = set(material) - {"shader", "properties"}
    if unknown:
        _fail(name, "no field %s" % ", ".join(sorted(unknown)))
    for key, value in material.get("properties", {}).items():
        if isinstance(value, dict) and ("texture", value.get("texture")) not in entries:
            _fail(name, "property %s names no texture of the package" % key)


def encode(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
