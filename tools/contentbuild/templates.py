"""Object templates and materials as data: checked against the closed lists below and written as
compact UTF-8 JSON. What each kind and field means is in content/PACKAGES.md."""

import json

VECTOR3 = ("position", "rotation", "scale")
# Each component kind with the fields it may carry; every field is optional.
COMPONENT_FIELDS = {
    "Transform": {"position", "rotation", "scale"},
    "SpriteRenderer": {"sprite", "material", "color", "sortingLayer", "sortingOrder"},
    "MeshRenderer": {"material", "sortingLayer", "sortingOrder"},
    "Image": {"sprite", "material", "color", "raycastTarget"},
    "Text": {"key", "text", "font", "size", "color", "alignment"},
    "Button": {"interactable"},
    "CircleCollider": {"radius", "offset", "isTrigger"},
    "BoxCollider": {"size", "offset", "isTrigger"},
    "Rigidbody2D": {"bodyType", "mass", "drag", "angularDrag", "gravityScale", "fixedRotation"},
    "Component": {"type", "fields"},
    "ModelStandIn": {"poster", "materials", "sortingLayer", "sortingOrder"},
    "StateAnimator": {"graph", "unscaledTime", "rewindOnActivation"},
    "TrackAnimator": {"skeleton", "animation", "loop", "sortingLayer", "sortingOrder"},
    "ParticleEmitter": {"main", "emission", "shape", "subEmitters", "subEmittersEnabled", "material",
                        "sortingLayer", "sortingOrder"},
}
VECTOR2 = ("size", "offset")
BODY_TYPES = ("Dynamic", "Kinematic", "Static")
# The game's own component types a template may name, each with its fields: "child" names an object
# below by its path, "text" is a text, "sprites" a list of sprites of the package, "materials" a list of
# {"material": name} of the package, "colour" a "#rrggbb[aa]" text, "numbers" a list of numbers.
# What the three draw machines share, and the result pool of the lever and the wheel.
_MACHINE_FIELDS = {
    "animator": "child", "characterRoot": "child", "footStallRenderer": "child", "windowRenderer": "child",
    "shadow": "child", "endTapWaitTime": "number", "autoEndWaitTime": "number",
}
_RESULT_POOL_FIELDS = {
    "DirectionResultVariantNum": "number", "DirectionResultNoDropVariantNum": "number",
    "CountForReleaseDirectionDropVariant": "number",
}
GAME_COMPONENTS = {
    "BlockItem": {
        "blockSpriteRenderer": "child", "outlineRenderer": "child", "tresureBoxRender": "child",
        "faceChangeTimeMin": "number", "faceChangeTimeMax": "number",
        "colorNotHighlightTest1": "colour", "colorNotHighlightTest2": "colour",
        "bombSprite": "sprites", "spriteTresureBox": "sprites",
    },
    "BlockManagerWithTap": dict(
        {"pieces": "child"},
        **{name: "number" for name in (
            "fanForceTopYMax", "fanForceTopYMin", "fanForceTopXMax", "fanForceTopXMin", "fanForceBottomYMax",
            "fanForceBottomYMin", "fanForceBottomXMax", "fanForceBottomXMin", "fanForceAngle", "fanLeftRange")}),
    "SkillAnimController": {},
    "DirectionAnimController": {},
    "ParticleAlphaController": {"alpha": "number"},
    "ParticleSingleAlphaController": {"alpha": "number"},
    "EffectLightSphere": {"lightEffect1": "child", "lightEffect2": "child", "eraseDistanceThreshold": "number"},
    "EffectCoin": {"lifeTime": "number"},
    "EffectBlockChain": {"effectCount": "number"},
    "EffectSkillPickUp": {"particleFlare1": "child", "particleFlare2": "child", "lifetime": "number"},
    "OneShotEffect": {},
    "EffectScore": {
        "chainText": "child", "chainTextLabel": "text", "chainValueText": "child", "scoreText": "child", "bombIcon": "child",
        "bombIcons": "sprites", "materials": "materials", "materialsNumber": "materials",
        "pixelsPerUnit": "number",
    },
    # The draw machines (src/scenes/draws/shared/direction/GachaDirectionTemplates.h).
    "GachaHandle": {"animator": "child", "animeBarDownFlamePosition": "number", "handleDragScale": "number",
                    "speedDecRate": "number"},
    "GachaPointHandle": {},
    "GachaSteer": {
        "minSteeringAngle": "number", "maxSteeringAngle": "number", "rotationDirection": "number",
        "callbackType": "number", "ignoreThreshold": "number", "rotateTarget": "child",
    },
    "GachaDirector": dict(_MACHINE_FIELDS, **_RESULT_POOL_FIELDS),
    "PasteliaGachaDirector": dict(_MACHINE_FIELDS, skeleton="child", **_RESULT_POOL_FIELDS),
    "PointGachaDirector": dict(
        _MACHINE_FIELDS, objParitcleNormal="text", objParitcleRare="text", texNormal="sprites", texRare="sprites",
        render="child", objGachaPlay="child", objSkip="child"),
    "PasteliaKibboContainer": {
        "kibboTextures": "sprites", "targetSkeleton": "child", "targetMaterialA": "materials",
        "targetMaterialB": "materials", "targetPartA": "text", "targetPartB": "text",
    },
    "UIMemberInfomationModelShadow": {
        "mesh": "child", "materialNoraml": "materials", "materialMini1": "materials", "materialMini2": "materials",
    },
    # The tower event's area view (src/scenes/events/shared/tower/TowerViewTemplate.h).
    "TowerView": dict(
        {"spotPos%s%d" % (kind, area): "numbers" for kind in ("Area", "AreaHard") for area in (1, 2, 3)},
        contentHeightArea="numbers", contentHeightAreaHard="numbers", listPlayGuide="numbers",
        ScrollMoveDuration="number", spriteSpotProgress="sprites", spriteSpotProgressBig="sprites",
        spriteSpotProgressBg="sprites", spriteTreasure="sprites", spriteTreasureClear="sprites",
        spriteAreaBg="sprites", spriteSpot="sprites"),
}
OBJECT_FIELDS = {"name", "parent", "active", "layer", "tag", "components"}
# The engine's shaders, and the game's own that its materials name: the link lines'.
SHADERS = ("Sprites/Default", "Sprites/Additive", "UI/Default", "Puzzle/ChainLine", "Puzzle/BlockOutline")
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


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _check_game_component(where, component, entries, children):
    kind = component.get("type")
    if kind not in GAME_COMPONENTS:
        _fail(where, "unknown game component type %r" % kind)
    fields = GAME_COMPONENTS[kind]
    for name, value in component.get("fields", {}).items():
        shape = fields.get(name)
        if shape is None:
            _fail(where, "%s has no field %s" % (kind, name))
        if shape == "number" and not _is_number(value):
            _fail(where, "%s.%s is a number" % (kind, name))
        if shape == "numbers" and not (isinstance(value, list) and value and all(_is_number(v) for v in value)):
            _fail(where, "%s.%s is a list of numbers" % (kind, name))
        if shape == "text" and not isinstance(value, str):
            _fail(where, "%s.%s is a text" % (kind, name))
        if shape == "colour" and not _is_colour(value):
            _fail(where, "%s.%s is a colour" % (kind, name))
        if shape == "child" and value not in children:
            _fail(where, "%s.%s names no object below it" % (kind, name))
        if shape == "materials":
            if not isinstance(value, list) or not value:
                _fail(where, "%s.%s is a list of materials" % (kind, name))
            for material in value:
                if not isinstance(material, dict) or ("material", material.get("material")) not in entries:
                    _fail(where, "%s.%s names a material not in the package" % (kind, name))
        if shape == "sprites":
            if not isinstance(value, list) or not value:
                _fail(where, "%s.%s is a list of sprites" % (kind, name))
            for sprite in value:
                _check_sprite(where, sprite, entries)


