"""The sample catalog against the keys the client asks for: every label the code and the templates name
has a text, so that no screen shows a raw label such as a popup title's key."""

import glob
import json
import os
import re
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# A catalog label: a word with a lower-case letter, "_", then letters, digits, "_" and format holes.
LABEL = re.compile(r'"([A-Z][A-Za-z]*[a-z][A-Za-z]*_[A-Za-z0-9_{}:]*)"(\)?\s*\+)?')
HOLE = re.compile(r"\{[^}]*\}")
# Names of the same shape that are not labels: scene objects, animation states, sound cues, save keys.
NOT_LABELS = ("Page_", "Line_", "ComboScore_", "CvTitle_", "SaveDataTag_")


# The release conditions' values whose numbers are shown in steps of ten thousand, and how many steps
# a score of the sample sizes takes.
SHORTENED_VALUES = ("highScore", "totalScore")
SCORE_STEPS = 3


def release_values():
    """The release condition's value labels: one per field of the value record, each with the count of
    ten-thousand steps its number was shortened by."""
    with open(os.path.join(ROOT, "src", "player", "missions", "MissionReleaseAction.h"), encoding="utf-8") as f:
        fields = re.search(r"SOLVANE_RECORD\(Value,([^)]*)\)", f.read()).group(1)
    labels = []
    for field in (name.strip() for name in fields.split(",")):
        steps = SCORE_STEPS if field in SHORTENED_VALUES else 1
        labels += ["%s_div%d" % (field, step) for step in range(steps)]
    return labels


def data_families(game):
    """The labels made from an id of the sample master data, by the text before the id, and those made
    from the release condition's value fields."""
    names = game["characters"]
    members = sorted(names["names"], key=int)
    return {
        "ReleaseAction_Value_": release_values(),
        "PersonalName_": members,
        "PersonalNameRuby_": members,
        "Personal_": members,
        "GroupName_": sorted(names["groups"], key=int),
        "UnitName_": sorted(names["units"], key=int),
        "ClassName_": sorted(names["classes"], key=int),
        "CostumeName_": [str(costume["id"]) for costume in game["costumes"]],
        "MusicName_": [str(stage["id"]) for stage in game["stages"]["list"]],
    }


class Demand:
    """The labels a source tree and its templates ask for, each with the first place that names it:
    whole labels, and families, the text a label is made from by adding a number or a name."""

    def __init__(self):
        self.labels = {}
        self.families = {}

    def read_source(self, path, text):
        for number, line in enumerate(text.splitlines(), 1):
            for match in LABEL.finditer(line):
                name, joined = match.group(1), match.group(2)
                if name.startswith(NOT_LABELS):
                    continue
                place = "%s:%d" % (path, number)
                if joined or name.endswith("_") or HOLE.search(name):
                    self.families.setdefault(HOLE.split(name)[0], place)
                else:
                    self.labels.setdefault(name, place)

    def read_template(self, path, template):
        for item in template.get("objects", []):
            for component in item.get("components", []):
                if component.get("kind") == "Text" and component.get("key"):
                    self.labels.setdefault(component["key"], "%s: %s" % (path, item.get("name")))

    def missing(self, catalog, families_by_data):
        """(label or family, place) for what the catalog lacks: a family made from the sample data's ids
        needs a text for every id, any other family at least one text."""
        lacking = [(label, place) for label, place in sorted(self.labels.items()) if label not in catalog]
        for family, place in sorted(self.families.items()):
            if family in families_by_data:
                lacking += [(family + id_, place) for id_ in families_by_data[family] if family + id_ not in catalog]
            elif not any(label.startswith(family) for label in catalog):
                lacking.append((family + "*", place))
        return lacking


def read_tree(root):
    demand = Demand()
    for path in sorted(glob.glob(os.path.join(root, "src", "**", "*.*"), recursive=True)):
        if path.endswith((".cpp", ".h")):
            with open(path, encoding="utf-8") as f:
                demand.read_source(os.path.relpath(path, root), f.read())
    for path in sorted(glob.glob(os.path.join(root, "content", "templates", "*.json"))):
        with open(path, encoding="utf-8") as f:
            demand.read_template(os.path.relpath(path, root), json.load(f))
    return demand


