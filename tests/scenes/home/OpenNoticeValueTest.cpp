/*
 * Plays whole visits to Home and checks which notices show, in what order, and which are hidden
 * for the day or dropped. visitWith feeds a list to an OpenNoticeValue, runs its OpenNotice
 * routine and closes each dialog as it appears. Two states decide what shows:
 * data().OpenNoticeList holds the ids shown in this run, while the value kept through KvsManager
 * outlives newRun and carries the queue, the skip list and its time. The last test does without
 * visitWith and lets Home's own chain run the notices.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ToggleWidget.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/OpenNoticeValue.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOpenNotice.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;
using Brevant::OpenNoticeValue;
using Brevant::UI::UIDialogOpenNotice;
using Notice = OpenNoticeValue::Notice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty component that carries the OpenNotice routine, since StartRoutine is called on a
// component.
class NoticeHost : public Engine::Component {};

// The notices' dialog is a template of Home's set without an exit animation, so that a close ends it at
// once; the run's shown list starts empty, as in a new run of the game.
class OpenNoticeValueTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        auto* assets = Engine::SceneObject::Create("HomeAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->GetSceneObject()->MarkPersistent();
        assets->DirectoryName = "Home";
        assets->Assets.push_back(std::make_shared<Engine::Template>("PopUpEventInformation", [](Engine::SceneObject& root) {
            auto* notice = root.AddComponent<UIDialogOpenNotice>();
            auto* view = root.AddComponent<Brevant::UI::UIDialogOpenNoticeView>();
            notice->view = view;
            // The toggle is reached through the view, so it is wired by hand here; visitWith sets
            // it along the same path before it closes the dialog.
            view->showHideToggle =
                Engine::SceneObject::Create("Toggle", root.GetTransform())->AddComponent<Engine::ToggleWidget>();
        }));
        data().OpenNoticeList.clear();
        // The stored value goes as well as the run's list: a skip list left by an earlier test
        // could otherwise hide a notice here.
        Brevant::Core::Manager::KvsManager::Instance().Delete<OpenNoticeValue>();
        host = Engine::SceneObject::Create("NoticeHost")->AddComponent<NoticeHost>();
        host->GetSceneObject()->MarkPersistent();
    }

    // A home visit with these notices: the list taken, then shown; the notices in `hide` closed with
    // their toggle on. Returns the ids shown, in order.
    std::vector<std::int32_t> visitWith(const std::vector<Notice>& notices, const std::vector<std::int32_t>& hide = {}) {
        // Built from what is stored, so that a skip list saved by an earlier visit counts in this
        // one.
        auto value = std::make_shared<OpenNoticeValue>(OpenNoticeValue::GetOpenNoticeValue());
        value->ApiOpenNotice(notices);
        // Taken before the routine starts, so that the slice returned below holds this visit's ids
        // alone. After a first visit that showed three, before is 3 and a second visit that shows
        // nothing returns an empty list.
        const std::size_t before = data().OpenNoticeList.size();
        bool finished = false;
        host->StartRoutine(OpenNoticeValue::OpenNotice(value, [&finished] { finished = true; }));
        // The condition also plays the user: whenever it finds an active dialog it sets the toggle
        // and closes it, which lets the routine go on to the next notice.
        const bool ended = until([&] {
            auto* dialog = Engine::SceneObject::FindComponentOfType<UIDialogOpenNotice>();
            if (dialog && dialog->GetSceneObject()->ActiveInHierarchy()) {
                // The open dialog's id is read as the last one in the run's list, so the id has to
                // be added there before the dialog is active.
                const std::int32_t shownId = data().OpenNoticeList.back();
                dialog->view->showHideToggle->SetIsOn(std::find(hide.begin(), hide.end(), shownId) != hide.end());
                dialog->OnClose();
            }
            return finished;
        });
        EXPECT_TRUE(ended) << "the notices never finished";
        return {data().OpenNoticeList.begin() + static_cast<std::ptrdiff_t>(before), data().OpenNoticeList.end()};
    }
    // Takes an hour in the game's zone and sets the clock in universal time. For example, hour 0
    // on 4 March becomes 15:00 on 3 March, so the two calendars disagree on the day.
    static void at(int year, int month, int day, int hourInGameZone) {
        // The game's days are those of Japan, nine hours ahead of universal time.
        Solvane::Http::Util::ServerTime::SetNow(
            Solvane::DateTime(year, month, day, 0, 0, 0, Solvane::DateTimeKind::Utc).AddHours(hourInGameZone - 9));
    }
    // A new run of the game: nothing shown yet.
    static void newRun() { data().OpenNoticeList.clear(); }

    NoticeHost* host = nullptr;
    // Id, asset name and priority. The order 5, 9, 7 is neither rising nor falling, so a result of
    // 9, 7, 5 shows that the priority sorted them.
    const std::vector<Notice> three{{5, "notice_5", 5}, {9, "notice_9", 9}, {7, "notice_7", 7}};
};

TEST_F(OpenNoticeValueTest, NoticesShowByPriorityOnceARunAndNotAgainAtALaterVisit) {
    EXPECT_THAT(visitWith(three), ElementsAre(9, 7, 5));
    EXPECT_THAT(visitWith(three), IsEmpty()) << "a later visit of the run";
    EXPECT_THAT(OpenNoticeValue::GetOpenNoticeValue().OpenNoticeList, IsEmpty()) << "the queue went through";
    newRun();
    // With the run's list cleared, 9 shows again: it was closed with its toggle off, so nothing
    // stored holds it back.
    EXPECT_THAT(visitWith({{9, "notice_9", 9}, {3, "notice_3", 3}}), ElementsAre(9, 3));
    EXPECT_THAT(visitWith({{3, "notice_3", 3}, {11, "notice_11", 1}}), ElementsAre(11))
        << "one shown this run is passed over, the next still shows";
}

TEST_F(OpenNoticeValueTest, AHiddenNoticeComesBackTheNextDayOfTheGamesCalendarWhateverTheDayOfTheMonth) {
    at(2024, 3, 3, 10);
    EXPECT_THAT(visitWith(three, {9}), ElementsAre(9, 7, 5));
    EXPECT_THAT(OpenNoticeValue::GetOpenNoticeValue().SkipNoticeList, ElementsAre(9));
    // The last case has the same day number as the day of hiding, so a check of the day number
    // alone would wrongly keep the notice hidden.
    const struct {
        const char* when;
        int month;
        int day;
        int hour;
        bool hidden;
    } cases[] = {
        {"later the same day", 3, 3, 23, true},
        {"the next day, as the game's day begins", 3, 4, 0, false},
        {"the same day of the next month", 4, 3, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        at(2024, 3, 3, 10);
        newRun();
        visitWith(three, {9});
        at(2024, c.month, c.day, c.hour);
        newRun();
        const std::vector<std::int32_t> shown = visitWith(three);
        // The left side is true when 9 did not show, which is what hidden means; the count then
        // proves that 7 and 5 showed regardless.
        EXPECT_EQ(std::find(shown.begin(), shown.end(), 9) == shown.end(), c.hidden);
        EXPECT_EQ(shown.size(), c.hidden ? 2u : 3u);
    }

    // The skip list is filled by hand with 9, so 9 can show below only if the unreadable time
    // empties that list.
    OpenNoticeValue unreadable = OpenNoticeValue::GetOpenNoticeValue();
    unreadable.SkipNoticeList = {9};
    unreadable.GetOpenNoticeTime = "yesterday-ish";
    OpenNoticeValue::SetOpenNoticeValue(unreadable);
    newRun();
    EXPECT_THAT(visitWith(three), ElementsAre(9, 7, 5)) << "a time that does not read back clears the list";
}

TEST_F(OpenNoticeValueTest, APictureThatFailsIsPassedOverAndANamelessNoticeIsDropped) {
    // Makes the picture of notice 9 fail to load, while notice 8 below has no asset name at all;
    // each leaves its own log line, once.
    notices->missingNames = {"notice_9"};
    EXPECT_THAT(visitWith({{9, "notice_9", 9}, {7, "notice_7", 7}, {8, "", 8}}), ElementsAre(7));
    EXPECT_EQ(log.Count("empty asset : noticeId =>8"), 1u);
    EXPECT_EQ(log.Count("Brevant.OpenNoticeValue:画像読み込みに失敗 => notice_9"), 1u);
    EXPECT_THAT(visitWith({}), IsEmpty());
    // Neither the failed notice nor the nameless one may stay in the stored queue, where a later
    // visit would meet it again.
    const OpenNoticeValue stored = OpenNoticeValue::GetOpenNoticeValue();
    EXPECT_THAT(stored.OpenNoticeList, IsEmpty());
    EXPECT_THAT(stored.OpenNoticeAssetList, IsEmpty());
}

// The chain's notice step runs the notices the visit's answer listed, and goes on when they are through.
TEST_F(OpenNoticeValueTest, HomesChainShowsTheVisitsNoticesBeforeTheTitles) {
    visit({{"popupNotice", Json::array({{{"noticeId", 4}, {"assetBundleName", "notice_4"}, {"priority", 1}}})},
           {"popTitles", Json::array({{{"titleMstId", 3}}})}});
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentOfType<UIDialogOpenNotice>() != nullptr; }));
    EXPECT_THAT(data().OpenNoticeList, ElementsAre(4));
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Friends::ProfileGetTitleController>(), nullptr);
    // Until this close the chain waits at the notice step, which is why the title controller was
    // still absent just above.
    Engine::SceneObject::FindComponentOfType<UIDialogOpenNotice>()->OnClose();
    EXPECT_TRUE(until(
        [] { return Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Friends::ProfileGetTitleController>(); }));
}

}  // namespace HomeTests
}  // namespace