def _check_sprite_name(where, name, entries):
    """A sprite of a graph's or a figure's clips: a texture's name, or "<atlas>/<index>"."""
    atlas, _, index = name.rpartition("/")
    if atlas:
        found = entries.get(("atlas", atlas))
        if found is None or not index.isdigit() or int(index) >= len(found["sprites"]):
            _fail(where, "no sprite %s in the package" % name)
    elif ("texture", name) not in entries:
        _fail(where, "no texture %s in the package" % name)


def _check_clips(where, clips, entries):
    for clip in clips:
        for track in clip.get("sprites", []):
            for key in track.get("keys", []):
                _check_sprite_name("%s clip %s" % (where, clip.get("name")), key[1], entries)


def _check_motion(where, kind, component, entries, children):
    if kind == "StateAnimator":
        graph = component.get("graph")
        if not isinstance(graph, dict) or not graph.get("layers"):
            _fail(where, "a state animator has a graph with layers")
        _check_clips(where, graph.get("clips", []), entries)
    elif kind == "TrackAnimator":
        skeleton = component.get("skeleton")
        if not isinstance(skeleton, dict) or not skeleton.get("parts"):
            _fail(where, "a track animator has a skeleton with parts")
        for part in skeleton["parts"]:
            if "sprite" in part:
                _check_sprite_name(where, part["sprite"], entries)
        animations = skeleton.get("animations", [])
        _check_clips(where, animations, entries)
        if "animation" in component and component["animation"] not in [a.get("name") for a in animations]:
            _fail(where, "the skeleton has no animation %s" % component["animation"])
    elif kind == "ParticleEmitter":
        main = component.get("main", {})
        if "startColor" in main and not _is_colour(main["startColor"]):
            _fail(where, "ParticleEmitter.main.startColor is a colour")
        for link in component.get("subEmitters", []):
            if link.get("emitter") not in children:
                _fail(where, "the sub-emitter %s is no object below it" % link.get("emitter"))
            if link.get("trigger", "Death") not in ("Birth", "Death"):
                _fail(where, "unknown sub-emitter trigger %r" % link.get("trigger"))


