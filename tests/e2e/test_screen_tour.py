"""The screen tour: the application itself, in a window on an X server of its own (Xvfb), with the stand-in
player on a tour (--tour) from a fresh device's boot through the title and its dialogs, the loading screen,
Home with the notices of what came while away, the opening notice the server has up, the schedule opened
from its button and the dialog of Home's back key, the shop from the header's jewel button with its age check (the
birth date typed, confirmed and registered with the payment stand-in, then the registered group) and its
product page, where the adult buys a jewel pack through the order dialog and sees the jewels before and after
it in the result dialog and in the header, then the shop's history with that purchase's row, its jewel pass with
the notice that the pass is not on sale, and the history in its variant that leads back to the pass, the character
introduction, the character scene's two
tabs with a member lent from its list, the team edit scene (its team list, member editing with a member
in flight, the saved team's popup), the member draws, the card shop (its first-visit help, its top page,
a draw page, the result of the day's free card), the pre-game with its start
menu (the team on its stage), its helper list and the list's filter, one play with its result pages back
to the pre-game, and there, so that the hearts it buys show on no earlier picture, the heart shop from the
header's heart button (its offers with the campaign's window and a row the hearts rule out, the confirmation
of the campaign's offer with the free and the paid jewels the payment stand-in holds, and its message) after
the popup of the titles the play earned and the own profile it opens, and back in Home, the leader's member
panel from a held finger, its ticket popup and the panel after the ticket (a level-up would show on the
play's pictures of the team), then its center skill's confirm and the finished count-up of the result, the
cap break's confirm, the new cap and the panel past the cap, then the friend ranking from Home's ranking
button over Home (a heart sent to its first row with its question and result, the ranking refreshed, the
follower and the block lists), then the own profile from the menu, renamed there, with the title grid's
new marks and locks, a new title picked and decided, and there the social-network link: its offer over its
pictures, the sign-in through the social network's stand-in, the public-or-private choice answered public
and its two dialogs, the linked profile and its link settings switched to private; then the friend ranking's
search menu, its id search with a sample player's id typed and the profile it finds, and its search through
the linked account; then the follower list's sort from the friend ranking, the link type chosen and the
list sorted by it; and last the cheering-boost list from Home's boost button with its own boost, an official
account's row and the players' rows. The picture of each screen and popup it passes is
compared with its reference under
references/, channel by channel within the picture tests' tolerance;
BREVANT_UPDATE_REFERENCES=1 writes the references from the pictures, which then want looking at before they
are committed. A mismatch leaves the picture under test-pictures/e2e/ in the build."""

import datetime
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import threading
import unittest
import zlib

import test_front_door as front_door

# The server whose answers all tell one time, so that the hearts' recovery shows alike in every run: an
# instant of the day the tour's master tables and payment products are built around, so that the seasons'
# days and a pass's days left show alike on any day the tour runs.
STOPPED_CLOCK_SERVER = os.path.join(front_door.HERE, "stopped_clock_server.py")
TOUR_CONTENT = os.environ.get("BREVANT_TOUR_CONTENT_DIR", os.path.join(front_door.BUILD, "content-tour"))
TOUR_INSTANT = os.environ.get("BREVANT_TOUR_INSTANT", "2027-01-02T01:00:00+00:00")
# When the payment stand-in records the tour's purchase.
MOVEMENT_TIME = "2024-05-10T12:00:00+09:00"
REFERENCES = os.path.join(front_door.HERE, "references")
# The offline collection book's pictures, from the title of a device that has logged in once.
BOOK_REFERENCES = os.path.join(front_door.HERE, "references_collection_book")
BOOK_PICTURES = "collection_book"
WRITTEN = os.path.join(front_door.BUILD, "test-pictures", "e2e", "references")
# As the picture tests compare: every channel of every pixel within this much of the reference.
TOLERANCE = 2
# The pictures taken but not compared: the mini event page's gauge rises a step every frame, a frame that
# waits out a load among them, so it is caught at another height when a load runs under it; the present
# box's taken page shows the day and time the presents were taken, the run's own; the character scene's
# lent-member tab shows the costume's name scrolling a step a frame, wait frames among them; the pre-game's
# event countdown, which the popup of earned titles leaves in sight, counts the minutes of the machine's
# clock since the play's answers; the link settings switched to private and the sort with the link type
# chosen leave the bottom of Home in sight, which after the toggle is caught at a step that differs from
# run to run.
UNSETTLED = ("result_mini_event.", "home_present_taken_", "tumbleon_helper.", "pre_game_UIPopUpAchievementGet.",
             "home_social_private_UIPopupTwitterConnectConfig.", "friend_sorted_UIPopUpSort.")
