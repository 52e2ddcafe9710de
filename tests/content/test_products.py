"""Unit tests of the payment stand-in's catalogue in the content builder (python3 -m unittest in this folder)."""

import copy
import datetime
import json
import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

from contentbuild import products  # noqa: E402

REFERENCE = datetime.date(2027, 1, 10)


class ProductsTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(ROOT, "content", "shop", "products.json"), encoding="utf-8") as f:
            self.source = json.load(f)

    def built(self):
        return {record["product_id"]: record for record in products.make(self.source, REFERENCE)}

    def test_the_sample_sells_packs_of_every_sale_kind_and_the_pass_ticket(self):
        built = self.built()
        self.assertEqual(built["jewel_500"]["formatted_price"], "¥980")
        self.assertEqual((built["jewel_500"]["charge_gem"], built["jewel_500"]["free_gem"]), (500, "50"),
                         "counts of free jewels go out as text, the paid ones are the stand-in's own key")
        self.assertEqual(built["jewel_1200"]["end_datetime"], "2027-01-17T23:59:00+09:00")
        self.assertEqual(built["jewel_100"]["end_datetime"], "", "no end without endsInDays")
        sale_kinds = {(r["campaign_mode"], r["consumable"], r["limited_count"] != "0") for r in built.values()}
        self.assertTrue({("0", "1", False), ("0", "0", False), ("6", "0", True), ("2", "1", False)} <= sale_kinds)
        passes = [r for r in built.values() if r["product_type"] == "1"]
        self.assertEqual([r["amenity_label"] for r in passes], ["JEWEL_PASSPORT_01_30X100"])

    def test_a_sale_built_at_any_hour_shows_the_same_whole_days_left_all_that_day(self):
        utc = datetime.timezone.utc
        japan = datetime.timezone(datetime.timedelta(hours=9))
        for built_at in (datetime.datetime(2027, 1, 1, 14, 59, tzinfo=utc),
                         datetime.datetime(2027, 1, 1, 15, 0, tzinfo=utc),
                         datetime.datetime(2027, 1, 1, 20, 0, tzinfo=utc)):
            with self.subTest(built_at=built_at):
                day = products.japan_today(built_at)
                records = products.make(self.source, day)
                end = datetime.datetime.fromisoformat(
                    next(r for r in records if r["product_id"] == "jewel_1200")["end_datetime"])
                start_of_day = datetime.datetime(day.year, day.month, day.day, tzinfo=japan)
                for seen_at in (start_of_day, built_at, start_of_day + datetime.timedelta(hours=23, minutes=58)):
                    self.assertEqual((end - seen_at).days, 7, seen_at)

    def test_a_pack_of_the_sample_master_amenities_is_on_sale(self):
        with open(os.path.join(ROOT, "content", "master", "game.json"), encoding="utf-8") as f:
            amenities = {row[0] for row in json.load(f)["amenities"]}
        self.assertTrue(amenities & set(self.built()))

    def test_a_slip_in_the_source_names_its_product(self):
        cases = [("no price", lambda p: p.pop("price"), "price"),
                 ("a price of 0", lambda p: p.update(price=0), "price"),
                 ("a campaign mode of none", lambda p: p.update(campaign=3), "campaign 3"),
                 ("a consumable of 1", lambda p: p.update(consumable=1), "consumable"),
                 ("jewels as text", lambda p: p.update(charge="100"), "charge"),
                 ("a misspelt key", lambda p: p.update(limt=3), "limt"),
                 ("an empty pass label", lambda p: p.update(**{"pass": ""}), "pass")]
        for name, change, told in cases:
            with self.subTest(name):
                source = copy.deepcopy(self.source)
                change(source["products"][0])
                with self.assertRaisesRegex(products.ProductError, "jewel_100.*" + told + "|" + told):
                    products.make(source, REFERENCE)

    def test_a_product_listed_twice_is_refused(self):
        self.source["products"].append(copy.deepcopy(self.source["products"][0]))
        with self.assertRaisesRegex(products.ProductError, "twice: jewel_100"):
            products.make(self.source, REFERENCE)


if __name__ == "__main__":
    unittest.main()
