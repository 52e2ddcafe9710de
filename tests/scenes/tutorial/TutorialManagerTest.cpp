/*
 * Drives the tutorial manager against a local server and checks what a player at a given step
 * meets: which buttons work, where the arrow stands, which help book opens and which requests
 * leave. A test sets the step and sub-step, makes buttons that carry markers, then calls
 * ButtonRestrict, ExectionTutorial or NotTutorialEndThenIncrementStep. Where the outcome needs the
 * server's answer, the test runs frames until it shows. Results are read from state shared with
 * the manager: the DataManager instance, the list of shown help popups, the open dialogs and the
 * player the server has stored.
 */
#include "scenes/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/DateUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "player/tutorial/TutorialHelpBook.h"
#include "scenes/draws/SceneGachaController.h"
#include "services/ServiceFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "ui/common/HelpPopupTemplate.h"
#include "ui/common/NameInputTemplate.h"
#include "ui/common/TutorialArrowTemplate.h"
#include "ui/dialogs/UIDialogInputName.h"
#include "ui/display/TutorialMarker.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace TutorialManagerTests {

using Brevant::App::ClientData::Members;
using Brevant::App::ClientData::TutorialHelpBook;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Core::PellamMC::MCSceneAssets;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Scenes::Tutorial::TutorialManager;
using Brevant::UI::TutorialMarker;
using Brevant::UI::UIButton;
using Brevant::UI::UIPopupHelp;
using Progress = Brevant::App::ClientData::Tutorial;
using Step = Progress::TutorialStep;
using Popup = Progress::TutorialPopup;
using Level = TutorialManager::SceneLevel;

// These paths serve both to replace the server's answer to a request and to count or read the
// requests sent, so they must equal the paths the client asks for.
constexpr const char* PlayGacha = "/api/gacha/play_gacha";
constexpr const char* UpdateTutorial = "/api/tutorial/update_user_tutorial_data";
constexpr const char* ChangeName = "/api/profile/change_name";
// The first member of the local server's first-draw pool, which a new account does not own.
constexpr std::int32_t FirstDrawn = 20002101;
// Holding just these three makes GetTutorialGachaMember return 0, the state in which the first
// draw takes place. A fourth member of any id makes it return that id, and the draw is skipped.
const std::vector<std::int32_t> Starting = {Progress::InitialMemberID0, Progress::InitialMemberID1,
                                            Progress::InitialMemberID2};

// The plain form of a TutorialMarker, which button() copies onto a scene object. Both values have
// to equal the player's current step and sub-step for the marker to count.
struct Marker {
    Step step;
    std::int32_t subStep;
};

// A new account of the local server, logged in with the session its login opened, and the client as the
// loading screen leaves it: the tutorial's arrow and name entry registered, the member rows of the
// starting members and of the first draw's, and the starting members and gold held.
class TutorialManagerTest : public ServiceTests::ServiceFixture {
protected:
    // The base set-up comes first because the login below needs what it prepares. The member rows
    // are in their table before the member list is made, so the ids held have rows to be found by.
    void SetUp() override {
        ServiceFixture::SetUp();
        userId = logInToNewAccount("tutorial-manager-device");
        registerTutorialParts();
        memberRows({Progress::InitialMemberID0, Progress::InitialMemberID1, Progress::InitialMemberID2,
                    FirstDrawn, 20002102});
        own(Starting);
        // Exactly the price of one draw: an accepted first draw leaves 0, and a refused or skipped
        // one leaves the whole sum, so either outcome shows in the gold alone.
        data().User().Gold = Progress::GachaPrice;
    }

    static DataManager& data() { return DataManager::Instance(); }
    static Progress& progress() { return data().Tutorial(); }
    static TutorialManager& manager() { return *TutorialManager::Instance(); }

    // Puts the client's progress at a step without any report to the server. The sub-step is
    // written last, so the value asked for stands whatever the change of step does to it.
    static void at(Step step, std::int32_t subStep = 0) {
        progress().SetTutorialStep(step, step == Step::End, false);
        progress().TutorialSubStep = subStep;
    }