def catalog_labels(path):
    with open(path, encoding="utf-8") as f:
        return set(re.findall(r'^msgid "(.+)"$', f.read(), re.M))


class SampleCatalogTest(unittest.TestCase):
    def test_the_sample_catalog_has_a_text_for_every_label_the_client_names(self):
        with open(os.path.join(ROOT, "content", "master", "game.json"), encoding="utf-8") as f:
            game = json.load(f)
        demand = read_tree(ROOT)
        self.assertIn("PreGame_0031", demand.labels, "the heart boost popup's title is found in the code")
        lacking = demand.missing(catalog_labels(os.path.join(ROOT, "content", "locales", "ja_JP.po")),
                                 data_families(game))
        self.assertEqual([], ["%s (%s)" % entry for entry in lacking],
                         "%d labels without a text in content/locales/ja_JP.po" % len(lacking))


class DemandTest(unittest.TestCase):
    SOURCE = "\n".join((
        'data.strTitle = LocalizeUtil::GetString("Shop_0001");',
        'constexpr const char* TitleKey = "Shop_0002";',
        'Format("ItemName_{0}", id); GetString("Deco_" + kind); GetString(std::string("Year_") + y);',
        'GetString("SkillData_Size" + effect.text);',
        'SceneObject::Create("Line_" + index); Create("Page_Main"); "SDL_VIDEODRIVER"; "ok_value";',
    ))

    def demand(self):
        demand = Demand()
        demand.read_source("src/Shop.cpp", self.SOURCE)
        demand.read_template("templates/shop.json", {"objects": [
            {"name": "Title", "components": [{"kind": "Text", "key": "Shop_0003"}, {"kind": "Transform"}]},
            {"name": "Count", "components": [{"kind": "Text", "text": "12"}]}]})
        return demand

    def test_labels_come_from_lookups_constants_and_template_texts_but_not_from_object_names(self):
        demand = self.demand()
        self.assertEqual({"Shop_0001": "src/Shop.cpp:1", "Shop_0002": "src/Shop.cpp:2",
                          "Shop_0003": "templates/shop.json: Title"}, demand.labels)
        self.assertEqual({"ItemName_", "Deco_", "Year_", "SkillData_Size"}, set(demand.families))

    def test_what_the_catalog_lacks_is_named_with_the_place_that_asks_for_it(self):
        catalog = {"Shop_0001", "Shop_0003", "ItemName_1", "Deco_Group", "SkillData_SizeAll"}
        self.assertEqual([("Shop_0002", "src/Shop.cpp:2"), ("ItemName_2", "src/Shop.cpp:3"),
                          ("Year_*", "src/Shop.cpp:3")],
                         self.demand().missing(catalog, {"ItemName_": ["1", "2"]}))

    def test_a_catalog_holding_every_label_and_id_lacks_nothing(self):
        catalog = {"Shop_0001", "Shop_0002", "Shop_0003", "ItemName_1", "ItemName_2", "Deco_Group",
                   "Year_20", "SkillData_SizeAll"}
        self.assertEqual([], self.demand().missing(catalog, {"ItemName_": ["1", "2"]}))

    def test_the_catalog_reader_takes_singular_and_plural_labels_but_not_the_header(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "ja_JP.po")
            with open(path, "w", encoding="utf-8") as f:
                f.write('msgid ""\nmsgstr "Language: ja_JP\\n"\n\nmsgid "Common_Yes"\nmsgstr "はい"\n\n'
                        'msgid "Common_Num"\nmsgid_plural "Common_Num"\nmsgstr[0] "{0}個"\n')
            self.assertEqual({"Common_Yes", "Common_Num"}, catalog_labels(path))


if __name__ == "__main__":
    unittest.main()
