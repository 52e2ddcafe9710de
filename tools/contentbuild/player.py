"""The sample player: what a new account of the local game server starts with, read from
content/player/sample_player.json and checked here, so that a slip in the source fails the build rather
than a later login."""

import json
import os

TUTORIAL_STEPS = range(-1, 7)  # None .. End
TEAM_SIZE = 3
CARD_SLOTS = range(1, 4)  # each position of a team holds up to three cards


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


def _card_deck(source, teams, cards):
    """The cards placed in the teams, each {"team", "position", "slot", "card"} naming an owned card by its
    master id; a card is placed no more often than it is owned."""
    team_numbers = {team["team"] for team in teams}
    unplaced = list(cards)
    seen = set()
    deck = []
    for entry in source:
        if not isinstance(entry, dict):
            raise PlayerError("a card placement must be an object")
        team = _int(entry.get("team"), "cardDeck team", 1)
        position = _int(entry.get("position"), "cardDeck position", 0)
        slot = _int(entry.get("slot"), "cardDeck slot", 1)
        card = _int(entry.get("card"), "cardDeck card", 1)
        if team not in team_numbers:
            raise PlayerError("cardDeck names team %d, which the player does not have" % team)
        if position >= TEAM_SIZE or slot not in CARD_SLOTS:
            raise PlayerError("cardDeck position %d slot %d is no place of a team" % (position, slot))
        if (team, position, slot) in seen:
            raise PlayerError("cardDeck fills team %d position %d slot %d twice" % (team, position, slot))
        if card not in unplaced:
            raise PlayerError("cardDeck places card %d more often than the player owns it" % card)
        seen.add((team, position, slot))
        unplaced.remove(card)
        deck.append({"team": team, "position": position, "slot": slot, "card": card})
    return deck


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
    teams = _teams(source.get("teams", []), members)
    cards = [_int(card, "card id", 1) for card in source.get("cards", [])]
    return {"tutorial": _tutorial(source.get("tutorial")), "name": name,
            "gold": _int(source.get("gold"), "gold", 0), "jewel": _int(source.get("jewel", 0), "jewel", 0),
            "hearts": {"count": count, "max": maximum}, "members": members,
            "teams": teams,
            "cards": cards, "cardDeck": _card_deck(source.get("cardDeck", []), teams, cards),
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
