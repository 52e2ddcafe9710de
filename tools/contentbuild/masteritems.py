"""The master rows of items and their effects, reward lines, the heart shop, store products, login
bonuses, titles and the configuration values."""

from .masterbase import MasterError, compact, item_id, item_ids
from .mastercards import named_card


def items(game, clock):
    ids = item_ids(game)
    return [{"itemMstId": ids[name], "itemCategory": category["category"], "itemName": name,
             "itemComment": name + "です", "gold": category.get("gold", 0), "jewel": category.get("jewel", 0)}
            for category in game["items"] for name in category["names"]]


def item_effects(game, clock):
    return [{"ItemEffectMstId": i, "eventId": e.get("event", 0), "stageMstId": 0,
             "itemMstId": item_id(game, e["item"], "ItemEffectMst row %d" % i), "itemEffect": compact(e["effect"])}
            for i, e in enumerate(game["boostEffects"], 1)]


def _grant(game, line, where):
    item = item_id(game, line["item"], where) if "item" in line else 0
    card = named_card(game, line["card"]) if "card" in line else 0
    return {"itemMstId": item, "memberMstId": line.get("member", 0), "cardMstId": card, "num": line["num"]}


def rewards(game, clock):
    rows = []
    for reward in game["rewards"]:
        for line in reward["lines"]:
            row = {"primaryKey": len(rows) + 1, "rewardId": reward["id"]}
            row.update(_grant(game, line, "RewardMst: reward %d" % reward["id"]))
            rows.append(row)
    return rows


def heart_shop(game, clock):
    return [{"shopHeartMstId": i, "itemTag": tag, "itemId": item_id(game, "ハート", "ShopHeartMst"), "itemNum": num,
             "jewelNum": jewels} for i, (tag, num, jewels) in enumerate(game["heartShop"]["offers"], 1)]


def heart_campaigns(game, clock):
    c = game["heartShop"]["campaign"]
    start, end = clock.window(c)
    return [{"shopHeartCampaignMstId": 1, "campaignId": 1, "shopTargetType": 1, "itemTargetTag": c["tag"],
             "additionValue": c["add"], "addStartTime": start, "addEndTime": end}]


def amenities(game, clock):
    return [{"amenityMstId": i, "productId": product, "itemMstId": item_id(game, name, "AmenityMst"), "num": num,
             "sendMessage": "%sを%d個お届けしました" % (name, num)}
            for i, (product, name, num) in enumerate(game["amenities"], 1)]


def login_bonuses(game, clock):
    rows = []
    for order, b in enumerate(game["loginBonuses"], 1):
        start, end = clock.window(b)
        rows.append({"loginBonusMstId": b["id"], "bonusName": b["name"], "description": b["name"] + "です",
                     "bonusType": b["type"], "validity": 1, "validityTerm": len(b["days"]), "extraRewardId": 0,
                     "maxRewardNum": len(b["days"]), "displayType": 1 if b.get("birthday") else 0, "orderNo": order, "hasStoped": 0,
                     "birthdayPersonalMstId": b.get("birthday", 0), "isShare": b.get("share", 0),
                     "startTime": start, "endTime": end})
    return rows


def login_rewards(game, clock):
    rows = []
    for b in game["loginBonuses"]:
        for day, (name, num) in enumerate(b["days"], 1):
            grant = _grant(game, {"item": name, "num": num}, "LoginBonusRewardMst: bonus %d" % b["id"])
            rows.append(dict(grant, loginBonusRewardMstId=len(rows) + 1, loginBonusMstId=b["id"], serialNo=day,
                             rewardCategory=1))
    return rows


def titles(game, clock):
    """A title given with an event id and a point total is paid by that event at that total. A title
    ending in {"fromDay", "toDay"} is listed in that window only (days from the build's date), so the
    sample holds titles whose window has ended or is still to come; the others from a year ago to a
    year ahead."""
    rows = []
    for i, name, period, *rest in game["titles"]:
        window = rest.pop() if rest and isinstance(rest[-1], dict) else {"fromDay": -365, "toDay": 365}
        start, end = clock.window(window)
        rows.append({"titleMstId": i, "sortOrder": i, "titleName": name, "explanation": name,
                     "getExplanation": name + "を獲得", "periodCount": 1, "periodType": period,
                     "conditionsObject": 1, "targetType": 1, "targetIds": str(rest[0]) if rest else "",
                     "getConditions": rest[1] if rest else 1, "displayStartTime": start, "displayEndTime": end})
    return rows


def config(game, clock):
    """Every value read as a number must parse as one; the texts go out as given, dates as text times."""
    for name, value in game["config"].items():
        try:
            int(value.strip())
        except ValueError:
            raise MasterError("BrevantConfigMst: row %s, column configData: %r is not a number" % (name, value)) \
                from None
    texts = {name: clock.text(value["day"]) if isinstance(value, dict) else value
             for name, value in game["configText"].items()}
    named = list(game["config"].items()) + list(texts.items())
    return [{"brevantConfigMstId": i, "configName": name, "configData": data}
            for i, (name, data) in enumerate(named, 1)]


ROWS = {
    "ItemMst": items, "ItemEffectMst": item_effects, "RewardMst": rewards, "ShopHeartMst": heart_shop,
    "ShopHeartCampaignMst": heart_campaigns, "AmenityMst": amenities, "LoginBonusMst": login_bonuses,
    "LoginBonusRewardMst": login_rewards, "TitleMst": titles, "BrevantConfigMst": config,
}
