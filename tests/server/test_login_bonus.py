"""Unit tests of the login bonuses: which campaigns move on, what they give, and the rows left out
(python3 -m unittest)."""

import time
import unittest
from types import SimpleNamespace

import homedata
import login_bonus
import present_box
from rules import master_rows
from test_plays import PlayerDataFixture

NORMAL, BIRTHDAY = 1, 2  # the sample's campaigns
DAY = login_bonus.DAY_SECONDS


class LoginBonusTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.now = int(time.time())
        self.bonus = login_bonus.LoginBonus(self.api, master_rows.sample(), clock=lambda: self.now)

    def ask(self, session="s1"):
        answer = self.call(self.bonus.get_login_bonus, session=session)
        self.assertIn("payload", answer, answer)
        got = answer["payload"]["getLoginBonus"]
        return [(r["loginBonusMstId"], r["serialNo"]) for r in got["loginBonusData"]], got["presentData"]["presentDataCount"]

    def due(self, user_id=100001):
        with self.store.transaction(user_id) as db:
            return self.bonus.due(db, user_id)

    def waiting(self, user_id=100001):
        with self.store.transaction(user_id) as db:
            return sorted((p["objectId"], p["num"], p["comment"]) for p in present_box.waiting(db, user_id, self.now))

    def test_each_campaign_moves_on_once_a_day_in_its_order_and_its_days_reward_waits_in_the_box(self):
        self.assertTrue(self.due())
        self.assertEqual(self.ask(), ([(NORMAL, 1), (BIRTHDAY, 1)], 2))
        master = master_rows.sample()
        names = {row["itemMstId"]: row["itemName"] for row in master.rows("ItemMst")}
        self.assertEqual(sorted((names[o], n) for o, n, _ in self.waiting()), [("ゴールド", 1000), ("ジュエル", 100)])
        self.assertFalse(self.due())
        self.assertEqual(self.ask(), ([], 2), "a second asking the same day moves nothing")
        self.assertEqual(self.ask("s2")[0], [(NORMAL, 1), (BIRTHDAY, 1)], "the other account's own days")

        self.now += DAY
        self.assertTrue(self.due())
        listed, _ = self.ask()
        self.assertEqual(listed[0], (NORMAL, 2))
        if len(listed) > 1:
            self.assertEqual(listed[1], (BIRTHDAY, 0), "a one-day campaign still running is past its last day")

    def test_a_reward_naming_a_missing_row_gives_nothing_and_the_campaign_still_moves_on(self):
        sample = master_rows.sample()
        campaign = dict(next(r for r in sample.rows("LoginBonusMst") if r["loginBonusMstId"] == NORMAL))
        lines = [{"loginBonusRewardMstId": 1, "loginBonusMstId": NORMAL, "serialNo": 1, "itemMstId": 999999,
                  "memberMstId": 0, "cardMstId": 0, "num": 5},
                 {"loginBonusRewardMstId": 2, "loginBonusMstId": NORMAL, "serialNo": 1, "itemMstId": 0,
                  "memberMstId": 0, "cardMstId": 0, "num": 1}]
        lines_known = lines[1]["itemMstId"] = next(iter(sample.items))
        rows = {"LoginBonusMst": [campaign], "LoginBonusRewardMst": lines}
        master = SimpleNamespace(rows=rows.__getitem__, items=sample.items, members=sample.members,
                                 cards=sample.cards, categories=sample.categories)
        self.bonus = login_bonus.LoginBonus(self.api, master, clock=lambda: self.now)
        with _LogLines() as logged:
            self.assertEqual(self.ask()[0], [(NORMAL, 1)])
        self.assertEqual(self.waiting(), [(lines_known, 1, campaign["bonusName"])], "the line of a known item still gives")
        self.assertEqual(len(logged), 1)
        self.assertIn("999999", logged[0])

    def test_the_home_visit_tells_whether_a_campaign_moves_on_today(self):
        home = homedata.HomeData(self.api, {"type": 0, "days": 0}, clock=lambda: self.now)
        visit = lambda: self.call(home.basic_everytime)["payload"]["getBasicDataEverytime"]["hasLoginBonus"]
        self.assertEqual(visit(), 1)
        self.ask()
        self.assertEqual(visit(), 0)


class _LogLines:
    """The module's log lines, kept out of the test's output."""

    def __enter__(self):
        self._lines = []
        self._log, login_bonus.log = login_bonus.log, self._lines.append
        return self._lines

    def __exit__(self, *exc):
        login_bonus.log = self._log


if __name__ == "__main__":
    unittest.main()
