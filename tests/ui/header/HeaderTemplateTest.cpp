#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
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
    for (const auto& label :
         {view->rankValueText, view->moneyValueText, view->jewelValueText, view->heartValueText,
          view->heartReserveValueText, view->heartRecoveryTimeText}) {
        EXPECT_TRUE(label);
    }
    header->UpdateDisplayingGoldValueDirectly(123456789);
    EXPECT_EQ(view->moneyValueText->Text(), "99,999,999");
    ASSERT_TRUE(view->heartShopButton && view->coinShopButton);
    header->UndispButtons();
    EXPECT_FALSE(view->heartShopButton->ActiveSelf());
    EXPECT_FALSE(view->coinShopButton->ActiveSelf());
}

TEST_F(HeaderTemplateTest, TheHeartUseAnimationTellsTheHeartLeavingAndThenItsEnd) {
    UIHeaderController* header = UIHeaderController::Create(false);
    ASSERT_NE(header, nullptr);
    std::vector<std::string> heard;
    header->PlayUseHeartAnimation([&] { heard.push_back("subtract"); }, [&] { heard.push_back("end"); });
    Frames(25);
    EXPECT_EQ(heard, (std::vector<std::string>{"subtract"})) << "the heart leaves 0.3 s in";
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"subtract", "end"}));
}

}  // namespace HeaderTemplateTests
}  // namespace
}  // namespace UITests
