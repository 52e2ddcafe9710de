/*
 * Builds the header from its real template and checks that the result is complete and can be used:
 * labels and buttons exist, a tap lands on the button under it, and the heart animation reports
 * its two moments in order. The constructor registers the template in the "Common" set, which has
 * to happen before UIHeaderController::Create is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "support/EngineFixture.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/header/UIHeaderController.h"
#include "ui/header/UIHeaderView.h"

namespace UITests {
namespace {
namespace HeaderTemplateTests {

using Brevant::UI::UIHeaderController;

// The "Common" set with the header's template, as the start-up registers it.
class HeaderTemplateTest : public TestSupport::EngineFixture {
protected:
    HeaderTemplateTest() {
        auto* common = Engine::SceneObject::Create("CommonAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {std::make_shared<Engine::Template>("Header", Brevant::UI::HeaderTemplate::Build)};
    }
};

TEST_F(HeaderTemplateTest, TheTemplateMakesAHeaderWithEveryLabelAndButton) {
    UIHeaderController* header = UIHeaderController::Create(false);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(UIHeaderController::GetInstance(), header);
    const auto& view = header->view;
    ASSERT_TRUE(view && header->logic);
    // A label that the template failed to link would be null here; checking them first keeps such
    // a gap from surfacing later as a crash in an update.
    for (const auto& label :
         {view->rankValueText, view->moneyValueText, view->jewelValueText, view->heartValueText,
          view->heartReserveValueText, view->heartRecoveryTimeText}) {
        EXPECT_TRUE(label);
    }
    header->UpdateDisplayingGoldValueDirectly(123456789);
    // The gold label stops at 99,999,999, so the nine-digit amount shows both the cap and the
    // separators.
    EXPECT_EQ(view->moneyValueText->Text(), "99,999,999");
    ASSERT_TRUE(view->heartShopButton && view->coinShopButton);
    header->UndispButtons();
    EXPECT_FALSE(view->heartShopButton->ActiveSelf());
    EXPECT_FALSE(view->coinShopButton->ActiveSelf());
}

// The header lies over every screen's page, whose own canvas takes touches too: a tap on one of the
// header's buttons reaches that button.
TEST_F(HeaderTemplateTest, ATapOnAHeaderButtonReachesIt) {
    UIHeaderController* header = UIHeaderController::Create(false);
    ASSERT_NE(header, nullptr);
    // Lets the canvases and their layout settle before positions are read from them.
    Frames(2);
    for (const auto& button : {header->view->heartShopButton, header->view->coinShopButton}) {
        ASSERT_TRUE(button);
        const auto corners = button->GetTransform()->GetLayoutRect()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
        const Engine::Vec2 middle{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        const std::vector<Engine::PointerHit> hits = Engine::CanvasHitTest::RaycastAll(middle);
        ASSERT_FALSE(hits.empty()) << button->Name();
        // The first hit is the one that would receive the tap. It may be a graphic inside the
        // button, so the test asks for its place in the hierarchy and not for the button object
        // itself.
        EXPECT_TRUE(hits.front().object->GetTransform()->IsChildOf(button->GetTransform())) << button->Name();
    }
}

TEST_F(HeaderTemplateTest, TheHeartUseAnimationTellsTheHeartLeavingAndThenItsEnd) {
    UIHeaderController* header = UIHeaderController::Create(false);
    ASSERT_NE(header, nullptr);
    std::vector<std::string> heard;
    header->PlayUseHeartAnimation([&] { heard.push_back("subtract"); }, [&] { heard.push_back("end"); });
    // 25 frames of a sixtieth are about 0.42 s, past the first callback at 0.3 s but before the
    // end; 60 more reach the end.
    Frames(25);
    EXPECT_EQ(heard, (std::vector<std::string>{"subtract"})) << "the heart leaves 0.3 s in";
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"subtract", "end"}));
}

}  // namespace HeaderTemplateTests
}  // namespace
}  // namespace UITests
