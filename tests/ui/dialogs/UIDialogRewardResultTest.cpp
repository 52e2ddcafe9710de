/*
 * Checks the reward result popup: how a score is shortened, how rewards become rows, and how the
 * frame appears a little after the dialog. SetUp builds the template with a score text, an empty
 * grid and a row template for the grid. Open fills in the texts at once and returns the dialog,
 * while the frame joins the popup stack some frames later. The tests therefore read the contents
 * first and look for the frame only after the wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/PopupFixture.h"
#include "ui/dialogs/UIDialogRewardResult.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"
#include "ui/popup/UIPopupInner.h"

namespace UITests {
namespace {
namespace RewardResultTests {

using Brevant::UI::UIDialogRewardResult;
using Brevant::UI::UIDialogRewardResultView;
using Brevant::UI::UIPopupScoreRewardListHighScoreItemPrefab;
using ::testing::ElementsAre;

// A scene whose assets hold the reward result's template: a score line and a grid of rows, each with
// its count and name.
class UIDialogRewardResultTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto* assets =
            Engine::SceneObject::Create("Assets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = "Home";
        // The row is a template of its own, because the dialog makes one copy for each reward. The
        // outer builder captures the shared pointer by value and so keeps it alive after SetUp.
        auto row = std::make_shared<Engine::Template>("Row", [](Engine::SceneObject& root) {
            auto* item = root.AddComponent<UIPopupScoreRewardListHighScoreItemPrefab>();
            item->textItemNum =
                Engine::SceneObject::Create("Num", root.GetTransform())->AddComponent<Engine::TextWidget>();
            item->textItemName =
                Engine::SceneObject::Create("Name", root.GetTransform())->AddComponent<Engine::TextWidget>();
        });
        assets->Assets.push_back(
            std::make_shared<Engine::Template>("UIPopUpRewardResult", [row](Engine::SceneObject& root) {
                root.AddComponent<Brevant::UI::UIPopupInner>();
                auto* dialog = root.AddComponent<UIDialogRewardResult>();
                auto* view = root.AddComponent<UIDialogRewardResultView>();
                dialog->view = view;
                view->score = Engine::SceneObject::Create("Score", root.GetTransform())
                                  ->AddComponent<Engine::TextWidget>();
                view->transItemGrid =
                    Engine::SceneObject::Create("Grid", root.GetTransform())->GetTransform();
                view->objItemPrefab = row;
            }));
    }

    // Gives each row as count, space and name, in grid order, so that one comparison covers the
    // number of rows, their order and their texts.
    static std::vector<std::string> rowTexts(const UIDialogRewardResultView& view) {
        std::vector<std::string> texts;
        for (Engine::Transform* row : view.transItemGrid->Children()) {
            const auto* item =
                row->GetSceneObject()->GetComponent<UIPopupScoreRewardListHighScoreItemPrefab>();
            texts.push_back(item->textItemNum->Text() + " " + item->textItemName->Text());
        }
        return texts;
    }
};

TEST_F(UIDialogRewardResultTest, TheScoreIsShownInUnitsOfTenThousandByWholeNumberBoundaries) {
    // The remainder is cut off, not rounded: 99'999'999 divided by 10'000 is 9999 with 9999 left
    // over, and shows as 9999万. One more point reaches 100'000'000 and changes to 1億. The largest
    // amount with a text here is 9999億; 1'000'000'000'000 and the maximum of the type both give an
    // empty string.
    const struct {
        std::uint64_t score;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {10'000, "1万"},
        {99'999'999, "9999万"},  // just under a boundary stays in the smaller unit
        {100'000'000, "1億"},
        {300'000'000, "3億"},
        {999'999'999'999, "9999億"},
        {1'000'000'000'000, ""},
        {std::numeric_limits<std::uint64_t>::max(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIDialogRewardResultView::checkCurrencyUnit(c.score), c.shown) << c.score;
    }
}

TEST_F(UIDialogRewardResultTest, OpensAMomentLaterInACloseOnlyFrameWithTheScoreAndOneRowPerReward) {
    // 123'456 holds 12 whole units of 10'000, so the line ends in 12万 and the remaining 3'456 are
    // dropped. The first number of each reward is the count shown after the × sign.
    UIDialogRewardResult* dialog =
        UIDialogRewardResult::Open(123'456, {{3, 1, 0, "ゴールド"}, {1, 7, 0, "ジュエル"}}, Record("closed"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->view->score->Text(), "スコア 12万");
    EXPECT_THAT(rowTexts(*dialog->view), ElementsAre("×3 ゴールド", "×1 ジュエル"));
    // The popup is still absent after 2 frames and must be there after 8 in all.
    Frames(2);
    EXPECT_FALSE(Layer()->GetIsPopupViewing()) << "not on the stack until its wait is over";
    Frames(6);
    // Open returns the dialog and not its frame, so the frame has to be searched for once the wait
    // has passed.
    UIPopupFramePrefab* frame = Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    EXPECT_EQ(frame->GetData().popupMode, Mode::CloseOnly);
    EXPECT_EQ(frame->GetData().objPopupContents.Get(), dialog->GetSceneObject());

    // The callback is expected only after the frames that follow, unlike a check made directly
    // after the press.
    frame->BottomClose().Press();
    Frames(60);
    EXPECT_THAT(calls, ElementsAre("closed"));
}

TEST_F(UIDialogRewardResultTest, AnUnusableTemplateOpensNothing) {
    // Leaves the assets component in the scene but takes every template out of it, so the lookup
    // itself fails.
    Engine::SceneObject::FindComponentOfType<Brevant::Core::PellamMC::MCSceneAssets>()->Assets.clear();
    EXPECT_EQ(UIDialogRewardResult::Open(1, {}, Record("closed")), nullptr);
    // Longer than the 8 frames in which a good dialog appears, so a popup that was merely delayed
    // would be noticed.
    Frames(10);
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    EXPECT_TRUE(calls.empty());
}

}  // namespace RewardResultTests
}  // namespace
}  // namespace UITests