    // Replaces the whole member list rather than adding to it, with each member at level 1 and in
    // the order given. A test that needs a fourth member therefore passes the three starting ids
    // as well.
    static void own(const std::vector<std::int32_t>& ids) {
        std::vector<Members::ServerMemberData> records;
        for (const std::int32_t id : ids) {
            Members::ServerMemberData record;
            record.memberId = id;
            record.memberLevel = 1;
            records.push_back(record);
        }
        data().SetMemberList(Members(records));
    }

    // Makes an active scene object with a button and one TutorialMarker component for each entry.
    // An empty list gives an unmarked button, which a restriction disables. Several entries let
    // one button serve several steps, as one match is enough.
    static UIButton* button(const std::string& name, const std::vector<Marker>& markers) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* made = object->AddComponent<UIButton>();
        for (const Marker& marker : markers) {
            auto* added = object->AddComponent<TutorialMarker>();
            added->employedTutorialStep = marker.step;
            added->subStep = marker.subStep;
        }
        return made;
    }

    // The buttons that hold an arrow among their children.
    static std::vector<std::string> withArrow(const std::vector<UIButton*>& buttons) {
        std::vector<std::string> holders;
        for (const UIButton* held : buttons) {
            // Takes each live child as an arrow, which holds because button() gives its objects no
            // children. A name appears once for each such child, so two arrows on one button would
            // show as the name twice.
            const Engine::Transform* transform = held->GetTransform();
            for (int i = 0; i < transform->ChildCount(); ++i) {
                // A destroyed object can still hang under its parent until the frame has run, so a
                // child already marked for destruction is not counted.
                if (!transform->GetChild(i)->GetSceneObject()->IsDestroyRequested()) {
                    holders.push_back(held->GetSceneObject()->Name());
                }
            }
        }
        return holders;
    }

    // The book whose pages the popup shows, None for another.
    static Popup bookOf(const UIPopupHelp& shown) {
        // The popup keeps pages and not the name of its book, so the book is recognised by
        // comparing the sprite path and sprite id of each page. The first candidate that agrees on
        // all pages is returned.
        for (const Popup candidate : {Popup::Start, Popup::Gacha1, Popup::Gacha2}) {
            const auto pages = TutorialHelpBook::Pages(candidate);
            // The page counts are compared first, and a difference keeps the loop from running at
            // all, so the index stays inside both lists.
            bool same = pages.size() == shown.Pages().size();
            for (std::size_t i = 0; same && i < pages.size(); ++i) {
                same = pages[i].SpritePath == shown.Pages()[i].SpritePath &&
                       pages[i].SpriteID == shown.Pages()[i].SpriteID;
            }
            if (same) {
                return candidate;
            }
        }
        return Popup::None;
    }
    // One entry for each popup shown, so comparing with a list of one book also proves that no
    // second popup is open.
    static std::vector<Popup> shownBooks() {
        std::vector<Popup> books;
        for (const auto& shown : UIPopupHelp::Shown()) {
            books.push_back(bookOf(*shown));
        }
        return books;
    }
    // Needs at least one popup shown, since it takes the last of the list. Next is pressed once
    // for each page before the close, so the whole book has been paged through. The callback given
    // to ExectionTutorial can run during this call.
    static void closeHelp() {
        UIPopupHelp& front = *UIPopupHelp::Shown().back();
        for (std::size_t i = 0; i < front.Pages().size(); ++i) {
            front.OnClickNext();
        }
        front.onClickClose();
    }

    // Closes what comes up until the logout has taken the client back to the title.
    static bool loggedOutToTitle() {
        // Handles at most four dialogs, so a client that keeps raising notices fails the test
        // instead of looping for ever. A pass in which neither a dialog nor the title comes up
        // gives false.
        for (int closed = 0; closed < 4 && !InTitleScene(); ++closed) {
            if (!until([] { return !Dialogs().empty() || InTitleScene(); })) {
                return false;
            }
            // The wait above also ends when the title is reached, and then there may be no dialog
            // left to close. Without this second look, back() could be called on an empty list.
            if (!InTitleScene()) {
                Dialogs().back()->BottomClose().Press();
            }
        }
        return until(&InTitleScene);
    }

    // Asks the server for its own copy of the player, so a test can tell a change the server
    // accepted from one made in the client alone.
    Json stored() const { return server().Command({{"cmd", "player_get"}, {"userId", userId}})["player"]; }

    // The account SetUp logged in, and the key by which stored() finds the player.
    std::uint32_t userId = 0;

