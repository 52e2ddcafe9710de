#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "assets/loaders/LoaderPaths.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/WorldText.h"
#include "player/DataManager.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/PresentationTemplates.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/effects/EffectScore.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "support/LogCapture.h"

namespace {
namespace PlayEffectsTests {

using namespace PuzzleSceneTests;
using Brevant::Core::Manager::AssetManager;
using Brevant::Core::Manager::AssetPackageCache;
using Brevant::Scenes::Puzzle::EffectManager;
using Brevant::Scenes::Puzzle::EffectScore;
using Brevant::Scenes::Puzzle::PresentationTemplates;
using E_Effect = EffectManager::E_Effect;

// Ten-second plays of the game's own scene, its effects from the scene data.
class PlayEffectsTest : public PuzzleSceneFixture {
protected:
    void SetUp() override {
        PuzzleSceneFixture::SetUp();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(10.0f);
    }

    // The pop-ups that show a score now.
    static std::vector<EffectScore*> shownPopups() {
        std::vector<EffectScore*> shown;
        for (EffectScore* popup : Engine::SceneObject::FindComponentsOfType<EffectScore>(true)) {
            const Engine::WorldText* score = popup->_scoreText.Get();
            if (score && score->IsActiveAndEnabled()) {
                shown.push_back(popup);
            }
        }
        return shown;
    }

    // The event's hit and explosion packages, where a download would have stored them.
    static void installEventEffects(int eventId) {
        for (const char* suffix : {"001", "002"}) {
            char name[32];
            std::snprintf(name, sizeof name, "eventmacaroneff%05d%s", eventId, suffix);
            const std::filesystem::path device(
                Brevant::Core::Manager::LoaderPaths::DevicePath("eventmacaroneff", name));
            std::filesystem::create_directories(device.parent_path());
            std::filesystem::copy_file(std::filesystem::path(BREVANT_CONTENT_DIR) /
                                           "cdn/v1.0.0.0/Android/eventmacaroneff" / device.filename(),
                                       device, std::filesystem::copy_options::overwrite_existing);
        }
    }

    // A macaron event whose current mission belongs to the event.
    void holdMacaronEvent(int eventId) {
        using namespace Brevant::Data::TypeMap::MasterData;
        EventMissionMacaronMst row;
        row.eventMissionMacaronMstId = 1;
        row.eventId = eventId;
        row.missionId = 6;
        fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<EventMissionMacaronMstTable>(),
             std::vector<EventMissionMacaronMst>{row});
        Brevant::Data::TypeMap::Game::GameEventPrepareRes prepare;
        // Assigned rather than emplaced: clang judges the nested record not default-constructible
        // inside the optional, as its enclosing record was incomplete when the optional was made.
        prepare.getHoldingEvent = Brevant::Data::TypeMap::Game::GameEventPrepareRes::Parameter{};
        prepare.getHoldingEvent->eventId = eventId;
        prepare.getHoldingEvent->userMission.missionId = 6;
        auto& missions = Brevant::Core::Manager::DataManager::Instance().GetMissions().EventMacaron();
        missions.CreateMissionList(prepare);
        ASSERT_TRUE(missions.CurrentMision());
        ASSERT_EQ(missions.CurrentMision()->EventId, eventId);
    }
};

// The pop-ups come from the scene data's "Score" through the asset manager, each with its world texts,
// its bomb icons and the fonts of the six chain levels; taps that erase groups show them with their
// score, and each hands itself back to the pool once its animation has played.
TEST_F(PlayEffectsTest, TapsShowScorePopUpsFromTheSceneDataThatGoBackToTheirPool) {
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    EXPECT_TRUE(AssetManager::SharedInstance()
                    ->Cache(AssetManager::CacheCategory::SceneObject)
                    .IsCached(AssetPackageCache::LoadType::Local, PresentationTemplates::EffectPackage))
        << "the effects' package is the asset manager's";
    const EffectManager* effects = play.puzzleView->_effectManager.Get();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->_scoreEfxQueue.Count(), static_cast<size_t>(EffectManager::EfxPreChacheLow));
    effects->_scoreEfxQueue.ForEach([](EffectScore* popup) {
        EXPECT_TRUE(popup->_chainText && popup->_chainValueText && popup->_scoreText);
        EXPECT_TRUE(popup->spriteRenderBombIcon);
        EXPECT_EQ(popup->spriteBombIconSocre.size(), 6u) << "one icon per bomb type value";
        for (const auto* fonts : {&popup->materials, &popup->materialsNumber}) {
            ASSERT_EQ(fonts->size(), EffectScore::kLevelCount);
            EXPECT_TRUE(
                std::all_of(fonts->begin(), fonts->end(), [](const auto& font) { return font != nullptr; }));
            EXPECT_NE(fonts->front(), fonts->back()) << "each level has its own font";
        }
        EXPECT_NE(popup->GetAnimatorParam(), nullptr);
        EXPECT_EQ(popup->_chainText->Text(), "CHAIN");
    });

