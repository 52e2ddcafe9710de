/*
 * Runs the character introduction scene from its screen switch to its exits: opening a group's
 * popup, picking a character in it, going back to Home, and being sent to Title when a profile
 * picture is missing. SetUp registers the scene and loads twenty known characters, and openScene
 * then waits until page, switch and curtain have settled. The other helpers press objects by
 * template path and read back what the popup displays. The tests share static state such as the
 * recorded arrivals and the list of requested profiles, which is cleared where a second run would
 * otherwise mix with the first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/whatsstarlume/MemberInformationListPrefab.h"
#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeController.h"
#include "scenes/home/whatsstarlume/SceneWhatsStarlumeController.h"
#include "scenes/home/whatsstarlume/SceneWhatsStarlumeTemplate.h"
#include "scenes/home/whatsstarlume/UIPopupMemberInformationController.h"
#include "scenes/home/whatsstarlume/WhatsStarlumeMemberAttribute.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace WhatsStarlumeTests {

using namespace PreGameTests;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Home::MemberInformationListPrefab;
using Brevant::Scenes::Home::SceneWhatsStarlumeController;
using Brevant::Scenes::Home::SceneWhatsStarlumeTemplate;
using Brevant::Scenes::Home::UIPopupMemberInformationController;
using PersonalMst = Brevant::Data::TypeMap::MasterData::PersonalMst;

// The columns of a character row that these tests depend on. Unit ids run on across groups: 1 to 3
// in the first, 4 to 6 in the second, 8 in the extra one.
struct Character {
    std::int32_t id;
    std::int32_t groupId;
    std::int32_t unitId;
    std::int32_t classId;
    std::int32_t officialNo;
};

// Nine characters of the first group whose official order is not their ids' (107 first, 101 last), nine
// of the second in id order, and two of another group, which no panel shows.
std::vector<Character> characters() {
    std::vector<Character> all;
    const std::vector<std::int32_t> firstOrder{107, 103, 105, 102, 109, 104, 106, 108, 101};
    for (std::size_t i = 0; i < firstOrder.size(); ++i) {
        const std::int32_t id = firstOrder[i];
        // The official number follows the position in the list while unit and class follow the id.
        // For 107, at position 0, that gives number 1 and (107 - 101) % 3 = 0, so unit 1 and class
        // 1; 101 comes last with number 9.
        all.push_back({id, 1, 1 + (id - 101) % 3, 1 + (id - 101) % 3, static_cast<std::int32_t>(i) + 1});
    }
    for (std::int32_t id = 201; id <= 209; ++id) {
        // Numbers continue after the first group: 201 gets 9 + 201 - 200 = 10 and 209 gets 18. For
        // 208, (208 - 201) % 3 = 1 gives unit 5.
        all.push_back({id, 2, 4 + (id - 201) % 3, 3, 9 + id - 200});
    }
    all.push_back({401, 4, 8, 3, 19});
    all.push_back({402, 4, 8, 1, 20});
    return all;
}

// The character introduction opened from its switch over a player of the pre-game's fixture, with the
// characters above; Home only notes its arrival, and the profile pictures answer at once.
class SceneWhatsStarlumeTest : public PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        // The scene has to be registered under its name before openScene asks for the switch.
        Engine::SceneManager::Register(SceneWhatsStarlumeController::SceneName, SceneWhatsStarlumeController::Build);
        std::vector<PersonalMst> rows;
        for (const Character& c : characters()) {
            PersonalMst row;
            row.personalMstId = c.id;
            row.groupId = c.groupId;
            row.unitId = c.unitId;
            row.classId = c.classId;
            row.officialNo = c.officialNo;
            rows.push_back(row);
        }
        using Brevant::Core::Manager::LocalDBManager;
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::OrReplace, nullptr);
        auto& table = Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().personals;
        // The rows went into the local database, and the table has to be expanded from there.
        // Waiting for exactly 20 rows, nine plus nine plus two, keeps a scene from opening over a
        // partly filled or differently filled table.
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table] { return table.GetCount() == 20; }));
    }

    static SceneWhatsStarlumeController* openScene() {
        Brevant::Core::Manager::ScreenTransitionManager::SwitchStart(Level::WhatsStarlume, 0, true);
        SceneWhatsStarlumeController* scene = nullptr;
        // The scene object appears before its page controller is ready, so the condition tests
        // each pointer before using it and looks the scene up afresh on every try.
        EXPECT_TRUE(until([&scene] {
            scene = Engine::SceneObject::FindComponentOfType<SceneWhatsStarlumeController>();
            return scene && scene->pageController && scene->pageController->IsInitialized() &&
                   !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching();
        }));
        // The curtain opens once the profiles have come, and holds the back key until it is open.
        EXPECT_TRUE(until([] { return !Brevant::UI::SceneChange::IsSceneChangeing(); }));
        return scene;
    }
    // A path that no longer matches the template is reported by its text, and the result is then
    // null.
    static Engine::SceneObject* at(SceneWhatsStarlumeController& scene, const char* path) {
        Engine::Transform* found = scene.GetTransform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->GetSceneObject() : nullptr;
    }
    // The frames after the press give the popup or page time to react, so callers can check the
    // result directly.
    static void tap(SceneWhatsStarlumeController& scene, const char* path) {
        press(at(scene, path));
        Frames(30);
    }
    static UIPopupMemberInformationController& popup(SceneWhatsStarlumeController& scene) {
        return *scene.pageController->memberInformationController;
    }
    static std::string shownName(SceneWhatsStarlumeController& scene) {
        return popup(scene).view->NameText->Text();
    }
    // Builds the text key from the id, for example PersonalName_107, and looks it up as the
    // popup's expected name.
    static std::string nameOf(std::int32_t id) {
        return LocalizeUtil::GetString(Solvane::CompositeFormat::Format("PersonalName_{0}", id));
    }
    // The characters of the shown cells, row by row.
    static std::vector<std::vector<std::int32_t>> cellRows(SceneWhatsStarlumeController& scene) {
        std::vector<std::vector<std::int32_t>> rows;
        // The popup spreads its cells over two roots. Keeping one list per root lets a test check
        // where the row breaks as well as the order.
        for (Engine::Transform* row : {popup(scene).view->contentRoot.Get(), popup(scene).view->contentRoot2.Get()}) {
            std::vector<std::int32_t> ids;
            for (auto* cell : row->GetSceneObject()->GetComponentsInChildren<MemberInformationListPrefab>(false)) {
                ids.push_back(cell->Personal()->personalMstId);
            }
            rows.push_back(ids);
        }
        return rows;
    }
};

TEST_F(SceneWhatsStarlumeTest, EachPanelsInfoButtonOpensItsGroupAtTheLowestOfficialNoInRowsOfFiveAndFour) {
    struct Case {
        const char* button;
        std::int32_t first;
        std::vector<std::vector<std::int32_t>> rows;
    };
    // The expected rows follow the official numbers. In the first group 107 leads although 101 has
    // the lowest id, so sorting by id would fail this case; the second group's two orders agree.
    const std::vector<Case> cases{
        {SceneWhatsStarlumeTemplate::OrbettaInfoPath, 107, {{107, 103, 105, 102, 109}, {104, 106, 108, 101}}},
        {SceneWhatsStarlumeTemplate::SelvarraInfoPath, 201, {{201, 202, 203, 204, 205}, {206, 207, 208, 209}}},
    };
    SceneWhatsStarlumeController* scene = openScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(popup(*scene).GetSceneObject()->ActiveSelf()) << "hidden until a panel opens it";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tap(*scene, c.button);
        ASSERT_TRUE(popup(*scene).GetSceneObject()->ActiveSelf());
        EXPECT_EQ(popup(*scene).view->DisplayingIndex(), 0);
        EXPECT_EQ(shownName(*scene), nameOf(c.first));
        EXPECT_EQ(cellRows(*scene), c.rows);
        tap(*scene, SceneWhatsStarlumeTemplate::ClosePath);
        EXPECT_FALSE(popup(*scene).GetSceneObject()->ActiveSelf());
    }
    // The popup is hidden again at this point, so the search has to include inactive objects to
    // find it. A count of one means the second opening reused the first popup.
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<UIPopupMemberInformationController>(true).size(), 1u)
        << "the same popup serves every opening";
}

TEST_F(SceneWhatsStarlumeTest, ACellShowsItsCharacterWithItsAttributesAndKeepsTheDisplayingIndex) {
    SceneWhatsStarlumeController* scene = openScene();
    ASSERT_NE(scene, nullptr);
    tap(*scene, SceneWhatsStarlumeTemplate::SelvarraInfoPath);
    // The list runs through both rows: indices 0 to 4 are 201 to 205, and index 7 is the third
    // cell of the second row.
    const auto& cells = popup(*scene).view->Cells();
    ASSERT_EQ(cells.size(), 9u);
    press(cells[7]->GetSceneObject());  // 208: second group, sub-unit 5, third year
    Frames(30);
    const auto& view = *popup(*scene).view;
    EXPECT_EQ(shownName(*scene), nameOf(208));
    EXPECT_EQ(view.NameText2->Text(), LocalizeUtil::GetString("PersonalNameRuby_208"));
    EXPECT_EQ(view.DescriptionText->Text(), LocalizeUtil::GetString("Personal_208"));
    EXPECT_EQ(view.DisplayingIndex(), 0) << "a cell changes what is shown, not where the popup opened";
    const auto& attribute = *view.attribute;
    // Turns a set of widgets into its active flags, so that one comparison checks both the lit
    // widget and that its neighbours are dark.
    const auto shown = [](const auto& set) {
        std::vector<bool> active;
        for (const auto& widget : set) {
            active.push_back(widget->GetSceneObject()->ActiveSelf());
        }
        return active;
    };
    // Group 2 lights the second logo and unit 5 the fifth of eight, each at id minus one. The year
    // does not work that way: two slots exist, and a third-year character of this group lights the
    // second, with the 3 written into its text.
    EXPECT_EQ(shown(attribute.GroupLogos), (std::vector<bool>{false, true}));
    EXPECT_EQ(shown(attribute.SchoolYear), (std::vector<bool>{false, true}));
    EXPECT_EQ(shown(attribute.UnitLogos), (std::vector<bool>{false, false, false, false, true, false, false, false}));
    EXPECT_EQ(attribute.SchoolYear[1]->Text(),
              Solvane::CompositeFormat::Format(LocalizeUtil::GetString("UnitEdit_0015"), 3));
}

TEST_F(SceneWhatsStarlumeTest, TheBackButtonAndTheBackKeyReturnToHomesFirstPage) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        // Arrivals are kept in a static list, so the first pass's arrival at Home would otherwise
        // satisfy the second.
        ArrivalController::arrivals.clear();
        SceneWhatsStarlumeController* scene = openScene();
        ASSERT_NE(scene, nullptr);
        if (byKey) {
            tap(*scene, SceneWhatsStarlumeTemplate::OrbettaInfoPath);
            // With the popup open the key has two jobs: the first press closes the popup and must
            // not leave the scene, and the second goes back to Home.
            for (int presses = 0; presses < 2; ++presses) {
                Engine::Input::InjectKeyDown(Engine::Key::Escape);
                // A frame passes between down and up so that the scene sees the key held before it
                // is released.
                Frames(1);
                Engine::Input::InjectKeyUp(Engine::Key::Escape);
                Frames(30);
                if (presses == 0) {
                    EXPECT_FALSE(popup(*scene).GetSceneObject()->ActiveSelf()) << "the first press closes the popup";
                    EXPECT_TRUE(ArrivalController::arrivals.empty());
                }
            }
        } else {
            tap(*scene, SceneWhatsStarlumeTemplate::BackPath);
        }
        ASSERT_TRUE(arrivedAt("Home"));
        EXPECT_EQ(ArrivalController::arrivals.back().page, 0);
        EXPECT_EQ(ArrivalController::arrivals.back().args, nullptr);
    }
}

TEST_F(SceneWhatsStarlumeTest, TheCurtainOpensOnceEveryProfileHasComeAndAMissingOneLogsOut) {
    SceneWhatsStarlumeController* scene = openScene();
    ASSERT_NE(scene, nullptr);
    // Nine characters from each of the two groups; 401 and 402 are in the table but are not asked
    // for.
    EXPECT_EQ(profiles->asked.size(), 18u) << "both groups' characters, no other group's";

    profiles->asked.clear();
    profiles->missingNames = {"whatsstarlumeprofileimage0105"};
    // Switches directly instead of through openScene, which waits for the page to be initialised
    // and the curtain to open; neither happens when a profile is missing.
    Brevant::Core::Manager::ScreenTransitionManager::SwitchStart(Level::WhatsStarlume, 0, true);
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    // Further frames give a repeated notice the chance to appear before the texts are compared
    // with a list of one.
    Frames(20);
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{LocalizeUtil::GetString("Network_0013")}) << "once";
    scene = Engine::SceneObject::FindComponentOfType<SceneWhatsStarlumeController>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->pageController->IsInitialized());
    EXPECT_TRUE(Brevant::UI::SceneChange::IsSceneChangeing()) << "the curtain stays closed over the scene";
    // The way out to Title starts when the notice is closed.
    Dialogs().front()->BottomClose().Press();
    EXPECT_TRUE(arrivedAt("Title"));
}

}  // namespace WhatsStarlumeTests
}  // namespace
