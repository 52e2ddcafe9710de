/*
 * Checks the model behind the team edit screen against a scripted server. The model works on a
 * copy of the saved teams in DataManager: tests edit the copy through TeamList, and Save compares
 * the two, sends changed members first and changed cards second, and brings the saved teams into
 * line with what the server took. Names, the lent member and the new marks go to the server by
 * their own calls, apart from Save. Answers come through callbacks, so tests wait with until
 * before they read a result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "player/prefs/UnitIndex.h"
#include "scenes/teamedit/TeamEditFixture.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace UnitEditModelTests {

using Brevant::App::ClientData::UserCardList;
using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::TeamEdit::UITeamEditMember;
using Brevant::Scenes::TeamEdit::UIUnitEditModelMode;
using TeamEditTests::DataManager;
using TeamEditTests::MemberService;
using TeamEditTests::TeamEditFixture;
using TeamEditTests::UIUnitEditModel;
using TeamEditTests::Unit;
using NameCheckResult = UIUnitEditModel::NameCheckResult;

class UIUnitEditModelTest : public TeamEditFixture {
protected:
    static DataManager& data() { return DataManager::Instance(); }
    static Unit& savedTeam(int index) { return (*data().Units.Contents)[static_cast<std::size_t>(index)]; }
    // Gives a reference into the model's own copy, so a change made through it shows up in
    // IsChange but leaves the saved teams alone until Save runs.
    static Unit& editedTeam(UIUnitEditModel& model, int index) {
        return (*model.TeamList().Contents)[static_cast<std::size_t>(index)];
    }

    struct SaveEnd {
        bool finished = false;
        std::optional<Solvane::Http::DorroResError> error;
        bool ended() const { return finished || error.has_value(); }
    };
    // The callbacks share ownership of the end state, so a late answer still has somewhere to
    // write after this helper has returned. EXPECT_TRUE is used because gtest's ASSERT macros need
    // a function that returns void.
    static SaveEnd save(UIUnitEditModel& model) {
        auto end = std::make_shared<SaveEnd>();
        model.Save([end] { end->finished = true; },
                   [end](const Solvane::Http::DorroResError& error) { end->error = error; });
        EXPECT_TRUE(until([&] { return end->ended(); })) << "the save never ended";
        return *end;
    }

    // On team 1: the first support swapped onto the leader with its cards, and the spare card alone in
    // slot 2 of the second support.
    void swapAndPlaceSpare(UIUnitEditModel& model) {
        // Swap exchanges just the members and SwapCard just the cards, so both are needed to move
        // a member along with its cards. All three positions end up changed: 0 and 1 by the swap,
        // 2 by the spare card.
        Unit& team = editedTeam(model, 0);
        team.Swap(Unit::IndexLeader, Unit::IndexSupport1);
        team.SwapCard(Unit::IndexLeader, Unit::IndexSupport1);
        team.Support2UserCard = UserCardList{cardInSlot(SpareCard, 2)};
    }

    // Writes one deck entry as the exact text expected in the request, so the order of the keys
    // matters as much as the values. The team number is fixed at 1.
    static std::string placed(int position, int slot, std::int64_t card) {
        return "{\"positionId\":" + std::to_string(position) + ",\"slotId\":" + std::to_string(slot) +
               ",\"teamNo\":1,\"userCardId\":" + std::to_string(card) + ",\"takeOffFlag\":false}";
    }
    static std::string takenOff(int position, int slot) {
        return "{\"positionId\":" + std::to_string(position) + ",\"slotId\":" + std::to_string(slot) +
               ",\"teamNo\":1,\"userCardId\":0,\"takeOffFlag\":true}";
    }
};

TEST_F(UIUnitEditModelTest, ASaveSendsTheMembersThenTheCardsAndTheSavedTeamsBecomeTheCopy) {
    auto model = readyModel();
    swapAndPlaceSpare(*model);
    ASSERT_TRUE(model->IsChange());
    ASSERT_EQ(model->ChangeUnitList().size(), 1u);

    const SaveEnd end = save(*model);
    ASSERT_TRUE(end.finished) << (end.error ? end.error->reason : "");

    const std::vector<Sent> requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, MemberService::UrlEditTeams);
    EXPECT_TRUE(requests[0].canonical);
    // centerId is the leader's place: after the swap it carries Support1, and support1Id carries
    // Leader. The second support is sent too although it did not move, while the unchanged team 2
    // is missing from the list.
    EXPECT_EQ(requests[0].payload, "{\"teamList\":[{\"teamNo\":1,\"centerId\":" + std::to_string(Support1) +
                                       ",\"support1Id\":" + std::to_string(Leader) +
                                       ",\"support2Id\":" + std::to_string(Support2) + "}]}");
    EXPECT_EQ(requests[1].path, MemberService::UrlSetMemberCard);
    EXPECT_TRUE(requests[1].canonical);
    const std::int64_t leaderCard = cardIds.at(10002010035);
    const std::int64_t support1Card = cardIds.at(10002020044);
    // Each changed position sends all three of its slots, the filled ones first and then the empty
    // ones in slot order. Position 2 holds the spare card in slot 2, so its slots go out as 2, 1,
    // 3; three changed positions make nine entries.
    EXPECT_EQ(requests[1].payload,
              "{\"deckList\":[" + placed(0, 1, support1Card) + "," + takenOff(0, 2) + "," + takenOff(0, 3) + "," +
                  placed(1, 1, leaderCard) + "," + takenOff(1, 2) + "," + takenOff(1, 3) + "," +
                  placed(2, 2, cardIds.at(SpareCard)) + "," + takenOff(2, 1) + "," + takenOff(2, 3) + "]}");

    EXPECT_FALSE(model->IsChange()) << "the saved teams equal the copy";
    EXPECT_EQ(savedTeam(0).Leader()->MemberId(), Support1);
    ASSERT_TRUE(savedTeam(0).Support2UserCard.has_value());
    ASSERT_EQ(savedTeam(0).Support2UserCard->size(), 1u);
    EXPECT_EQ(savedTeam(0).Support2UserCard->front()->slotId, 2);
    EXPECT_EQ(serverTeams().at(1), (std::vector<std::int32_t>{Support1, Leader, Support2}));
}

TEST_F(UIUnitEditModelTest, OnlyWhatChangedIsSentMembersBeforeCards) {
    struct Case {
        const char* what;
        bool members;
        std::int32_t cardSlot;  // 0: no card change; each case another, as the last is saved
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {"members only", true, 0, {MemberService::UrlEditTeams}},
        {"cards only", false, 3, {MemberService::UrlSetMemberCard}},
        {"both", true, 2, {MemberService::UrlEditTeams, MemberService::UrlSetMemberCard}},
    };
    // Each case starts from what the one before it saved. The swap in the third case puts the
    // supports back as they were at first, yet it still differs from the saved order and is sent;
    // the spare card moves from slot 3 to slot 2 for the same reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server().Command({{"cmd", "api_clear"}});
        auto model = readyModel();
        Unit& second = editedTeam(*model, 1);
        if (c.members) {
            second.Swap(Unit::IndexSupport1, Unit::IndexSupport2);
        }
        if (c.cardSlot) {
            second.LeaderUserCard = UserCardList{cardInSlot(SpareCard, c.cardSlot)};
        }
        ASSERT_TRUE(save(*model).finished);
        EXPECT_EQ(sentPathsOnly(), c.paths);
        EXPECT_FALSE(model->IsChange());
    }
}

TEST_F(UIUnitEditModelTest, OnlyAnotherChosenTeamSendsNothingAndKeepsTheIndex) {
    auto model = readyModel();
    ASSERT_EQ(data().Units.CurrentIndex(), 0);
    // One step back from index 0 lands on 1, the last of the two teams. The chosen index counts as
    // a change for IsChange but puts no team into ChangeUnitList, so Save ends well without a
    // request and just stores the index, in DataManager and on the device.
    model->ChangeEditingTeam(-1);
    EXPECT_EQ(model->CurrenTeamIndex(), 1) << "paging wraps round";
    EXPECT_TRUE(model->IsChange());
    EXPECT_TRUE(model->ChangeUnitList().empty());
    EXPECT_EQ(model->ChangedTeam(), nullptr);

    ASSERT_TRUE(save(*model).finished);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(data().Units.CurrentIndex(), 1);
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<Brevant::App::ClientData::Prefs::UnitIndex>().SelectIndex, 1);
    EXPECT_FALSE(model->IsChange());
}

TEST_F(UIUnitEditModelTest, TheDifferenceTestsTellTheShownTeamFromTheOthers) {
    auto model = readyModel();
    editedTeam(*model, 1).Swap(Unit::IndexLeader, Unit::IndexSupport2);
    EXPECT_TRUE(model->IsOtherTeamEditted()) << "team 2 changed while team 1 is shown";
    model->ChangeEditingTeam(1);
    EXPECT_FALSE(model->IsOtherTeamEditted()) << "team 2 is the one shown";
    // Team 1 now differs too, while team 2 is shown. ChangeUnitList gives both, and ChangedTeam
    // gives team 1, the first of them, not the shown one.
    editedTeam(*model, 0).Support1UserCard = std::nullopt;
    EXPECT_TRUE(model->IsOtherTeamEditted()) << "a missing card list differs from a present one";
    const auto& changed = model->ChangeUnitList();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0]->Id, 1) << "in team order";
    EXPECT_EQ(model->ChangedTeam()->Id, 1);

    // The chosen index had moved to 1 as well; IsChange would stay true if only the members and
    // cards were put back.
    model->ResetUnitMember();
    EXPECT_FALSE(model->IsChange()) << "every edit dropped, the saved index too";
}

TEST_F(UIUnitEditModelTest, EachRefusedSaveReachesTheCallerAndTheSavedTeamsFollowTheServer) {
    struct Case {
        const char* what;
        std::function<void()> inject;
        // Whether the members were taken before the save failed. If so, the client must keep that
        // half, since the server already has it.
        bool membersApplied;
    };
    const std::vector<Case> cases = {
        {"the members refused", [] { refuse(MemberService::UrlEditTeams); }, false},
        {"an answer that does not say the members were taken",
         [] {
             server().Command({{"cmd", "api_answer"},
                               {"path", MemberService::UrlEditTeams},
                               {"times", 1},
                               {"payload", Json::object()}});
         },
         false},
        {"the members taken, the cards refused", [] { refuse(MemberService::UrlSetMemberCard); }, true},
        {"the members taken, the cards' answer without its result",
         [] {
             server().Command({{"cmd", "api_answer"},
                               {"path", MemberService::UrlSetMemberCard},
                               {"times", 1},
                               {"payload", Json::object()}});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case whose members were taken leaves team 1 swapped on the server, so the starting
        // order is sent again and loaded into the client. This has to come before inject, as an
        // answer scripted for the members would otherwise go to this request instead of the save.
        const auto restored = run<MemberService::MemberEditTeamsRes>([](auto ok, auto failed) {
            MemberService::RequestEditTeam(1, Leader, Support1, Support2, ok, failed);
        });
        ASSERT_TRUE(restored.answer);
        loadTeams();
        server().Command({{"cmd", "api_clear"}});
        auto model = readyModel();
        const auto before = serverTeams().at(1);
        const auto beforeLeaderCards = savedTeam(0).LeaderUserCard;
        swapAndPlaceSpare(*model);
        c.inject();

        const SaveEnd end = save(*model);
        EXPECT_FALSE(end.finished);
        EXPECT_TRUE(end.error.has_value());
        EXPECT_EQ(savedTeam(0).Leader()->MemberId(), c.membersApplied ? Support1 : Leader);
        EXPECT_EQ(serverTeams().at(1).front(), c.membersApplied ? Support1 : Leader) << "client and server agree";
        EXPECT_FALSE(Unit::IsUserCardChanged(savedTeam(0).LeaderUserCard, beforeLeaderCards))
            << "the cards the server refused are not saved";
        EXPECT_TRUE(model->IsChange()) << "the edits stay to be saved again";
        // Unless the members are accepted, the cards are not sent at all, and the server's team
        // stays as it was.
        if (!c.membersApplied) {
            EXPECT_EQ(sentPathsOnly(), std::vector<std::string>{MemberService::UrlEditTeams});
            EXPECT_EQ(serverTeams().at(1), before);
        }
    }
}

TEST_F(UIUnitEditModelTest, NamesAreCheckedOnTheDeviceThenByTheServer) {
    struct Case {
        const char* what;
        std::string name;
        std::optional<std::string> verdict;  // scripted on the server; none: its own rules
        NameCheckResult expected;
        bool sentToServer;
    };
    // Five characters of four UTF-8 bytes each: 20 bytes, but 5 * 2 = 10 UTF-16 units, the longest
    // name allowed. One more letter makes 11 and is refused on the device without a request.
    const std::string tenUnits = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80";
    const std::vector<Case> cases = {
        {"ten UTF-16 units", tenUnits, std::nullopt, NameCheckResult::Ok, true},
        {"eleven UTF-16 units", tenUnits + "x", std::nullopt, NameCheckResult::ClientLengthLong, false},
        {"empty", "", std::nullopt, NameCheckResult::ClientLengthZero, false},
        {"a word the server refuses", "NG", "ErrorWard", NameCheckResult::ServerContainNgWord, true},
        {"refused otherwise", "Other", "ErrorChange", NameCheckResult::ServerOtherNg, true},
        {"a verdict the client does not know", "Odd", "Bogus", NameCheckResult::ServerOtherNg, true},
    };
    auto model = readyModel();
    // One model goes through all the cases. The first name is accepted and reaches the saved team
    // without a Save, so from then on before holds that name, and each refusal must leave it in
    // place both in the copy and in the saved team.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server().Command({{"cmd", "api_clear"}});
        const std::string before = model->EditingTeam().Name;
        if (c.verdict) {
            server().Command({{"cmd", "teams_name_results"}, {"results", Json::array({*c.verdict})}});
        }
        std::optional<NameCheckResult> heard;
        model->CheckCurrentUnitName(c.name, [&](NameCheckResult result) { heard = result; });
        ASSERT_TRUE(until([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, c.expected);
        EXPECT_EQ(sentPathsOnly().size(), c.sentToServer ? 1u : 0u);
        const std::string shown = c.expected == NameCheckResult::Ok ? c.name : before;
        EXPECT_EQ(model->EditingTeam().Name, shown);
        EXPECT_EQ(savedTeam(0).Name, shown);
    }
    loadTeams();
    EXPECT_EQ(savedTeam(0).Name, tenUnits) << "the server kept only the name it took";
}

TEST_F(UIUnitEditModelTest, ANameRefusedByALogicalErrorIsNotApplied) {
    auto model = readyModel();
    refuse(MemberService::UrlChangeUnitName, 12);
    std::optional<NameCheckResult> heard;
    model->CheckCurrentUnitName("Team", [&](NameCheckResult result) { heard = result; });
    ASSERT_TRUE(until([&] { return heard.has_value(); }));
    EXPECT_EQ(*heard, NameCheckResult::ServerOtherNg);
    EXPECT_EQ(savedTeam(0).Name, "");
}

TEST_F(UIUnitEditModelTest, TheLentMemberChangesOnlyWhenTheServerTookIt) {
    auto model = readyModel();
    const std::int32_t lent = model->HelperMemberMstId();
    ASSERT_NE(lent, 0);
    // Returns what the callback heard. If no answer came, the EXPECT_TRUE has already failed the
    // test and false is returned.
    const auto ask = [&](std::int32_t member) {
        std::optional<bool> heard;
        model->RequestChangeHelper(member, [&](bool set) { heard = set; });
        EXPECT_TRUE(until([&] { return heard.has_value(); }));
        return heard.value_or(false);
    };

    EXPECT_FALSE(ask(lent)) << "the same member again";
    EXPECT_TRUE(sent().empty());

    EXPECT_FALSE(ask(20009999)) << "a member the account does not own";
    EXPECT_EQ(model->HelperMemberMstId(), lent);

    // The refusal is used up by the next request, so the second try with Drawn goes through. Until
    // then HelperMemberMstId must not move.
    refuse(MemberService::UrlSetHelper, 12);
    EXPECT_FALSE(ask(Drawn));
    EXPECT_EQ(model->HelperMemberMstId(), lent);

    EXPECT_TRUE(ask(Drawn));
    EXPECT_EQ(model->HelperMemberMstId(), Drawn);
    EXPECT_EQ(data().MemberList().CurrentHelperId, Drawn);
    model->ResetHelperMember();
    EXPECT_EQ(model->HelperMemberMstId(), Drawn) << "the member lent now";
}

TEST_F(UIUnitEditModelTest, ANewModelClearsEachMarkedTeamMemberOnceAndIsReadyAfterTheLast) {
    // The marks are set on the server, so the teams are loaded again to bring them to the client.
    // The request record is emptied after that, to leave the load itself out of the count.
    server().Command({{"cmd", "teams_mark_new"}, {"userId", userId}, {"memberIds", {Leader, Support1, Drawn, DrawnNg}}});
    loadTeams();
    server().Command({{"cmd", "api_clear"}});
    int readyCount = 0;
    std::size_t sentWhenReady = 0;
    auto model = UIUnitEditModel::Create(data().Units, nullptr, [&](UIUnitEditModel&) {
        ++readyCount;
        // Noted inside the callback, so a count of 3 shows that ready came after the last clear
        // was sent and not after the first.
        sentWhenReady = sentPathsOnly().size();
    });
    EXPECT_EQ(readyCount, 0) << "ready only once the clears came back";
    ASSERT_TRUE(until([&] { return readyCount > 0; }));
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(sentWhenReady, 3u) << "three marked members in the teams, one of them in both";
    for (const std::int32_t member : {Leader, Support1, Drawn}) {
        EXPECT_FALSE(data().MemberList().FindById(member)->IsNew()) << member;
    }
    EXPECT_TRUE(data().MemberList().FindById(DrawnNg)->IsNew()) << "in no team";
}

TEST_F(UIUnitEditModelTest, ARefusedClearStillReadiesTheModelAndKeepsTheMark) {
    server().Command({{"cmd", "teams_mark_new"}, {"userId", userId}, {"memberIds", {Leader}}});
    loadTeams();
    // The refusal covers one request: the clear at creation fails and ready still comes, and the
    // later call for the same member succeeds. The callback of NewMemberFlagClear carries no
    // result, so IsNew is what tells whether the clear worked.
    refuse(MemberService::UrlNewMemberFlagClear);
    bool ready = false;
    auto model = UIUnitEditModel::Create(data().Units, nullptr, [&](UIUnitEditModel&) { ready = true; });
    ASSERT_TRUE(until([&] { return ready; }));
    EXPECT_TRUE(data().MemberList().FindById(Leader)->IsNew());

    bool finished = false;
    model->NewMemberFlagClear(*data().MemberList().FindById(Leader), [&] { finished = true; });
    ASSERT_TRUE(until([&] { return finished; }));
    EXPECT_FALSE(data().MemberList().FindById(Leader)->IsNew()) << "taken the second time";
}

TEST_F(UIUnitEditModelTest, TheEditModeIsKeptOnTheDevice) {
    auto model = readyModel();
    EXPECT_EQ(model->EditMode(), UIUnitEditModel::Mode::MemberList) << "the default";
    // Written to the device at once, without Save. Helper is stored as 0, yet with nothing chosen
    // the mode is MemberList, so a stored 0 must not be taken for a missing value.
    model->SetEditMode(UIUnitEditModel::Mode::Helper);
    EXPECT_EQ(UIUnitEditModel::DisplayMode(), UIUnitEditModel::Mode::Helper);
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<UIUnitEditModelMode>().Mode, 0);
    EXPECT_EQ(readyModel()->EditMode(), UIUnitEditModel::Mode::Helper) << "the next model reads it";
}

TEST_F(UIUnitEditModelTest, TheDropTargetIsTheSlotOfTheFrontMostTaggedArea) {
    Engine::SceneObject* root = Engine::SceneObject::Create("DropCanvas");
    root->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    root->AddComponent<Engine::CanvasHitTest>();
    Engine::LayoutRect::Ensure(root)->SetSizeDelta({800.0f, 800.0f});
    // Puts the member component on the slot and the hit image, with or without the tag, on a child
    // of it, so the hit test has to get from the tagged image to the slot above it.
    const auto area = [&](const char* name, Engine::Vec2 at, bool tagged, std::int32_t index) {
        Engine::SceneObject* slot = Engine::SceneObject::Create(name, root->GetTransform());
        Engine::LayoutRect::Ensure(slot)->SetSizeDelta({200.0f, 200.0f});
        Engine::LayoutRect::Ensure(slot)->SetAnchoredPosition(at);
        slot->AddComponent<UITeamEditMember>()->MemberIndex = index;
        Engine::SceneObject* drop = Engine::SceneObject::Create("Drop", slot->GetTransform());
        Engine::LayoutRect::Ensure(drop)->SetSizeDelta({200.0f, 200.0f});
        drop->AddComponent<Engine::ImageWidget>();
        if (tagged) {
            drop->SetTag(UIUnitEditModel::SwapTargetTag);
        }
        return slot;
    };
    area("Leader", {0.0f, 0.0f}, true, 0);
    // Drawn later, so in front: an untagged cover over the leader's right half does not hide it.
    area("Cover", {100.0f, 0.0f}, false, 5);
    area("Support", {0.0f, 300.0f}, true, 1);
    Engine::Loop::Step(1.0f / 60.0f);

    const auto centre = [](const char* name) {
        const auto corners =
            Engine::SceneObject::Find(name)->GetTransform()->GetLayoutRect()->WorldCorners();
        return Engine::Vec2{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    };
    const Engine::Vec2 leader = centre("Leader");
    ASSERT_NE(UIUnitEditModel::CheckHitRaycast(leader), nullptr);
    EXPECT_EQ(UIUnitEditModel::CheckHitRaycast(leader)->MemberIndex, 0);
    EXPECT_EQ(UIUnitEditModel::CheckHitRaycast(centre("Support"))->MemberIndex, 1);
    // The leader reaches 100 to either side of its middle and the cover goes from 0 to 200, so 180
    // lies on the cover alone, and an untagged hit gives null.
    EXPECT_EQ(UIUnitEditModel::CheckHitRaycast({leader.x + 180.0f, leader.y}), nullptr) << "only the cover";

    const auto model = readyModel();
    // The form without a point goes by the finger's position, so the touch is put down and a frame
    // stepped before it is asked.
    Engine::Input::InjectTouchDown(1, leader.x, leader.y);
    Engine::Loop::Step(1.0f / 60.0f);
    ASSERT_NE(model->CheckHitRaycast(), nullptr) << "under the finger";
    EXPECT_EQ(model->CheckHitRaycast()->MemberIndex, 0);
    Engine::Input::InjectTouchUp(1, leader.x, leader.y);
    Engine::Loop::Step(1.0f / 60.0f);
}

}  // namespace UnitEditModelTests
}  // namespace
