"""The opening notices the game's operators put up, which every home visit lists while they run (the
"popupNotice" of "/api/home/get_basic_data_everytime", homedata.py). What the player then sees is the
client's rule: each notice once in a run, highest priority first, a hidden one not again that day. No
notice is up until a test puts one up.

Commands (see server.py for the protocol):
  {"cmd": "notices_set", "notices": [{"noticeId": 1, "assetBundleName": "eventinfoimage00000001",
                                      "priority": 5, "startTime": 1700000000, "endTime": 1800000000}]}
      These notices from now on, in place of those up before. "startTime" and "endTime" (Unix seconds,
      the end itself outside) bound when a notice is listed; either may be left out. A notice needs a
      positive id and a whole-number priority, and two notices cannot share an id.
  {"cmd": "notices_clear"}
      No notice is up.
"""

import threading

LISTED = ("noticeId", "assetBundleName", "priority")


def _notice(entry):
    if not isinstance(entry, dict):
        raise ValueError("a notice is an object")
    notice_id, priority = entry.get("noticeId"), entry.get("priority")
    if not isinstance(notice_id, int) or isinstance(notice_id, bool) or notice_id <= 0:
        raise ValueError("a notice needs a positive noticeId, not %r" % (notice_id,))
    if not isinstance(priority, int) or isinstance(priority, bool):
        raise ValueError("notice %d needs a whole-number priority" % notice_id)
    return {"noticeId": notice_id, "assetBundleName": str(entry.get("assetBundleName", "")), "priority": priority,
            "startTime": entry.get("startTime"), "endTime": entry.get("endTime")}


class NoticeBoard:
    def __init__(self):
        self._lock = threading.Lock()
        self._notices = []

    def running(self, now):
        """The notices up at the Unix second now, as a visit's answer lists them, in the order they were put up."""
        with self._lock:
            notices = list(self._notices)
        return [{key: notice[key] for key in LISTED} for notice in notices
                if (notice["startTime"] is None or notice["startTime"] <= now)
                and (notice["endTime"] is None or now < notice["endTime"])]

    def set(self, command):
        entries = command.get("notices")
        if not isinstance(entries, list):
            raise ValueError("notices_set needs a list of notices")
        notices = [_notice(entry) for entry in entries]
        ids = [notice["noticeId"] for notice in notices]
        if len(set(ids)) != len(ids):
            raise ValueError("two notices share an id")
        with self._lock:
            self._notices = notices
        return {}

    def clear(self, command):
        with self._lock:
            self._notices = []
        return {}

    def register(self, commands):
        commands["notices_set"] = self.set
        commands["notices_clear"] = self.clear
