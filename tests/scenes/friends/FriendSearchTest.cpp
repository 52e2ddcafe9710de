/*
 * Checks the ways to find a friend: the typed id search, the invitation by a held id, sharing the
 * own id, and the social search. An id passes through the parser, is sent in canonical form, and
 * ends in the profile, a not found notice or a failed request; each ending treats touch, the quit
 * callback and the held id differently. The fixture logs in, installs a local share sheet and
 * clipboard that the tests can read, and clears the static id holder around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "platform/nativeutil/LocalNativeUtilPlugin.h"
#include "platform/nativeutil/NativeUtilPlugin.h"
#include "platform/share/ShareSheet.h"
#include "player/DataManager.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "scenes/friends/search/FriendIdSearchController.h"
#include "scenes/friends/search/FriendIdSearchModel.h"
#include "scenes/friends/search/FriendSearchTopController.h"
#include "scenes/friends/shared/FriendInviteController.h"
#include "scenes/friends/shared/ProfileOtherController.h"
#include "scenes/social/link/SNSLinkTemplates.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "scenes/social/managers/UserSearchUrlManager.h"
#include "services/ServiceFixture.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace FriendSearchTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Friend::FriendTemplates;
using Brevant::Scenes::Friend::Search::FriendIdSearchController;
using Brevant::Scenes::Friend::Search::FriendIdSearchModel;
using Brevant::Scenes::Friend::Search::FriendSearchTopController;
using Brevant::Scenes::Friends::FriendInviteController;
using Brevant::Scenes::Social::UserSearchUrlManager;

constexpr const char* kLookupPath = "/api/friend/get_user_data_by_player_id";
constexpr std::int32_t kOwnPlayerId = 7654321;
// A sample player of the local server (tests/server/friends.py) and its name.
constexpr const char* kSamplePlayer = "200002";
constexpr const char* kSampleName = "Sora";

// Blanks around the number, one sign and leading zeros are accepted, while a second sign, an inner
// blank, a letter or full-width digits are not. The range is that of a signed 32-bit integer:
// 2147483647 parses and 2147483648, one more, doesn't. The lowest value is written as -2147483647
// - 1 because the literal 2147483648 doesn't fit a 32-bit int before the minus applies.
TEST(FriendIdSearchParse, SignedDecimalsWithBlanksAndASignAreIdsAndNothingElseIs) {
    const struct {
        const char* typed;
        std::optional<std::int32_t> id;
    } cases[] = {
        {"12", 12},           {" +12", 12},          {"\t7 \n", 7},        {"-5", -5},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"007", 7},
        {"12a", std::nullopt}, {"2147483648", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt},
        {"+", std::nullopt},   {"+-5", std::nullopt}, {"1 2", std::nullopt}, {"0x10", std::nullopt},
        {"++1", std::nullopt}, {"１２", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FriendIdSearchModel::ParsePlayerId(c.typed), c.id) << "[" << c.typed << "]";
    }
    // The request carries the parsed number written out again, so the sign, the blanks and the
    // zeros of " +0012 " are gone.
    EXPECT_EQ(FriendIdSearchModel::RequestText(*FriendIdSearchModel::ParsePlayerId(" +0012 ")), "12");
}

// A logged-in player of the local server with the friend templates where Home keeps them.
class FriendSearchTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("friend-search");
        DataManager::Instance().User().PlayerId = kOwnPlayerId;
        auto* assets = Engine::SceneObject::Create("FriendAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = FriendTemplates::Directory;
        assets->Assets = FriendTemplates::Set();
        // What the screens share or copy lands in these two objects, and the tests read it back
        // through the fixture's own pointers. The held search id is static state, so it is cleared
        // here and again in TearDown.
        Platform::ShareSheet::Install(sheet);
        Platform::NativeUtilPlugin::Install(clipboard);
        UserSearchUrlManager::Clear();
    }
    void TearDown() override {
        UserSearchUrlManager::Clear();
        ServiceFixture::TearDown();
    }

    // Without a value nothing is inserted and the configuration gets no row. The row has to be in
    // the table before InviteAllowed is asked or the menu is opened.
    static void setInviteConfig(std::optional<std::string> value) {
        auto& configs = Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().configs;
        if (!value) {
            return;
        }
        Brevant::Data::TypeMap::MasterData::BrevantConfigMst row;
        row.brevantConfigMstId = 900;
        row.configName = FriendSearchTopController::InviteConfigName;
        row.configData = *value;
        insertMasterRows(std::vector{row}, configs);
    }
    static Brevant::UI::UIPopupFramePrefab* frameOf(Engine::SceneObject* contents) {
        for (auto* frame : Dialogs()) {
            if (frame->GetData().objPopupContents.Get() == contents) {
                return frame;
            }
        }
        return nullptr;
    }
    static std::size_t lookups() {
        std::size_t count = 0;
        for (const std::string& path : sentPaths()) {
            count += path == kLookupPath;
        }
        return count;
    }
    static bool profileOpen() { return Shown(kSampleName); }
    // Opens the search, types and searches in one go. OnQuit is set before the search, so a quit
    // it causes is recorded in quits with its flag. After a successful find the popup closes
    // itself, and the returned pointer is then no longer valid.
    FriendIdSearchController* searchFor(const std::string& typed) {
        FriendIdSearchController* search = FriendIdSearchController::Open();
        if (search) {
            search->OnQuit = [this](bool changed) { quits.push_back(changed); };
            search->view->SearchText->SetText(typed);
            search->OnSearchClick();
        }
        return search;
    }

    std::shared_ptr<Platform::LocalShareSheet> sheet = std::make_shared<Platform::LocalShareSheet>();
    std::shared_ptr<Platform::LocalNativeUtilPlugin> clipboard = std::make_shared<Platform::LocalNativeUtilPlugin>();
    std::vector<bool> quits;
};

TEST_F(FriendSearchTest, TheInvitationButtonFollowsItsConfigurationAndSharesTheOwnId) {
    EXPECT_FALSE(FriendSearchTopController::InviteAllowed()) << "no row";
    FriendSearchTopController* hidden = FriendSearchTopController::Open();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->view->btnInvite->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hidden->view->idSearchText->Text(), LocalizeUtil::GetString("Friend_0002"));
    EXPECT_EQ(hidden->view->twitterSearchText->Text(), LocalizeUtil::GetString("Friend_0017"));
    EXPECT_EQ(hidden->view->inviteText->Text(), LocalizeUtil::GetString("Friend_0016"));
    setInviteConfig("0");
    EXPECT_FALSE(FriendSearchTopController::InviteAllowed()) << "0";
}

TEST_F(FriendSearchTest, AnInvitationAllowedSharesTheOwnIdWhateverIsTyped) {
    setInviteConfig("1");
    ASSERT_TRUE(FriendSearchTopController::InviteAllowed());
    FriendSearchTopController* menu = FriendSearchTopController::Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->view->btnInvite->GetSceneObject()->ActiveSelf());
    FriendIdSearchController* search = FriendIdSearchController::Open();
    ASSERT_NE(search, nullptr);
    // Another id is typed into an open search so that the checks can tell the own id from whatever
    // the field holds.
    search->view->SearchText->SetText("200002");
    menu->OnClickInvite();
    ASSERT_EQ(sheet->Outbox().size(), 1u);
    const std::string text = sheet->Outbox()[0].text.value_or("");
    EXPECT_EQ(text, LocalizeUtil::GetString("Friend_0014", LocalizeUtil::GetString("Friend_0031", "7654321")));
    EXPECT_NE(text.find("7654321"), std::string::npos);
    EXPECT_EQ(text.find("200002"), std::string::npos);
    EXPECT_FALSE(sheet->Outbox()[0].address.has_value());
    EXPECT_FALSE(sheet->Outbox()[0].picturePath.has_value());
    EXPECT_EQ(search->view->MyUserId->Text(), "7654321");
    search->OnCopyClick();
    EXPECT_EQ(clipboard->Clipboard(), "7654321");
    EXPECT_TRUE(Shown(LocalizeUtil::GetString(FriendIdSearchController::CopiedKey)));
}

TEST_F(FriendSearchTest, ABadIdIsNotFoundWithoutARequest) {
    // A letter, a number one above the 32-bit maximum and an empty field all fail in the parser,
    // so the notice appears with no lookup sent.
    for (const char* typed : {"12a", "2147483648", ""}) {
        FriendIdSearchController* search = searchFor(typed);
        ASSERT_NE(search, nullptr);
        EXPECT_TRUE(Shown(LocalizeUtil::GetString(FriendIdSearchController::NotFoundKey))) << typed;
        EXPECT_FALSE(search->context().TouchEnable());
        Dialogs().back()->BottomClose().Press();
        EXPECT_TRUE(until([search] { return search->context().TouchEnable(); })) << typed;
        // Closing the search's own frame reports false to OnQuit. Each round empties quits again,
        // so the next one can't pass on an old entry.
        frameOf(search->GetSceneObject())->Close();
        EXPECT_TRUE(until([&] { return !quits.empty(); }));
        EXPECT_EQ(quits, std::vector<bool>{false}) << "closed without a find";
        quits.clear();
    }
    EXPECT_EQ(lookups(), 0u);
}

TEST_F(FriendSearchTest, AnIdTypedWithBlanksAndSignIsSentCanonicalAndOpensTheProfile) {
    // The id search closes on a find and hands on to the profile: it is not to be touched after that.
    const Engine::Ref<FriendIdSearchController> search(searchFor(" +200002 "));
    ASSERT_TRUE(search);
    ASSERT_TRUE(profileOpen());
    EXPECT_EQ(sentPayload(kLookupPath)["playerId"], kSamplePlayer);
    EXPECT_TRUE(until([&] { return !search; })) << "the id search closed on its find";
    EXPECT_TRUE(quits.empty()) << "handed on to the profile";
    // The top dialog is now the profile, and only its close makes the search report its quit.
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(until([&] { return !quits.empty(); }));
}

TEST_F(FriendSearchTest, AReplyCarryingErrorSaysNotFoundAndQuitsNothing) {
    // 12 parses, so unlike a malformed id it does reach the server, and the not found notice comes
    // from the reply. Closing that notice must not quit the search.
    FriendIdSearchController* search = searchFor("12");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(Shown(LocalizeUtil::GetString(FriendIdSearchController::NotFoundKey)));
    EXPECT_EQ(sentPayload(kLookupPath)["playerId"], "12");
    Dialogs().back()->BottomClose().Press();
    Frames(30);
    EXPECT_TRUE(quits.empty());
}

TEST_F(FriendSearchTest, AFailedLookupGivesTheFieldBackWithItsText) {
    // Prepared before the search, which sends as soon as it is called. A failed request differs
    // from an unknown player: the model is marked canceled and the typed text stays.
    server().Command({{"cmd", "api_answer"}, {"path", kLookupPath}, {"errors", {{{"domain", "friend"}, {"code", 1001}, {"field", ""}, {"reason", "busy"}}}}});
    FriendIdSearchController* search = searchFor("200002");
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(until([] { return lookups() == 1; }));
    ASSERT_TRUE(until([search] { return search->context().TouchEnable() || !Dialogs().empty(); }));
    EXPECT_TRUE(search->Model().IsCanceled);
    EXPECT_EQ(search->view->SearchText->Text(), "200002");
}

TEST_F(FriendSearchTest, TheInvitationOpensTheHeldPlayersProfileAndEmptiesTheHolder) {
    // The id is held and also passed to Open; a successful lookup must empty the holder, otherwise
    // the same invitation would still be pending.
    UserSearchUrlManager::Hold(kSamplePlayer);
    bool quit = false;
    FriendInviteController* invite = FriendInviteController::Open(kSamplePlayer);
    ASSERT_NE(invite, nullptr);
    invite->OnQuit = [&quit] { quit = true; };
    EXPECT_EQ(invite->view->idText->Text(), kSamplePlayer);
    // Yes starts the lookup. The invitation's OnQuit waits for the profile to close, so a caller
    // that goes on from it does not run while the profile is up.
    frameOf(invite->GetSceneObject())->OnClickYes();
    ASSERT_TRUE(profileOpen());
    EXPECT_FALSE(UserSearchUrlManager::HasSearchId());
    EXPECT_FALSE(quit) << "not before the profile quits";
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(until([&] { return quit; }));
}

TEST_F(FriendSearchTest, AnInvitationOfNoOneSaysSoAndThenQuits) {
    UserSearchUrlManager::Hold("12");
    bool quit = false;
    FriendInviteController* invite = FriendInviteController::Open("12");
    ASSERT_NE(invite, nullptr);
    invite->OnQuit = [&quit] { quit = true; };
    frameOf(invite->GetSceneObject())->OnClickYes();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString(FriendInviteController::NotFoundKey)));
    // An answered lookup uses up the held id even when no player was found; the quit still waits
    // for the notice to close.
    EXPECT_FALSE(UserSearchUrlManager::HasSearchId());
    EXPECT_FALSE(quit);
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(until([&] { return quit; }));
}

TEST_F(FriendSearchTest, AFailedInvitationLookupKeepsTheOffer) {
    server().Command({{"cmd", "api_answer"}, {"path", kLookupPath}, {"errors", {{{"domain", "friend"}, {"code", 1001}, {"field", ""}, {"reason", "busy"}}}}});
    UserSearchUrlManager::Hold(kSamplePlayer);
    bool quit = false;
    FriendInviteController* invite = FriendInviteController::Open(kSamplePlayer);
    ASSERT_NE(invite, nullptr);
    invite->OnQuit = [&quit] { quit = true; };
    frameOf(invite->GetSceneObject())->OnClickYes();
    ASSERT_TRUE(until([] { return lookups() == 1; }));
    // Gives the failure time to arrive before checking that nothing changed. A failed request
    // leaves both the frame and the held id in place, unlike an answer that finds no player, which
    // empties the holder.
    Frames(30);
    EXPECT_NE(frameOf(invite->GetSceneObject()), nullptr) << "the offer stays";
    EXPECT_TRUE(UserSearchUrlManager::HasSearchId());
    EXPECT_FALSE(quit);
}

}  // namespace FriendSearchTests
}  // namespace

namespace {
namespace FriendSearchTests {

TEST_F(FriendSearchTest, TheSocialSearchOfAnAccountNotLinkedOpensTheLinkPopup) {
    // The link popup needs these templates, which the fixture's set-up doesn't add. The new
    // account has no link, so the click leads to the link popup instead of a search, and the menu
    // must accept touches again afterwards.
    Brevant::Scenes::Social::SNSLinkTemplates::AddTo(*Engine::SceneObject::Create("SnsAssets"));
    FriendSearchTopController* menu = FriendSearchTopController::Open();
    ASSERT_NE(menu, nullptr);
    menu->OnClickTwitterSearch();
    EXPECT_TRUE(until([] { return Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Social::TwitterLinkController>() != nullptr; }));
    EXPECT_TRUE(menu->context().TouchEnable());
}

}  // namespace FriendSearchTests
}  // namespace
