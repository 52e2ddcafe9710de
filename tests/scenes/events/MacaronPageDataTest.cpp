/*
 * Exercises the data behind the macaron event page, from mission rows and reward popups to the
 * step after a play, the bonus stage, the texts and the page state. The fixture stores reward and
 * mission rows in the master tables, setAt turns a made-up server response into a mission set, and
 * resultOf builds a play's result. These, together with rewardLines, feed the builders under test.
 * Missions come in groups of five with an extra reward per group, and much of the expected
 * arithmetic follows from that. The later tests call their helpers directly, without tables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "player/missions/EventMacaronMissions.h"
#include "scenes/events/shared/macaron/ClassDataBonusStage.h"
#include "scenes/events/shared/macaron/MacaronAfterPlay.h"
#include "scenes/events/shared/macaron/MacaronChancePicture.h"
#include "scenes/events/shared/macaron/MacaronMissionDataBuilder.h"
#include "scenes/events/shared/macaron/MacaronPageState.h"
#include "scenes/events/shared/macaron/MacaronPageTexts.h"
#include "scenes/events/shared/macaron/MacaronRewardGetRows.h"
#include "scenes/events/shared/macaron/UIPopupEventRewardLogic.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterQueryFixture.h"

namespace MacaronPageDataTests {
namespace {

using namespace Brevant::Scenes::Events::Macaron;
using Brevant::App::ClientData::EventMacaronBonusMission;
using Brevant::App::ClientData::EventMacaronMissions;
using Brevant::Data::TypeMap::MasterData::EventMissionMacaronMst;
using Brevant::Data::TypeMap::MasterData::EventMissionMacaronMstTable;
using Brevant::Data::TypeMap::MasterData::RewardMst;
using Prepare = EventMacaronMissions::Prepare;
using Reward = Prepare::Reward;
using Result = MacaronMissionDataBuilder::Result;

// Reward group 100 + n pays mission n: item 7 n times, a card for mission 6; the extra rewards are
// groups 901 to 903 (the second a card).
std::vector<RewardMst> rewardRows() {
    std::vector<RewardMst> lines;
    for (std::int32_t n = 1; n <= 12; ++n) {
        RewardMst line;
        line.rewardId = 100 + n;
        // Group 106 has no item and a card instead. The card ids exceed 4,294,967,295, so a path
        // that narrowed them to 32 bits would make the checks fail.
        line.itemMstId = n == 6 ? 0 : 7;
        line.cardMstId = n == 6 ? 5'000'000'006 : 0;
        line.num = n;
        lines.push_back(line);
    }
    for (std::int32_t n = 1; n <= 3; ++n) {
        RewardMst line;
        line.rewardId = 900 + n;
        line.itemMstId = n == 2 ? 0 : 80 + n;
        line.cardMstId = n == 2 ? 5'000'000'900 : 0;
        line.num = 1;
        lines.push_back(line);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].primaryKey = static_cast<std::int32_t>(i + 1);
    }
    return lines;
}

MacaronRewardLines rewardLines() {
    // Names are given by id, items in the first map and cards in the second. The ids must match
    // those in rewardRows for the name checks to hold.
    return MacaronRewardLines(rewardRows(), {{7, "マカロン券"}, {81, "金のリボン"}, {83, "銀のリボン"}},
                              {{5'000'000'006, "夏の衣装"}, {5'000'000'900, "特別衣装"}});
}

// Event 3 has twelve missions, each needing 5 pieces, mission 6's reward a card; the master holds the
// reward lines above.
class MacaronPageDataTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<EventMissionMacaronMst> rows;
        for (std::int32_t n = 1; n <= 12; ++n) {
            EventMissionMacaronMst row;
            row.eventMissionMacaronMstId = n;
            row.eventId = 3;
            row.missionId = n;
            // The target is stored as text and takes the place of {0} in the comment, so the
            // description reads マカロンを5個集めよう and ProgressMax is 5.
            row.actionTarget = "5";
            row.comment = "マカロンを{0}個集めよう";
            row.rewardMstId = 100 + n;
            rows.push_back(row);
        }
        auto& master = Brevant::Core::Manager::MasterDBManager::Instance();
        Fill(master.Get<Brevant::Data::TypeMap::MasterData::RewardMstTable>(), rewardRows());
        Fill(master.Get<EventMissionMacaronMstTable>(), rows);
    }

    // normal and extra clear marks as the server reports them.
    static EventMacaronMissions setAt(std::int32_t missionId, const std::string& count, bool isClear,
                                      std::int32_t normalCleared = 0, std::vector<bool> extraCleared = {}) {
        Prepare response;
        // The assignment yields the field itself, so holding refers to the parameter inside
        // response and the edits below land there.
        auto& holding = *(response.getHoldingEvent = Prepare::Parameter{});
        holding.eventId = 3;
        holding.userMission = {.missionId = missionId, .actionData = count, .isClear = isClear};
        // Missions up to normalCleared are marked cleared, so 5 marks missions 1 to 5 and the
        // default 0 marks none.
        for (std::int32_t n = 1; n <= 12; ++n) {
            holding.rewardList.normalReward.push_back({n, 100 + n, n <= normalCleared});
        }
        // The loop below reads three marks, so a shorter list is padded: {true} becomes true,
        // false, false.
        extraCleared.resize(3, false);
        for (std::int32_t n = 1; n <= 3; ++n) {
            // The extra rewards belong to missions 5, 10 and 15. The last lies past the twelve
            // missions, so only 11 and 12 of its group exist.
            holding.rewardList.extraReward.push_back({n * 5, 900 + n, extraCleared[n - 1]});
        }
        EventMacaronMissions set;
        set.CreateMissionList(response);
        return set;
    }

    // An entry lists the mission, its count before and after the play, and whether it is cleared.
    static Result resultOf(std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, bool>> entries) {
        Result result;
        for (const auto& [missionId, before, after, isClear] : entries) {
            Result::MacaronResult entry;
            entry.missionId = missionId;
            entry.macaron = {before, after};
            entry.isClear = isClear;
            result.eventResult.push_back(entry);
        }
        return result;
    }
};

TEST_F(MacaronPageDataTest, OutsideAResultOneRowForTheCurrentMissionAtItsCount) {
    const auto data = MacaronMissionDataBuilder::Build(setAt(1, "0", false), std::nullopt, rewardLines());
    ASSERT_EQ(data.MissionList.size(), 1u);
    const auto& row = data.MissionList[0];
    EXPECT_EQ(row.MissionNo, 1);
    EXPECT_EQ(row.ProgressBefore, 0);
    EXPECT_EQ(row.ProgressAfter, 0);
    EXPECT_EQ(row.ProgressMax, 5);
    EXPECT_EQ(row.Description, "マカロンを5個集めよう");
    EXPECT_FALSE(row.isClear);
    EXPECT_EQ(row.RewardItemId, 7);
    EXPECT_EQ(row.RewardItemNum, 1);
    EXPECT_EQ(data.SpMission.SpBefore, 0);
    EXPECT_EQ(data.SpMission.SpAfter, 0);
    ASSERT_EQ(data.SpMission.listRewardItemId.size(), 1u);
    EXPECT_EQ(data.SpMission.listRewardItemId[0].ItemId, 81);

    // Mission 7 is the second of the group 6 to 10: (7 - 1) % 5 = 1 mission is done in it, and (7
    // - 1) / 5 = 1 picks the second extra reward, the card of group 902.
    const auto seventh = MacaronMissionDataBuilder::Build(setAt(7, "3", false), std::nullopt, rewardLines());
    EXPECT_EQ(seventh.MissionList[0].ProgressBefore, 3);
    EXPECT_EQ(seventh.SpMission.SpBefore, 1);
    ASSERT_EQ(seventh.SpMission.listRewardItemId.size(), 1u);
    EXPECT_EQ(seventh.SpMission.listRewardItemId[0].CardId, 5'000'000'900);

    // An empty result, or one naming only unknown missions, shows the current mission.
    for (const Result& empty : {Result{}, resultOf({{40, 0, 5, true}})}) {
        const auto mended = MacaronMissionDataBuilder::Build(setAt(7, "3", false), empty, rewardLines());
        ASSERT_EQ(mended.MissionList.size(), 1u);
        EXPECT_EQ(mended.MissionList[0].MissionNo, 7);
    }
}

TEST_F(MacaronPageDataTest, APlayThatClearsTheFifthMissionCountsIntoTheNextGroup) {
    // The play started on mission 5 at 3 of 5 and also counted toward 6; the server marked mission 5 and
    // the first extra reward cleared.
    const EventMacaronMissions live = setAt(6, "2", false, 5, {true});
    const Result result = resultOf({{5, 3, 5, true}, {6, 0, 2, false}});
    const auto data = MacaronMissionDataBuilder::Build(live, result, rewardLines());
    ASSERT_EQ(data.MissionList.size(), 2u);
    EXPECT_EQ(data.MissionList[0].MissionNo, 5);
    EXPECT_EQ(data.MissionList[0].ProgressBefore, 3);
    EXPECT_EQ(data.MissionList[0].ProgressAfter, 5);
    EXPECT_TRUE(data.MissionList[0].isClear);
    EXPECT_EQ(data.MissionList[1].MissionNo, 6);
    EXPECT_EQ(data.MissionList[1].RewardCardId, 5'000'000'006);
    // Mission 5 starts with four of its group done and mission 6 with none of the next, so the
    // mark goes from 4 to 0. That drop is a change of group, not a loss, and it is why two extra
    // rewards are listed.
    EXPECT_EQ(data.SpMission.SpBefore, 4);
    EXPECT_EQ(data.SpMission.SpAfter, 0);
    ASSERT_EQ(data.SpMission.listRewardItemId.size(), 2u) << "the cleared group's reward and the next";
    EXPECT_EQ(data.SpMission.listRewardItemId[0].ItemId, 81);
    EXPECT_EQ(data.SpMission.listRewardItemId[1].CardId, 5'000'000'900);

    // Mission 6 only made progress, so it gets no row. Mission 5 is the last of its group and adds
    // the extra reward at index 5 / 5 - 1 = 0.
    const auto rows = MacaronRewardGetRows::Build(result, live.RewardList(), rewardLines());
    ASSERT_EQ(rows.rewards.size(), 1u);
    EXPECT_EQ(rows.rewards[0].missionNo, 5);
    EXPECT_EQ(rows.rewards[0].itemName, "マカロン券");
    EXPECT_EQ(rows.rewards[0].itemNum, 5);
    ASSERT_EQ(rows.extras.size(), 1u);
    EXPECT_EQ(rows.extras[0].ItemId, 81);
    EXPECT_EQ(rows.extras[0].ItemName, "金のリボン");
}

TEST_F(MacaronPageDataTest, RewardGetRowsFollowTheClearedMissionsInOrder) {
    const EventMacaronMissions live = setAt(11, "0", false, 10, {true, true});
    const Result both = resultOf({{5, 4, 5, true}, {6, 0, 5, true}, {10, 0, 5, true}, {11, 0, 0, false}});
    const auto rows = MacaronRewardGetRows::Build(both, live.RewardList(), rewardLines());
    ASSERT_EQ(rows.rewards.size(), 3u);
    EXPECT_EQ(rows.rewards[1].itemName, "夏の衣装") << "a card reward takes the card's name";
    EXPECT_EQ(rows.rewards[1].cardId, 5'000'000'006);
    ASSERT_EQ(rows.extras.size(), 2u) << "missions 5 and 10, in order";
    EXPECT_EQ(rows.extras[0].ItemName, "金のリボン");
    EXPECT_EQ(rows.extras[1].ItemName, "特別衣装");
    EXPECT_TRUE(MacaronRewardGetRows::AnyCleared(both));

    const Result none = resultOf({{3, 1, 2, false}});
    EXPECT_FALSE(MacaronRewardGetRows::AnyCleared(none));
    const auto empty = MacaronRewardGetRows::Build(none, live.RewardList(), rewardLines());
    EXPECT_TRUE(empty.rewards.empty());
    EXPECT_TRUE(empty.extras.empty());

    // A fifth mission the normal list lacks gives neither row; one past the extra list only its own.
    auto list = live.RewardList();
    // Index 4 is mission 5, and the cut below leaves the extra list without index 1, which mission
    // 10 needs. Missions 6 and 10 remain as reward rows.
    list.normalReward.erase(list.normalReward.begin() + 4);
    list.extraReward.resize(1);
    const auto missing = MacaronRewardGetRows::Build(both, list, rewardLines());
    ASSERT_EQ(missing.rewards.size(), 2u);
    EXPECT_EQ(missing.rewards[0].missionNo, 6);
    EXPECT_TRUE(missing.extras.empty());
}

TEST_F(MacaronPageDataTest, MissingExtraRewardsAndLinesAreLeftOut) {
    EventMacaronMissions live = setAt(15, "0", false);
    // Mission 15's group lies past a list cut to two entries: the last one shows.
    Prepare response;
    auto& holding = *(response.getHoldingEvent = Prepare::Parameter{});
    holding.eventId = 3;
    // Mission 12 belongs to the group at index (12 - 1) / 5 = 2. Lists of two entries and of one
    // both end before it, and the single entry left resolves to item 81.
    holding.userMission = {.missionId = 12, .actionData = "0", .isClear = false};
    holding.rewardList.extraReward = {{5, 901, false}, {10, 902, false}};
    live.CreateMissionList(response);
    auto past = MacaronMissionDataBuilder::Build(live, resultOf({{12, 0, 1, false}}), rewardLines());
    EXPECT_EQ(past.SpMission.listRewardItemId.size(), 1u);
    holding.rewardList.extraReward = {{5, 901, false}};
    live.CreateMissionList(response);
    past = MacaronMissionDataBuilder::Build(live, std::nullopt, rewardLines());
    ASSERT_EQ(past.SpMission.listRewardItemId.size(), 1u);
    EXPECT_EQ(past.SpMission.listRewardItemId[0].ItemId, 81);

    holding.rewardList.extraReward.clear();
    live.CreateMissionList(response);
    const auto none = MacaronMissionDataBuilder::Build(live, std::nullopt, rewardLines());
    EXPECT_TRUE(none.SpMission.listRewardItemId.empty()) << "no extra list indexes nothing";
    // The extra list is present here, but empty reward lines cannot resolve group 901, so the
    // entry is dropped rather than shown blank.
    const auto unknownLine = MacaronMissionDataBuilder::Build(setAt(1, "0", false), std::nullopt,
                                                              MacaronRewardLines());
    EXPECT_TRUE(unknownLine.SpMission.listRewardItemId.empty());
}

TEST_F(MacaronPageDataTest, TheAfterPlayStepOfEachKindOfPlay) {
    EventMacaronMissions bonus = setAt(3, "0", false);
    bonus.SetBonusStage(EventMacaronMissions::BonusStageEventType);
    // The first set is the state before the play, the second the state after. A bonus stage on the
    // first decides the step even though the count has not moved.
    EXPECT_EQ(AfterPlayOf(bonus, setAt(3, "0", false)), MacaronAfterPlay::BonusStage);
    EXPECT_EQ(AfterPlayOf(setAt(3, "5", true), setAt(3, "5", true)), MacaronAfterPlay::ClearFinish)
        << "both sets in free play";
    EXPECT_EQ(AfterPlayOf(setAt(3, "2", false), setAt(3, "4", false)), MacaronAfterPlay::CountUp);
    // What matters is whether the mission was clear before the play. Mission 12 going from 2 to 5
    // still has a count to show; going from 5 to 9 it does not.
    EXPECT_EQ(AfterPlayOf(setAt(12, "2", false), setAt(12, "5", true)), MacaronAfterPlay::CountUp)
        << "the last mission cleared by this play";
    EXPECT_EQ(AfterPlayOf(setAt(12, "5", true), setAt(12, "9", true)), MacaronAfterPlay::ClearFinish)
        << "the last mission was already complete";
}

TEST_F(MacaronPageDataTest, TheRewardListMarksTheRowNowAndEachGroupsProgress) {
    const EventMacaronMissions open = setAt(8, "0", false, 7, {true});
    UIPopupEventRewardLogic logic;
    // Indexes start at 0, so mission 8 is index 7. The scroll position is (7 + 2) / 12 and the
    // current group 7 / 5 = 1.
    logic.Init(open, open, open.CurrentIndex, false);
    EXPECT_EQ(logic.Index(), 7);
    EXPECT_DOUBLE_EQ(logic.ScrollPosition(), 9.0 / 12.0);
    EXPECT_EQ(logic.IndexSpecial(), 1);
    EXPECT_TRUE(logic.IsMissionCleared(6));
    EXPECT_FALSE(logic.IsMissionCleared(7));
    // A group's count is the index less the missions before the group, held between 0 and 5: 7 - 0
    // becomes 5, 7 - 5 gives 2 and 7 - 10 becomes 0.
    const auto first = logic.SpRewardRow(0, rewardLines());
    EXPECT_EQ(first.MissionNoStart, 1);
    EXPECT_EQ(first.MissionNoEnd, 5);
    EXPECT_EQ(first.MissionClearNum, 5) << "a finished group, clamped";
    EXPECT_TRUE(first.isGet);
    const auto second = logic.SpRewardRow(1, rewardLines());
    EXPECT_EQ(second.MissionNoStart, 6);
    EXPECT_EQ(second.MissionClearNum, 2);
    EXPECT_TRUE(second.isNow);
    EXPECT_EQ(second.CardId, 5'000'000'900);
    EXPECT_EQ(logic.SpRewardRow(2, rewardLines()).MissionClearNum, 0) << "a group still ahead";
    EXPECT_EQ(logic.SpRewardRow(3, rewardLines()).MissionNoEnd, 0) << "past the list, an empty row";

    const EventMacaronMissions cleared = setAt(8, "5", true, 8, {true});
    // With mission 8 cleared and the last argument true, the current row moves one past it, to
    // index 8, still in group 8 / 5 = 1.
    logic.Init(cleared, cleared, cleared.CurrentIndex, true);
    EXPECT_EQ(logic.Index(), 8);
    EXPECT_EQ(logic.IndexSpecial(), 1);
    EXPECT_TRUE(logic.IsMissionCleared(7));

    const EventMacaronMissions last = setAt(12, "0", false);
    // Index 11 less 10 would give 1, but no mission follows 12, so the group shows all five marks.
    logic.Init(last, last, last.CurrentIndex, false);
    EXPECT_EQ(logic.GetExtraMissionProgress(2), 5) << "no next mission shows every mark";
}

TEST(MacaronBonusStageTest, TheBlocksCountsAndOpenTerms) {
    EventMacaronBonusMission bonus;
    bonus.missionMax = 15;
    bonus.rewardId = 77;
    bonus.achievementNum = 7;
    bonus.appearanceCondition = 3;
    // ClearText takes no bonus, so the stage is made again after achievementNum changes, while the
    // terms and the shown reward read the bonus passed on each call.
    auto stage = ClassDataBonusStage::Make(bonus, false, 23);
    EXPECT_EQ(stage.OpenNum, 4);
    EXPECT_EQ(stage.ClearText(), "<color=#fffc00>7</color>/15");
    EXPECT_TRUE(stage.ShowsOpenTerms(bonus));
    EXPECT_EQ(stage.OpenTermsText(bonus), "解放条件\nミッション40クリア");
    EXPECT_EQ(stage.ShownRewardId(bonus), 77);

    bonus.achievementNum = 15;
    stage = ClassDataBonusStage::Make(bonus, true, 23);
    EXPECT_EQ(stage.OpenNum, 15);
    EXPECT_EQ(stage.ClearText(), "<color=#fffc00>15</color>");
    EXPECT_EQ(stage.OpenTermsText(bonus), "フリープレイ\nあと3回");

    // A set opening time replaces the other terms and hides the reward, giving 0. Month and day
    // are written without a leading zero, hour and minute with two digits.
    bonus.missionNextTime = Solvane::DateTime(2024, 3, 16, 9, 5, 0, Solvane::DateTimeKind::Local);
    EXPECT_EQ(stage.OpenTermsText(bonus), "3/16 09:05\nOPEN");
    EXPECT_EQ(stage.ShownRewardId(bonus), 0);

    // Once the stage is appearing, the opening time no longer matters: the terms go and reward 77
    // is back, though missionNextTime is still set.
    bonus.isAppearing = true;
    EXPECT_FALSE(stage.ShowsOpenTerms(bonus));
    EXPECT_EQ(stage.ShownRewardId(bonus), 77);
    bonus = {};
    EXPECT_FALSE(ClassDataBonusStage::Make(bonus, false, 0).ShowsOpenTerms(bonus));
    EXPECT_EQ(ClassDataBonusStage::Make(bonus, false, 0).OpenNum, 0);
}

TEST(MacaronPageTextsTest, RankingTitlesBadgesAndGaugeRuns) {
    EXPECT_EQ(MacaronPageTexts::WeeklyTitle(2), "2nd Stageランキング");
    EXPECT_EQ(MacaronPageTexts::WeeklyTitle(7), "7th Stageランキング");
    EXPECT_EQ(MacaronPageTexts::WeeklyTitle(0), "0 Stageランキング");
    EXPECT_EQ(MacaronPageTexts::WeeklyTitle(-3), "-3 Stageランキング");
    EXPECT_EQ(MacaronPageTexts::WeeklyRank(0), "--");
    EXPECT_EQ(MacaronPageTexts::WeeklyRank(1234), ": 1,234");
    EXPECT_EQ(MacaronPageTexts::PresentBadge(120), "99+");
    EXPECT_EQ(MacaronPageTexts::PresentBadge(99), "99");
    EXPECT_EQ(MacaronPageTexts::PresentBadge(0), std::nullopt);

    EXPECT_FLOAT_EQ(MacaronPageTexts::GaugeFrom(5, 5), 0.0f) << "a row starting full runs from 0";
    EXPECT_FLOAT_EQ(MacaronPageTexts::GaugeFrom(3, 5), 0.6f);
    EXPECT_FLOAT_EQ(MacaronPageTexts::GaugeTo(8, 5), 1.0f) << "past the maximum fills to full";
    EXPECT_FLOAT_EQ(MacaronPageTexts::GaugeTo(0, 0), 1.0f) << "no maximum shows full";
    EXPECT_EQ(MacaronPageTexts::CountAt(0.6f, 5), 3);
    // 0.7f lies a little under 0.7, so cutting the exact product would give 6 where 7 is due.
    // Rounding to the nearest is no answer either, because 0.999 of 5 must stay 4 until the gauge
    // arrives.
    EXPECT_EQ(MacaronPageTexts::CountAt(0.7f, 10), 7);
    EXPECT_EQ(MacaronPageTexts::CountAt(0.999f, 5), 4);
}

TEST(MacaronPageStateTest, TheServerClockDecidesThePage) {
    const Solvane::DateTime now{2024, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Local};
    const auto at = [&now](int hours) { return now + Solvane::TimeSpan(hours, 0, 0); };
    // The event spans 24 hours on either side of now and the mission's window one hour; MinValue
    // stands for no next opening.
    MacaronPageClock clock{now, at(-24), at(24), false, Solvane::DateTime::MinValue(), at(-1), at(1)};
    EXPECT_EQ(clock.State(), MacaronPageState::Open);
    clock.isClear = true;
    EXPECT_EQ(clock.State(), MacaronPageState::FreePlay) << "no next opening set";
    clock.missionNextTime = at(2);
    clock.releaseEnd = at(5);
    EXPECT_EQ(clock.State(), MacaronPageState::Waiting);
    clock.missionNextTime = now;
    EXPECT_EQ(clock.State(), MacaronPageState::FreePlay) << "the opening time itself counts";
    clock.isClear = false;
    clock.missionNextTime = at(2);
    clock.releaseStart = at(1);
    EXPECT_EQ(clock.State(), MacaronPageState::Waiting) << "outside the mission's window";
    clock.eventEnd = at(-1);
    EXPECT_EQ(clock.State(), MacaronPageState::Over);
    clock.eventEnd = now;
    clock.releaseStart = at(-1);
    // missionNextTime still lies two hours ahead here, yet the page is open: it does not hold back
    // a mission that is not cleared.
    EXPECT_EQ(clock.State(), MacaronPageState::Open) << "the event's end itself still runs";
}

TEST(MacaronChancePictureTest, DrawsPickPicturesByTheirWeights) {
    // Draws run from 0 to 99. Picture 0 takes 0 to 10 and picture 1 starts at 11, while picture 9
    // is left with 99. Values outside, such as 100 and -1, fall back to picture 0.
    for (const auto& [draw, picture] : {std::pair{0, 0}, std::pair{10, 0}, std::pair{11, 1}, std::pair{98, 8},
                                        std::pair{99, 9}, std::pair{100, 0}, std::pair{-1, 0}}) {
        EXPECT_EQ(MacaronChancePicture::IndexOf(draw), picture) << draw;
    }
}

}  // namespace
}  // namespace MacaronPageDataTests
