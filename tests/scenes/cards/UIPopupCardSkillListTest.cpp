/*
 * Checks the popup that lists the passive skills of a team's cards, first by its rows and labels,
 * then by a picture of it in a real window. The fixture registers the popup's template and loads
 * card master rows before a test builds its cards in memory and passes them to Create. Frames then
 * run before the rows are read back from the scene. The picture test reuses that setup and adds a
 * window, which makes its setup and teardown order matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/cards/UserCard.h"
#include "scenes/cards/CardBoxFixture.h"
#include "scenes/cards/shared/UIPopupCardSkillListController.h"
#include "scenes/cards/shared/UIPopupCardSkillListPrefab.h"
#include "scenes/cards/shared/UIPopupCardSkillListTemplate.h"
#include "scenes/cards/shared/UIPopupCardSkillListView.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "storage/master/CardMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace {
namespace CardSkillListTests {

using Brevant::App::ClientData::UserCard;
using Brevant::App::ClientData::UserCardList;
using Brevant::Scenes::Cards::UIPopupCardSkillListController;
using Brevant::Scenes::Cards::UIPopupCardSkillListPrefab;
using Brevant::Scenes::Cards::UIPopupCardSkillListTemplate;
using PassiveSkillRow = UserCard::PassiveSkillRow;
using Brevant::Data::TypeMap::MasterData::CardMst;

// The skill list over a logged-in client, its contents in the screens' "Card" set.
class UIPopupCardSkillListTest : public CardTests::CardBoxFixture {
protected:
    void SetUp() override {
        CardBoxFixture::SetUp();
        auto* set = Engine::SceneObject::Create("SkillListAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = "Card";
        set->Assets = {UIPopupCardSkillListTemplate::Make()};
        std::vector<CardMst> rows;
        // The helper card() uses its id as the master id too, so these four rows are what the ids
        // 1 to 4 in the tests refer to. A test with a higher id needs a further row here.
        for (std::int64_t id = 1; id <= 4; ++id) {
            CardMst row;
            row.cardMstId = id;
            row.cardBaseId = static_cast<std::int32_t>(id);
            rows.push_back(row);
        }
        auto& table = Brevant::Data::TypeMap::MasterData::CardMasterTables::Current().cards;
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        // Expand gets no callback, so the table's count is polled until it equals the number of
        // inserted rows. A test that started earlier could look up a card that is not loaded yet.
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }

    // A card with the passive skill: a score bonus of the amount from the start of a play.
    static std::shared_ptr<UserCard> card(std::int32_t userCardId, const std::string& skillName, std::int32_t amount) {
        UserCard::Record record;
        record.userCardId = userCardId;
        record.cardMstId = userCardId;
        auto made = std::make_shared<UserCard>(record);
        // Cleared explicitly, so that a card has a passive skill only when a name is given. An
        // empty name is the way to ask for a card without one.
        made->cardPassiveSkillMst = nullptr;
        if (!skillName.empty()) {
            auto skill = std::make_shared<PassiveSkillRow>();
            skill->cardPassiveSkillMstId = userCardId;
            skill->name = skillName;
            skill->explanation = "explained " + skillName;
            skill->conditionType = 1;
            skill->effectType = 1;
            skill->effectArithmeticType = 1;
            skill->effectNum = amount;
            made->cardPassiveSkillMst = skill;
        }
        return made;
    }

    // Collects the rows from the popup's object tree, so the tests see what was really built and
    // not a list kept by the controller.
    static std::vector<UIPopupCardSkillListPrefab*> rows(UIPopupCardSkillListController& popup) {
        return popup.GetSceneObject()->GetComponentsInChildren<UIPopupCardSkillListPrefab>(false);
    }
};

TEST_F(UIPopupCardSkillListTest, EachCardWithAPassiveSkillGivesARowInTheCardsOrder) {
    auto* popup = UIPopupCardSkillListController::Create({card(1, "スタートスコア", 1000), card(2, "", 0),
                                                          card(3, "フィナーレ", 2000)});
    ASSERT_NE(popup, nullptr);
    Frames(10);
    // The second of the three cards has no skill and is skipped without leaving a gap, so index 1
    // is the row of the third card.
    const auto shown = rows(*popup);
    ASSERT_EQ(shown.size(), 2u) << "the card without a skill has no row";
    EXPECT_EQ(shown[0]->textSkillDirection->Text(), "スタートスコア") << "the row names the skill";
    EXPECT_EQ(shown[1]->textSkillDirection->Text(), "フィナーレ");
    for (const auto* row : shown) {
        EXPECT_FALSE(row->textEffect->Text().empty());
        // The wording of the effect is left open; the check only rules out an empty text and the
        // dashes.
        EXPECT_NE(row->textEffect->Text(), "---");
        EXPECT_FALSE(row->textrequirement->Text().empty());
    }
    // Vertical positions grow upwards, so the larger y is the higher row.
    EXPECT_GT(shown[0]->GetTransform()->GetLayoutRect()->AnchoredPosition().y,
              shown[1]->GetTransform()->GetLayoutRect()->AnchoredPosition().y)
        << "the first card's skill on top";
    EXPECT_FALSE(popup->view->objTextNull->ActiveSelf());
    auto* frame = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupFramePrefab>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->TitleText(), "カードスキル一覧");
}

TEST_F(UIPopupCardSkillListTest, ATeamWithoutPassiveSkillsShowsOnlyTheEmptyListMark) {
    // Two ways to an empty list: no cards at all, and cards that all lack a passive skill. The
    // first popup stays open while the second is made, which does no harm because the rows are
    // read through each popup's own pointer.
    for (const UserCardList& cards : {UserCardList{}, UserCardList{card(1, "", 0), card(2, "", 0)}}) {
        auto* popup = UIPopupCardSkillListController::Create(cards);
        ASSERT_NE(popup, nullptr);
        Frames(10);
        EXPECT_TRUE(rows(*popup).empty());
        EXPECT_TRUE(popup->view->objTextNull->ActiveSelf());
    }
}

// The list in a window under Xvfb, in the game's own catalog.
class UIPopupCardSkillListPictureTest : public UIPopupCardSkillListTest {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    // GTEST_SKIP returns from this method at once, so without a usable window neither the base
    // setup nor Open() runs.
    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        UIPopupCardSkillListTest::SetUp();
        window.Open();
    }
    void TearDown() override {
        // TearDown runs after a skipped setup as well. The window is closed in that case, and the
        // base teardown is left out because its setup never ran. Otherwise the backend is detached
        // first and the window closed last, after the base has taken down the scene.
        if (window.IsOpen()) {
            Window::DetachBackend();
            UIPopupCardSkillListTest::TearDown();
            window.Close();
        }
    }

    Window window;
};

TEST_F(UIPopupCardSkillListPictureTest, ThreeSkillsOfATeam) {
    // Four cards give three rows, since the second has no skill.
    ASSERT_NE(UIPopupCardSkillListController::Create({card(1, "スタートスコア", 1000), card(2, "", 0),
                                                      card(3, "フィナーレ", 2000), card(4, "スコアブースト", 500)}),
              nullptr);
    Window::Expect("cards_skill_list.png", 40);
}

}  // namespace CardSkillListTests
}  // namespace