private:
    // Each set joins a directory name to templates whose objects are built by a function. The help
    // popup has a set of its own under "Help", apart from the arrow and name entry under
    // "Tutorial".
    static void registerTutorialParts() {
        auto* set = Engine::SceneObject::Create("TutorialAssets")->AddComponent<MCSceneAssets>();
        set->DirectoryName = "Tutorial";
        set->Assets = {
            std::make_shared<Engine::Template>("TutorialArrow", Brevant::UI::TutorialArrowTemplate::Build),
            std::make_shared<Engine::Template>("UIPopUpNameInput", Brevant::UI::NameInputTemplate::Build)};
        auto* help = Engine::SceneObject::Create("HelpAssets")->AddComponent<MCSceneAssets>();
        help->DirectoryName = "Help";
        help->Assets = {
            std::make_shared<Engine::Template>("UIPopupHelp", Brevant::UI::HelpPopupTemplate::Build)};
    }
    // Fills the member table with one row for each id and returns when the table counts as many
    // rows as were given. The personal id is the member id without its last two digits: 20002101
    // and 20002102 both give 200021, two members of one person.
    static void memberRows(const std::vector<std::int32_t>& ids) {
        std::vector<MemberMst> rows;
        for (const std::int32_t id : ids) {
            MemberMst row;
            row.memberMstId = id;
            row.personalMstId = id / 100;
            rows.push_back(row);
        }
        auto& table = MemberMasterTables::Current().members;
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        // Expand comes after the insert so that the rows are there to be taken up. The count is
        // then waited for, because a test that began earlier could look up a member whose row is
        // not yet in the table.
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
};

// Each case sets the step, makes its buttons and restricts once, then compares three things: which
// buttons work, which hold the arrow, and how the arrow lies under its button. In the third case
// b0 and b2 both match, so both are enabled, but the single arrow stands on b2.
TEST_F(TutorialManagerTest, OnlyButtonsMarkedForTheStepWorkAndTheArrowStandsOnTheLastOfThem) {
    struct Case {
        const char* name;
        Step step;
        std::int32_t subStep;
        // The markers of each button, by position: entry 0 becomes the button "b0", entry 1 "b1"
        // and so on. The names in arrowOn refer to these.
        std::vector<std::vector<Marker>> buttons;
        std::vector<bool> enabled;
        std::vector<std::string> arrowOn;
    };
    const std::vector<Case> cases = {
        {"one match among unmarked buttons and markers of another step or sub-step",
         Step::InputName,
         0,
         {{}, {{Step::InputName, 0}}, {{Step::PlayGacha, 0}}, {{Step::InputName, 1}}},
         {false, true, false, false},
         {"b1"}},
        {"two markers of which only the second matches",
         Step::PlayGacha,
         1,
         {{{Step::PlayGacha, 0}, {Step::PlayGacha, 1}}, {}},
         {true, false},
         {"b0"}},
        {"two matching buttons: both work, the second carries the arrow",
         Step::PlayGacha,
         0,
         {{{Step::PlayGacha, 0}}, {}, {{Step::PlayGacha, 0}}},
         {true, false, true},
         {"b2"}},
        {"a marker without a step matches nothing",
         Step::InputName,
         0,
         {{{Step::None, 0}}, {{Step::None, -1}}},
         {false, false},
         {}},
    };
    for (const Case& c : cases) {
        at(c.step, c.subStep);
        std::vector<UIButton*> buttons;
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            buttons.push_back(button("b" + std::to_string(i), c.buttons[i]));
        }
        // Carries a matching marker and is made after the others, so a search that took in
        // inactive objects could put the arrow here and leave the expected button without one.
        UIButton* hidden = button("hidden", {{c.step, c.subStep}});
        hidden->GetSceneObject()->SetActive(false);

        manager().ButtonRestrict();
        std::vector<bool> enabled;
        for (UIButton* made : buttons) {
            enabled.push_back(made->Enabled());
        }
        EXPECT_EQ(enabled, c.enabled) << c.name;
        EXPECT_EQ(withArrow(buttons), c.arrowOn) << c.name;
        if (!c.arrowOn.empty()) {
            const Engine::Transform* arrow = manager().Arrow()->GetTransform();
            // Dropping the first letter of the name gives the index: "b2" becomes 2, the third
            // button. The position and scale below are relative to that button, so the arrow has
            // no offset or scaling of its own.
            EXPECT_EQ(arrow->Parent(), buttons[std::stoul(c.arrowOn[0].substr(1))]->GetTransform()) << c.name;
            EXPECT_EQ(arrow->LocalPosition(), (Engine::Vec3{0.0f, 0.0f, 0.0f})) << c.name;
            EXPECT_EQ(arrow->LocalScale(), (Engine::Vec3{1.0f, 1.0f, 1.0f})) << c.name;
        }
        EXPECT_TRUE(hidden->Enabled()) << c.name << ": an inactive button is left alone";
        // The inactive button must be absent from the manager's own list too, as its enabled state
        // alone does not tell whether it was collected.
        for (const auto& found : manager().Buttons()) {
            EXPECT_NE(found.Get(), hidden) << c.name;
        }

        // The buttons go, and a frame runs, before the next case begins. Left in place, they would
        // be found by its restriction, and one whose marker matched could take the arrow.
        for (UIButton* made : buttons) {
            Engine::Destroy(made->GetSceneObject());
        }
        Engine::Destroy(hidden->GetSceneObject());
        Frames(1);
    }
}

