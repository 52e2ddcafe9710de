/*
 * Checks which of its sprites a chance-time picture puts on its image for a draw number, and that
 * starting it puts one there. The fixture builds the component with its image and as many separate
 * sprites as a test asks for, so comparing pointers tells exactly which one is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "scenes/events/shared/UIEventMacaronChanceTime.h"
#include "support/EngineFixture.h"

namespace MacaronChanceTimeTests {
namespace {

using Brevant::Scenes::Events::UIEventMacaronChanceTime;

// A chance-time picture over its image with `count` pictures of its own.
class UIEventMacaronChanceTimeTest : public TestSupport::EngineFixture {
protected:
    UIEventMacaronChanceTime* picture(int count) {
        Engine::SceneObject* root = Engine::SceneObject::Create("ChanceTime");
        auto* chance = root->AddComponent<UIEventMacaronChanceTime>();
        chance->imageBg = root->AddComponent<Engine::ImageWidget>();
        for (int i = 0; i < count; ++i) {
            chance->sprite.push_back(std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 1, 1}));
        }
        return chance;
    }
};

TEST_F(UIEventMacaronChanceTimeTest, TheLastTwoDrawsGiveTheLastTwoPicturesAndAMissingPictureKeepsTheShownOne) {
    auto* chance = picture(10);
    struct Case {
        int draw;
        int shown;
    };
    // The draws sit next to the changes: 10 still gives picture 0 while 11 gives picture 1, and 98
    // gives picture 8 while 99 gives picture 9.
    for (const Case c : std::vector<Case>{{0, 0}, {10, 0}, {11, 1}, {98, 8}, {99, 9}}) {
        chance->ShowDraw(c.draw);
        EXPECT_EQ(chance->imageBg->GetSprite(), chance->sprite[static_cast<std::size_t>(c.shown)]) << c.draw;
    }

    auto* fewer = picture(5);
    // Draw 30 shows picture 2 first, so the check after draw 99 tells a kept picture from an empty
    // image.
    fewer->ShowDraw(30);
    const auto kept = fewer->imageBg->GetSprite();
    ASSERT_EQ(kept, fewer->sprite[2]);
    fewer->ShowDraw(99);
    EXPECT_EQ(fewer->imageBg->GetSprite(), kept) << "picture 9 is missing";
}

TEST_F(UIEventMacaronChanceTimeTest, StartingShowsOneOfItsPictures) {
    auto* chance = picture(10);
    EXPECT_EQ(chance->imageBg->GetSprite(), nullptr);
    chance->OnStart();
    EXPECT_NE(chance->imageBg->GetSprite(), nullptr);
}

}  // namespace
}  // namespace MacaronChanceTimeTests
