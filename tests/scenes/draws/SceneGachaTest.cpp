/*
 * Covers the draw scene from its rules up to the running screen: comparing lists and dates,
 * filtering records for banners, sorting members by master data, and moving between the top page
 * and a draw's page. The rule tests call static functions on hand-built lists. The scene tests log
 * in to the local server, pass a list through the screen transition as arguments, and then drive
 * the controllers directly. Transitions and list refreshes finish some frames later, so those
 * results are awaited with `until` before they are checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "scenes/SceneArrivals.h"
#include "scenes/draws/SceneGachaController.h"
#include "scenes/draws/SceneGachaModel.h"
#include "scenes/draws/shared/banner/GachaBanner.h"
#include "scenes/draws/shared/banner/GachaBannerManager.h"
#include "scenes/draws/shared/banner/GachaBannerTemplate.h"
#include "scenes/draws/shared/popup/GachaPopUpAppearController.h"
#include "scenes/draws/shared/popup/PointGachaPopUpAppearanceController.h"
#include "services/ServiceFixture.h"
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace SceneGachaTests {

using namespace Brevant::Scenes::Gacha;
using Brevant::Common::Utility::DateUtil;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::ScreenTransitionManager;
using Brevant::Localizer::LocalizeUtil;
using ListRecord = Brevant::Data::Record::Gacha::GachaListDataRecord;
using MemberRecord = SceneGachaModel::MemberRecord;
using OpenList = SceneGachaModel::OpenList;
using Page = SceneGachaController::PageType;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;
using Solvane::DateTime;
using Solvane::DateTimeKind;
namespace Master = Brevant::Data::TypeMap::MasterData;

// Has to differ from the ids the tests use for ordinary draws, since the banner filter treats this
// one apart.
constexpr std::int32_t TutorialDraw = Brevant::App::ClientData::Tutorial::TutorialGachaID;
constexpr const char* ListPath =
    Brevant::Data::Service::Gacha::GachaGetGachaOpenListDataService::GetGachaOpenList;

// The draws of the local server's list past the tutorial (content/player/draws.json).
const std::vector<std::int32_t> ServerDraws{11, 12, 13, 14, 15};

ListRecord draw(std::int32_t gachaId) {
    ListRecord made;
    made.gachaId = gachaId;
    made.useCoin = 10000;
    made.displayTime = true;
    // The window runs from yesterday to thirty days ahead, so the draw is open whenever the test
    // runs.
    made.startTime = DateUtil::Now().AddDays(-1);
    made.endTime = DateUtil::Now().AddDays(30);
    return made;
}

OpenList listOf(const std::vector<std::int32_t>& ids) {
    // Only the draws are filled in; tests that depend on members or on the time of the list set
    // those themselves.
    OpenList list;
    for (std::int32_t id : ids) {
        list.gachaList.push_back(draw(id));
    }
    return list;
}

std::vector<std::int32_t> idsOf(const std::vector<ListRecord>& records) {
    std::vector<std::int32_t> ids;
    for (const ListRecord& record : records) {
        ids.push_back(record.gachaId);
    }
    return ids;
}

// Unix seconds of a Japan wall-clock time, as the server stamps its lists.
std::int32_t unixOf(DateTime japan) {
    // Both operands are Japan wall-clock times, so the zone offset cancels out and the difference
    // is plain Unix seconds, cut to whole ones by the cast.
    return static_cast<std::int32_t>((japan - DateUtil::japanTimeEpochStart).TotalSeconds());
}

TEST(SceneGachaModelTest, ADayIsChangedByTheWholeDateYearIncluded) {
    const DateTime lateEvening{2026, 12, 31, 23, 59, 0, DateTimeKind::Utc};
    // The base is 23:59:00. Adding 59 seconds gives 23:59:59, still the same date, while 120
    // seconds gives 00:01 on the next. The last two cases repeat the day number 31: a comparison
    // of month and day alone would miss the year, and one of the day alone would miss the month.
    const struct {
        const char* what;
        DateTime now;
        bool changed;
    } cases[] = {
        {"a minute later, the same evening", lateEvening.AddSeconds(60 - 1), false},
        {"two minutes later, just after midnight", lateEvening.AddSeconds(120), true},
        {"the same day a year on", DateTime{2027, 12, 31, 23, 59, 30, DateTimeKind::Utc}, true},
        {"the same day a month on", DateTime{2027, 1, 31, 12, 0, 0, DateTimeKind::Utc}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneGachaModel::IsDateChanged(unixOf(lateEvening), c.now), c.changed) << c.what;
    }
}

TEST(SceneGachaModelTest, TheDrawsChangeByTheirCountOrAMissingIdNeverByOrderOrContents) {
    OpenList priced = listOf({11, 12});
    // Alters a price and leaves the ids alone, to show that contents do not count as a change.
    priced.gachaList[1].useJewel = 999;
    // Each case is compared with the list {11, 12}. The replaced draw {11, 13} has the same count,
    // so only the search for a missing id can find it; the longer and shorter lists already differ
    // by count.
    const struct {
        const char* what;
        OpenList fresh;
        bool changed;
    } cases[] = {
        {"the same ids", listOf({11, 12}), false},
        {"the same ids reordered", listOf({12, 11}), false},
        {"new contents under the same ids", priced, false},
        {"one draw more", listOf({11, 12, 13}), true},
        {"one draw less", listOf({11}), true},
        {"one draw replaced", listOf({11, 13}), true},
        {"none left", listOf({}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneGachaModel::IsGachaUpdated(listOf({11, 12}), c.fresh), c.changed) << c.what;
    }
}

TEST(GachaBannerManagerTest, TheTutorialListsItsDrawOnceAndNothingElseAndAfterItNeverThatDraw) {
    // The tutorial draw appears twice among ordinary ones, so one list checks both modes: with
    // `false` the repeat must collapse into a single record, with `true` both copies must go and
    // 11 and 12 keep their order.
    const std::vector<ListRecord> listed = listOf({11, TutorialDraw, 12, TutorialDraw}).gachaList;
    EXPECT_EQ(idsOf(GachaBannerManager::ValidRecords(listed, false)),
              std::vector<std::int32_t>{TutorialDraw});
    EXPECT_EQ(idsOf(GachaBannerManager::ValidRecords(listed, true)), (std::vector<std::int32_t>{11, 12}));
    // During the tutorial a list without its draw gives no banner at all; ordinary draws do not
    // fill the gap.
    EXPECT_TRUE(GachaBannerManager::ValidRecords(listOf({11}).gachaList, false).empty());
}

// Four members of two costumes and three characters, stored as the master tables hold them.
class SortOfficialTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        using Brevant::Core::Manager::LocalDBManager;
        std::vector<Master::PersonalMst> personals(3);
        // By index, character 9001 has number 3, 9002 has number 1 and 9003 has number 9, so the
        // official order differs from the id order.
        const std::int32_t officialNos[] = {3, 1, 9};
        for (int i = 0; i < 3; ++i) {
            personals[i].personalMstId = 9001 + i;
            personals[i].officialNo = officialNos[i];
        }
        std::vector<Master::MemberMst> members(4);
        const std::int32_t costumes[] = {5, 5, 2, 5};
        for (int i = 0; i < 4; ++i) {
            members[i].memberMstId = 90000001 + i;
            // The remainder wraps around: members 90000001 to 90000004 belong to characters 9001,
            // 9002, 9003 and 9001 again, so the first and the last share one.
            members[i].personalMstId = 9001 + i % 3;
            members[i].costumeMstId = costumes[i];
        }
        // The rows must be in the local database before the tables are expanded below, because the
        // sort looks members and characters up in those tables.
        LocalDBManager::LocalInsertData(personals, LocalDBManager::InsertType::OrReplace, nullptr);
        LocalDBManager::LocalInsertData(members, LocalDBManager::InsertType::OrReplace, nullptr);
        auto& tables = Master::MemberMasterTables::Current();
        tables.personals.Expand(nullptr);
        tables.members.Expand(nullptr);
        // Expansion may not be finished when the calls return, so wait for the last row of each
        // table. Sorting earlier would treat stored members as unknown.
        ASSERT_TRUE(until([&tables] {
            return tables.members.GetSingleData(90000004) && tables.personals.GetSingleData(9003);
        }));
    }
};

TEST_F(SortOfficialTest, HigherRatesLeadThenTheCostumeThenTheCharactersOfficialNumber) {
    // 90000004 has the same costume and character as 90000001, so only its rate of 5000 can put it
    // first. 91 has no master row and stands in the middle, so its last place has to come from the
    // sort and not from the input order.
    const std::vector<MemberRecord> listed{{90000001, 1000, 11, false},
                                           {90000002, 1000, 11, false},
                                           {91, 1000, 11, false},
                                           {90000003, 1000, 11, false},
                                           {90000004, 5000, 11, true}};
    std::vector<std::int32_t> order;
    for (const MemberRecord& member : SceneGachaModel::sortOfficial(listed)) {
        order.push_back(member.memberId);
    }
    // 90000003 wears costume 2; of costume 5, 90000002's character is number 1 and 90000001's number 3; a
    // member the tables lack goes last among its rate.
    EXPECT_EQ(order, (std::vector<std::int32_t>{90000004, 90000003, 90000002, 90000001, 91}));
}

// A logged-in player of the local server past the tutorial.
class SceneGachaTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("gacha-scene");
        // Set after the login so that the scene lists ordinary draws; with the tutorial still open
        // the banner filter would drop them.
        DataManager::Instance().Tutorial().IsTutorialEnd = true;
        // The record of arrivals is static and outlives a test; an entry left by an earlier one
        // would satisfy the wait for the home scene at once.
        SceneTests::ArrivalController::arrivals.clear();
        Engine::SceneManager::Register(SceneGachaController::SceneName, SceneGachaController::Build);
        // Home is replaced by a single controller that notes its arrival, which is all the
        // way-home test needs.
        Engine::SceneManager::Register("SceneHome", [] {
            Engine::SceneObject::Create("HomeController")
                ->AddComponent<SceneTests::ArrivalController>("Home");
        });
    }

    static GachaBanner* bannerOf(const ListRecord& record) {
        auto* made = GachaBannerTemplate::Make()->Instantiate()->GetComponent<GachaBanner>();
        made->UpdateDisplay(record);
        return made;
    }
    static SceneGachaController* open(OpenList list, std::int32_t gachaId) {
        // The list travels inside the scene arguments, so the first banners come from the test's
        // own list and not from the server's.
        ScreenTransitionManager::SwitchStart(Level::Gacha, 0,
                                             SceneGachaArgs::CreateGacha(std::move(list), gachaId));
        SceneGachaController* scene = nullptr;
        // Finding the controller is not enough: it can exist while the switch is still running,
        // and a test that opens the scene repeatedly could meet the previous one. The pointer is
        // looked up anew on each poll. Since this function returns a value it cannot use ASSERT,
        // so callers check the result for null before going on.
        EXPECT_TRUE(until([&scene] {
            scene = Engine::SceneObject::FindComponentOfType<SceneGachaController>();
            return scene && !ScreenTransitionManager::IsSwitching();
        }));
        return scene;
    }
    static std::vector<std::int32_t> bannerIds(const SceneGachaController& scene) {
        std::vector<std::int32_t> ids;
        for (GachaBannerBase* banner : scene.gachaTopController->bannerManager->Banners()) {
            ids.push_back(banner->Shown()->GachaId());
        }
        return ids;
    }
    static bool showing(const SceneGachaController& scene, Page page) {
        // Each page object's active state is compared with whether it should be on, so the check
        // also fails when both pages are visible or neither is.
        return scene.CurrentPage() == page &&
               scene.gachaTopController->GetSceneObject()->ActiveSelf() == (page == Page::Top) &&
               scene.gachaMainController->GetSceneObject()->ActiveSelf() == (page == Page::Gacha);
    }
};

TEST_F(SceneGachaTest, ABannerShowsTheEndTimeThePointsHeldToSevenDigitsAndTheTicketsHeld) {
    ListRecord point = draw(21);
    point.isPointGacha = true;
    // The point details are optional and must be created before their fields can be written.
    point.pointGachaInfo.emplace();
    point.pointGachaInfo->pointName = "福引ポイント";
    // Eight digits, one more than the banner shows: 12,345,678 is capped at 9,999,999, not cut to
    // its first or last seven digits.
    point.pointGachaInfo->pointBalance = 12345678;
    point.endTime = DateTime{2027, 1, 4, 18, 5, 0, DateTimeKind::Utc};
    const GachaBanner* shown = bannerOf(point);
    EXPECT_EQ(shown->textPoint->Text(), "9,999,999");
    EXPECT_EQ(shown->textPointName->Text(), "福引ポイント:");
    // The expected text goes through the same localized pattern as the banner's, so the test fixes
    // the arguments, a two-digit year, the weekday name and hours with minutes, and not the
    // wording around them.
    const std::string limit =
        LocalizeUtil::GetString("Gacha_0000", "27/01/04", DateUtil::GetWeekName(point.endTime), "18:05");
    EXPECT_EQ(shown->gachaLimit->Text(), limit);
    // The same end time is written to two labels, the general one and the one for points.
    EXPECT_EQ(shown->textPointLimit->Text(), limit);
    EXPECT_TRUE(shown->objPointBlock->ActiveSelf());
    EXPECT_FALSE(shown->objTicket->ActiveSelf());

    ListRecord ticket = draw(22);
    // A ticket id is what makes the banner show its ticket block; this record has no point
    // details, so the point block stays hidden.
    ticket.gachaTicketId = 4101;
    ticket.displayTime = false;
    const GachaBanner* ticketed = bannerOf(ticket);
    EXPECT_EQ(ticketed->textTicketNum->Text(), "0") << "a ticket the player does not hold";
    EXPECT_EQ(ticketed->ticketId, 4101);
    EXPECT_TRUE(ticketed->objTicket->ActiveSelf());
    EXPECT_FALSE(ticketed->objLimitBlock->ActiveSelf()) << "a ticket draw that hides its time";
    EXPECT_FALSE(ticketed->objPointBlock->ActiveSelf());
}

TEST_F(SceneGachaTest, ADrawIdOfZeroOrUnknownOpensTheTopPageAKnownOneItsDraw) {
    // Zero stands for no draw chosen and 77 is absent from the list; both must land on the top
    // page with every listed banner present.
    for (const std::int32_t unopened : {0, 77}) {
        SceneGachaController* scene = open(listOf({11, 12}), unopened);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(showing(*scene, Page::Top)) << unopened;
        EXPECT_EQ(bannerIds(*scene), (std::vector<std::int32_t>{11, 12})) << unopened;
    }
    SceneGachaController* scene = open(listOf({11, 12}), 12);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(showing(*scene, Page::Gacha));
    EXPECT_EQ(scene->gachaMainController->Model()->Record().gachaId, 12);
}

TEST_F(SceneGachaTest, ArgumentsOfAnotherKindOpenTheTopPageWithNoDraws) {
    // Passes the base argument type, which carries no list. The `open` helper cannot be used here
    // because it always builds the draw scene's own arguments.
    ScreenTransitionManager::SwitchStart(Level::Gacha, 0,
                                         std::make_shared<Brevant::Core::Scene::SceneArgs>());
    SceneGachaController* scene = nullptr;
    ASSERT_TRUE(until([&scene] {
        scene = Engine::SceneObject::FindComponentOfType<SceneGachaController>();
        return scene && !ScreenTransitionManager::IsSwitching();
    }));
    EXPECT_TRUE(showing(*scene, Page::Top));
    EXPECT_TRUE(bannerIds(*scene).empty());
}

TEST_F(SceneGachaTest, ABannerOpensItsDrawWithItsMembersAndBackShowsTheRefreshedBanners) {
    OpenList list = listOf({12, 13});
    // One member for each draw, so the page has members to show whichever banner is opened.
    list.memberList = {{20002201, 25000, 13, false}, {20003105, 50000, 12, true}};
    // Stamped with the current day in Japan, so that going back finds the list up to date and
    // returns to the top page at once. An older stamp would keep the draw on show, as the next
    // test checks.
    list.getListTime = unixOf(DateUtil::ToJapanTime(DateUtil::Now()));
    SceneGachaController* scene = open(list, 0);
    ASSERT_NE(scene, nullptr);
    // Banners follow the order of the list, so the first one belongs to draw 12.
    scene->gachaTopController->bannerManager->Banners().at(0)->OnClickBanner();
    EXPECT_TRUE(showing(*scene, Page::Gacha));
    EXPECT_EQ(scene->gachaMainController->Model()->Record().gachaId, 12);
    EXPECT_EQ(scene->gachaMainController->Shown().GachaId, 12);
    EXPECT_FALSE(scene->gachaMainController->gachaButtons->Buttons().empty());

    scene->gachaMainController->OnQuit();
    EXPECT_TRUE(showing(*scene, Page::Top));
    // The local server's list, its tutorial draw left out.
    EXPECT_TRUE(until([scene] { return bannerIds(*scene) == ServerDraws; }));
}

TEST_F(SceneGachaTest, BackOnAListOfAnotherDayKeepsTheDrawTheNextBackShowsTheBanners) {
    OpenList list = listOf({11});
    // Two days back is another date at any hour the test may run.
    list.getListTime = unixOf(DateUtil::ToJapanTime(DateUtil::Now()).AddDays(-2));
    SceneGachaController* scene = open(list, 11);
    ASSERT_NE(scene, nullptr);
    scene->gachaMainController->OnQuit();
    EXPECT_TRUE(showing(*scene, Page::Gacha)) << "the list on show is of another day";
    // Going back on the outdated list has asked for a new one, and the date check turns false once
    // that has been taken over. It must be an ASSERT: a second back on the old list would again
    // keep the draw, and the last check would fail for the wrong reason.
    ASSERT_TRUE(until([&] { return !scene->gachaTopController->IsDateChanged(DateUtil::Now()); }));
    EXPECT_EQ(bannerIds(*scene), ServerDraws) << "the banners of the fresh list";
    scene->gachaMainController->OnQuit();
    EXPECT_TRUE(showing(*scene, Page::Top));
}

TEST_F(SceneGachaTest, TheWayHomeShowsOnTheTopPageOnly) {
    // Opens on a draw first, since the button has to be seen hidden before the change to the top
    // page shows it.
    SceneGachaController* scene = open(listOf({11}), 11);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->quitButton->GetSceneObject()->ActiveSelf());
    scene->OnClickChangePage(Page::Top);
    EXPECT_TRUE(scene->quitButton->GetSceneObject()->ActiveSelf());
    scene->OnQuit();
    // Leaving is a scene switch too, so the arrival is awaited; `back()` on an empty record would
    // be undefined.
    ASSERT_TRUE(until([] { return !SceneTests::ArrivalController::arrivals.empty(); }));
    EXPECT_EQ(SceneTests::ArrivalController::arrivals.back().scene, "Home");
}

TEST_F(SceneGachaTest, TheRatesOfTheDrawOnShowOpenOnceAtATimeAndAgainOnceClosed) {
    OpenList list = listOf({12, 13});
    // Draw 12 has two members, one of them at rate 0, and draw 13 has one, so a total of 1 shows
    // that both the draw and the rate are taken into account.
    list.memberList = {{20002201, 25000, 13, false}, {20003105, 50000, 12, true}, {20003106, 0, 12, false}};
    SceneGachaController* scene = open(list, 12);
    ASSERT_NE(scene, nullptr);
    PageGachaMainController& page = *scene->gachaMainController;
    ASSERT_TRUE(page.objGachaAppearButton->ActiveSelf()) << "past the tutorial";
    // Two clicks in a row with no frame between them: the second has to notice the popup that the
    // first opened.
    page.OnAppearClick();
    page.OnAppearClick();
    using Appear = Popup::GachaPopUpAppearController;
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<Appear>().size(), 1u);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs().front()->TitleText(), LocalizeUtil::GetString("Gacha_0004"));
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<Appear>()->view->totalNumText->Text(), "1")
        << "draw 12 gives one member; the other of its two is at 0";
    Dialogs().front()->Close();
    // Closing takes time, so the dialog must be gone before the next click; a click while it is
    // still listed would not show that the button works again.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    page.OnAppearClick();
    EXPECT_EQ(Dialogs().size(), 1u);
}

TEST_F(SceneGachaTest, APointDrawsRatesButtonListsItsGradesInOrderAsRareWithoutTabs) {
    OpenList list = listOf({21});
    // A reference into the list, so the edits below reach the record that `open` is given.
    ListRecord& point = list.gachaList.front();
    point.isPointGacha = true;
    point.pointGachaInfo.emplace();
    point.pointGachaInfo->pointGachaName = "福引";
    // Grade A comes first with one item and grade B has none, so the order of the grades and an
    // empty item list are both covered.
    point.pointGachaInfo->rateList = {{100, "A", 10000, {{"ジュエル", 300}}}, {100, "B", 90000, {}}};
    SceneGachaController* scene = open(list, 21);
    ASSERT_NE(scene, nullptr);
    scene->gachaMainController->OnClickAppearButton();
    using Appear = Popup::PointGachaPopUpAppearanceController;
    auto* popup = Engine::SceneObject::FindComponentOfType<Appear>();
    ASSERT_NE(popup, nullptr);
    // The same button serves both kinds of draw; a point draw must get its own popup and not the
    // one for member rates.
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<Popup::GachaPopUpAppearController>(), nullptr);
    ASSERT_EQ(popup->Shown().size(), 2u);
    EXPECT_EQ(popup->Shown()[0].Grade, "A");
    EXPECT_EQ(popup->Shown()[0].itemList.at(0).ItemName, "ジュエル");
    EXPECT_EQ(popup->Shown()[1].Rate, 90000);
    // The grades form a single list, so there is nothing to switch between.
    EXPECT_FALSE(popup->view->objTab->ActiveSelf());
    // The title is the point draw's own name followed by a localized ending.
    EXPECT_EQ(Dialogs().front()->TitleText(), "福引" + LocalizeUtil::GetString("Gacha_Appear"));
}

}  // namespace SceneGachaTests
}  // namespace
