/*
 * Fills a card face with data through SetUI and checks what its stars, frame, marks and texts
 * show. Rarity picks sprites from arrays on the shared DataEntity, while the card's own picture
 * arrives later through OnLoadSprite and is applied by the routine runner, so a test runs a frame
 * before looking for it. Arrived pictures are remembered by card id in caches that are reached
 * through static calls, and both ClearCache and the scene-loaded signal empty them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/DataEntity.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/SceneSwitch.h"
#include "support/EngineFixture.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace UITests {
namespace {
namespace CardFaceTests {

using Brevant::Core::Manager::DataEntity;
using Brevant::UI::CardBasePrefab;
using Brevant::UI::UIImageRootObject;

// Makes a new object each time, so comparing pointers tells which array entry a widget was given.
std::shared_ptr<Engine::Sprite> sprite() {
    return std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 1, 1});
}

// A face with five star slots, and the shared card sprites: three frames and three stars of each size.
class CardBasePrefabTest : public TestSupport::EngineFixture {
protected:
    CardBasePrefabTest() {
        // The picture slot applies what arrives on the app-wide routine runner.
        Engine::SceneObject::Create("Tasks")->AddComponent<Brevant::Core::Manager::CoroutineManager>();
        entity = Engine::SceneObject::Create("DataEntity")->AddComponent<DataEntity>();
        for (int i = 0; i < 3; ++i) {
            entity->SpriteCardFrame.push_back(sprite());
            entity->SpriteCardRareSmall.push_back(sprite());
            entity->SpriteCardRareBig.push_back(sprite());
        }
        face = Engine::SceneObject::Create("Face")->AddComponent<CardBasePrefab>();
        face->textLv = part("Level")->AddComponent<Engine::TextWidget>();
        for (int i = 0; i < 5; ++i) {
            face->imageStars.emplace_back(image("Star"));
            face->imageStarsBg.emplace_back(image("StarBg"));
        }
        face->imageFrame = image("Frame");
        face->imageCardBg = image("Placeholder");
        face->imageAnim = image("Glow");
        face->imageSS = image("SS");
        face->imageTeam = image("Team");
        face->imageCard = part("Card")->AddComponent<UIImageRootObject>();
        face->imageFrameBig = part("FrameBig")->AddComponent<UIImageRootObject>();
    }

    Engine::SceneObject* part(const std::string& name) {
        return Engine::SceneObject::Create(name, face->GetTransform());
    }
    Engine::ImageWidget* image(const std::string& name) {
        return part(name)->AddComponent<Engine::ImageWidget>();
    }

    // Counts by each object's own active switch; sprites and parents play no part, so a star
    // without a sprite still counts.
    static int shown(const std::vector<Engine::Ref<Engine::ImageWidget>>& images) {
        int count = 0;
        for (const auto& image : images) {
            count += image->GetSceneObject()->ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    DataEntity* entity = nullptr;
    CardBasePrefab* face = nullptr;
};

TEST_F(CardBasePrefabTest, StarsShowTheReachableSlotsAndLightTheCurrentOnesWithTheRaritysSprite) {
    CardBasePrefab::ClassData data;
    data.StarMax = 5;
    data.StarNow = 3;
    data.Rare = 2;
    face->SetUI(data);
    EXPECT_EQ(shown(face->imageStarsBg), 5);
    EXPECT_EQ(shown(face->imageStars), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(face->imageStars[i]->GetSprite(), entity->SpriteCardRareSmall[2]) << i;
    }
    EXPECT_EQ(face->imageFrame->GetSprite(), entity->SpriteCardFrame[2]);
    // The same face is filled again with fewer slots, so the three slots left over from the first
    // call must go off. The 4 current stars are cut to the 2 reachable ones.
    data.StarMax = 2;
    data.StarNow = 4;
    face->SetUI(data);
    EXPECT_EQ(shown(face->imageStarsBg), 2);
    EXPECT_EQ(shown(face->imageStars), 2);
}

TEST_F(CardBasePrefabTest, ARarityOutsideTheSpriteArraysDrawsNoFrameOrStar) {
    // 3 is the first index past the three-entry arrays, -1 lies before them and 40 far beyond.
    for (int rare : {3, -1, 40}) {
        CardBasePrefab::ClassData data;
        data.StarMax = 7;  // more slots than the face has
        data.StarNow = 7;
        data.Rare = rare;
        face->SetUI(data);
        EXPECT_EQ(face->imageFrame->GetSprite(), nullptr) << rare;
        EXPECT_EQ(face->imageStars[0]->GetSprite(), nullptr) << rare;
        // Seven stars are cut to the five slots, which stay active though they have no sprite to
        // draw.
        EXPECT_EQ(shown(face->imageStars), 5) << rare;
    }
}

TEST_F(CardBasePrefabTest, AFaceWithoutACardLoadsNoPictureButShowsItsLevelAndMarks) {
    // CardMstId is left unset, so no picture is loaded: the slot's object id is 0 and the
    // placeholder stays visible, while the level, the team mark and the glow do not depend on a
    // card.
    CardBasePrefab::ClassData data;
    data.Lv = 30;
    data.isTeam = true;
    data.IsSS = true;
    data.CardViewType = CardBasePrefab::ViewType::Level;
    face->SetUI(data);
    EXPECT_EQ(face->textLv->Text(), "Lv.30");
    EXPECT_EQ(face->imageCard->CurrentObjectId(), 0);
    EXPECT_FALSE(face->IsDisplayed());
    EXPECT_TRUE(face->imageTeam->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(face->imageAnim->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(face->imageCardBg->GetSceneObject()->ActiveSelf());
    const Engine::Color glow = face->imageAnim->GetColor();
    EXPECT_GE(glow.r, 0.8f);
    EXPECT_GE(glow.g, 0.8f);
    EXPECT_EQ(glow.b, 0.0f);

    // The Score view prints the bare number, where the Level view puts "Lv." before it. A big card
    // also switches the small frame's object off.
    data.isBigCard = true;
    data.Score = 1234;
    data.CardViewType = CardBasePrefab::ViewType::Score;
    face->SetUI(data);
    EXPECT_EQ(face->textLv->Text(), "1234");
    EXPECT_EQ(face->imageFrameBig->CurrentObjectId(), 0) << "a big face without a card loads no frame";
    EXPECT_FALSE(face->imageFrame->GetSceneObject()->ActiveSelf());
}

TEST_F(CardBasePrefabTest, APictureThatArrivesIsKeptForTheSceneAndTheCachesEmptyAtTheSwitch) {
    CardBasePrefab::ClassData data;
    data.CardMstId = 1001;
    face->SetUI(data);
    const std::shared_ptr<Engine::Sprite> picture = sprite();
    // Hands the picture over as a finished load would. The frame run after it gives the routine
    // runner its turn; once the picture is applied, the placeholder goes off.
    face->imageCard->OnLoadSprite(picture);
    Frames(1);
    EXPECT_TRUE(face->IsDisplayed());
    EXPECT_TRUE(CardBasePrefab::IsCached(false, 1001));
    EXPECT_FALSE(CardBasePrefab::IsCached(true, 1001));
    EXPECT_FALSE(face->imageCardBg->GetSceneObject()->ActiveSelf());
    // The caches do not belong to the face, so they would keep the picture until something empties
    // them.
    CardBasePrefab::ClearCache();
    EXPECT_FALSE(CardBasePrefab::IsCached(false, 1001));
}

TEST_F(CardBasePrefabTest, TheLoadOfTheNextSceneEmptiesTheCaches) {
    CardBasePrefab::ClassData data;
    data.CardMstId = 1001;
    face->SetUI(data);
    face->imageCard->OnLoadSprite(sprite());
    Frames(1);
    ASSERT_TRUE(CardBasePrefab::IsCached(false, 1001));
    // Emits the signal by hand, with no scene being loaded, and the caches empty without the test
    // calling ClearCache.
    Brevant::Core::Scene::SceneSwitch::SceneLoaded().Emit();
    EXPECT_FALSE(CardBasePrefab::IsCached(false, 1001));
}

TEST_F(CardBasePrefabTest, GrayTintsTheFrameAndThePictureAndWhiteRestoresThem) {
    // Default data is enough here, since the tint is set on the frame and picture widgets whether
    // or not a card is shown.
    face->SetUI({});
    face->SetActiveGray(true);
    EXPECT_EQ(face->imageFrame->GetColor(), face->colorGray);
    EXPECT_EQ(face->imageCard->Image()->GetColor(), face->colorGray);
    face->SetActiveGray(false);
    EXPECT_EQ(face->imageFrame->GetColor(), Engine::Color::White());
}

}  // namespace CardFaceTests
}  // namespace
}  // namespace UITests