# The opening notice up on the server, which the first home visit shows over Home.
NOTICE = {"noticeId": 1, "assetBundleName": "eventinfoimage00000001", "priority": 1}
# What came while the tour's account was away, which the first home visit tells in its notices.
AWAY = {"helperThanks": {"count": 2, "gold": 1500},
        "passes": [{"issuingResult": 1, "amenityLabel": "jewels", "amount": 50}],
        "rankings": [{"eventId": 104, "rank": 12}],
        "exchange": {"itemMstId": 901, "exchangeNum": 3, "pointName": "ガチャポイント"}}
# The titles the tour's play earns: a title in its window and one the account had progress toward.
EARNED_TITLES = [6, 10]
# The cheering-boost list the tour opens last from Home's boost button: the own boost running with a ticket
# held, a followed official account's boost and two sample players' (friends.py), each ending a while after
# the stopped clock's instant. Answered for that one request, so that the boost count Home and the pre-game
# show stays the new account's 0.
BOOST_LIST_SECONDS = (1800, 5400, 600, 3000)


def boost_list_answer():
    at = int(datetime.datetime.fromisoformat(TOUR_INSTANT).timestamp())
    own, official, first, second = (at + seconds for seconds in BOOST_LIST_SECONDS)
    players = [(200001, "Aoi", 48, 20001201, 32, 2, 5, first), (200002, "Sora", 61, 20001203, 40, 3, 3, second)]
    return {"selectCheeringBoost": {
        "myBoost": {"boostTime": own, "boostValue": 10}, "ticketNum": 1, "twitterErrorCode": 200,
        "twitterMaintenance": 0,
        "friendBoost": [{"userId": user, "boostTime": end, "userName": name, "star": star, "supportId": member,
                         "memberLevel": level, "title": title, "boostValue": value, "isFormal": False}
                        for user, name, star, member, level, title, value, end in players],
        "formalBoost": [{"boostValue": 20, "boostTime": official, "isTwitterFollowed": 1}]}}

# A phone's screen at half size: pictures small enough to keep, the whole screen in each.
WINDOW = "540x960"
# The run's frames and its time on a loaded machine, under a sanitizer too.
FRAMES = 60 * 60 * 20
SECONDS = 600