// At sub-step 0 the first button matches and the second does not. The frames that follow show that
// passing time changes nothing: a new sub-step takes effect on the buttons when ButtonRestrict is
// called again.
TEST_F(TutorialManagerTest, ADisabledButtonStaysSoUntilALaterRestrictionMarksItAndTheArrowMovesThere) {
    at(Step::PlayGacha, 0);
    UIButton* first = button("first", {{Step::PlayGacha, 0}});
    UIButton* second = button("second", {{Step::PlayGacha, 1}});
    manager().ButtonRestrict();
    ASSERT_FALSE(second->Enabled());
    Frames(3);
    EXPECT_FALSE(second->Enabled()) << "nothing but a restriction enables it again";

    // Moves the sub-step from 0 to 1, the value on the second button's marker, while the step
    // stays the same. The roles of the two buttons are then exchanged by the restriction.
    progress().IncrementTutorialSubStep();
    manager().ButtonRestrict();
    Frames(1);
    EXPECT_FALSE(first->Enabled());
    EXPECT_TRUE(second->Enabled());
    EXPECT_EQ(withArrow({first, second}), std::vector<std::string>{"second"}) << "the old arrow is gone";
}

// Start, TeamEdit and End leave the callback uncalled, and GameCycle calls it. A caller that waits
// for the callback at one of the first three steps would therefore wait without end. The request
// counts at the end cover all four cases together.
TEST_F(TutorialManagerTest, StepsWithoutGuidedScreensDoNothingAndTheLastOneFinishes) {
    const struct {
        Step step;
        bool finished;
    } cases[] = {{Step::Start, false}, {Step::TeamEdit, false}, {Step::End, false}, {Step::GameCycle, true}};
    for (const auto& c : cases) {
        at(c.step);
        bool finished = false;
        manager().ExectionTutorial(Level::Home, [&] { finished = true; });
        Frames(2);
        EXPECT_EQ(finished, c.finished) << static_cast<int>(c.step);
        EXPECT_TRUE(UIPopupHelp::Shown().empty()) << static_cast<int>(c.step);
    }
    EXPECT_EQ(requestsTo(PlayGacha), 0u);
    EXPECT_EQ(requestsTo(UpdateTutorial), 0u);
}

