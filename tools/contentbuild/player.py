"""The sample player: what a new account of the local game server starts with, read from
content/player/sample_player.json and checked here, so that a slip in the source fails the build rather
than a later login."""

import json
import os

TUTORIAL_STEPS = range(-1, 7)  # None .. End
TEAM_SIZE = 3


class PlayerError(Exception):
    pass


def _int(value, what, low=None):
    if not isinstance(value, int) or isinstance(value, bool) or (low is not None and value < low):
        raise PlayerError("%s must be an integer%s" % (what, "" if low is None else " of at least %d" % low))
    return value


def _tutorial(source):
    if not isinstance(source, dict):
        raise PlayerError("tutorial must be an object")
    process = _int(source.get("process"), "tutorial.process")
    if process not in TUTORIAL_STEPS:
        raise PlayerError("tutorial.process %d is no tutorial step" % process)
    flags = {}
    for name in ("isClear", "isStageClear"):
        if not isinstance(source.get(name), bool):
            raise PlayerError("tutorial.%s must be true or false" % name)
        flags[name] = source[name]
    return {"process": process, **flags}


def _teams(source, members):
    teams = []
    for team in source:
        number = _int(team.get("team"), "team number", 1)
        listed = team.get("members")
        if not isinstance(listed, list) or len(listed) != TEAM_SIZE:
            raise PlayerError("team %d must list %d members" % (number, TEAM_SIZE))
        for member in listed:
            if member not in members:
                raise PlayerError("team %d names member %s, which the player does not own" % (number, member))
        teams.append({"team": number, "members": list(listed)})
    return teams


def make(source):
    """The checked sample player of a parsed source."""
    members = [_int(m, "member id", 1) for m in source.get("members", [])]
    if len(set(members)) != len(members):
        raise PlayerError("a member is listed twice")
    hearts = source.get("hearts") or {}
    count = _int(hearts.get("count"), "hearts.count", 0)
    maximum = _int(hearts.get("max"), "hearts.max", 1)
    if count > maximum:
        raise PlayerError("hearts.count is above hearts.max")
    name = source.get("name", "Player")
    if not isinstance(name, str) or not name:
        raise PlayerError("name must be a text")
    loading = source.get("sceneLoading") or {"type": 0, "days": 0}
    return {"tutorial": _tutorial(source.get("tutorial")), "name": name,
            "gold": _int(source.get("gold"), "gold", 0), "jewel": _int(source.get("jewel", 0), "jewel", 0),
            "hearts": {"count": count, "max": maximum}, "members": members,
            "teams": _teams(source.get("teams", []), members),
            "cards": [_int(card, "card id", 1) for card in source.get("cards", [])],
            "items": [_item(item) for item in source.get("items", [])],
            "sceneLoading": {"type": _int(loading.get("type"), "sceneLoading.type", 0),
                             "days": _int(loading.get("days"), "sceneLoading.days", 0)}}


def _item(source):
    if not isinstance(source, dict):
        raise PlayerError("an item must be an object")
    return {"itemId": _int(source.get("itemId"), "itemId", 1),
            "itemCategory": _int(source.get("itemCategory"), "itemCategory", 1),
            "itemNum": _int(source.get("itemNum"), "itemNum", 0)}


def load(content_root):
    path = os.path.join(content_root, "player", "sample_player.json")
    with open(path, encoding="utf-8") as f:
        return make(json.load(f))