def _paeth(left, up, corner):
    guess = left + up - corner
    to_left, to_up, to_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if to_left <= to_up and to_left <= to_corner:
        return left
    return up if to_up <= to_corner else corner


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA or RGB PNG that is not interlaced, as the
    application writes them."""
    with open(path, "rb") as stream:
        data = stream.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA pictures without interlace are read" % path)
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for x in range(channels, stride):
                row[x] = (row[x] + row[x - channels]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, previous))
        elif kind == 3:
            for x in range(stride):
                left = row[x - channels] if x >= channels else 0
                row[x] = (row[x] + ((left + previous[x]) >> 1)) & 0xFF
        elif kind == 4:
            for x in range(stride):
                left = row[x - channels] if x >= channels else 0
                corner = previous[x - channels] if x >= channels else 0
                row[x] = (row[x] + _paeth(left, previous[x], corner)) & 0xFF
        if channels == 3:
            row = bytearray(b"".join(bytes(row[x:x + 3]) + b"\xff" for x in range(0, stride, 3)))
        rows.append(bytes(row))
        previous = row if channels == 4 else bytearray(raw[start + 1:start + 1 + stride])
    return width, height, rows


def difference(picture, reference):
    """Empty when the pictures match within the tolerance, else what differs."""
    with open(picture, "rb") as one, open(reference, "rb") as other:
        if one.read() == other.read():
            return ""
    width, height, rows = read_png(picture)
    expected_width, expected_height, expected = read_png(reference)
    if (width, height) != (expected_width, expected_height):
        return "the picture is %d x %d, the reference %d x %d" % (width, height, expected_width, expected_height)
    differing, first = 0, ""
    for y, (row, kept) in enumerate(zip(rows, expected)):
        if row == kept:
            continue
        for x in range(0, len(row)):
            if abs(row[x] - kept[x]) > TOLERANCE:
                differing += 1
                if not first:
                    first = "pixel (%d, %d) is %s where the reference has %s" % (
                        x // 4, y, tuple(row[x // 4 * 4:x // 4 * 4 + 4]), tuple(kept[x // 4 * 4:x // 4 * 4 + 4]))
    return "%d channels differ, first %s" % (differing, first) if differing else ""


class VirtualDisplay:
    """Xvfb on a display number it picks itself, large enough for the window."""

    def __init__(self):
        self.process = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten",
                                         "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        number = self.process.stdout.readline().strip()
        if not number:
            self.process.wait(timeout=30)
            raise unittest.SkipTest("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.process.stdout.close()


@unittest.skipUnless(os.path.exists(front_door.CLIENT), "the client is not built")
@unittest.skipUnless(shutil.which("Xvfb"), "Xvfb is not installed")
class ScreenTourTest(front_door.RunLogMessages, unittest.TestCase):
    def setUp(self):
        self.device = tempfile.TemporaryDirectory()
        self.pictures = tempfile.TemporaryDirectory()
        self.server = front_door.start_server(program=STOPPED_CLOCK_SERVER, dated=TOUR_CONTENT,
                                              environment={"BREVANT_STOPPED_CLOCK_AT": TOUR_INSTANT})
        self.server.command(cmd="notices_set", notices=[NOTICE])
        self.server.command(cmd="player_sample_home_notices", userId=front_door.FIRST_USER_ID, **AWAY)
        # Titles the play earns, which the pre-game announces after it.
        self.server.command(cmd="profile_earn_titles", userId=front_door.FIRST_USER_ID, titles=EARNED_TITLES)
        self.server.command(cmd="api_answer", path="/api/cheering_boost/select_cheering_boost", times=1,
                            payload=boost_list_answer())
        self.display = VirtualDisplay()

    def tearDown(self):
        self.display.close()
        self.server.close()
        self.pictures.cleanup()
        self.device.cleanup()

    def window_environment(self):
        """The client's environment for a run in the window on the virtual display."""
        env = front_door.client_environment(self.server, self.device.name)
        env["DISPLAY"] = self.display.name
        # The history's row of the purchase shows its day and time on the device's clock: fixed, so that its
        # picture reads alike from run to run and on any machine.
        env["BREVANT_QUENTA_MOVEMENT_TIME"] = MOVEMENT_TIME
        env["TZ"] = "UTC"
        # SDL's video leaves one block of the desktop bus library to it on purpose, which a sanitizer build's
        # leak checker is told, as the window tests' programs tell it.
        suppressions = os.path.join(self.pictures.name, "leaks.supp")
        with open(suppressions, "w") as stream:
            stream.write("leak:libdbus-1.so\n")
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), "suppressions=" + suppressions]))
        return env

    # The play is seeded as the front door's recorded plays are, so that it, and the result pages after it,
    # come out alike from run to run.
    def seeded_play(self):
        return ["--record", os.path.join(self.device.name, "play.json"), "--seed", str(front_door.SEED)]

    def test_every_screen_and_popup_of_a_first_run_and_a_play_looks_as_its_reference(self):
        env = self.window_environment()
        client = subprocess.run([front_door.CLIENT, "--tour", self.pictures.name, "--window", WINDOW, "--plays", "1",
                                 "--from-helper-list", "--frames", str(FRAMES), *self.seeded_play()], env=env, stderr=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, text=True, timeout=SECONDS)
        log = client.stderr
        self.assertEqual(client.returncode, 0, log)
        self.assertIn("back in the pre-game after play 1", log)
        self.assertIn("The headless player is back in Home from the character scene", log)
        self.assertIn("The headless player types the birth date 2001/2/3", log)
        self.assertIn("The headless player is back in Home from the shop's age check", log)
        # The pack of 1,200 paid and 200 free jewels raises the header's total by its 1,400.
        bought = re.search(r"The headless player holds ([\d,]+) jewels after the purchase, ([\d,]+) before", log)
        self.assertIsNotNone(bought, log)
        after, before = (int(count.replace(",", "")) for count in bought.groups())
        self.assertEqual(after - before, 1400, bought.group(0))
        # The member lent from the character scene's list is asked for once.
        lent = [request["payload_text"] for request in self.server.command(cmd="api_requests")["requests"]
                if request["path"] == "/api/team_formation/set_helper_member"]
        self.assertEqual(len(lent), 1, lent)
        self.assertIn("The headless player is back in Home from the team edit scene", log)
        # The first support dragged onto the leader is saved as team 1's new order, its cards along; the same
        # drag and save put the team back for the play.
        requests = self.server.command(cmd="api_requests")["requests"]
        saves = [request for request in requests
                 if request["path"] in ("/api/team_formation/change_user_member", "/api/team_formation/set_member_card")]
        self.assertEqual([request["path"] for request in saves],
                         ["/api/team_formation/change_user_member", "/api/team_formation/set_member_card"] * 2, saves)
        orders = [request["payload_text"] for request in saves if request["path"].endswith("change_user_member")]
        self.assertNotEqual(orders[0], orders[1], orders)
        # The draw screen's play reaches the local server once, and the player comes back to Home after it:
        # the list fetched for the banners, the play, the list fetched once the member was seen and again
        # on the way back to the banners.
        self.assertIn("The headless player is back in Home from the draws", log)
        self.assertIn("The headless player taps the first draw's banner", log)
        draws = [request["path"] for request in self.server.command(cmd="api_requests")["requests"]
                 if request["path"].startswith("/api/gacha/")]
        listed, played = "/api/gacha/get_gacha_open_list", "/api/gacha/play_gacha"
        self.assertEqual(draws.count(played), 1, draws)
        self.assertEqual(draws[draws.index(played) - 1:], [listed, played, listed, listed], draws)
        # The card shop's draw is played once, for the day's free card (a new account holds no jewels), and the
        # player comes back to Home after it.
        self.assertIn("The headless player is back in Home from the card shop", log)
        card_plays = [json.loads(request["payload_text"])["cardCount"]
                      for request in self.server.command(cmd="api_requests")["requests"]
                      if request["path"] == "/api/card_gacha/play_card_gacha"]
        self.assertEqual(card_plays, [1], card_plays)
        # The heart shop's campaign offer, 12 hearts and 3 more, is exchanged once, on the 4 hearts the play
        # left, and the header's hearts rise by its 15.
        exchanges = [json.loads(request["payload_text"]) for request in self.server.command(cmd="api_requests")["requests"]
                     if request["path"] == "/api/shop/change_shop_target_item"]
        self.assertEqual([(e["itemTag"], e["jewelNum"]) for e in exchanges], [(3, 130)], exchanges)
        self.assertIn("The headless player is back in the pre-game from the heart shop with 19 hearts", log)
        # Last, back in Home, the leader's panel from a held finger spends one level ticket through its popup.
        self.assertIn("The headless player is back in Home from the member panel", log)
        tickets = [json.loads(request["payload_text"]) for request in self.server.command(cmd="api_requests")["requests"]
                   if request["path"] == "/api/team_formation/use_member_levelup_ticket"]
        self.assertEqual([ticket["itemNum"] for ticket in tickets], [1], tickets)
        # Then the friend ranking over Home sends one heart, to its first row, the graph's best score.
        self.assertIn("The headless player is back in Home from the friend ranking", log)
        hearts = [json.loads(request["payload_text"])["targetIdList"]
                  for request in self.server.command(cmd="api_requests")["requests"]
                  if request["path"] == "/api/friend/send_heart"]
        self.assertEqual(hearts, [[200002]], hearts)
        self.assertIn("The headless player taps the earned titles' button in the earned titles", log)
        self.assertIn("The headless player taps the earned titles' close in the earned titles", log)
        self.assertIn("The headless player is back in Home from the own profile", log)
        sent = [(request["path"], json.loads(request["payload_text"])) for request in
                self.server.command(cmd="api_requests")["requests"]
                if request["path"] in ("/api/profile/change_name", "/api/profile/change_title")]
        self.assertEqual([path for path, _ in sent], ["/api/profile/change_name", "/api/profile/change_title"], sent)
        self.assertTrue(sent[0][1]["changeName"].endswith("2"), sent)
        self.assertEqual(sent[1][1], {"changeTitle": 2}, sent)
        # The link is registered once, with the account the social network signed in, then made public by
        # the choice and private in the settings.
        self.assertIn("The headless player is back in Home from the social link", log)
        linked = [(request["path"], json.loads(request["payload_text"])) for request in
                  self.server.command(cmd="api_requests")["requests"]
                  if request["path"] in ("/api/twitter/regist_twitter", "/api/profile/status_change_twitter")]
        self.assertEqual([path for path, _ in linked], ["/api/twitter/regist_twitter"] +
                         ["/api/profile/status_change_twitter"] * 2, linked)
        self.assertEqual([payload.get("isTwitterOpen") for _, payload in linked[1:]], [1, 0], linked)
        self.assertEqual(self.server.command(cmd="player_twitter", userId=front_door.FIRST_USER_ID)["twitter"]["isPublic"],
                         False)
        self.assertIn("The headless player is back in Home from the friend sort", log)
        # Then the ranking's search menu finds the sample player typed into the id search, by its canonical id.
        self.assertIn("The headless player is back in Home from the player search", log)
        looked_up = [json.loads(request["payload_text"])["playerId"]
                     for request in self.server.command(cmd="api_requests")["requests"]
                     if request["path"] == "/api/friend/get_user_data_by_player_id"]
        self.assertEqual(looked_up, ["200002"], looked_up)
        # Last, Home's boost button opens the cheering-boost list, after the explanation of a first press; its
        # close asks the count.
        self.assertIn("The headless player is back in Home from the cheering-boost list", log)
        boosts = [request["path"] for request in self.server.command(cmd="api_requests")["requests"]
                  if request["path"].startswith("/api/cheering_boost/select_cheering_boost")]
        self.assertEqual(boosts[-2:], ["/api/cheering_boost/select_cheering_boost",
                                       "/api/cheering_boost/select_cheering_boost_count"], boosts)
        taken = sorted(name for name in os.listdir(self.pictures.name)
                       if name.endswith(".png") and not name.startswith(UNSETTLED))
        self.assertTrue(taken, log)
        self.assertLooksAsReferences(taken, REFERENCES, log)

    def assertLooksAsReferences(self, taken, references, log):
        """Each picture taken matches its reference under the folder, which holds no others; with
        BREVANT_UPDATE_REFERENCES=1 the pictures become the folder's references instead."""
        if os.environ.get("BREVANT_UPDATE_REFERENCES") == "1":
            shutil.rmtree(references, ignore_errors=True)
            os.makedirs(references)
            for name in taken:
                shutil.copy(os.path.join(self.pictures.name, name), references)
            return
        kept = sorted(name for name in os.listdir(references) if name.endswith(".png"))
        self.assertEqual(taken, kept, "the screens the tour passed, and those it has references of\n" + log)
        failures = []
        for name in taken:
            picture = os.path.join(self.pictures.name, name)
            differs = difference(picture, os.path.join(references, name))
            if differs:
                os.makedirs(WRITTEN, exist_ok=True)
                shutil.copy(picture, os.path.join(WRITTEN, name))
                failures.append("%s: %s; the picture is at %s" % (name, differs, os.path.join(WRITTEN, name)))
        self.assertFalse(failures, "\n".join(failures))

    def log_in_once(self, env):
        """Whether a headless run on the device reached Home; it ends there."""
        client = subprocess.Popen([front_door.CLIENT, "--headless", "--frames", str(60 * 60 * 10)], env=env,
                                  stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
        timer = threading.Timer(SECONDS, client.kill)
        timer.start()
        reached = False
        try:
            for line in client.stderr:
                if "Scene SceneHome loaded" in line:
                    reached = True
                    break
        finally:
            timer.cancel()
            client.kill()
            client.wait()
            client.stderr.close()
        return reached

    def test_the_title_of_a_device_that_has_played_opens_the_collection_book_as_its_references(self):
        # The main tour never comes back to the title after its login: this one logs in once, headless,
        # and then starts again on the title with the book's cache that login left.
        self.assertTrue(self.log_in_once(front_door.client_environment(self.server, self.device.name)))
        env = self.window_environment()
        client = subprocess.run([front_door.CLIENT, "--tour", self.pictures.name, "--window", WINDOW,
                                 "--collection-book", "--frames", str(60 * 60 * 5)], env=env, stderr=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, text=True, timeout=SECONDS)
        log = client.stderr
        self.assertEqual(client.returncode, 0, log)
        self.assertIn("The headless player is back in the title from the collection book", log)
        # A tap the busy title did not take is made again; the book opens once all the same.
        self.assertEqual(log.count("Scene SceneCollectionBook loaded"), 1, log)
        self.assertNotIn("The headless player taps StartButton", log)
        taken = sorted(name for name in os.listdir(self.pictures.name)
                       if name.endswith(".png") and name.startswith(BOOK_PICTURES))
        # The collected card tapped has no pictures on a device that has only played: the notice says so.
        self.assertEqual(taken, ["collection_book.png", "collection_book_all.png", "collection_book_fold.png",
                                 "collection_book_mini.png", "collection_book_mini_UIPopupInnerText.png"], log)
        self.assertLooksAsReferences(taken, BOOK_REFERENCES, log)

if __name__ == "__main__":
    unittest.main()
