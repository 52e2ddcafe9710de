"""The end and encore requests of a play as the server reads them, checked key by key.

An end request carries, besides its stamp "executeTime", the common part
  memberList, eraseList (int arrays, one erased count per member), bombAll, bombTime, bombGold, bombScore,
  chain, combo, eraseAll, eraseLeader, eraseTarget, gold, score, showTime, skill (integers),
  chainCount (array of {chain, count}), clientVersion (text), isEncore (0 or 1), teamNo, cardSpecialSkill,
  cardList (array of {pos 1 leader, 2 first support, 3 second support, slot, userCardId, comp 0 or 1})
and the members of its mode:
  mission       secretId, stageId, missionId, stageType (1 normal, 2 extra, 3 collaboration), treasureList
  score attack  nothing more
  macaron event eventId, eventData (the text {"macaron" : N}, spaced just so)
  tower event   eventId, areaId, missionId, macaron, treasureList
where a treasureList is null or an array of {treasureId, treasureNum}. The values hang together:
eraseLeader is the first erased count (0 without members), eraseAll their sum, bombAll at least the three
kinds together, eraseTarget always 0.

An encore carries executeTime, stage_id, event_id, mission_id, secret_id, clientVersion and mode; a score
attack (1) names no other id, a mission (2) no event and no mission id beside a secret id, the macaron (3)
and tower (4) events no secret id.

A request that breaks any of this is refused with REQUEST_VALIDATION_ERROR naming the first key at fault.
"""

import re

from players import REQUEST_VALIDATION_ERROR, RequestError

MACARON_TEXT = re.compile(r'^\{"macaron" : (0|-?[1-9][0-9]*)\}$')

COMMON = ("executeTime", "memberList", "eraseList", "bombAll", "bombTime", "bombGold", "bombScore", "chain",
          "combo", "eraseAll", "eraseLeader", "eraseTarget", "gold", "score", "showTime", "skill", "chainCount",
          "clientVersion", "isEncore", "teamNo", "cardSpecialSkill", "cardList")
MODE_KEYS = {
    "mission": ("secretId", "stageId", "missionId", "stageType", "treasureList"),
    "score_attack": (),
    "event": ("eventId", "eventData"),
    "tower": ("eventId", "areaId", "missionId", "macaron", "treasureList"),
}
ENCORE_KEYS = ("executeTime", "stage_id", "event_id", "mission_id", "secret_id", "clientVersion", "mode")
INTEGERS = {"bombAll", "bombTime", "bombGold", "bombScore", "chain", "combo", "eraseAll", "eraseLeader",
            "eraseTarget", "gold", "score", "showTime", "skill", "isEncore", "teamNo", "cardSpecialSkill",
            "executeTime", "secretId", "stageId", "missionId", "stageType", "eventId", "areaId", "macaron",
            "stage_id", "event_id", "mission_id", "secret_id", "mode"}


def refuse(key, reason):
    raise RequestError(REQUEST_VALIDATION_ERROR, key, reason)


def is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def exact_keys(payload, keys):
    if not isinstance(payload, dict):
        refuse("payload", "the request carries no map")
    for key in keys:
        if key not in payload:
            refuse(key, "%s is missing" % key)
    for key in payload:
        if key not in keys:
            refuse(key, "%s is no member of this request" % key)
    for key in keys:
        if key in INTEGERS and not is_int(payload[key]):
            refuse(key, "%s must be an integer" % key)


def records(payload, key, members, allow_null=False):
    value = payload[key]
    if value is None and allow_null:
        return []
    if not isinstance(value, list):
        refuse(key, "%s must be an array" % key)
    for entry in value:
        if not isinstance(entry, dict) or sorted(entry) != sorted(members) or \
                not all(is_int(entry[m]) for m in members):
            refuse(key, "each %s entry has exactly %s, integers" % (key, ", ".join(members)))
    return value


def check_common(payload):
    for key in ("memberList", "eraseList"):
        if not isinstance(payload[key], list) or not all(is_int(v) for v in payload[key]):
            refuse(key, "%s must be an integer array" % key)
    erased = payload["eraseList"]
    if payload["eraseLeader"] != (erased[0] if erased else 0):
        refuse("eraseLeader", "eraseLeader is the first erased count")
    if payload["eraseAll"] != sum(erased):
        refuse("eraseAll", "eraseAll is the sum of the erased counts")
    if payload["eraseTarget"] != 0:
        refuse("eraseTarget", "eraseTarget is always 0")
    if payload["bombAll"] < payload["bombTime"] + payload["bombGold"] + payload["bombScore"]:
        refuse("bombAll", "bombAll counts every kind of bomb")
    if payload["isEncore"] not in (0, 1):
        refuse("isEncore", "isEncore is 0 or 1")
    if payload["score"] < 0:
        refuse("score", "the score is unsigned")
    if not isinstance(payload["clientVersion"], str):
        refuse("clientVersion", "clientVersion must be a text")
    chains = records(payload, "chainCount", ("chain", "count"))
    if len({c["chain"] for c in chains}) != len(chains):
        refuse("chainCount", "one entry per chain length")
    for card in records(payload, "cardList", ("pos", "slot", "userCardId", "comp")):
        if card["pos"] not in (1, 2, 3) or card["comp"] not in (0, 1):
            refuse("cardList", "a card's pos is 1 to 3 and its comp 0 or 1")


def check_end(mode, payload):
    """The end request of the mode, refused unless it reads as the mode's record."""
    exact_keys(payload, COMMON + MODE_KEYS[mode])
    check_common(payload)
    if "treasureList" in payload:
        if payload["treasureList"] == []:
            refuse("treasureList", "no treasure is sent as null, not as an empty list")
        records(payload, "treasureList", ("treasureId", "treasureNum"), allow_null=True)
    if mode == "mission" and payload["stageType"] not in (1, 2, 3):
        refuse("stageType", "stageType is 1, 2 or 3")
    if mode == "event":
        found = MACARON_TEXT.match(payload["eventData"]) if isinstance(payload["eventData"], str) else None
        if found is None:
            refuse("eventData", 'eventData is the text {"macaron" : N}')
        return int(found.group(1))
    return None


def check_encore(payload):
    """The encore request, refused unless its ids fit its mode; answers the mode."""
    exact_keys(payload, ENCORE_KEYS)
    if not isinstance(payload["clientVersion"], str):
        refuse("clientVersion", "clientVersion must be a text")
    mode = payload["mode"]
    unnamed = {1: ("event_id", "mission_id", "secret_id"), 2: ("event_id",), 3: ("secret_id",),
               4: ("secret_id",)}.get(mode)
    if unnamed is None:
        refuse("mode", "no such play mode")
    for key in unnamed:
        if payload[key] != 0:
            refuse(key, "%s is 0 in this mode" % key)
    if mode == 2 and payload["secret_id"] != 0 and payload["mission_id"] != 0:
        refuse("mission_id", "a secret mission's encore names no mission id")
    return mode
