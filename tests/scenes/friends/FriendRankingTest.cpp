/*
 * Checks how the friend ranking is ordered, shown and used for sending hearts. The plain tests run
 * the sort, the heart count and the week's end on made-up values; the fixture tests fetch a
 * ranking from the local server, open the popup on it and work its buttons and dialogs. A send
 * goes from question to request to result, and closing the result fetches the ranking again. Touch
 * is off while a question is up, so the tests check that each way out turns it back on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/wire/DorroUserInfo.h"
#include "player/DataManager.h"
#include "scenes/friends/ranking/FriendRankingLogic.h"
#include "scenes/friends/ranking/FriendRankingView.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "scenes/friends/ranking/ScrollListItemFriendRanking.h"
#include "scenes/friends/shared/FriendRankingController.h"
#include "scenes/friends/FriendRows.h"
#include "services/ServiceFixture.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace FriendRankingTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Record::Friend::FriendData;
using Brevant::Data::TypeMap::Friend::FriendFollowDataRes;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Friend::FriendTemplates;
using Brevant::Scenes::Friend::Ranking::FriendRankingLogic;
using Brevant::Scenes::Friend::Ranking::FriendRankingModel;
using Brevant::Scenes::Friend::Ranking::FriendRankingView;
using Brevant::Scenes::Friend::Ranking::ScrollListItemFriendRanking;
using Brevant::Scenes::Friends::FriendRankingController;
using ContentType = Brevant::Data::Record::ContentOpen::ContentOpenRecord::ContentType;
using ::testing::ElementsAre;

constexpr const char* SendHeartPath = "/api/friend/send_heart";
// The smallest score that doesn't fit in 32 bits; cut to 32 bits it would be 0 and rank below a
// score of 10.
constexpr std::uint64_t Above32Bits = 1ull << 32;
// The local server's sample graph (tests/server/friends.py): four followed players, Aoi and Sora with the
// same high score, Sora the later login; Rin's star count is above the score gate, Mei's below.
constexpr std::uint32_t Aoi = 200001;
constexpr std::uint32_t Sora = 200002;
constexpr std::uint32_t Rin = 200003;
constexpr std::uint32_t Mei = 200004;
constexpr int ScoreGate = 30;

// A lifeSend of 1 is the state in which a player can take a heart; 0 means one was already sent,
// and an unknown value such as 2 counts as not sendable. The 50 stars put the row above the gate
// of 30.
FriendData player(std::uint32_t id, std::uint64_t score, std::int64_t loginSeconds, std::int32_t lifeSend = 1) {
    FriendData row = FriendTests::Player(id, loginSeconds);
    row.highScore = score;
    row.lifeSend = lifeSend;
    row.star = 50;
    return row;
}

// A logged-in player of the local server, the friend templates where the friend screens keep them, the
// score gate of the master data, and both follow tutorials already seen.
class FriendRankingTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        own = logInToNewAccount("friend-ranking");
        auto* assets = Engine::SceneObject::Create("FriendAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = FriendTemplates::Directory;
        assets->Assets = FriendTemplates::Set();
        // The gate reaches the rows through a master data row whose value is text, so 30 is
        // inserted as "30". It must be in the table before a ranking opens, as the rows decide
        // from it whether a score is shown.
        Brevant::Data::TypeMap::MasterData::BrevantConfigMst gate;
        gate.brevantConfigMstId = 1;
        gate.configName = ScrollListItemFriendRanking::ScoreReleaseConfigName;
        gate.configData = std::to_string(ScoreGate);
        insertMasterRows(std::vector{gate}, Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().configs);
        for (ContentType seen : {ContentType::TutorialFollow, ContentType::TutorialFollowResult}) {
            Brevant::Data::Record::ContentOpen::ContentOpenRecord row;
            row.contentType = static_cast<std::int32_t>(seen);
            DataManager::Instance().OpenedContents()->Register(row, nullptr);
        }
    }

    // The ranking the local server answers now, with the own row.
    static std::optional<FriendFollowDataRes> ranking() {
        return FriendTests::FetchRanking([](const auto& condition) { return until(condition); });
    }
    // The ranking popup open on the server's ranking, its rows filled.
    FriendRankingController* open() {
        const auto answer = ranking();
        if (!answer) {
            return nullptr;
        }
        FriendRankingController* popup = FriendRankingController::Open(*answer);
        if (!popup || !until([popup] { return shownRow(popup, 0) != nullptr; })) {
            return nullptr;
        }
        // Only position 0 has been waited for; the extra frames let the rows below fill too before
        // a test looks them up.
        Frames(10);
        return popup;
    }
    // The row showing position `number`, none when no row does.
    static ScrollListItemFriendRanking* shownRow(FriendRankingController* popup, int number) {
        // Number counts from 0, so position 3 is the row that shows rank 4. The star text tells a
        // filled row from one that isn't yet, and an unfilled row is passed over even when its
        // Number matches.
        for (auto* row : popup->GetSceneObject()->GetComponentsInChildren<ScrollListItemFriendRanking>()) {
            if (row->Number == number && row->userStarText && !row->userStarText->Text().empty()) {
                return row;
            }
        }
        return nullptr;
    }
    // The open dialog that tells the text.
    static Brevant::UI::UIPopupFramePrefab& dialog(const std::string& text) {
        // The two results are read as parallel lists, the i-th text belonging to the i-th frame,
        // and the shorter length bounds the loop. A missing text throws, which fails the test with
        // that text in the message, since a reference can't stand for "none".
        const auto frames = Dialogs();
        const auto texts = DialogTexts();
        for (std::size_t i = 0; i < frames.size() && i < texts.size(); ++i) {
            if (texts[i] == text) {
                return *frames[i];
            }
        }
        throw std::runtime_error("no dialog tells " + text);
    }
    // An unset reference counts as inactive, so a negated call holds both for a hidden part and
    // for one that isn't there.
    static bool active(const Engine::Ref<Engine::SceneObject>& part) { return part && part->ActiveSelf(); }
    static int sent(const std::string& path) { return static_cast<int>(requestsTo(path)); }

    std::uint32_t own = 0;
};

TEST(FriendRankingOrder, HighScoresAboveThirtyTwoBitsRankFirstAndTiesGoToTheLaterLoginThenTheServersOrder) {
    // Scores are compared in full 64 bits: 2 has the highest, then 4 and 6 tie on score and login
    // and keep their order, 3 follows with the earlier login, and 1 and 5 close with 10. In 32
    // bits the scores of 2, 3, 4 and 6 would be 1 or 0, and 1 and 5 would lead.
    std::vector<FriendData> rows{player(1, 10, 0), player(2, Above32Bits + 1, 0), player(3, Above32Bits, 100),
                                 player(4, Above32Bits, 200), player(5, 10, 0), player(6, Above32Bits, 200)};
    FriendRankingLogic::SortRows(rows);
    EXPECT_THAT(FriendTests::Ids(rows), ElementsAre(2, 4, 6, 3, 1, 5));
}

TEST(FriendRankingOrder, TheModelCountsOnlyTheRowsThatCanTakeAHeart) {
    // No fixture logs in here, so the own user id is set by hand; it is what makes the model leave
    // out row 7, though its heart state is 1.
    Solvane::Http::DorroUserInfo::SetUserId(7);
    FriendFollowDataRes answer;
    answer.getFollowData.follow = {player(1, 0, 0, 1), player(7, 0, 0, 1), player(2, 0, 0, 0), player(3, 0, 0, 1),
                                   player(4, 0, 0, 2)};
    const FriendRankingModel model(answer);
    EXPECT_EQ(model.SendHeartFriendNum(), 2) << "the own row, a sent heart and an unknown state take none";
    EXPECT_THAT(model.SendHeartFriendList(), ElementsAre(1u, 3u));
    EXPECT_EQ(model.GetRecord(5), nullptr);
    EXPECT_FALSE(FriendRankingModel{}.HaveSendHeartFriend()) << "an answer without a list";
}

TEST(FriendRankingOrder, TheWeekEndsOnTheComingSundayOneSecondBeforeMidnight) {
    // 2027-01-03 is a Sunday.
    EXPECT_EQ(FriendRankingView::GetLastDayOfWeek(Solvane::DateTime(2027, 1, 3, 12, 0, 0)),
              Solvane::DateTime(2027, 1, 3, 23, 59, 59));
    EXPECT_EQ(FriendRankingView::GetLastDayOfWeek(Solvane::DateTime(2027, 1, 4, 12, 0, 0)),
              Solvane::DateTime(2027, 1, 10, 23, 59, 59));
}

// The server's graph ranked with the own row, which logged in "now" and so leads the rows of its score;
// the rows show their rank marks, scores or score markers, hearts and backgrounds.
TEST_F(FriendRankingTest, TheRankingShowsTheServersFollowsWithTheOwnRowAndTheirMarks) {
    DataManager::Instance().User().Star = ScoreGate - 1;
    FriendRankingController* popup = open();
    ASSERT_NE(popup, nullptr);
    const auto& rows = popup->Model().Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_THAT(FriendTests::Ids(rows), ElementsAre(Sora, Aoi, Rin, own, Mei)) << "own and Mei both score 0; own logged in later";
    auto* first = shownRow(popup, 0);
    EXPECT_TRUE(active(first->rankingTop1Image) && !active(first->rankingUnder4Image));
    // 4,294,972,296 is 2^32 + 5,000, so a score cut to 32 bits would read 5,000 here.
    EXPECT_EQ(first->scoreText->Text(), "4,294,972,296");
    EXPECT_TRUE(active(first->heartSendButton) && !active(first->heartSentButton) && !active(first->profileButton));
    auto* ownRow = shownRow(popup, 3);
    ASSERT_NE(ownRow, nullptr);
    EXPECT_TRUE(active(ownRow->rankingUnder4Image));
    EXPECT_EQ(ownRow->rankingNumText->Text(), "4");
    EXPECT_TRUE(ownRow->bgSelfImage->Enabled() && !ownRow->bgOtherImage->Enabled());
    EXPECT_TRUE(active(ownRow->profileButton) && !active(ownRow->heartSendButton) && !active(ownRow->heartSentButton));
    EXPECT_TRUE(active(ownRow->objNoOpenScore) && !active(ownRow->objNoPlayScore)) << "the own star count is below the gate";
    EXPECT_FALSE(ownRow->lastLoginTime->GetSceneObject()->ActiveSelf());
    auto* mei = shownRow(popup, 4);
    ASSERT_NE(mei, nullptr);
    EXPECT_TRUE(active(mei->objNoPlayScore) && !active(mei->objNoOpenScore) && !mei->scoreText->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->view->sendAllHeartButton->Interactable());
    // The own row isn't a follow: the list has five rows, but the text is built with 4.
    EXPECT_EQ(popup->view->followerNum->Text(), LocalizeUtil::GetString("Friend_0024", 4));
    EXPECT_EQ(popup->view->blockNum->Text(), LocalizeUtil::GetString("Friend_0023", 2, 100));
}

// A single send holds its question until the server answered, shows the result, and closing the result
// asks for the ranking again, whose hearts now show the sent mark.
TEST_F(FriendRankingTest, ASingleSendAsksThenSendsThatOnePlayerAndTheRefreshShowsTheSentHeart) {
    FriendRankingController* popup = open();
    ASSERT_NE(popup, nullptr);
    // Position 1 is Aoi, who shares Sora's score but logged in earlier, so the posted list must
    // hold that one id.
    shownRow(popup, 1)->OnTapSendHeartButton();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("Friend_0029")));
    EXPECT_FALSE(popup->context().TouchEnable());
    Frames(30);
    dialog(LocalizeUtil::GetString("Friend_0029")).ButtonYes().Press();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("Friend_0026")));
    EXPECT_EQ(sentPayload(SendHeartPath)["targetIdList"], Json::array({Aoi}));
    // Counted before the result closes, since open() has already asked for a ranking; exactly one
    // more request shows that the close refreshes once.
    const int rankingsBefore = sent("/api/friend/get_follow_data");
    Frames(30);
    dialog(LocalizeUtil::GetString("Friend_0026")).BottomClose().Press();
    ASSERT_TRUE(until([&] { return Dialogs().size() == 1; }));
    EXPECT_EQ(sent("/api/friend/get_follow_data"), rankingsBefore + 1);
    EXPECT_TRUE(popup->context().TouchEnable());
    Frames(10);
    // The order depends on score and login, not on hearts, so Aoi is still at position 1 after the
    // refresh.
    auto* aoi = shownRow(popup, 1);
    ASSERT_NE(aoi, nullptr);
    EXPECT_TRUE(active(aoi->heartSentButton) && !active(aoi->heartSendButton));
}

// Send-all asks with the number that can take a heart, posts exactly those, and once nobody can take
// one only says so.
TEST_F(FriendRankingTest, SendAllPostsOnlyTheSendableAndWithNobodyLeftSaysSo) {
    FriendRankingController* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->OnSendAllClick();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("Friend_0009", 4)));
    Frames(30);
    dialog(LocalizeUtil::GetString("Friend_0009", 4)).ButtonYes().Press();
    ASSERT_TRUE(Shown(LocalizeUtil::GetPluralString("Friend_0010", 4, "4")));
    const Json posted = sentPayload(SendHeartPath)["targetIdList"];
    EXPECT_THAT(posted.get<std::vector<std::uint32_t>>(), ::testing::UnorderedElementsAre(Aoi, Sora, Rin, Mei));
    Frames(30);
    dialog(LocalizeUtil::GetPluralString("Friend_0010", 4, "4")).BottomClose().Press();
    ASSERT_TRUE(until([&] { return Dialogs().size() == 1; }));
    EXPECT_FALSE(popup->view->sendAllHeartButton->Interactable());
    EXPECT_TRUE(popup->view->grayHeartImage->GetSceneObject()->ActiveSelf());
    // The number of sends is taken first: it already includes the send to all four and must stay
    // the same. The handler is then called directly, because the button is no longer interactable.
    const int sends = sent(SendHeartPath);
    popup->OnSendAllClick();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("Friend_0008")));
    Frames(30);
    dialog(LocalizeUtil::GetString("Friend_0008")).BottomClose().Press();
    ASSERT_TRUE(until([&] { return Dialogs().size() == 1; }));
    EXPECT_EQ(sent(SendHeartPath), sends) << "nothing is posted";
    EXPECT_TRUE(popup->context().TouchEnable());
}

// A logical error of the send shows nothing and keeps the question up; No closes it with touch back on.
TEST_F(FriendRankingTest, ARefusedSendKeepsTheQuestionAndNoGivesTouchBack) {
    FriendRankingController* popup = open();
    ASSERT_NE(popup, nullptr);
    // Set before Yes is pressed so that the send meets this error. The request does go out once,
    // but its failure ends neither the question nor its buttons: No still works afterwards.
    answer(SendHeartPath, {{"errors", error(5)}});
    shownRow(popup, 0)->OnTapSendHeartButton();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("Friend_0029")));
    Frames(30);
    dialog(LocalizeUtil::GetString("Friend_0029")).ButtonYes().Press();
    ASSERT_TRUE(until([&] { return sent(SendHeartPath) == 1; }));
    Frames(30);
    ASSERT_EQ(Dialogs().size(), 2u) << "the ranking's frame and the question";
    EXPECT_FALSE(Shown(LocalizeUtil::GetString("Friend_0026")));
    dialog(LocalizeUtil::GetString("Friend_0029")).ButtonNo().Press();
    ASSERT_TRUE(until([&] { return Dialogs().size() == 1; }));
    EXPECT_TRUE(popup->context().TouchEnable());
}

// An answer that comes after the ranking went changes nothing and opens nothing.
TEST_F(FriendRankingTest, ARefreshAnsweredAfterTheRankingWentDoesNothing) {
    FriendRankingController* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->OnSendAllClick();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("Friend_0009", 4)));
    Frames(30);
    // The delayed answer is a full success, so the result dialog for 4 hearts would open if the
    // ranking still handled it.
    answer(SendHeartPath, {{"delay", 0.5},
                           {"payload", {{"sendHeart", {{"resultCode", 1}, {"resultNum", 4}, {"sendHeart", true}}}}}});
    dialog(LocalizeUtil::GetString("Friend_0009", 4)).ButtonYes().Press();
    Frames(2);
    // Two frames let the send start, and the popup is destroyed before its answer is in. The popup
    // pointer must not be used after this.
    Engine::Destroy(popup->GetSceneObject());
    ASSERT_TRUE(until([&] { return sent(SendHeartPath) == 1; }));
    // The wait has to outlast the delay of the answer, otherwise the check would pass before
    // anything could open.
    Frames(90);
    EXPECT_FALSE(Shown(LocalizeUtil::GetPluralString("Friend_0010", 4, "4")));
}

}  // namespace FriendRankingTests
}  // namespace