// Follows the draw on both sides: the client's gold and members, the request that was sent, and
// the player the server keeps. The popup is the sign to wait for, as it opens after the draw's
// answer has been applied.
TEST_F(TutorialManagerTest, TheFirstDrawTakesItsPriceAndAddsTheDrawnMemberNewBeforeTheStartPopup) {
    at(Step::BeginTutorial);
    EXPECT_EQ(TutorialManager::GetTutorialGachaMember(), 0) << "the three starting members alone";
    // The server clock's reading as the request leaves; its answer moves the clock on.
    const auto listTime = static_cast<std::int64_t>(
        Brevant::Extensions::DateTimeExtension::ToUnixTime(Brevant::Common::Utility::DateUtil::Now()));
    bool finished = false;
    manager().ExectionTutorial(Level::Loading, [&] { finished = true; });
    ASSERT_TRUE(until([] { return !UIPopupHelp::Shown().empty(); }));

    EXPECT_EQ(shownBooks(), std::vector<Popup>{Popup::Start});
    EXPECT_EQ(data().User().Gold, 0u);
    // Three starting members and the drawn one, which is added at the end of the list; the lines
    // below rely on that when they take the last entry.
    ASSERT_EQ(data().MemberList().List().size(), 4u);
    const auto& drawn = *data().MemberList().List().back();
    EXPECT_EQ(drawn.MemberId(), FirstDrawn);
    EXPECT_EQ(drawn.Source()->Level(), 1);
    EXPECT_EQ(drawn.Source()->CenterSkillLevel(), 1);
    EXPECT_TRUE(drawn.IsNew());
    EXPECT_EQ(TutorialManager::GetTutorialGachaMember(), FirstDrawn);

    const Json sent = sentPayload(PlayGacha);
    EXPECT_EQ(sent["gachaId"], Progress::TutorialGachaID);
    EXPECT_EQ(sent["useType"], 1) << "paid with gold";
    EXPECT_EQ(sent["getListTime"], listTime);
    const Json player = stored();
    EXPECT_EQ(player["gold"], 0);
    EXPECT_EQ(player["members"].back(), FirstDrawn);

    // The callback belongs to the closing of the popup, not to the end of the draw, so whatever
    // the caller does next waits for the player to finish reading.
    EXPECT_FALSE(finished) << "the popup is still open";
    closeHelp();
    EXPECT_TRUE(finished);
}

// The fourth member is 20002102 and not the one the server would draw, which shows that any member
// beyond the starting three counts as the draw already made. This keeps a player who returns to
// the step from paying twice.
TEST_F(TutorialManagerTest, APlayerWithAFourthMemberSeesTheStartPopupOnlyAndDrawsNothing) {
    own({Progress::InitialMemberID0, Progress::InitialMemberID1, Progress::InitialMemberID2, 20002102});
    at(Step::BeginTutorial);
    bool finished = false;
    manager().ExectionTutorial(Level::Loading, [&] { finished = true; });
    ASSERT_TRUE(until([] { return !UIPopupHelp::Shown().empty(); }));
    EXPECT_EQ(shownBooks(), std::vector<Popup>{Popup::Start});
    // The popup is already up, so these frames give a draw request that was merely late the time
    // to appear before the count is taken.
    Frames(5);
    EXPECT_EQ(requestsTo(PlayGacha), 0u);
    EXPECT_EQ(data().User().Gold, Progress::GachaPrice);
    EXPECT_EQ(data().MemberList().List().size(), 4u);
    EXPECT_EQ(TutorialManager::GetTutorialGachaMember(), 20002102);
    closeHelp();
    EXPECT_TRUE(finished);
}

// The price and the new member are applied on an accepted answer, so after a refusal the gold and
// the three members are as SetUp left them. The callback stays uncalled even when the title is
// reached.
TEST_F(TutorialManagerTest, ARefusedFirstDrawEndsAtTheLogoutNoticeWithNothingTaken) {
    answer(PlayGacha, {{"errors", error(4002)}});
    at(Step::BeginTutorial);
    bool finished = false;
    manager().ExectionTutorial(Level::Loading, [&] { finished = true; });
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    EXPECT_TRUE(UIPopupHelp::Shown().empty());
    EXPECT_EQ(data().User().Gold, Progress::GachaPrice);
    EXPECT_EQ(data().MemberList().List().size(), 3u);
    EXPECT_TRUE(loggedOutToTitle());
    EXPECT_FALSE(finished);
}

// Sub-step 0 opens Gacha1 and moves to 1, so the next run opens Gacha2. From 1 onward the sub-step
// is left as it is: both 1 and 2 show Gacha2 and keep their value. The popup is up when
// ExectionTutorial returns, and a null callback is accepted.
TEST_F(TutorialManagerTest, TheGuidedDrawShowsItsFirstHelpOnceThenTheSecond) {
    const struct {
        std::int32_t subStep;
        Popup shown;
        std::int32_t after;
    } cases[] = {{0, Popup::Gacha1, 1}, {1, Popup::Gacha2, 1}, {2, Popup::Gacha2, 2}};
    for (const auto& c : cases) {
        at(Step::PlayGacha, c.subStep);
        UIButton* other = button("other", {});
        manager().ExectionTutorial(Level::Home, nullptr);
        EXPECT_EQ(shownBooks(), std::vector<Popup>{c.shown}) << c.subStep;
        EXPECT_EQ(progress().TutorialSubStep, c.after) << c.subStep;
        EXPECT_FALSE(other->Enabled()) << c.subStep << ": the screen is restricted";
        closeHelp();
        Engine::Destroy(other->GetSceneObject());
        Frames(1);
    }
}

