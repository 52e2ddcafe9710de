"""The client's own headless run from a fresh device against the local server, started as tools/run.sh
starts it once the build is there (python3 -m unittest in this folder, with BREVANT_BUILD_DIR naming the
dev build): the stand-in player taps through the title and its terms into the login, and the loading
screen downloads the content and the master tables and opens Home."""

import hashlib
import json
import os
import re
import sqlite3
import subprocess
import tempfile
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "..", "server", "server.py")
BUILD = os.environ.get("BREVANT_BUILD_DIR", os.path.join(HERE, "..", "..", "build", "dev"))
CLIENT = os.path.join(BUILD, "app", "brevant")
# The server needs the system's interpreter and its modules, as tools/run.sh starts it.
PYTHON = "/usr/bin/python3"
# The boot's logos, the opening, the login, the downloads and the intro movie take well under this many
# seconds on a loaded machine.
RUN_SECONDS = 240
# A run may step this many times the frames its seconds hold at 60 a second.
FRAME_ALLOWANCE = 4
# The plays kept per mode, recorded through the app, each seeded from this second of the server clock.
PLAYS = os.path.join(HERE, "..", "scenes", "puzzle", "plays")
SEED = 1798714168
# A play of stage 20001001 from this second leaves the team a level below its cap, with room for a ticket.
BELOW_CAP_SEED = SEED + 37
# The version of the master tables the local server serves, which every end request names.
MASTER_VERSION = "2.0.0.0"
COUNTDOWN = "/api/global/get_maintenance_countdown"
CHANCE_TIME = "/api/event/set_chance_time"
# The sample game's macaron event, and the user id of the first account the local server makes.
MACARON_EVENT = 101
FIRST_USER_ID = 100001
# The sample game's tower event, and its score-attack week's tiers of total score, lowest first.
TOWER_EVENT = 102
WEEKLY_TIERS = (100000, 1000000)
# The first team of every new account, each member wearing a card (content/player/sample_player.json).
SAMPLE_TEAM = (20001201, 20001202, 20001203)
# Each mode's way into its pre-game from the command line, the stage it plays, what its end request names
# besides the score, the result pages it shows in order (an event's own first), the popups of the server's
# rewards that the first play of a fresh account opens on its pages, what a page told of its views in turn
# (the treasure panel after the mission: the play finds one kind of treasure), and every request the server
# sees from the mode's prepare on in one play: the start, the end, the after-play data and the way back to
# the pre-game. A start press while the first is still on its way is refused, so the countdown is asked once.
MODES = {
    "mission": {"way": ["--stage", "20001001"], "stage": 20001001, "end": ['"stageId":20001001'],
                "pages": ["missions", "item and score", "mini event", "member experience", "follow"],
                "views": {"missions": r"^mission \d+ cleared, reward .+ then treasure 1 boxes"}, "requests": [
        "/api/mission/prepare_puzzle", "/api/cheering_boost/select_cheering_boost_count",
        "/api/content_open/add_content_type", COUNTDOWN, "/api/stage_play/add_stage_id",
        "/api/mission/push_start_button", "/api/mission/result_puzzle", "/api/home/get_basic_data_after_puzzle",
        "/api/cheering_boost/select_cheering_boost_count", "/api/mission/prepare_puzzle"]},
    "score_attack": {"way": ["--mode", "score_attack"], "stage": 20001002, "end": [],
                     "pages": ["item and score", "missions", "member experience", "follow"],
                     "popups": {"missions": "the score reward popup: "}, "requests": [
        "/api/score_attack/prepare_puzzle", "/api/cheering_boost/select_cheering_boost_count",
        "/api/content_open/add_content_type", COUNTDOWN, "/api/score_attack/push_start_button",
        "/api/score_attack/result_puzzle", "/api/home/get_basic_data_after_puzzle",
        "/api/cheering_boost/select_cheering_boost_count", "/api/score_attack/prepare_puzzle"]},
    "macaron": {"way": ["--mode", "macaron"], "stage": 20001001, "end": ['"eventId":101', '"eventData":'],
                "pages": ["macaron", "item and score", "mini event", "member experience", "follow"], "requests": [
        "/api/event/get_holding_event", "/api/cheering_boost/select_cheering_boost_count", COUNTDOWN,
        "/api/content_open/add_content_type", "/api/event/push_start_button", "/api/event/result_event_mission",
        "/api/home/get_basic_data_after_puzzle", "/api/cheering_boost/select_cheering_boost_count",
        "/api/event/get_holding_event"]},
    "tower": {"way": ["--mode", "tower"], "stage": 20002002, "end": ['"eventId":102'],
              "pages": ["tower", "item and score", "mini event", "member experience", "follow"],
              "popups": {"tower": "the step reward popup: "}, "requests": [
        "/api/event/get_holding_event_tower", "/api/cheering_boost/select_cheering_boost_count", COUNTDOWN,
        "/api/event/push_start_button_tower", "/api/event/result_event_tower_mission",
        "/api/home/get_basic_data_after_puzzle", "/api/cheering_boost/select_cheering_boost_count",
        "/api/event/get_holding_event_tower"]},
}
# The first tutorial's stage, and the requests after the ready chain's until the tutorial's draw: the
# loading screen's last two, then the tutorial's step stored after its play.
TUTORIAL_STAGE = 20002001
TO_TUTORIAL_DRAW = ["/api/stage_play/get_stage_id_list", "/api/content_open/get_content_type_list",
                    "/api/tutorial/update_user_tutorial_data", "/api/gacha/play_gacha"]
# A home visit with something due at each popup Home's chain shows from the answer: the helper's thanks,
# two passes of which the first counts, a login bonus (the server's sheets of the day) and two rankings of which
# the first counts.
VISIT_B = {"getBasicDataEverytime": {
    "isHoldingMissionTreasure": False, "basicData": {"actionNormal": 5, "medal": 0, "cardRefill": 0},
    "presentData": {"presentDataCount": 0}, "userMission": {"daily": []}, "hasLoginBonus": 1, "popTitles": [],
    "helperThanks": {"count": 2, "gold": 1500}, "homeBannerList": [], "popupNotice": [],
    "cheeringBoost": {"totalBoost": 0},
    "tundrelPassportList": [{"issuingResult": 1, "amenityLabel": "jewels", "amount": 50},
                            {"issuingResult": 1, "amenityLabel": "second", "amount": 9}],
    "miniEvent": [], "isSendableHeartFollowUser": False,
    "rankingData": [{"eventId": 4, "rank": 12}, {"eventId": 5, "rank": 3}],
    "isHoldingSerialCode": False, "serialCodeTypeList": [],
    "exchangeData": {"isExchange": False}}}
# The ready chain's requests after the master tables, in the order it makes them.
READY_STEPS = ["/api/tutorial/get_user_tutorial_data", "/api/home/get_basic_data_first", "/api/card/card_data_list",
               "/api/team_formation/get_scene_team_formation", "/api/team_formation/get_helper_member",
               "/api/collection_book/get_collection_book_list"]


