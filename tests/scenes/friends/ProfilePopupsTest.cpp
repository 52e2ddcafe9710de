/*
 * Exercises the profile popups against the local test server: choosing a title, the own profile
 * with its name and Twitter link, and the list of newly earned titles. The fixture fills the title
 * master with ten rows whose display windows differ, and its helpers fetch real answers from the
 * server and open a popup from them. Tests then tap cells, type or press buttons, wait until the
 * popup reacts, and compare what it shows with the requests sent. Title cells are addressed by
 * position from zero, so a position's title changes when the list is filtered.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "foundation/time/DateTime.h"
#include "player/DataManager.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "scenes/friends/profile/ProfileTwitterSettingController.h"
#include "scenes/friends/profile/ProfileTemplates.h"
#include "scenes/friends/profile/ProfileUserTitleController.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "scenes/social/link/LinkPopupsFixture.h"
#include "services/calls/profile/ProfileGetTitleService.h"
#include "storage/master/MasterDBManager.h"

namespace SNSLinkTests {
namespace ProfilePopupsTests {

using Brevant::Data::Service::Profile::ProfileGetTitleService;
using Brevant::Data::TypeMap::MasterData::TitleMst;
using Brevant::Data::TypeMap::MasterData::TitleMstTable;
using Brevant::Scenes::Friends::ProfileGetTitleController;
using Brevant::Scenes::Profile::ProfileTemplates;
using Brevant::Scenes::Profile::ProfileSelf::ProfileSelfController;
using Brevant::Scenes::Profile::ProfileUserTitle::ProfileUserTitleController;
using Brevant::Scenes::Profile::ProfileUserTitle::ProfileUserTitleIcon;
using TitlesRes = Brevant::Data::TypeMap::Profile::ProfileGetTitleDataRes;
using ProfileRes = Brevant::Data::TypeMap::Profile::ProfileGetProfileDataRes;

// These paths serve both to prepare a refusal with answer and to count or read what was sent, so
// they must match what the services request.
constexpr const char* ChangeTitlePath = "/api/profile/change_title";
constexpr const char* ClearNewPath = "/api/profile/update_new_title_flag_clear";
constexpr const char* ChangeNamePath = "/api/profile/change_name";

// The popups over the local server's own profile and titles (tests/server/profile.py), with the sample
// game's titles: 1 to 10 by id, 7 and 8 out of their window long ago, 9 not yet in its window.
class ProfilePopupsTest : public LinkPopupsFixture {
protected:
    void SetUp() override {
        LinkPopupsFixture::SetUp();
        // The templates must be in the scene before any profile popup is opened.
        ProfileTemplates::AddTo(*Engine::SceneObject::Create("SceneWithProfiles"));
        // Windows far from any clock the server may set.
        const Solvane::DateTime longAgo{2000, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
        const Solvane::DateTime ended{2001, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
        const Solvane::DateTime toCome{2090, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
        const Solvane::DateTime farAhead{2100, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
        std::vector<TitleMst> rows;
        for (std::int32_t id = 1; id <= 10; ++id) {
            TitleMst row;
            row.titleMstId = id;
            // The sort order equals the id, so in the unfiltered grid position 0 is title 1 and
            // position 3 is title 4.
            row.sortOrder = id;
            row.titleName = "title " + std::to_string(id);
            // Title 9 starts in the far future and titles 7 and 8 ended long ago, which leaves 1
            // to 6 and 10 inside their windows.
            row.displayStartTime = id == 9 ? toCome : longAgo;
            row.displayEndTime = id == 7 || id == 8 ? ended : farAhead;
            rows.push_back(row);
        }
        insertMasterRows(rows, Brevant::Core::Manager::MasterDBManager::Instance().Get<TitleMstTable>());
        server().Command({{"cmd", "api_clear"}});
    }

    // The selection over the account's titles, once its rows are filled.
    ProfileUserTitleController* openSelection(std::shared_ptr<std::int32_t> reported) {
        // Returns a value, so it uses EXPECT, because gtest's ASSERT macros only work in functions
        // returning void. Callers check the pointer themselves.
        const auto answer = run<TitlesRes>([](auto onSuccess, auto onError) {
            ProfileGetTitleService::GetUserTitle(std::move(onSuccess), std::move(onError));
        });
        EXPECT_TRUE(answer.answer.has_value());
        ProfileUserTitleController* selection = ProfileUserTitleController::Open(*answer.answer);
        EXPECT_NE(selection, nullptr);
        if (selection) {
            // The report is shared and captured by value, so it stays valid for as long as the
            // callback does. It starts at 0, meaning nothing reported yet; closing gives -1 and
            // deciding gives the title's id. Ids start at 1, so waiting for a value other than 0
            // covers both ends.
            selection->OnQuit = [reported](std::int32_t id) { *reported = id; };
            // Cells are filled some frames after Open. Waiting for the second one keeps a test
            // from tapping into an empty grid.
            EXPECT_TRUE(until([&] { return frameOf(selection) && iconAt(1) != nullptr; }));
        }
        return selection;
    }
    // The shown cell of that position.
    static ProfileUserTitleIcon* iconAt(int position) {
        // Inactive cells can carry the same index, so only one active in the hierarchy counts. The
        // search is run anew on each call, because a filter can give the position to another cell
        // or title.
        for (auto* icon : Engine::SceneObject::FindComponentsOfType<ProfileUserTitleIcon>()) {
            if (icon->index == position && icon->GetSceneObject()->ActiveInHierarchy()) {
                return icon;
            }
        }
        return nullptr;
    }
    static void tap(int position) {
        ProfileUserTitleIcon* icon = iconAt(position);
        // A failed ASSERT here leaves only this helper; the calling test goes on and fails at its
        // next check.
        ASSERT_NE(icon, nullptr) << position;
        // Flipping the toggle makes sure its value changes, so the tap is noticed whichever state
        // the cell was in.
        icon->selectToggle->SetIsOn(!icon->selectToggle->IsOn());
        Frames(1);
    }
    // Reads the frame's yes button, so the selection must still be open.
    static bool decideOn(ProfileUserTitleController* selection) {
        return frameOf(selection)->ButtonYes().Interactable();
    }
    // Asks the server afresh, so anything that should show in the record, such as a link made by
    // Authorize, has to happen before this call.
    Brevant::Data::Record::Profile::getProfileDataRecord ownProfile() {
        const auto answer = run<ProfileRes>([this](auto onSuccess, auto onError) {
            ProfileService::RequestProfile(userId, std::move(onSuccess), std::move(onError));
        });
        EXPECT_TRUE(answer.answer.has_value());
        return answer.answer ? answer.answer->getProfile : Brevant::Data::Record::Profile::getProfileDataRecord{};
    }
    ProfileSelfController* openOwn(const Brevant::Data::Record::Profile::getProfileDataRecord& record) {
        ProfileSelfController* own = ProfileSelfController::Open(record);
        EXPECT_NE(own, nullptr);
        EXPECT_TRUE(until([&] { return frameOf(own) != nullptr; }));
        return own;
    }
    static void type(ProfileSelfController& own, const std::string& text) {
        // Clears the old name without raising a change, so that the typed text replaces it and is
        // not added to it.
        own.view->userName->SetTextWithoutNotify("");
        own.view->userName->Focus();
        // The line break ends the input, which is what submits the name. The frames after it let
        // the popup take the text and either send it or put the old name back.
        Engine::Input::InjectText(text + "\n");
        Frames(3);
    }
};

TEST_F(ProfilePopupsTest, TheGridListsTheWindowsTitlesAndTheOwnedOnesOutsideThem) {
    auto reported = std::make_shared<std::int32_t>(0);
    ProfileUserTitleController* selection = openSelection(reported);
    ASSERT_NE(selection, nullptr);
    const auto& model = selection->Model();
    EXPECT_EQ(model.CellCount(), 12) << "cells for the ten master rows";
    // Title 7 is listed although its window has ended, because the account owns it. Title 8, ended
    // as well but not owned, is not in the list.
    EXPECT_EQ(model.GotTitleMstIdList(), (std::vector<std::int32_t>{1, 2, 4, 7})) << "7 is owned outside its window";
    // Not the length of the list above, which holds four ids.
    EXPECT_EQ(model.GotCount, 2);
    EXPECT_EQ(model.SelectedIndex, 0) << "title 1 is shown";
    ProfileUserTitleIcon* fourth = iconAt(3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->newImage->ActiveSelf()) << "title 4 is owned and not seen";
    // Position 4 is title 5: inside its window, so it has a cell, but not owned, so the lock is
    // shown in place of the picture.
    EXPECT_FALSE(iconAt(4)->iconRoot->ActiveSelf()) << "title 5 is locked";
    EXPECT_TRUE(iconAt(4)->lockRoot->ActiveSelf());
}

TEST_F(ProfilePopupsTest, CancellingAfterTwoNewTitlesTellsTheServerOnceInSelectionOrder) {
    auto reported = std::make_shared<std::int32_t>(0);
    ProfileUserTitleController* selection = openSelection(reported);
    ASSERT_NE(selection, nullptr);
    // Position 3 is title 4, which is owned and still marked as new.
    tap(3);
    EXPECT_FALSE(iconAt(3)->newImage->ActiveSelf()) << "a tap clears the mark at once";
    EXPECT_TRUE(decideOn(selection));
    tap(4);
    EXPECT_FALSE(decideOn(selection)) << "title 5 is not owned";
    // Position 1 is title 2, also new. The next tap returns to title 4, which must not be listed a
    // second time.
    tap(1);
    tap(3);
    frameOf(selection)->Close();
    ASSERT_TRUE(until([&] { return *reported != 0; }));
    // Closing without deciding reports -1, and the seen titles are still sent.
    EXPECT_EQ(*reported, -1);
    EXPECT_EQ(requestsTo(ClearNewPath), 1u);
    // One request carries both titles in the order they were first tapped, 4 and then 2. The
    // locked title 5 is left out.
    EXPECT_EQ(sentPayload(ClearNewPath)["titleList"], Json::array({4, 2}));
    EXPECT_EQ(requestsTo(ChangeTitlePath), 0u);
    const Json titles = server().Command({{"cmd", "profile_titles"}, {"userId", userId}})["titles"];
    for (const Json& title : titles) {
        // Only owned titles have to be confirmed. Titles 1 and 7 were not in the request, so they
        // must count as seen already.
        if (title["isGet"] == 1) {
            EXPECT_EQ(title["isConfirm"], 1) << title.dump();
        }
    }
}

TEST_F(ProfilePopupsTest, DecidingUntouchedSendsTheShownTitleAndReportsIt) {
    auto reported = std::make_shared<std::int32_t>(0);
    ProfileUserTitleController* selection = openSelection(reported);
    ASSERT_NE(selection, nullptr);
    // Nothing was tapped, so the choice is still position 0, the title shown now. It is sent as it
    // stands, and with no new title tapped there is no request to clear marks.
    frameOf(selection)->OnClickYes();
    ASSERT_TRUE(until([&] { return *reported != 0; }));
    EXPECT_EQ(*reported, 1);
    EXPECT_EQ(sentPayload(ChangeTitlePath)["changeTitle"], 1);
    EXPECT_EQ(requestsTo(ClearNewPath), 0u);
    // The local user data follows the accepted change, not just the server's record.
    EXPECT_EQ(Brevant::Core::Manager::DataManager::Instance().User().TitleMstId, 1);
}

TEST_F(ProfilePopupsTest, TheFilterTurnsDecideOffAndAnOwnedChoiceInItDecidesThatTitle) {
    auto reported = std::make_shared<std::int32_t>(0);
    ProfileUserTitleController* selection = openSelection(reported);
    ASSERT_NE(selection, nullptr);
    tap(3);
    ASSERT_TRUE(decideOn(selection));
    // The filter leaves only the owned titles 1, 2, 4 and 7. Position 3, which was title 4,
    // becomes title 7, and the earlier choice no longer counts, so deciding is off until another
    // tap.
    selection->view->gotTitleToggle->SetIsOn(true);
    Frames(2);
    EXPECT_FALSE(decideOn(selection));
    ASSERT_TRUE(until([] { return iconAt(3) != nullptr; }));
    tap(3);  // title 7, the fourth owned
    EXPECT_TRUE(decideOn(selection));
    frameOf(selection)->OnClickYes();
    ASSERT_TRUE(until([&] { return *reported != 0; }));
    EXPECT_EQ(*reported, 7);
    // Deciding also sends the seen titles. Title 4 was tapped before the filter and stays in the
    // list, while 7 was not new.
    EXPECT_EQ(sentPayload(ClearNewPath)["titleList"], Json::array({4}));
}

TEST_F(ProfilePopupsTest, ARefusedChangeGivesTouchBackWithItsReasonAndThePopupStays) {
    auto reported = std::make_shared<std::int32_t>(0);
    ProfileUserTitleController* selection = openSelection(reported);
    ASSERT_NE(selection, nullptr);
    // Refuses a single request, so the second attempt below reaches the server's normal answer.
    answer(ChangeTitlePath, {{"errors", error(6001, "not yours")}, {"times", 1}});
    frameOf(selection)->OnClickYes();
    ASSERT_TRUE(Shown("not yours"));
    EXPECT_TRUE(selection->context().TouchEnable());
    EXPECT_NE(frameOf(selection), nullptr);
    // Still 0: a refusal is not an end of the selection, so OnQuit has not run.
    EXPECT_EQ(*reported, 0);
    // The message must go first, so that the second decision is made with the selection on top
    // again.
    closeDialog("not yours");
    frameOf(selection)->OnClickYes();
    ASSERT_TRUE(until([&] { return *reported != 0; }));
    EXPECT_EQ(*reported, 1) << "another try goes through";
}

TEST_F(ProfilePopupsTest, RenamingSendsOnlyARealNewNameAndARefusalPutsTheNameBack) {
    const auto record = ownProfile();
    ProfileSelfController* own = openOwn(record);
    ASSERT_NE(own, nullptr);
    const std::string name = record.name;
    // U+3000 is the full-width space. A name of nothing but spaces, of either kind, counts as
    // empty, and the present name counts as no change; in these cases the field returns to the old
    // name without a request.
    for (const std::string& sendsNothing : {std::string("\u3000"), std::string(" \u3000 "), name}) {
        type(*own, sendsNothing);
        EXPECT_EQ(own->view->userName->Text(), name) << sendsNothing;
    }
    EXPECT_EQ(requestsTo(ChangeNamePath), 0u);
    EXPECT_FALSE(own->IsDirty());
    // The literal is split before B because a hex escape takes in all hex digits that follow, and
    // B is one: written together, \x80B would be a single value too large for a char.
    type(*own, "A\xF0\x9F\x98\x80" "B");
    EXPECT_EQ(own->view->userName->Text(), "AB") << "the emoji is refused as typed";
    type(*own, "Kai Ren");
    // The model takes the new name only once the server has accepted it, so this wait also covers
    // the answer.
    ASSERT_TRUE(until([&] { return own->Model().Name() == "Kai Ren"; }));
    EXPECT_EQ(sentPayload(ChangeNamePath)["changeName"], "Kai Ren");
    EXPECT_TRUE(own->IsDirty());
    answer(ChangeNamePath, {{"errors", error(12, "a word the game does not take")}, {"times", 1}});
    type(*own, "Bad");
    ASSERT_TRUE(Shown("a word the game does not take"));
    // The field falls back to the last accepted name, not to the one the popup was opened with.
    EXPECT_EQ(own->view->userName->Text(), "Kai Ren");
    EXPECT_EQ(own->Model().Name(), "Kai Ren");
}

TEST_F(ProfilePopupsTest, ThePopupShowsTheAccountsIdAndCopiesIt) {
    // The id shown is the local user's PlayerId, so it is set to a known number before the popup
    // opens.
    Brevant::Core::Manager::DataManager::Instance().User().PlayerId = 123456789;
    auto record = ownProfile();
    // Zero means no title chosen, and the picture's object is then switched off.
    record.titleMstId = 0;
    ProfileSelfController* own = openOwn(record);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->view->userSearchId->Text(), "123456789");
    EXPECT_FALSE(own->view->titleIcon->GetSceneObject()->ActiveSelf()) << "no title, no picture";
    EXPECT_TRUE(own->view->twitterLinkButtonRoot->ActiveSelf());
    EXPECT_FALSE(own->view->twitterRoot->ActiveSelf());
    own->OnClickCopy();
    EXPECT_TRUE(Shown(LocalizeUtil::GetString(ProfileSelfController::CopiedKey)));
}

TEST_F(ProfilePopupsTest, WithTheOwnLinkActiveAndNoAuthorisationTheRelinkOpensOnOpening) {
    // The link has to exist before the profile is fetched, or the record would come back unlinked.
    ASSERT_EQ(Authorize().succeeded, 1);
    auto record = ownProfile();
    ASSERT_EQ(record.isMyTwitter, 1);
    // Overrides only the fetched copy: the record still says linked but carries no authorisation
    // result, the state in which the popup asks for a new link by itself.
    record.twitterErrorCode = 0;
    bool quit = false;
    ProfileSelfController* own = openOwn(record);
    ASSERT_NE(own, nullptr);
    own->OnQuit = [&quit](bool) { quit = true; };
    EXPECT_TRUE(own->view->twitterRoot->ActiveSelf());
    EXPECT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<TwitterRelinkController>().empty(); }));
    // The own profile can still be closed, and reports it, after the relink popup has been opened.
    frameOf(own)->Close();
    EXPECT_TRUE(until([&] { return quit; }));
}

TEST_F(ProfilePopupsTest, ALinkedProfilesSettingsButtonOpensTheSettingsWhoseReleaseShowsTheLinkButtonAgain) {
    ASSERT_EQ(Authorize().succeeded, 1);
    ProfileSelfController* own = openOwn(ownProfile());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->view->twitterSettingButtonRoot->ActiveSelf()) << "linked: the settings, not the link button";
    EXPECT_FALSE(own->view->twitterLinkButtonRoot->ActiveSelf());
    own->OnClickTwitterSettingButton();
    using Settings = Brevant::Scenes::Profile::ProfileTwitterSetting::ProfileTwitterSettingController;
    Settings* settings = nullptr;
    ASSERT_TRUE(until([&] {
        const auto open = Engine::SceneObject::FindComponentsOfType<Settings>();
        // Looked up anew on each try, because the controller can be found before its frame is
        // there. The pointer is used only once both exist.
        settings = open.empty() ? nullptr : open.front();
        return settings && frameOf(settings);
    }));
    EXPECT_EQ(settings->view->publicToggle->IsOn(), own->Model().IsTwitterPublic());
    // From here on only the own profile is looked at: releasing the link must change its buttons
    // although the release was pressed in another popup.
    settings->OnClickReleaseButton();
    ASSERT_TRUE(until([&] { return own->view->twitterLinkButtonRoot->ActiveSelf(); }));
    EXPECT_FALSE(own->view->twitterSettingButtonRoot->ActiveSelf());
    EXPECT_FALSE(own->view->twitterRoot->ActiveSelf());
}

TEST_F(ProfilePopupsTest, EarnedTitlesFillLinesOfThreeAndTheButtonOpensTheOwnProfile) {
    // Title 99 has no master row and is dropped. The four known ones make a line of three and a
    // line of one, so the second place of the second line is empty; with 99 kept it would be
    // filled. Title 2 comes first although 6 was passed first.
    ProfileGetTitleController* earned =
        ProfileGetTitleController::Open({{.titleMstId = 6}, {.titleMstId = 2}, {.titleMstId = 99}, {.titleMstId = 4},
                                         {.titleMstId = 10}});
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->Model().LineCount(), 2);
    EXPECT_EQ(earned->Model().GetLine(0)[0]->titleMstId, 2);
    EXPECT_EQ(earned->Model().GetLine(1)[1], nullptr);
    bool quit = false;
    earned->OnQuit = [&quit] { quit = true; };
    ASSERT_TRUE(until([&] { return frameOf(earned) != nullptr; }));
    // Opens the own profile above this popup without closing it, so the earned titles have to be
    // closed separately before OnQuit runs.
    earned->OnClickSetTitle();
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<ProfileSelfController>().empty(); }));
    EXPECT_NE(frameOf(earned), nullptr) << "the earned titles stay below";
    earned->Close();
    EXPECT_TRUE(until([&] { return quit; }));

    // With no known title at all the popup still opens, with zero lines.
    ProfileGetTitleController* unknown = ProfileGetTitleController::Open({{.titleMstId = 97}, {.titleMstId = 98}, {.titleMstId = 99}});
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Model().LineCount(), 0);
}

}  // namespace ProfilePopupsTests
}  // namespace SNSLinkTests
