"""The payment stand-in's catalogue: content/shop/products.json, readable, checked here and written in the
form the service's product list answers (server/payment_products.json), so that a slip in the source
fails the build rather than the shop.

A product: "id", "name", "price" (a positive whole amount of the currency), "charge" and "free" (the
jewels it adds, paid and free); optional "description" (the name), "campaign" (a campaign mode, 0),
"consumable" (true), "limited" (purchases left when limited, 0), "endsInDays" (the sale ends that many
days after the build's reference day, at 23:59 Japan time; no end without it) and "pass" (the amenity
label of the 30-day ticket it is, which makes it a ticket product)."""

import datetime
import json
import os

CAMPAIGN_MODES = (0, 2, 4, 5, 6)
_KEYS = {"id", "name", "description", "price", "charge", "free", "campaign", "consumable", "limited",
         "endsInDays", "pass"}
_JAPAN = datetime.timezone(datetime.timedelta(hours=9))


class ProductError(Exception):
    pass


def _whole(source, key, default=None, least=0):
    value = source.get(key, default)
    if isinstance(value, bool) or not isinstance(value, int) or value < least:
        raise ProductError("product %s: %s must be a whole number of at least %d" % (source.get("id"), key, least))
    return value


def _text(source, key, default=None):
    value = source.get(key, default)
    if not isinstance(value, str) or not value:
        raise ProductError("product %s: %s must be a text" % (source.get("id"), key))
    return value


def japan_today(now=None):
    """Japan's day at now (an aware time, the clock's without one): a sale that ends at 23:59 Japan time some
    days after it shows the same days left all that day, where a day in universal time would change them
    at 15:00 universal time."""
    return (now or datetime.datetime.now(datetime.timezone.utc)).astimezone(_JAPAN).date()


def _end(source, reference):
    if "endsInDays" not in source:
        return ""
    day = reference + datetime.timedelta(days=_whole(source, "endsInDays"))
    return datetime.datetime(day.year, day.month, day.day, 23, 59, tzinfo=_JAPAN).isoformat()


def _product(source, symbol, currency, reference):
    if not isinstance(source, dict):
        raise ProductError("a product must be an object")
    unknown = sorted(set(source) - _KEYS)
    if unknown:
        raise ProductError("product %s: unknown keys %s" % (source.get("id"), ", ".join(unknown)))
    name = _text(source, "name")
    price = _whole(source, "price", least=1)
    campaign = _whole(source, "campaign", 0)
    if campaign not in CAMPAIGN_MODES:
        raise ProductError("product %s: campaign %d is none of %s" % (source.get("id"), campaign, CAMPAIGN_MODES))
    consumable = source.get("consumable", True)
    if not isinstance(consumable, bool):
        raise ProductError("product %s: consumable must be true or false" % source.get("id"))
    record = {"product_id": _text(source, "id"), "name": name, "price": price,
              "description": _text(source, "description", name), "thumbnail_url": "",
              "free_gem": str(_whole(source, "free", 0)), "campaign_mode": str(campaign),
              "consumable": "1" if consumable else "0", "end_datetime": _end(source, reference),
              "formatted_price": "%s%d" % (symbol, price), "currency_code": currency,
              "limited_count": str(_whole(source, "limited", 0)),
              "product_type": "1" if "pass" in source else "0", "charge_gem": _whole(source, "charge")}
    if "pass" in source:
        record["amenity_label"] = _text(source, "pass")
    return record


def make(source, reference):
    """The wire records of a parsed catalogue; reference: the day the sales' ends count from."""
    if not isinstance(source, dict) or not isinstance(source.get("products"), list):
        raise ProductError("the catalogue must be an object with a list of products")
    currency = _text(source, "currency")
    symbol = _text(source, "symbol")
    records = [_product(product, symbol, currency, reference) for product in source["products"]]
    ids = [record["product_id"] for record in records]
    doubled = sorted({i for i in ids if ids.count(i) > 1})
    if doubled:
        raise ProductError("products listed twice: %s" % ", ".join(doubled))
    return records


def load(content_root, reference):
    with open(os.path.join(content_root, "shop", "products.json"), encoding="utf-8") as f:
        return make(json.load(f), reference)