    std::vector<EffectScore*> shown;
    ASSERT_TRUE(stepUntil([&] {
        scriptedTaps(play, 20);
        shown = shownPopups();
        return !shown.empty();
    }));
    const EffectScore& popup = *shown.front();
    EXPECT_EQ(popup._scoreText->Text().front(), '+');
    EXPECT_TRUE(std::find(popup.materials.begin(), popup.materials.end(),
                          popup._scoreText->SharedMaterial()) != popup.materials.end())
        << "the score in its chain level's font";

    // Without taps every pop-up finishes within its second and the pool is whole again.
    EXPECT_TRUE(stepUntil(
        [&] {
            return shownPopups().empty() &&
                   effects->_scoreEfxQueue.Count() >= static_cast<size_t>(EffectManager::EfxPreChacheLow);
        },
        60));
    EXPECT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }, 8000));
}

// Without the asset manager the board effects cannot come: the play still runs to its end, with every
// pool empty, and says why.
TEST_F(PlayEffectsTest, APlayWithoutTheAssetManagerRunsWithNoBoardEffects) {
    Engine::Destroy(AssetManager::SharedInstance().Get());
    ASSERT_TRUE(stepUntil([] { return !AssetManager::SharedInstance(); }, 10));
    TestSupport::LogCapture log;
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    EXPECT_EQ(log.Count("no asset manager for the board effects"), 1u);
    const EffectManager* effects = play.puzzleView->_effectManager.Get();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->_scoreEfxQueue.Count(), 0u);
    EXPECT_EQ(effects->_lightSphereEfxQueue.Count(), 0u);
    EXPECT_TRUE(effects->ExplosionDict.empty());
    EXPECT_TRUE(stepUntil(
        [&] {
            scriptedTaps(play, 20);
            return arrivedAt("GameResult");
        },
        8000));
}

// A macaron play loads its event's hit and explosion, enters both among the explosions, and plays each
// with its sound where it is asked.
TEST_F(PlayEffectsTest, AMacaronPlayFillsItsEventExplosionsAndPlaysThemWithTheirSounds) {
    constexpr int kEvent = 77;  // the local server's macaron event
    holdMacaronEvent(kEvent);
    installEventEffects(kEvent);
    ScenePuzzle& play = open(args(Mode::Macaron));
    ASSERT_TRUE(stepUntil(playing));
    EffectManager* effects = play.puzzleView->_effectManager.Get();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(stepUntil(
        [&] {
            return effects->FindExplosion(E_Effect::macaronHit) &&
                   effects->FindExplosion(E_Effect::macaronExplosion);
        },
        120));
    EXPECT_EQ(effects->ExplosionDict.size(), 7u) << "the five board explosions and the event's two";

    const struct {
        E_Effect kind;
        Sound::MainPuzzle sound;
    } cases[] = {{E_Effect::macaronHit, Sound::MainPuzzle::SeMacaronDamage},
                 {E_Effect::macaronExplosion, Sound::MainPuzzle::SeMacaronGet}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        presets.clear();
        const Engine::Vec3 at{40.0f, -120.0f, 0.0f};
        play.puzzleView->EffectEmit(c.kind, at, nullptr, false, nullptr);
        EXPECT_EQ(std::count(presets.begin(), presets.end(), c.sound), 1);
        step();
        const EffectManager::EffectData* data = effects->FindExplosion(c.kind);
        ASSERT_TRUE(data && data->effect && data->effectTrans);
        EXPECT_TRUE(data->effect->IsPlaying());
        EXPECT_EQ(data->effectTrans->Position().x, at.x) << "played where it was asked";
        EXPECT_EQ(data->effectTrans->Position().y, at.y);
    }
    EXPECT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }, 8000));
}

}  // namespace PlayEffectsTests
}  // namespace
