#include <gtest/gtest.h>

#include <string>

#include "player/DataManager.h"
#include "player/cardsort/SortFilter.h"
#include "scenes/cards/CardFilterFixture.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterView.h"
#include "scenes/pregame/PreGamePictureWindow.h"

namespace {
namespace CardFilterPictures {

using Brevant::Common::Utility::CardSorting::FilterType;
using Brevant::Common::Utility::CardSorting::SortOrder;
using Brevant::Common::Utility::CardSorting::SortType;
using CardTests::CardFilterFixture;

// The card sort and filter popup in a window under Xvfb, in the game's own template and catalog, for a
// card scene's list sorted by score from the highest, without rarity 2, level-1 cards only, and without
// score and coin passive skills.
class CardFilterPictureTest : public CardFilterFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        CardFilterFixture::SetUp();
        window.Open();
        Brevant::Core::Manager::DataManager::Instance().SetCurrentSort(ViewType::CardStrength);
        current().SetSort(SortType::Score);
        current().SetSortOrder(SortOrder::Desc);
        for (FilterType entry : {FilterType::Rare2, FilterType::Level1, FilterType::PassiveSkillScore,
                                 FilterType::PassiveSkillGold}) {
            current().AddFilter(entry);
        }
    }
    void TearDown() override {
        if (window.IsOpen()) {
            Window::DetachBackend();
            CardFilterFixture::TearDown();
            window.Close();
        }
    }

    Window window;
};

TEST_F(CardFilterPictureTest, TheTopView) {
    ASSERT_NE(UIPopupCardFilterController::Create(nullptr, ViewType::CardStrength), nullptr);
    Window::Expect("cards_filter_top.png", 40);
}

TEST_F(CardFilterPictureTest, TheSkillView) {
    auto* popup = UIPopupCardFilterController::Create(nullptr, ViewType::CardStrength);
    ASSERT_NE(popup, nullptr);
    popup->view->OnClickToSkill();
    Window::Expect("cards_filter_skill.png", 40);
}

}  // namespace CardFilterPictures
}  // namespace