// Covers the passage from one step to the next without a change of scene. The button is made
// beforehand with the marker of the later step, so it is disabled while the name is asked for and
// enabled, with the arrow, once the guided draw begins.
TEST_F(TutorialManagerTest, AnAcceptedNameAdvancesTheStepAndRunsTheGuidedDrawOnTheSameScreen) {
    at(Step::InputName);
    UIButton* gacha = button("gacha", {{Step::PlayGacha, 0}});
    manager().ExectionTutorial(Level::Home, nullptr);
    EXPECT_FALSE(gacha->Enabled()) << "the name's step marks no button";
    auto* dialog = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIDialogInputName>();
    ASSERT_NE(dialog, nullptr);
    // Accepts the name on the spot, so no name request is sent here. The report of the new step
    // still goes to the server, whose stored process is checked below.
    dialog->requestUpdateName = [](const std::string&, std::function<void()> accept, auto) { accept(); };
    dialog->inputField->SetText("Mio");
    dialog->OnChangeUserName();
    // The step moves on after the dialog that follows the entry is closed, so the help is waited
    // for after this press and not before.
    Dialogs().back()->BottomClose().Press();

    ASSERT_TRUE(until([] { return !UIPopupHelp::Shown().empty(); }));
    EXPECT_EQ(progress().Tutorialstep(), Step::PlayGacha);
    EXPECT_EQ(stored()["tutorial"]["process"], static_cast<int>(Step::PlayGacha));
    EXPECT_EQ(shownBooks(), std::vector<Popup>{Popup::Gacha1});
    EXPECT_EQ(manager().NowScene(), Level::Home);
    EXPECT_TRUE(gacha->Enabled());
    EXPECT_EQ(withArrow({gacha}), std::vector<std::string>{"gacha"});
}

// Keeps the dialog's own request function, unlike the tests that replace it, and so proves that
// the manager has connected the entry to the server. The dialog takes over the name after the
// answer, which is why playerName is the value waited for.
TEST_F(TutorialManagerTest, TheNameEntryOfTheStepSendsTheNameToTheGameServer) {
    answer(ChangeName, {{"payload", {{"changeName", true}}}});
    at(Step::InputName);
    manager().ExectionTutorial(Level::Home, nullptr);
    auto* dialog = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIDialogInputName>();
    ASSERT_NE(dialog, nullptr);
    dialog->inputField->SetText("Mio");
    dialog->OnChangeUserName();

    ASSERT_TRUE(until([dialog] { return dialog->playerName == "Mio"; }));
    EXPECT_EQ(requestsTo(ChangeName), 1u);
    EXPECT_EQ(sentPayload(ChangeName), Json({{"changeName", "Mio"}}));
}

// The name itself is accepted locally, so the refusal can come from nothing but the report of the
// step. The guided draw depends on that report and must not open its help.
TEST_F(TutorialManagerTest, ARefusedStepReportAfterTheNameEndsAtTheLogoutNotice) {
    answer(UpdateTutorial, {{"errors", error(12)}});
    at(Step::InputName);
    manager().ExectionTutorial(Level::Home, nullptr);
    auto* dialog = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIDialogInputName>();
    ASSERT_NE(dialog, nullptr);
    dialog->requestUpdateName = [](const std::string&, std::function<void()> accept, auto) { accept(); };
    dialog->inputField->SetText("Mio");
    dialog->OnChangeUserName();
    Dialogs().back()->BottomClose().Press();

    // An open dialog alone is not enough, as it could still be one raised by the name entry.
    // Asking for the report as well makes sure that the refused request has been sent.
    ASSERT_TRUE(until([] { return !Dialogs().empty() && requestsTo(UpdateTutorial) == 1; }));
    Frames(5);
    EXPECT_TRUE(UIPopupHelp::Shown().empty()) << "the guided draw does not start";
    EXPECT_TRUE(loggedOutToTitle());
}

