/*
 * Renders the puzzle board with its effects into a virtual window and compares the captured frame
 * with a stored reference picture. The fixture brings up display, window, camera and an
 * initialised effect manager, which the view then sends its requests to. A test draws the pieces,
 * seeds the particle emitters, asks the view for bursts, spheres and pop-ups, runs twelve frames
 * and captures. One test uses effects built in code together with chain flares, the other uses
 * templates loaded from the asset package. The picture depends on the order of these steps, above
 * all on seeding after the emitters exist and before they play.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>

#include "../ViewFixture.h"
#include "EffectTemplates.h"
#include "assets/AssetManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/Resources.h"
#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureFolder.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/PresentationTemplates.h"
#include "puzzle/view/effects/EffectSkillPickUp.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {

using namespace EffectTests;

// Display, window and camera share this size, so changing it changes the captured pictures and
// calls for new references.
constexpr int kWidth = 750;
constexpr int kHeight = 1334;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The board mid-play in a phone-sized window on an X server of its own: pieces, explosions at erased
// pieces, spheres on their way to the meters, score pop-ups and chain flares riding on pieces.
class EffectPictureTest : public ::ViewTests::ViewFixture {
protected:
    void SetUp() override {
        // A machine without the display server or the font skips the test instead of failing it.
        // The skip leaves SetUp before the base fixture is set up, which TearDown has to allow
        // for.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the test font is not installed";
        }
        ViewFixture::SetUp();
        // The display has to be running before the window is opened, since the window is created
        // on it.
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        // Half the window's height, 667, makes one world unit one pixel, so the positions in these
        // tests can be read as pixels from the centre of the picture.
        TestSupport::AddMainCamera({0.08f, 0.08f, 0.14f, 1.0f})->SetOrthographicSize(kHeight / 2.0f);
        // Registers the folder under the prefix that DrawnPiece uses when it loads "Puzzle/piece",
        // so it must come before any piece is drawn.
        Engine::PictureFolder::Register(
            std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/pictures/puzzle", "Puzzle");
        played = MakeEffectManager(*Engine::SceneObject::Create("PlayedEffects"));
        view->_effectManager = played;
        played->Init();
        // Comes after Init because it walks the pop-up pool, which is empty until then. A pop-up
        // created later for an exhausted pool would not be dressed.
        dressPopups();
    }
    // GoogleTest runs TearDown even after a skipped SetUp, so an empty display means there is
    // nothing to undo. Otherwise the order matters: the backend is detached first, scene objects
    // go while video is still up, and the display closes last because SDL is connected to it until
    // then.
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            ViewFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // The pooled pop-ups' texts at the world's scale.
    void dressPopups() {
        played->_scoreEfxQueue.ForEach([&](EffectScore* popup) {
            for (Engine::WorldText* text :
                 {popup->_chainText.Get(), popup->_chainValueText.Get(), popup->_scoreText.Get()}) {
                // One pixel per unit matches the camera's scale. The sorting order 300 puts the
                // texts in front of the piece faces, which use 120.
                text->SetPixelsPerUnit(1.0f);
                text->SetSortingOrder(300);
            }
            popup->_chainText->SetText("CHAIN");  // the label the scene's text carries
            popup->_chainText->GetTransform()->SetLocalPosition({-30, 30, 0});
            popup->_chainValueText->GetTransform()->SetLocalPosition({50, 30, 0});
            popup->_scoreText->GetTransform()->SetLocalPosition({0, -10, 0});
        });
    }

    // A manager whose effects are the scene data's, taken from the asset manager as the puzzle scene
    // takes them; it replaces the test's own as the view's.
    EffectManager* SceneDataEffects() {
        using Brevant::Core::Manager::AssetManager;
        using Brevant::Core::Manager::AssetPackageCache;
        PresentationTemplates::RegisterComponents();
        auto* assets = Engine::SceneObject::Create("Assets")->AddComponent<AssetManager>();
        assets->Init();
        AssetPackageCache& cache = assets->Cache(AssetManager::CacheCategory::SceneObject);
        const std::string package =
            (std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" / PresentationTemplates::EffectPackage)
                .string();
        constexpr auto kLocal = AssetPackageCache::LoadType::Local;
        bool opened = false;
        // Loads one template by name, but the package stays in the cache, and the coin, sphere and
        // score templates are then taken from it without a load of their own.
        assets->StartRoutine(cache.LoadAsset<Engine::Template>(kLocal, package,
                                                               PresentationTemplates::BurstTemplate,
                                                               [&opened](const auto&) { opened = true; }));
        // Opening takes place outside the frame loop, while the routine that reports it advances
        // with frames. Each turn therefore waits for the opening and then runs a frame, and the
        // limit of 200 keeps a failed load from hanging the test.
        for (int frame = 0; frame < 200 && !opened; ++frame) {
            Engine::AssetPackage::WaitForOpens(1000);
            Frames(1);
        }
        EXPECT_TRUE(opened);
        const auto take = [&](const char* name) {
            return cache.GetCache<Engine::Template>(kLocal, package, name);
        };
        auto* effects = Engine::SceneObject::Create("SceneEffects")->AddComponent<EffectManager>();
        // The manager's four parents are assigned by hand, as no scene does it here. They and the
        // templates must be in place before Init, which builds the pools from them.
        for (const char* layer : {"Efx", "TopLayer", "SkillLayer", "ScoreLayer"}) {
            Engine::SceneObject::Create(layer, effects->GetTransform());
        }
        effects->_efxParent = effects->GetTransform()->Find("Efx");
        effects->_topLayerEfxParent = effects->GetTransform()->Find("TopLayer");
        effects->_skillLayerParent = effects->GetTransform()->Find("SkillLayer");
        effects->_scoreLayerParent = effects->GetTransform()->Find("ScoreLayer");
        for (const E_Effect kind :
             {E_Effect::eExplosion_Normal, E_Effect::eExplosion_Normal2, E_Effect::eExplosion_Normal3,
              E_Effect::eExplosion_Normal4, E_Effect::eExplosion_Normal5}) {
            // The array is indexed by the kind's numeric value. All five normal explosions share
            // one template, as do the five sphere kinds below.
            effects->_Effects[static_cast<size_t>(kind)] = take(PresentationTemplates::BurstTemplate);
        }
        effects->_Effects[static_cast<size_t>(E_Effect::eCoinGet)] =
            take(PresentationTemplates::CoinTemplate);
        for (const E_Effect kind :
             {E_Effect::eLightSphere, E_Effect::eLightSphereCenter, E_Effect::eLightSphere2,
              E_Effect::eLightSphereCenter2, E_Effect::eLightSphereMacaronBonus}) {
            effects->_Effects[static_cast<size_t>(kind)] = take(PresentationTemplates::LightSphereTemplate);
        }
        effects->_Effects[static_cast<size_t>(E_Effect::eScore)] = take(PresentationTemplates::ScoreTemplate);
        // From here on the view's requests reach this manager. The one from SetUp stays in the
        // scene but gets no more of them.
        view->_effectManager = effects;
        effects->Init();
        return effects;
    }

    // Five rows of five drawn pieces of three members.
    std::vector<BlockItem*> DrawnBoard() {
        std::vector<BlockItem*> pieces;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                pieces.push_back(DrawnPiece(100 + (row + column) % 3,
                                            -240.0f + 120.0f * static_cast<float>(column),
                                            -420.0f + 110.0f * static_cast<float>(row)));
            }
        }
        return pieces;
    }

    // The same draws whatever ran before in the program.
    static void SeedEmitters() {
        uint64_t seed = 1;
        for (Engine::ParticleEmitter* emitter :
             Engine::SceneObject::FindComponentsOfType<Engine::ParticleEmitter>(true)) {
            emitter->SetRandomSeed(seed++);
        }
    }

    // An erase of three pieces of the board's fourth row: their bursts and a sphere from each.
    void EraseThree(const std::vector<BlockItem*>& pieces) {
        for (int i : {17, 18, 19}) {
            const Engine::Vec3 at = pieces[static_cast<size_t>(i)]->GetTransform()->Position();
            view->EffectEmit(E_Effect::eExplosion_Normal2, at, nullptr, false, nullptr);
            // The flag is true for the middle piece alone, so both of the view's sphere variants
            // appear in one picture.
            view->LightSphereEffectEmit(i == 18, at, 3);
        }
    }

    BlockItem* DrawnPiece(int32_t member, float x, float y) {
        BlockItem* piece = Piece(member, x, y);
        // The face is a child of the piece, so its scale of 160 does not touch the piece's own
        // transform, which the effects read their positions from.
        auto* face =
            Engine::SceneObject::Create("Face", piece->GetTransform())->AddComponent<Engine::WorldSprite>();
        face->SetSprite(Engine::Resources::Load<Engine::Sprite>("Puzzle/piece"));
        face->SetSortingOrder(120);
        face->GetTransform()->SetLocalScale(Engine::Vec3{1.0f, 1.0f, 1.0f} * 160.0f);
        return piece;
    }

    EffectManager* played = nullptr;
    // Holds a value once SetUp has got past the skip, which is what TearDown tests.
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(EffectPictureTest, TheBoardMidPlayShowsBurstsSpheresPopupsAndFlares) {
    const std::vector<BlockItem*> pieces = DrawnBoard();
    ChainEffectManager& flares = ChainEffectManager::Instance();
    // The function is run to build an instance of the template, so every flare gets emitters of
    // its own.
    flares.pickUpEffectPrefab =
        std::make_shared<const Engine::Template>("Flare", [](Engine::SceneObject& root) {
            auto* flare = root.AddComponent<EffectSkillPickUp>();
            flare->particleFlare1 = AddBurst(*Engine::SceneObject::Create("Flare1", root.GetTransform()));
            flare->particleFlare2 = AddBurst(*Engine::SceneObject::Create("Flare2", root.GetTransform()));
        });
    auto* level = Engine::SceneObject::Create("Level");
    // The list gets a single entry, a pair of riding bursts, and the Play calls below pass 0 to
    // match it.
    flares.flareList.push_back({Riding(AddBurst(*Engine::SceneObject::Create("f1", level->GetTransform()),
                                                1.0f, 1, {1.0f, 1.0f, 0.3f, 1.0f})),
                                Riding(AddBurst(*Engine::SceneObject::Create("f2", level->GetTransform()),
                                                1.0f, 1, {0.3f, 1.0f, 0.4f, 1.0f}))});
    // Start follows the prefab and the list it works from, and seeding follows Start so that
    // emitters made there are seeded too.
    flares.Start();
    SeedEmitters();
    // Three neighbours in the second row from the bottom, away from the row where the erase
    // happens, so flares and bursts can be told apart in the picture.
    for (int i : {6, 7, 8}) {
        flares.Play(pieces[static_cast<size_t>(i)]->GetTransform(), 0);
    }
    // An erase of three pieces and the chain's pop-up.
    EraseThree(pieces);
    ScenePuzzleView::ScoreParam score;
    score.score = 12500;
    score.chainBonus = 12500;
    score.delCount = 3;
    score.position = {60, 160, 0};
    view->CreateScoreDirection(score);
    // Frames are run one at a time because the flares are moved by hand here: each frame's own
    // delta is passed on so that they keep up with their pieces.
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        flares.UpdatePosition(FrameTime::Current().delta);
    }
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "puzzle/view/references/effects_mid_play.png"));
}

// The same moment with the scene data's bursts, spheres and pop-ups: three erases of rising chain
// levels, each pop-up in its level's fonts, one with the bomb icon.
TEST_F(EffectPictureTest, TheSceneDataDrawsTheBoardMidPlayWithItsScorePopUps) {
    const std::vector<BlockItem*> pieces = DrawnBoard();
    EffectManager* effects = SceneDataEffects();
    // Stops early if the score template did not fill the pool, which would otherwise show up
    // merely as a picture that differs. The three pop-ups below fit into the pool of 5.
    ASSERT_EQ(effects->_scoreEfxQueue.Count(), static_cast<size_t>(EffectManager::EfxPreChacheLow));
    SeedEmitters();
    EraseThree(pieces);
    // Counts of 3, 9 and 21 fall into different chain levels, so the picture covers three font
    // styles. The positions lie far enough apart to keep the pop-ups separate, and the bomb type
    // is set on the middle one alone to show the icon beside two without it.
    const struct {
        int32_t erased;
        uint64_t bonus;
        Engine::Vec3 at;
        BlockItem::E_BombType bomb;
    } erases[] = {{3, 1200, {-180, 330, 0}, BlockItem::E_BombType::eNon},
                  {9, 45600, {120, 120, 0}, BlockItem::E_BombType::eScore},
                  {21, 1234500, {-60, -200, 0}, BlockItem::E_BombType::eNon}};
    for (const auto& erase : erases) {
        ScenePuzzleView::ScoreParam score;
        score.score = erase.bonus;
        score.chainBonus = erase.bonus;
        score.delCount = erase.erased;
        score.position = erase.at;
        score.bombType = erase.bomb;
        view->CreateScoreDirection(score);
    }
    // No flares ride on pieces here, so the frames can run in one go; the count matches the other
    // test to catch the same moment.
    Frames(12);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "puzzle/view/references/scene_effects_mid_play.png"));
}

}  // namespace
