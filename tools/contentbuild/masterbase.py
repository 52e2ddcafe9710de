"""What every part of the master-data build shares: the refusal, the clock the windows are set by, and
the id schemes the sources rely on."""

import calendar
import datetime
import json

DAY = 86400
# The end of a window left open. The wire carries a time as unsigned seconds from 1970, so the zero
# time that stands for an open end cannot travel: a 0 would read back as 1970, a window long over.
# The last second of 2037 still fits the signed 32 bits the client converts times to.
OPEN_END = calendar.timegm((2037, 12, 31, 23, 59, 59))
TEXT_TIME = "%Y/%m/%d %H:%M:%S"


class MasterError(Exception):
    """A source that breaks the data's rules; the message names table, row and column."""


def _midnight(text):
    """The UTC midnight of an ISO date, as the wire's seconds."""
    return calendar.timegm(datetime.date.fromisoformat(text).timetuple()[:3] + (0, 0, 0))


class Clock:
    """Days from the reference date's UTC midnight, as the wire's seconds or as a stage's text time."""

    def __init__(self, reference):
        self.midnight = calendar.timegm(reference.timetuple()[:3] + (0, 0, 0))

    def day(self, offset):
        return self.midnight + offset * DAY

    def text(self, offset):
        return datetime.datetime.fromtimestamp(self.day(offset), datetime.timezone.utc).strftime(TEXT_TIME)

    def weekday(self):
        """Monday 0, as the reference date falls."""
        return datetime.datetime.fromtimestamp(self.midnight, datetime.timezone.utc).weekday()

    def window(self, source, start="fromDay", end="toDay"):
        """The source's window; a start it leaves out is 1970, an end it leaves out is OPEN_END. A window
        whose dates a screen shows names them instead ("fromDate", "toDate", UTC midnights), so that the
        screen's picture is the same whatever day the content is built."""
        if "fromDate" in source or "toDate" in source:
            return (_midnight(source["fromDate"]) if "fromDate" in source else 0,
                    _midnight(source["toDate"]) if "toDate" in source else OPEN_END)
        return (self.day(source[start]) if start in source else 0,
                self.day(source[end]) if end in source else OPEN_END)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


def member_id(costume, character):
    """A member is named by its costume and then its character: 20001201 is character 201 in 20001."""
    return costume * 1000 + character


def characters(game):
    return sorted(int(k) for k in game["characters"]["names"])


def wearers(game, costume):
    return costume["characters"]


def member_ids(game):
    return [member_id(c["id"], ch) for c in game["costumes"] for ch in wearers(game, c)]


def item_ids(game):
    """Item name -> id: the category's hundreds and the item's place in it."""
    return {name: category["category"] * 100 + place
            for category in game["items"] for place, name in enumerate(category["names"], 1)}


def item_id(game, name, where):
    ids = item_ids(game)
    if name not in ids:
        raise MasterError("%s: names no item %r" % (where, name))
    return ids[name]