TEST_F(TutorialManagerTest, TheArrowGoesWithTheStepAndWithTheManager) {
    at(Step::PlayGacha, 1);
    button("gacha", {{Step::PlayGacha, 1}});
    manager().ButtonRestrict();
    // A Ref tests false once its object has been destroyed, so it can still be asked about the
    // arrow afterwards, where a plain pointer would dangle.
    Engine::Ref<Engine::SceneObject> arrow = manager().Arrow();
    ASSERT_TRUE(arrow);
    bool ended = false;
    manager().NotTutorialEndThenIncrementStep([&] { ended = true; }, nullptr);
    ASSERT_TRUE(until([&] { return ended; }));
    EXPECT_FALSE(arrow);
    EXPECT_EQ(progress().Tutorialstep(), Step::GameCycle) << "the team-edit step is passed over";

    // The first arrow is gone by now, so a matching button and a new restriction are needed to
    // have one again before the manager itself is destroyed.
    at(Step::GameCycle, 0);
    button("cycle", {{Step::GameCycle, 0}});
    manager().ButtonRestrict();
    arrow = manager().Arrow();
    ASSERT_TRUE(arrow);
    // Destruction takes effect with the frame that follows. The arrow has to go with the manager,
    // or it would stay on a button with nothing left to move or remove it.
    Engine::Destroy(&manager());
    Frames(1);
    EXPECT_FALSE(arrow);
}

// The callback runs inside the call, before any frame, so a caller must be ready for it to come
// before NotTutorialEndThenIncrementStep returns. The frames afterwards leave time for a stray
// report to show.
TEST_F(TutorialManagerTest, AFinishedTutorialEndsAtOnceWithoutAReport) {
    at(Step::End);
    bool ended = false;
    manager().NotTutorialEndThenIncrementStep([&] { ended = true; }, nullptr);
    EXPECT_TRUE(ended);
    Frames(3);
    EXPECT_EQ(requestsTo(UpdateTutorial), 0u);
}

// The draw screen's guided draw: its help is the second, the draw advances the step in place of a draw
// request, and then the way home is the one button working, under the arrow.
TEST_F(TutorialManagerTest, TheDrawScreensGuidedDrawAdvancesTheStepAndLeavesOnlyTheWayHome) {
    using Brevant::Scenes::Gacha::SceneGachaController;
    // The first draw's member is already held, as it is for a player who reaches this screen in
    // the course of the tutorial.
    own({Progress::InitialMemberID0, Progress::InitialMemberID1, Progress::InitialMemberID2, FirstDrawn});
    at(Step::PlayGacha, 1);
    SceneGachaController::Build();
    auto* draws = Engine::SceneObject::FindComponentOfType<SceneGachaController>();
    ASSERT_TRUE(until([] { return !UIPopupHelp::Shown().empty(); }));
    EXPECT_EQ(shownBooks(), std::vector<Popup>{Popup::Gacha2});
    ASSERT_NE(manager().Arrow(), nullptr);
    EXPECT_EQ(manager().Arrow()->GetTransform()->Parent(), draws->drawButton->GetTransform());
    EXPECT_FALSE(draws->quitButton->Enabled());
    closeHelp();

    // No frame runs between the two presses, so the second comes before the first report can have
    // been answered.
    draws->OnGachaPlayButtonClicked();
    draws->OnGachaPlayButtonClicked();
    ASSERT_TRUE(until([] { return progress().TutorialSubStep == 1; }));
    EXPECT_EQ(progress().Tutorialstep(), Step::GameCycle);
    EXPECT_EQ(stored()["tutorial"]["process"], 5);
    EXPECT_EQ(requestsTo(UpdateTutorial), 1u) << "a second press while the first is on its way sends nothing";
    EXPECT_EQ(requestsTo(PlayGacha), 0u);
    ASSERT_NE(manager().Arrow(), nullptr);
    // The same restriction rules apply after the advance: the arrow has moved from the draw button
    // to the quit button, and the two have exchanged their enabled states.
    EXPECT_EQ(manager().Arrow()->GetTransform()->Parent(), draws->quitButton->GetTransform());
    EXPECT_TRUE(draws->quitButton->Enabled());
    EXPECT_FALSE(draws->drawButton->Enabled());
}

}  // namespace TutorialManagerTests
}  // namespace