def _is_colour(value):
    """A "#rrggbb" or "#rrggbbaa" text, as the game reads colours."""
    return isinstance(value, str) and value.startswith("#") and len(value) in (7, 9)


def _check_component(where, component, entries, children=()):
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
    if "poster" in component:
        _check_sprite(where, component["poster"], entries)
    if "materials" in component:
        names = component["materials"]
        if not isinstance(names, list) or not all(isinstance(name, str) for name in names):
            _fail(where, "%s.materials is a list of material names" % kind)
        for name in names:
            if ("material", name) not in entries:
                _fail(where, "no material %s in the package" % name)
    if "alignment" in component and component["alignment"] not in ALIGNMENTS:
        _fail(where, "unknown alignment %r" % component["alignment"])
    for field in VECTOR2:
        if field in component and (len(component[field]) != 2 or not all(_is_number(v) for v in component[field])):
            _fail(where, "%s.%s takes two numbers" % (kind, field))
    if "bodyType" in component and component["bodyType"] not in BODY_TYPES:
        _fail(where, "unknown body type %r" % component["bodyType"])
    if kind == "Component":
        _check_game_component(where, component, entries, children)
    _check_motion(where, kind, component, entries, children)


def _children(objects, index):
    """The paths of the objects below objects[index], as a text field names them."""
    paths = {}
    for i, obj in enumerate(objects):
        parent = obj.get("parent")
        if i == 0 or not isinstance(parent, int):
            continue
        if parent == index:
            paths[i] = obj.get("name", "")
        elif parent in paths:
            paths[i] = paths[parent] + "/" + obj.get("name", "")
    return set(paths.values())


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
        kinds = [(component.get("kind"), component.get("type")) for component in obj.get("components", [])]
        if len(kinds) != len(set(kinds)):
            _fail(where, "a component kind comes once per object")
        children = _children(objects, index)
        for component in obj.get("components", []):
            _check_component(where, component, entries, children)


def check_material(name, material, entries):
    if material.get("shader") not in SHADERS:
        _fail(name, "unknown shader %r" % material.get("shader"))
    unknown = set(material) - {"shader", "properties"}
    if unknown:
        _fail(name, "no field %s" % ", ".join(sorted(unknown)))
    for key, value in material.get("properties", {}).items():
        if isinstance(value, dict) and "int" in value:
            if set(value) != {"int"} or not isinstance(value["int"], int) or isinstance(value["int"], bool):
                _fail(name, "property %s is {\"int\": an integer}" % key)
        elif isinstance(value, dict) and ("texture", value.get("texture")) not in entries:
            _fail(name, "property %s names no texture of the package" % key)


def encode(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