class Server:
    def __init__(self, program=SERVER, environment=None):
        self.process = subprocess.Popen([PYTHON, program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, env=dict(os.environ, **(environment or {})))
        self.ready = json.loads(self.process.stdout.readline())

    def command(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise AssertionError("the server refused %s: %s" % (command["cmd"], answer.get("error")))
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        self.process.stdout.close()


def start_server(tutorial_done=True, program=SERVER, dated=os.path.join(BUILD, "content"), environment=None):
    """The local server (or the program given that runs it, in its environment with the one given) serving
    the built content and the master tables of the folder dated, whose payment products the client's
    payment stand-in sells; its newest resource version announced; the accounts made on the way have played
    the first tutorial unless told otherwise."""
    server = Server(program, environment)
    server.dated = dated
    served = server.command(cmd="content_root", root=os.path.join(BUILD, "content", "cdn"))
    server.version = served["versions"][-1]
    server.command(cmd="api_versions", versions={"RESOURCE": server.version})
    server.tables = server.command(cmd="master_serve", root=os.path.join(dated, "master"),
                                   version=MASTER_VERSION)["paths"]
    if tutorial_done:
        server.command(cmd="player_sample_tutorial", process=6, isClear=True, isStageClear=True)
    return server


def client_environment(server, device):
    """The client's environment for a run against the server on a fresh device in the folder: no display."""
    env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    domain = "127.0.0.1:%d" % server.ready["port"]
    sns = "127.0.0.1:%d" % server.ready["sns_port"]
    env.update({
        "BREVANT_TLS_CA_FILE": server.ready["ca_file"],
        "BREVANT_ENVIRONMENT_PRODUCTION_GAME_SERVER_DOMAIN": domain,
        "BREVANT_ENVIRONMENT_REVIEW_GAME_SERVER_DOMAIN": domain,
        "BREVANT_TWITTER_API_HOST": sns,
        "BREVANT_TWITTER_UPLOAD_HOST": sns,
        "BREVANT_FOLDERS_STREAMING_ASSETS": os.path.join(BUILD, "content", "streaming"),
        "BREVANT_QUENTA_PRODUCT_CATALOGUE": os.path.join(server.dated, "server", "payment_products.json"),
        "BREVANT_FOLDERS_PERSISTENT": os.path.join(device, "persistent"),
        "BREVANT_FOLDERS_CACHE": os.path.join(device, "cache"),
    })
    return env


# The lines of a run's log a failure tells: the last ones but the transfers' own.
TOLD_LINES = 60


class RunLogMessages:
    """A failure message that is a run's log tells its last lines, after what failed: a whole log is
    thousands of lines, and a runner that keeps part of a long output keeps its start."""

    def _formatMessage(self, msg, standardMsg):
        if msg is None:
            return standardMsg
        lines = str(msg).splitlines()
        if len(lines) <= TOLD_LINES:
            return "%s : %s" % (standardMsg[:300], msg)
        told = [line for line in lines if "[www]" not in line][-TOLD_LINES:]
        return "%s\n... the log's last %d lines but its transfers':\n%s" % (standardMsg[:300], len(told),
                                                                          "\n".join(told))


@unittest.skipUnless(os.path.exists(CLIENT), "the client is not built")
class FrontDoorTest(RunLogMessages, unittest.TestCase):
    def setUp(self):
        self.device = tempfile.TemporaryDirectory()
        # Outlives the fresh devices a test makes on its way.
        if not hasattr(self, "kept"):
            self.kept = tempfile.TemporaryDirectory()
            self.addCleanup(self.kept.cleanup)
        self.server = start_server(self.tutorial_done)
        self.version, self.tables = self.server.version, self.server.tables

    tutorial_done = True

    def tearDown(self):
        self.server.close()
        self.device.cleanup()

    def environment(self):
        return client_environment(self.server, self.device.name)

    # The log lines of a run until the count-th that holds the mark, or all of them when fewer do. The
    # seconds bound the run; its frames only loosely, as a run at fixed frames (--record) steps them back
    # to back and spends many while a download or a request is on its way.
    def run_until(self, mark, *options, seconds=RUN_SECONDS, count=1, settings=None):
        client = subprocess.Popen([CLIENT, "--headless", "--frames", str(FRAME_ALLOWANCE * seconds * 60), *options],
                                  env={**self.environment(), **(settings or {})}, stderr=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL,
                                  text=True)
        timer = threading.Timer(seconds, client.kill)
        timer.start()
        lines = []
        try:
            for line in client.stderr:
                lines.append(line.rstrip("\n"))
                if mark in line:
                    count -= 1
                    if count == 0:
                        break
        finally:
            timer.cancel()
            ended = None
            if count > 0:
                try:
                    ended = client.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass
            client.kill()
            client.wait()
            client.stderr.close()
        # A client that ends before the mark crashed, quit or was stopped by the timer (-9): its code goes
        # with the log it left.
        if ended is not None:
            lines.append("[the client ended with code %d before the mark]" % ended)
        return lines

    @staticmethod
    def after(lines, prefix):
        return [line.split(prefix, 1)[1] for line in lines if prefix in line]

    def test_a_fresh_device_taps_through_the_title_and_its_terms_into_the_login(self):
        lines = self.run_until("end https://127.0.0.1:%d/api/global/get_initial_data" % self.server.ready["port"])
        log = "\n".join(lines)
        scenes = [scene.split(" loaded")[0] for scene in self.after(lines, "] Scene ")]
        self.assertEqual(scenes, ["SceneBoot", "SceneOpening", "SceneTitle"], log)
        self.assertEqual(self.after(lines, "The headless player taps "), ["StartButton", "ButtonYes"],
                         "the start, then the terms' Yes\n" + log)
        status = self.server.command(cmd="maintenance_requests")["requests"]
        self.assertIsNone(status[0]["playerId"], "a fresh device names no player")
        self.assertTrue(status[0]["clientVersion"])
        accounts = self.server.command(cmd="login_accounts")["accounts"]
        self.assertEqual([account["logins"] for account in accounts], [1], "one new account, logged in once")

    def test_the_loading_screen_downloads_under_the_first_run_movie_and_opens_home(self):
        lines = self.run_until("Scene SceneHome loaded")
        log = "\n".join(lines)
        scenes = [scene.split(" loaded")[0] for scene in self.after(lines, "] Scene ")]
        self.assertEqual(scenes, ["SceneBoot", "SceneOpening", "SceneTitle", "SceneLoading", "SceneHome"], log)
        self.assertEqual(self.after(lines, "The headless player taps "), ["StartButton", "ButtonYes", "ButtonYes"],
                         "the start, the terms' Yes, then the download size's Yes\n" + log)

        shown = self.after(lines, "Loading shows ")
        # The sounds' download, then the pictures', each from 0% to 100%; transfers go on between frames,
        # so a frame may show either part way: the pictures' run is what follows the last drop.
        figures = [float(text.rstrip("%")) for text in shown]
        drops = [index for index in range(1, len(figures)) if figures[index] < figures[index - 1]]
        assets = figures[drops[-1] if drops else 0:]
        self.assertLess(assets[0], 100, log)
        self.assertEqual(assets[-1], 100, log)
        self.assertTrue(set(shown) - {"0%", "100%"}, "the downloads show their progress on the way\n" + log)
        movie = [index for index, line in enumerate(lines) if "The intro movie" in line]
        self.assertEqual(len(movie), 2, log)
        self.assertIn("plays", lines[movie[0]])
        under = self.after(lines[movie[0]:movie[1]], "Loading shows ")
        self.assertTrue(set(under) - {"0%", "100%"}, "the downloads ran under the movie\n" + log)
        self.assertIn("Scene SceneHome loaded", lines[-1])
        self.assertGreater(len(lines) - 1, movie[1], "Home waited for the movie's end")

        fetched = self.server.command(cmd="content_requests")["requests"]
        sound_list, asset_list = "v%s/Sound/v0" % self.version, "v%s/Android/v0" % self.version
        self.assertIn(sound_list, fetched)
        self.assertIn(asset_list, fetched)
        self.assertLess(fetched.index(sound_list), fetched.index(asset_list), "the sound banks come first")
        for folder in ("Sound", "Android"):
            files = [path for path in fetched if path.startswith("v%s/%s/" % (self.version, folder))]
            self.assertGreater(len(files), 1, "%s: the list and files it names\n%s" % (folder, fetched))

        asked = [request["path"] for request in self.server.command(cmd="api_requests")["requests"]]
        after_login = asked[asked.index("/api/global/get_initial_data"):]
        self.assertEqual(after_login[1], "/api/master/check_master_table_version", asked)
        downloaded = [path for path in after_login if path.startswith("/api/master/get_")]
        self.assertEqual(downloaded, [self.tables[name] for name in sorted(self.tables)],
                         "every table once, in the order the check listed them")
        steps = [path for path in after_login if path in READY_STEPS]
        self.assertEqual(steps, READY_STEPS, asked)
        accounts = self.server.command(cmd="login_accounts")["accounts"]
        self.assertEqual(self.after(lines, "Push tag 37-userId = "), [str(accounts[0]["userId"])],
                         "the push service addresses the logged-in player\n" + log)

        # The same device again: the content is there, and the movie was for the first run only.
        again = self.run_until("Scene SceneHome loaded")
        log = "\n".join(again)
        self.assertEqual([scene.split(" loaded")[0] for scene in self.after(again, "] Scene ")][-2:],
                         ["SceneLoading", "SceneHome"], log)
        self.assertFalse([line for line in again if "The intro movie" in line], log)
        self.assertEqual(self.after(again, "Loading shows ")[-1], "100%", log)
        refetched = self.server.command(cmd="content_requests")["requests"][len(fetched):]
        self.assertEqual([path for path in refetched if not path.endswith("/v0")], [],
                         "nothing is downloaded twice")

    def test_the_road_to_home_takes_the_jewels_from_the_payment_service_for_every_day(self):
        # A new account of the payment stand-in that holds jewels, which nothing but its balance gives.
        lines = self.run_until("The payment stand-in holds ", settings={
            "BREVANT_QUENTA_OPENING_CHARGE_GEM": "1200", "BREVANT_QUENTA_OPENING_FREE_GEM": "345"})
        log = "\n".join(lines)
        self.assertEqual(self.after(lines, "The headless player holds "), ["1545 jewels in the home"], log)
        self.assertEqual(self.after(lines, "The payment stand-in holds "),
                         ["1200 paid and 345 free jewels, its balance asked for days -1"], log)

    def test_a_headless_run_registers_its_age_buys_a_pack_and_walks_the_shop_pages_from_homes_header(self):
        """--shop-visit: without a tour, the stand-in player opens the shop from Home's header jewel button,
        registers a birth date with the payment stand-in, buys a jewel pack and walks the history and pass
        pages back to the products before it closes the shop."""
        lines = self.run_until("The headless player is back in Home from the shop's age check", "--shop-visit")
        log = "\n".join(lines)
        self.assertIn("The headless player taps the header's jewel button", log)
        self.assertIn("The headless player types the birth date 2001/2/3", log)
        bought = [re.match(r"([\d,]+) jewels after the purchase, ([\d,]+) before", text)
                  for text in self.after(lines, "The headless player holds ")]
        bought = [found for found in bought if found]
        self.assertEqual(len(bought), 1, log)
        after, before = (int(text.replace(",", "")) for text in bought[0].groups())
        self.assertEqual(after - before, 1400, log)
        taps = self.after(lines, "The headless player taps ")
        for button in ("the shop's history button", "the shop's jewel pass button", "the jewel pass's history button",
                       "the shop's close button"):
            self.assertIn(button, taps, log)
        self.assertNotIn("waited too long", log)

    def test_a_cold_start_logs_its_time_line_and_a_run_its_frame_times(self):
        """With --log-times each line carries the seconds since the start, so a fresh device's start reads
        as its time line: the title's tap, the login, the downloads, the master pass, Home. With
        --frame-times a run writes each frame's time, one a line, and ends with their p50, p99 and longest."""
        lines = self.run_until("Scene SceneHome loaded", "--log-times")
        log = "\n".join(lines)
        stamped = [(float(found.group(1)), found.group(2))
                   for found in (re.match(r"\[[IWE] (\d+\.\d{3})\] (.*)", line) for line in lines) if found]
        self.assertEqual(len(stamped), len([line for line in lines if line.startswith("[")]), log)
        times = [seconds for seconds, _ in stamped]
        self.assertEqual(times, sorted(times), "the stamps never go back\n" + log)
        marks = ("The headless player taps StartButton", "start https://127.0.0.1:%d/api/login" % self.server.ready["port"],
                 "/contents/", "/api/master/get_", "Scene SceneHome loaded")
        line = [next((seconds for seconds, text in stamped if mark in text), None) for mark in marks]
        self.assertNotIn(None, line, log)
        self.assertEqual(line, sorted(line), log)

        frames_file = os.path.join(self.kept.name, "frames.txt")
        done = subprocess.run([CLIENT, "--headless", "--frames", "120", "--frame-times", frames_file],
                              env=self.environment(), capture_output=True, text=True, timeout=RUN_SECONDS)
        with open(frames_file) as stream:
            frames = [float(text) for text in stream]
        self.assertEqual(len(frames), 120)
        summary = re.search(r"Frame times: 120 frames: p50 ([\d.]+) ms, p99 ([\d.]+) ms, longest ([\d.]+) ms",
                            done.stderr)
        self.assertTrue(summary, done.stderr[-3000:])
        p50, p99, longest = (float(figure) for figure in summary.groups())
        self.assertAlmostEqual(longest, max(frames), places=2)
        self.assertLessEqual(p50, p99)
        self.assertLessEqual(p99, longest)

    def test_a_start_stage_is_prepared_and_its_pre_game_started_with_the_lent_member(self):
        lines = self.run_until("end https://127.0.0.1:%d/api/global/get_maintenance_countdown"
                               % self.server.ready["port"], "--stage", "20001001")
        log = "\n".join(lines)
        self.assertIn("Home opens the pre-game of stage 20001001", log)
        self.assertEqual(self.after(lines, "The headless player is in the "), ["home", "pre-game"], log)
        taps = self.after(lines, "The headless player taps ")
        # The challenge, the first-view notices it opens, then the start.
        self.assertEqual(taps[-1], "StartButton", log)
        self.assertIn("ChallengeButton", taps, log)
        self.assertLess(taps.index("ChallengeButton"), len(taps) - 1, log)
        self.assertEqual(self.after(lines, "The headless player starts with "),
                         ["team 1, lent member 20002201 of player 900001"], "the stand-in lender's member\n" + log)
        asked = [request["path"] for request in self.server.command(cmd="api_requests")["requests"]]
        road = asked[asked.index("/api/mission/prepare_puzzle"):]
        self.assertEqual(road, ["/api/mission/prepare_puzzle", "/api/cheering_boost/select_cheering_boost_count",
                                "/api/content_open/add_content_type", "/api/global/get_maintenance_countdown"],
                         asked)


    def test_after_its_last_play_a_headless_run_exchanges_hearts_and_spends_a_level_ticket_from_homes_panel(self):
        """--last-visits: back in the pre-game after the play, the stand-in player exchanges jewels for
        hearts in the heart shop, then from Home holds its leader until the member panel opens and spends a
        level ticket there, and the run ends."""
        lines = self.run_until("The headless player is back in Home from the member panel",
                               "--stage", "20001001", "--plays", "1", "--last-visits",
                               *self.fixed_frames(BELOW_CAP_SEED),
                               seconds=2 * RUN_SECONDS)
        log = "\n".join(lines)
        self.assertIn("The headless player is back in the pre-game after play 1", log)
        self.assertTrue(self.after(lines, "The headless player is back in the pre-game from the heart shop with "), log)
        self.assertIn("The headless player holds a finger on Home's leader", log)
        exchanges = [request for request in self.server.command(cmd="api_requests")["requests"]
                     if request["path"] == "/api/shop/change_shop_target_item"]
        self.assertEqual(len(exchanges), 1, log)
        tickets = [request for request in self.server.command(cmd="api_requests")["requests"]
                   if request["path"] == "/api/team_formation/use_member_levelup_ticket"]
        self.assertEqual(len(tickets), 1, log)

    def test_in_the_start_menu_the_lent_member_is_taken_through_the_helper_list_narrowed_by_its_filter(self):
        lines = self.run_until("end https://127.0.0.1:%d/api/mission/push_start_button" % self.server.ready["port"],
                               "--stage", "20001001", "--from-helper-list")
        log = "\n".join(lines)
        self.assertFalse(self.after(lines, "leaves the helper list's way"), log)
        taps = self.after(lines, "The headless player taps ")
        way = ["HelperSlot", "the helper list's Filter", "a character's toggle", "the helper filter's Filter",
               "a helper's member"]
        self.assertIn("HelperSlot", taps, log)
        first = taps.index("HelperSlot")
        self.assertEqual(taps[first:first + len(way)], way, log)
        # After the challenge, before the start.
        self.assertLess(taps.index("ChallengeButton"), first, log)
        self.assertEqual(taps[-1], "StartButton", log)
        self.assertEqual(self.after(lines, "The headless player opens the helper list, "),
                         ["drawn lent member 20002201 of player 900001"], log)
        # The tap reached the filter's toggle: one character is off in what the filter hands the list.
        self.assertEqual(self.after(lines, "The headless player decides the helper filter with "),
                         ["1 characters off"], log)
        # The local server lends one member: the narrowed list still holds it, and the pick is that one.
        self.assertEqual(self.after(lines, "The headless player picks "),
                         ["lent member 20002201 of player 900001 from the helper list"], log)
        self.assertEqual(self.after(lines, "The headless player's helper list has closed with "),
                         ["lent member 20002201 of player 900001"], log)
        # Each press of the start on the way (the item's confirmation, the hearts) goes with that member.
        self.assertEqual(set(self.after(lines, "The headless player starts with ")),
                         {"team 1, lent member 20002201 of player 900001"}, log)
        requests = self.server.command(cmd="api_requests")["requests"]
        starts = [request["container"]["payload"] for request in requests if "push_start_button" in request["path"]]
        self.assertEqual([str(start["helperData"]["userId"]) for start in starts], ["900001"], starts)

    def test_team_editing_opened_without_a_stage_leads_back_to_home(self):
        lines = self.run_until("The headless player is in the home", "--team-edit", count=2)
        log = "\n".join(lines)
        self.assertIn("Home opens team editing through the pre-game", log)
        self.assertEqual(self.after(lines, "The headless player is in the "), ["home", "pre-game", "home"], log)
        self.assertIn("TeamEditHomeButton", self.after(lines, "The headless player taps "), log)
        asked = [request["path"] for request in self.server.command(cmd="api_requests")["requests"]]
        # No stage is prepared; opened for the team alone, the editing shows its home button, which goes
        # straight back to Home (not through the pre-game's end, which asks for the cheering-boost count),
        # and Home visits again.
        visits = [index for index, path in enumerate(asked) if path == "/api/home/get_basic_data_everytime"]
        self.assertEqual(len(visits), 2, asked)
        between = asked[visits[0] + 1:visits[1]]
        self.assertNotIn("/api/mission/prepare_puzzle", between, asked)
        self.assertNotIn("/api/cheering_boost/select_cheering_boost_count", between, asked)

    def test_with_no_stage_or_mode_the_stand_in_player_plays_from_homes_play_button_and_the_run_ends(self):
        client = subprocess.run([CLIENT, "--headless", "--frames", str(FRAME_ALLOWANCE * 2 * RUN_SECONDS * 60),
                                 "--plays", "1",
                                 *self.fixed_frames()],
                                env=self.environment(), stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                text=True, timeout=2 * RUN_SECONDS)
        log = client.stderr
        self.assertEqual(client.returncode, 0, log)
        lines = log.splitlines()
        taps = self.after(lines, "The headless player taps ")
        self.assertIn("PlayButton", taps, log)
        self.assertEqual(self.after(lines, "Home opens the pre-game of stage "), ["20001001"], log)
        # The run has ended by itself, long before its frames would have, once the play was over.
        # Where a run stopped short shows at the end of its log.
        self.assertIn("back in the pre-game after play 1", log, "\n".join(lines[-20:]))

    def test_from_homes_mission_wheel_the_stand_in_player_turns_it_and_opens_the_pre_game_of_a_stage_on_it(self):
        client = subprocess.run([CLIENT, "--headless", "--frames", str(FRAME_ALLOWANCE * 2 * RUN_SECONDS * 60),
                                 "--plays", "1",
                                 "--from-wheel", *self.fixed_frames()],
                                env=self.environment(), stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                text=True, timeout=2 * RUN_SECONDS)
        log = client.stderr
        self.assertEqual(client.returncode, 0, log)
        lines = log.splitlines()
        self.assertNotIn("PlayButton", self.after(lines, "The headless player taps "), log)
        turned = self.after(lines, "The headless player turned the mission wheel to ")
        self.assertEqual(len(turned), 1, log)
        self.assertLess(log.index("The headless player turns the mission wheel"),
                        log.index("The headless player turned the mission wheel to "), log)
        opened = self.after(lines, "Home opens the pre-game of stage ")
        self.assertEqual(len(opened), 1, log)
        self.assertIn("back in the pre-game after play 1", log, "\n".join(lines[-20:]))

    # Recording steps the run at fixed frames, back to back, instead of waiting out each frame: the plays
    # of a test that replays nothing are recorded only for that. The seed makes each play the same whatever
    # the second it starts in: an unseeded play may score enough to take the team to its cap, and a later
    # step that needs room to grow then finds none.
    def fixed_frames(self, seed=SEED):
        return ["--record", os.path.join(self.kept.name, "unused.json"), "--seed", str(seed)]

    # One play of the mode at fixed frames, recorded or replayed as the options say: the log's lines until
    # the mark, by default the arrival back in the pre-game.
    def play_once(self, mode, *options, mark="back in the pre-game after play 1"):
        # The frames the requests wait count too, so the run is given frames enough for the road's answers
        # as well as the play, and a sanitizer build's slower frames time enough.
        return self.run_until(mark, *MODES[mode]["way"], "--plays", "1", *options, seconds=2 * RUN_SECONDS)

    def replay(self, mode, record):
        return "\n".join(self.play_once(mode, "--replay", record, mark="The replay "))

    def play_and_replay_the_mode(self, mode):
        """From a fresh device: one play of the mode recorded through the app at fixed frames, through its
        result pages back to its pre-game, and every request the server saw from the mode's prepare on.
        Then, on a fresh device and server again, the mode's committed play under tests/scenes/puzzle/plays/
        replays to its digests, score, end state and end request. Both plays are seeded alike, so the play
        recorded here is the committed one byte for byte. BREVANT_UPDATE_REFERENCES=1 makes the play
        recorded here the committed one, on purpose only. The app refuses a record made by another compiler
        ("build.compiler"), as the sanitizer builds with clang are: there the play recorded here is
        replayed instead, so every build replays a play recorded through the app."""
        update = os.environ.get("BREVANT_UPDATE_REFERENCES") == "1"
        road = MODES[mode]
        committed = os.path.join(PLAYS, "app_%s.json" % mode)
        record = committed if update else os.path.join(self.kept.name, "%s.json" % mode)
        self.fresh_device()
        self.check_play(road, record, self.play_once(mode, "--record", record, "--seed", str(SEED)))
        self.fresh_device()
        log = self.replay(mode, committed)
        if "build.compiler" in log:
            self.fresh_device()
            log = self.replay(mode, record)
        else:
            self.assertSameRecord(record, committed)
        self.assertIn("The replay ran as recorded", log)

    def assertSameRecord(self, record, committed):
        with open(record, "rb") as made, open(committed, "rb") as kept:
            self.assertTrue(made.read() == kept.read(), "two seeded records differ: %s and %s" % (record, committed))

    def check_play(self, road, record, lines):
        log = "\n".join(lines)
        self.assertEqual(self.after(lines, "The headless player is in the "),
                         ["home", "pre-game", "play", "result", "pre-game"], log)
        self.assertTrue(self.after(lines, "The headless player taps a piece of a group of "), log)
        self.assertEqual(self.after(lines, "The headless player sees the "), [page + " page" for page in road["pages"]],
                         log)
        self.assertFalse(self.after(lines, "The headless player is stuck"), log)
        # A fresh account's first score attack passes the week's first tiers, and its first tower play
        # climbs steps: the server's rewards are held out in their popups.
        for page, popup in road.get("popups", {}).items():
            told = self.after(lines, "The headless player saw on the %s page: " % page)
            self.assertTrue(told and told[-1].startswith(popup), "%s on the %s page\n%s" % (popup, page, log))
        # The views a page shows in turn, told in order: a play that found treasure pieces shows the treasure
        # panel in its mission's place (its close button comes back before the panel lists what they gave).
        for page, views in road.get("views", {}).items():
            told = self.after(lines, "The headless player saw on the %s page: " % page)
            self.assertTrue(told and re.search(views, told[-1]), "%s on the %s page\n%s" % (views, page, log))
        self.assertIn("Recorded the play into " + record, log)
        with open(record) as stream:
            kept = json.load(stream)
        self.assertEqual(kept["start"]["stageId"], road["stage"], log)
        self.assertTrue(kept["frames"] and kept["digests"], "the record holds no taps or no digests")
        self.assertGreater(kept["end"]["score"], 0, "the stand-in player scored nothing")
        for fragment in road["end"] + ['"score":%d' % kept["end"]["score"]]:
            self.assertIn(fragment, kept["end"]["request"], "the end request the play sent")
        self.assertEqual(self.after(lines, "The headless player's play ended with "),
                         ["score %d, chain %d, combo %d" % (kept["end"]["score"], kept["end"]["maxChain"],
                                                            kept["end"]["maxCombo"])], log)
        requests = self.server.command(cmd="api_requests")["requests"]
        # The stand-in player fires the leader's skill and the special skill of the leader's card, and makes
        # and taps bombs; the end names the master version the device holds.
        end = [request for request in requests if "result" in request["path"]][-1]["container"]["payload"]
        self.assertEqual(end["clientVersion"], MASTER_VERSION, end)
        self.assertGreater(end["skill"], 0, end)
        self.assertGreater(end["cardSpecialSkill"], 0, end)
        self.assertGreater(end["bombAll"], 0, end)
        if "eventData" in end:
            self.assertGreater(json.loads(end["eventData"])["macaron"], 0, "no macaron destroyed: %s" % end)
        asked = [request["path"] for request in requests]
        self.assertIn(road["requests"][0], asked, log)
        from_prepare = asked[asked.index(road["requests"][0]):]
        self.assertEqual(from_prepare, road["requests"], asked)
        # The stand-in player switches one boost item on: the start sends it in the list of its payment.
        start = [request for request in requests if "push_start_button" in request["path"]][-1]
        sent = start["container"]["payload"]["itemList"]
        self.assertEqual(sum(len(sent[payment]) for payment in ("gold", "jewel", "ticket")), 1, "%s\n%s" % (sent, log))
        self.assertEqual(from_prepare.count(COUNTDOWN), 1, asked)
        heart_starts = [tap for tap in self.after(lines, "The headless player taps ") if tap == "Start"]
        self.assertEqual(heart_starts, ["Start"], "one heart popup, started once")

    def test_two_mission_plays_in_a_row_the_second_starting_from_what_the_first_earned(self):
        """A fresh account's first mission play clears its mission, which the missions page shows cleared with
        the reward it gave, and lifts the members' levels on the experience page; the second play, back from
        the pre-game, goes on to another mission and starts from those levels."""
        # Two plays at fixed frames take as long as the machine steps them: a sanitizer build's twice and more.
        lines = self.run_until("back in the pre-game after play 2", *MODES["mission"]["way"], "--plays", "2",
                               *self.fixed_frames(), seconds=4 * RUN_SECONDS)
        log = "\n".join(lines)
        self.assertIn("The headless player is back in the pre-game after play 2", log)
        missions = self.after(lines, "The headless player saw on the missions page: ")
        levels = [dict(_levels(words)) for words in self.after(lines, "saw on the member experience page: ")]
        self.assertEqual((len(missions), len(levels)), (2, 2), log)
        # A play that found treasure pieces shows the treasure panel in the mission's place after it.
        first = missions[0].split(" then ")[0].split(", reward ")
        self.assertRegex(first[0], r"^mission \d+ cleared$", log)
        self.assertEqual(len(first), 2, "the first clear's reward is held out\n" + log)
        self.assertRegex(first[1], r"^\S+ \S*\d+$", "the reward item and its count\n" + log)
        self.assertTrue(any(after > before for before, after, _ in levels[0].values()), log)
        self.assertTrue(any(up for _, _, up in levels[0].values()), "a level-up mark\n" + log)
        # Each member of the team wears a card of the sample, whose score it shows as its card bonus; the
        # reserve members wear none.
        cards = dict(_card_bonuses(self.after(lines, "saw on the member experience page: ")[0]))
        self.assertEqual(sorted(cards), sorted(SAMPLE_TEAM), log)
        for bonus in cards.values():
            self.assertRegex(bonus, r"^\+[1-9][\d,]*$", log)
        for member, (before, after, _) in levels[1].items():
            self.assertEqual(before, levels[0][member][1], "member %d starts where play 1 left it" % member)
            self.assertGreaterEqual(after, before)
        mission_ids = [request["container"]["payload"]["missionId"]
                       for request in self.server.command(cmd="api_requests")["requests"]
                       if request["path"] == "/api/mission/result_puzzle"]
        self.assertEqual(len(mission_ids), 2, log)
        self.assertNotEqual(mission_ids[1], mission_ids[0], "the pre-game moves on from the cleared mission")
        for told, mission_id in zip(missions, mission_ids):
            self.assertTrue(told.startswith("mission %d " % mission_id), log)

    def test_a_chance_time_started_on_the_macaron_page_doubles_the_macarons_of_the_play_after_it(self):
        """An account whose three plays of the macaron event have earned it a chance time: on the event's page
        the stand-in player starts it through its confirmation and reads that it began, then plays; the server
        doubles the play's macarons, and the macaron page shows the chance time's multiplier."""
        self.server.command(cmd="player_sample_event", userId=FIRST_USER_ID, eventId=MACARON_EVENT, plays=3,
                            missionId=1, count=0)
        lines = self.play_once("macaron", *self.fixed_frames())
        log = "\n".join(lines)
        self.assertIn("ChanceTimeButton", self.after(lines, "The headless player taps "), log)
        self.assertFalse(self.after(lines, "The headless player is stuck"), log)
        asked = [request["path"] for request in self.server.command(cmd="api_requests")["requests"]]
        self.assertEqual(asked.count(CHANCE_TIME), 1, asked)
        self.assertLess(asked.index(CHANCE_TIME), asked.index("/api/event/push_start_button"), asked)
        told = self.after(lines, "The headless player saw on the macaron page: ")
        self.assertTrue(told and told[-1].endswith(", chance time ×2"), log)

    def popup_rows(self, lines, page, popup):
        """The rows of the reward popup the page held out last, as the stand-in player read them."""
        log = "\n".join(lines)
        self.assertFalse(self.after(lines, "The headless player is stuck"), log)
        self.assertIn("back in the pre-game after play 1", log)
        told = [words for words in self.after(lines, "The headless player saw on the %s page: " % page)
                if words.startswith("the %s popup: " % popup)]
        self.assertTrue(told, "no %s popup on the %s page\n%s" % (popup, page, log))
        return told[-1].split(" popup: ", 1)[1].split("; ")

    def test_a_score_attack_week_one_point_from_its_last_tier_passes_that_tier_alone_in_its_popup(self):
        """An account whose week's total stands one point short of the week's last tier, past the first: its
        play passes the last tier only, and the missions page's popup holds out that tier's reward alone."""
        self.server.command(cmd="player_sample_weekly", userId=FIRST_USER_ID, total=WEEKLY_TIERS[-1] - 1)
        rows = self.popup_rows(self.play_once("score_attack", *self.fixed_frames()), "missions", "score reward")
        self.assertEqual(len(rows), 1, rows)
        self.assertTrue(rows[0].startswith("{:,} ".format(WEEKLY_TIERS[-1])), rows)

    def test_a_tower_mission_one_step_from_its_last_reward_climbs_that_step_alone_in_its_popup(self):
        """An account whose first tower mission has its first step cleared: the play climbs the second step
        only, and the tower page's popup holds out that step's reward alone."""
        self.server.command(cmd="player_sample_tower", userId=FIRST_USER_ID, eventId=TOWER_EVENT, missionId=1,
                            progress=0, step=1)
        rows = self.popup_rows(self.play_once("tower", *self.fixed_frames()), "tower", "step reward")
        self.assertEqual(len(rows), 1, rows)
        self.assertTrue(rows[0].startswith("目標2 "), "the second step's row: %s" % rows)

    # A fresh device and server, as a player replaying a play elsewhere would have.
    def test_a_damaged_player_file_is_set_aside_and_the_next_start_reaches_home(self):
        """A disk fault in a record store file of the team answer of the loading screen: the next start sets
        the file aside, stores the answer afresh and reaches Home, each such file in turn."""
        self.assertIn("Scene SceneHome loaded", self.run_until("Scene SceneHome loaded")[-1])
        for table in ("ServerTeamData", "ServerMemberData", "UserCardDeckData"):
            with self.subTest(table=table):
                path = self.player_file(table)
                size = os.path.getsize(path)
                with open(path, "r+b") as stream:
                    stream.seek(size // 2 - 2048)
                    stream.write(b"\xa5" * 4096)
                lines = self.run_until("Scene SceneHome loaded")
                log = "\n".join(lines)
                self.assertIn("Scene SceneHome loaded", lines[-1], log)
                self.assertTrue(os.path.exists(path + ".corrupt"), log)
                with sqlite3.connect(path) as stored:
                    rows = stored.execute('select count(*) from "%s"' % table).fetchone()[0]
                self.assertGreater(rows, 0, "the answer is stored afresh\n" + log)
                os.remove(path + ".corrupt")

    def test_home_runs_its_start_up_popups_one_after_another_and_then_opens_the_start_stages_pre_game(self):
        """Fixture B of the home visit, as the server answers it: the helper's thanks, the first of two
        passes, the login bonus and the first of two rankings, then the announcements the account has not
        had yet, each closed by a tap before the next; the start stage's pre-game opens after them."""
        self.server.command(cmd="api_answer", path="/api/home/get_basic_data_everytime", payload=VISIT_B)
        lines = self.run_until("end https://127.0.0.1:%d/api/mission/prepare_puzzle" % self.server.ready["port"],
                               "--stage", "20001001")
        log = "\n".join(lines)
        self.assertEqual(self.after(lines, "Home shows "),
                         ["the helper's thanks: 2 times, 1,500 gold", "the jewel pass's bonus: 50 of jewels",
                          "the ranking of event 4: rank 12"], log)
        self.assertIn("Home opens the pre-game of stage 20001001", log)
        requests = self.server.command(cmd="api_requests")["requests"]
        asked = [request["path"] for request in requests]
        visit, prepare = asked.index("/api/home/get_basic_data_everytime"), asked.index("/api/mission/prepare_puzzle")
        reports = [request["container"]["payload"]["contentType"] for request in requests[visit:prepare]
                   if request["path"] == "/api/content_open/add_content_type"]
        self.assertEqual(reports, [9, 27], "the tutorial's clear and the cross voices, each once its dialog "
                                           "was closed, before the pre-game's prepare\n" + log)
        self.assertIn("/api/login_bonus/get_login_bonus", asked[visit:prepare], log)
        taps = self.after(lines, "The headless player taps ")
        self.assertGreaterEqual(len(taps), 5, "the title's two, the download's, and the two dialogs\n" + log)
        self.assertIn("Close", taps, "the day's login bonus sheets, closed once their popups were\n" + log)

    # A record class's file on the device: named by the SHA-1 of its platform path.
    def player_file(self, table):
        name = hashlib.sha1(("GameData/Editor/%s.db" % table).encode()).hexdigest().upper()
        return os.path.join(self.device.name, "persistent", name)

    def fresh_device(self):
        self.tearDown()
        self.setUp()

    def test_a_new_player_plays_the_first_tutorial_by_touch_and_lands_in_home(self):
        """A new account starts at the tutorial: from the loading screen into its guided play, whose steps
        ask in turn for an emptied board, a group of more than ten, a bomb, its erase and a showtime; the
        step the server stores at the end takes the player to Home. Then the committed tutorial play
        replays on a fresh device, as the modes' plays do (BREVANT_UPDATE_REFERENCES=1 re-records it)."""
        self.tutorial_done = False
        self.fresh_device()
        committed = os.path.join(PLAYS, "app_tutorial.json")
        update = os.environ.get("BREVANT_UPDATE_REFERENCES") == "1"
        record = committed if update else os.path.join(self.kept.name, "tutorial.json")
        lines = self.play_tutorial("--record", record, "--seed", str(SEED))
        log = "\n".join(lines)
        scenes = [scene.split(" loaded")[0] for scene in self.after(lines, "] Scene ")]
        self.assertEqual(scenes, ["SceneBoot", "SceneOpening", "SceneTitle", "SceneLoading", "ScenePuzzle",
                                  "SceneHome"], log)
        self.assertEqual(self.after(lines, "The headless player is in the "), ["play", "home"], log)
        taps = self.after(lines, "The headless player taps ")
        self.assertIn("a bomb", taps, "the step that asks for a bomb's erase\n" + log)
        self.assertFalse(self.after(lines, "The headless player is stuck"), log)
        self.assertIn("Recorded the play into " + record, log)
        with open(record) as stream:
            kept = json.load(stream)
        self.assertEqual(kept["start"]["stageId"], TUTORIAL_STAGE, log)
        self.assertGreater(kept["end"]["maxChain"], 10, "the step that asks for a group of more than ten")
        asked = [request["path"] for request in self.server.command(cmd="api_requests")["requests"]]
        self.assertIn(TO_TUTORIAL_DRAW[-1], asked, log)
        self.assertEqual(asked[asked.index(READY_STEPS[-1]) + 1:asked.index(TO_TUTORIAL_DRAW[-1]) + 1],
                         TO_TUTORIAL_DRAW, asked)
        accounts = self.server.command(cmd="login_accounts")["accounts"]
        stored = self.server.command(cmd="player_get", userId=accounts[0]["userId"])["player"]
        self.assertTrue(stored["tutorial"]["process"] > 1, stored)

        self.fresh_device()
        log = "\n".join(self.play_tutorial("--replay", committed, mark="The replay "))
        if "build.compiler" in log:
            self.fresh_device()
            log = "\n".join(self.play_tutorial("--replay", record, mark="The replay "))
        self.assertIn("The replay ran as recorded", log)

    def test_home_runs_the_tutorial_from_its_name_input_to_its_end_and_a_killed_run_resumes_at_the_stored_step(self):
        """An account past the guided play: Home runs the name input, the stand-in types a name and the server
        takes it, and the run is killed once the step after it is stored. The next start of the same device
        resumes at that step, the guided draw: Home's draw button, the draw screen's draw and its way home,
        where the tutorial's last step is stored. A third start goes to Home with nothing replayed."""
        self.tutorial_done = False
        self.fresh_device()
        self.server.command(cmd="player_sample_tutorial", process=2, isClear=False, isStageClear=False)
        port = self.server.ready["port"]
        stored = "end https://127.0.0.1:%d/api/tutorial/update_user_tutorial_data" % port
        lines = self.run_until(stored)
        log = "\n".join(lines)
        self.assertIn(stored, lines[-1], log)
        self.assertIn("The tutorial runs the name input on scene 3", log)
        self.assertEqual(self.after(lines, "The headless player types the name "), ["Brevant"], log)
        requests = self.server.command(cmd="api_requests")["requests"]
        self.assertEqual([request["container"]["payload"]["changeName"] for request in requests
                          if request["path"] == "/api/profile/change_name"], ["Brevant"], log)
        self.assertEqual(self.progress(), (3, False), "the guided draw's step, stored\n" + log)

        again = self.run_until(stored, count=2)
        log = "\n".join(again)
        self.assertIn(stored, again[-1], log)
        self.assertFalse(self.after(again, "The tutorial runs the name input"), log)
        self.assertFalse(self.after(again, "The headless player types the name "), log)
        ran = self.after(again, "The tutorial runs ")
        self.assertEqual(ran, ["the guided draw on scene 3", "the guided draw on scene 14", "the return home on scene 3"],
                         log)
        # A second tap on the draw button while its list is on its way opens nothing more.
        taps = [tap for tap in self.after(again, "The headless player taps ")
                if tap in ("GachaButton", "DrawButton", "QuitButton")]
        self.assertEqual([tap for at, tap in enumerate(taps) if at == 0 or taps[at - 1] != tap],
                         ["GachaButton", "DrawButton", "QuitButton"], log)
        self.assertEqual(self.after(again, "] Scene ").count("SceneGacha loaded"), 1, log)
        self.assertEqual(self.progress(), (6, True), "the tutorial's end, stored\n" + log)

        asked = len(self.server.command(cmd="api_requests")["requests"])
        third = self.run_until("end https://127.0.0.1:%d/api/home/get_basic_data_everytime" % port)
        log = "\n".join(third)
        self.assertEqual([scene.split(" loaded")[0] for scene in self.after(third, "] Scene ")][-2:],
                         ["SceneLoading", "SceneHome"], log)
        self.assertFalse(self.after(third, "The tutorial runs "), log)
        later = [request["path"] for request in self.server.command(cmd="api_requests")["requests"][asked:]]
        self.assertNotIn("/api/tutorial/update_user_tutorial_data", later, log)

    # The stored tutorial step of the run's account, and whether it is over.
    def progress(self):
        user_id = self.server.command(cmd="login_accounts")["accounts"][0]["userId"]
        tutorial = self.server.command(cmd="player_get", userId=user_id)["player"]["tutorial"]
        return tutorial["process"], tutorial["isClear"]

    def play_tutorial(self, *options, mark="back in the home after play 1"):
        return self.run_until(mark, "--plays", "1", *options, seconds=2 * RUN_SECONDS)


@unittest.skipUnless(os.path.exists(CLIENT), "the client is not built")
class RefusedReplayTest(unittest.TestCase):
    def test_a_record_with_numbers_beyond_a_double_is_refused_with_exit_code_2(self):
        """The play record's reader refuses such a number as the document it cannot read, and the run ends
        before any scene with the replay's own exit code and message."""
        for text in ("[1e999]", '{"format": -1e400}'):
            with self.subTest(record=text), tempfile.TemporaryDirectory() as folder:
                record = os.path.join(folder, "play.json")
                with open(record, "w") as stream:
                    stream.write(text)
                env = dict(os.environ, BREVANT_FOLDERS_PERSISTENT=os.path.join(folder, "persistent"),
                           BREVANT_FOLDERS_CACHE=os.path.join(folder, "cache"))
                done = subprocess.run([CLIENT, "--headless", "--frames", "60", "--replay", record], env=env,
                                      capture_output=True, text=True, timeout=120)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn("The play cannot be replayed: document", done.stderr)


def _levels(words):
    """(member id, (level before, level shown, level-up mark)) of each member the experience page told."""
    for told in words.split("; "):
        member, _, before, _, after, *rest = told.split(" ")[1:]
        yield int(member), (int(before), int(after), rest[:2] == ["level", "up"])


def _card_bonuses(words):
    """{member id: the card bonus the experience page shows it, as "+N"} of the members showing one."""
    for told in words.split("; "):
        member, *rest = told.split(" ")[1:]
        if "card" in rest:
            yield int(member), rest[rest.index("card") + 1]


# Each mode is a test of its own, so that the modes can run side by side.
for _mode in MODES:
    setattr(FrontDoorTest, "test_the_%s_mode_is_played_through_its_result_pages_and_its_committed_play_replays" % _mode,
            lambda self, mode=_mode: self.play_and_replay_the_mode(mode))


# Each test's run time in the dev build, in seconds, measured with four tests at once: the shards are
# filled longest first, each test into the shard with the least time so far, so that no shard holds two
# long runs while others idle. A test not listed counts as a long one.
SECONDS_EACH = {
    "test_the_macaron_mode_is_played_through_its_result_pages_and_its_committed_play_replays": 60,
    "test_the_tower_mode_is_played_through_its_result_pages_and_its_committed_play_replays": 55,
    "test_the_score_attack_mode_is_played_through_its_result_pages_and_its_committed_play_replays": 55,
    "test_home_runs_the_tutorial_from_its_name_input_to_its_end_and_a_killed_run_resumes_at_the_stored_step": 54,
    "test_the_mission_mode_is_played_through_its_result_pages_and_its_committed_play_replays": 53,
    "test_two_mission_plays_in_a_row_the_second_starting_from_what_the_first_earned": 53,
    "test_a_damaged_player_file_is_set_aside_and_the_next_start_reaches_home": 52,
    "test_with_no_stage_or_mode_the_stand_in_player_plays_from_homes_play_button_and_the_run_ends": 37,
    "test_a_chance_time_started_on_the_macaron_page_doubles_the_macarons_of_the_play_after_it": 35,
    "test_a_score_attack_week_one_point_from_its_last_tier_passes_that_tier_alone_in_its_popup": 35,
    "test_a_tower_mission_one_step_from_its_last_reward_climbs_that_step_alone_in_its_popup": 35,
    "test_a_start_stage_is_prepared_and_its_pre_game_started_with_the_lent_member": 32,
    "test_the_loading_screen_downloads_under_the_first_run_movie_and_opens_home": 31,
    "test_a_new_player_plays_the_first_tutorial_by_touch_and_lands_in_home": 30,
    "test_home_runs_its_start_up_popups_one_after_another_and_then_opens_the_start_stages_pre_game": 25,
    "test_a_cold_start_logs_its_time_line_and_a_run_its_frame_times": 22,
    "test_a_fresh_device_taps_through_the_title_and_its_terms_into_the_login": 10,
    "test_a_record_with_numbers_beyond_a_double_is_refused_with_exit_code_2": 2,
}
UNLISTED_SECONDS = 200


def load_tests(loader, tests, pattern):
    """With BREVANT_FRONT_DOOR_SHARD=I/N, only the tests of the I-th of N shards: the build runs the shards
    side by side, and between them they hold every test."""
    shard = os.environ.get("BREVANT_FRONT_DOOR_SHARD")
    if not shard:
        return tests
    index, count = (int(part) for part in shard.split("/"))
    return unittest.TestSuite(_shards(_each_test(tests), count)[index])


def _shards(tests, count):
    """The tests dealt into count shards by their times, longest first; ties go by name, so every shard's
    process deals alike."""
    def seconds(test):
        return SECONDS_EACH.get(test.id().rsplit(".", 1)[-1], UNLISTED_SECONDS)

    shards = [[] for _ in range(count)]
    totals = [0] * count
    for test in sorted(tests, key=lambda test: (-seconds(test), test.id())):
        lightest = totals.index(min(totals))
        shards[lightest].append(test)
        totals[lightest] += seconds(test)
    return shards


def _each_test(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from _each_test(item)
        else:
            yield item


if __name__ == "__main__":
    unittest.main()
