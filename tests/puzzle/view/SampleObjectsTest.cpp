/*
 * Takes packages from the content build, instantiates what they hold and judges it by elapsed
 * frames, animator states, component references and requested sounds. The skill and stage tests
 * first copy a package into a redirected device folder, because the loaders look there, and then
 * step frames until the asynchronous open has delivered its result. The board effect test copies
 * into the redirected streaming folder instead, and the direction test opens its package straight
 * from the content folder. Time passes in these tests by stepping frames, so a duration is a
 * number of fixed steps and not wall-clock time. Effects report back by setting local flags
 * through callbacks, which the fixture's helpers poll between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "assets/AssetManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "assets/loaders/LoaderPaths.h"
#include "assets/loaders/catalog/SkillCenterCutinObject.h"
#include "assets/loaders/catalog/SkillCenterMainObject.h"
#include "assets/loaders/catalog/SkillSpecial.h"
#include "engine/animation/StateAnimator.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/assets/AssetPackage.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/data/Crypto.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/PresentationTemplates.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "puzzle/view/effects/EffectLightSphere.h"
#include "puzzle/view/effects/EffectScore.h"
#include "puzzle/view/effects/EffectSkillBasic.h"
#include "puzzle/view/effects/EffectSkillPickUp.h"
#include "puzzle/view/effects/OneShotEffect.h"
#include "puzzle/view/effects/SkillAnimController.h"
#include "puzzle/view/effects/StageBgView.h"
#include "support/TempDir.h"

namespace {
namespace SampleObjectsTests {

using namespace Brevant::Scenes::Puzzle;
using Brevant::Core::Manager::AssetManager;
using Brevant::Core::Manager::LoaderPaths;
using SkillSoundType = SkillAnimController::SkillSoundType;
using TemplatePtr = std::shared_ptr<Engine::Template>;

// Simulated seconds per step. secondsUntil() multiplies its step count by this, so 60 steps read
// as one second however long the machine took.
constexpr float kFrame = 1.0f / 60.0f;

// The sample content's skill objects, directions and stage backgrounds, each taken through the loader
// the game takes it with from the built content, and played headless to its end.
class SampleObjectsTest : public ::ViewTests::ViewFixture {
protected:
    // The folder redirect has to be in place before a test installs a package, since both the copy
    // and the later load take their path from the application folders. Without it the tests would
    // write into the real ones.
    void SetUpSession() override {
        ViewFixture::SetUpSession();
        Engine::ApplicationFolders::RedirectForTests(folders.Path());
        PresentationTemplates::RegisterComponents();
    }
    // The base fixture goes first, and the asset manager is initialised before a test asks it for
    // a loader. The sound hook comes last and writes to this fixture's own list.
    void SetUp() override {
        ViewFixture::SetUp();
        assets = Engine::SceneObject::Create("Assets")->AddComponent<AssetManager>();
        assets->Init();
        installSounds();
    }

    // Records what the skills ask to play. Destroying a skill object clears it, as the stage's does.
    void installSounds() {
        // The hook is static and so shared by the skill objects of the process, while the lambda
        // holds this fixture's pointer. Returning nullopt gives the caller no sound source, so a
        // skill has to play through without one.
        SkillAnimController::SetPlaySoundFunc(
            [this](int number, SkillAnimController::SoundType, SkillSoundType type)
                -> std::optional<SkillAnimController::SoundSource> {
                played.push_back({number, type});
                return std::nullopt;
            });
    }

    // Puts the built package where its loader finds it on the device.
    static void install(const std::string& directory, const std::string& plain) {
        // In the content build the file name is the encrypted form of the plain name with ".dat"
        // added, so the name is computed here and not spelled out. The target path comes from
        // LoaderPaths, which keeps this copy in step with where packages are looked for. A missing
        // source makes copy_file throw, which fails the test at this point and not later as a load
        // that yields nothing.
        const std::filesystem::path source = std::filesystem::path(BREVANT_CONTENT_DIR) / "cdn/v1.0.0.0/Android" /
                                             directory / Brevant::Common::Utility::Crypto::Encrypto(plain + ".dat");
        const std::filesystem::path target = LoaderPaths::DevicePath(directory, plain);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    }

    // Steps frames, letting the package opens finish between them, until the condition holds.
    bool until(const std::function<bool()>& condition, int maxFrames = 200) {
        // The condition is tested before each step, so one that already holds costs no frame. It
        // is evaluated once more after the loop, which lets a condition met by the very last step
        // still count. WaitForOpens comes before the frame so that an open finished there can be
        // picked up by that same step.
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Engine::AssetPackage::WaitForOpens(1000);
            Frames(1, kFrame);
        }
        return condition();
    }

    // Two kinds of failure are kept apart here. An empty `got` means the callback did not run,
    // which fails the expectation; a `got` holding null means it ran without a template. Both
    // return null, so callers assert on the result. EXPECT is used because gtest's ASSERT macros
    // need a function returning void.
    template <class Loader>
    TemplatePtr load(Loader* loader, int id) {
        std::optional<TemplatePtr> got;
        loader->LoadAsset(id, [&got](const TemplatePtr& loaded) { got = loaded; });
        EXPECT_TRUE(until([&] { return got.has_value(); }));
        return got.value_or(nullptr);
    }

    // Seconds until the flag is set, stepping frames; -1 when it is not set within `limit`.
    float secondsUntil(const std::function<bool()>& flag, float limit = 5.0f) {
        // The flag is read before each step. One that is already set gives 0, and one raised
        // during the 60th step is seen at frame 60 and gives 1.0. With the default limit about 300
        // checks are made. Callers therefore use "greater than 0" to rule out an immediate end,
        // and "at least 0" to rule out just the timeout.
        for (int frame = 0; frame < static_cast<int>(limit / kFrame); ++frame) {
            if (flag()) {
                return static_cast<float>(frame) * kFrame;
            }
            Frames(1, kFrame);
        }
        return -1.0f;
    }

    // A skill object made inactive as the effect manager makes it, then booted with its effect.
    template <class Effect>
    Effect* boot(const TemplatePtr& loaded, int level, bool& ended, bool& introEnded) {
        // The object is created inactive so that the effect component, its end action and the
        // keep-alive setting are in place before activation. With SetDontDestroy the object is
        // expected to be deactivated at its end, ready for another Init. Both flags are captured
        // by reference and must outlive the effect. The end action stays attached across later
        // Init calls, while the intro callback is handed over anew with each Init.
        Engine::SceneObject* object = loaded->Instantiate(nullptr, false);
        auto* effect = object->AddComponent<Effect>();
        effect->SetDontDestroy(true);
        effect->SetAction([&ended] { ended = true; });
        object->SetActive(true);
        effect->Init(nullptr, {0, 0, 0}, level, true, [&introEnded] { introEnded = true; });
        return effect;
    }

    // One recorded request. The defaulted comparison lets a whole vector of these be checked with
    // a single EXPECT_EQ, so order and count are verified along with the values.
    struct Played {
        int number;
        SkillSoundType type;
        bool operator==(const Played&) const = default;
    };
    // A member of the fixture, so each test gets a directory object of its own, as gtest builds a
    // new fixture for every test.
    TestSupport::TempDir folders{"brevant-sample-objects"};
    AssetManager* assets = nullptr;
    // Requests in the order they came. Nothing in the helpers empties it, so a test that plays
    // several times either clears it or counts the total.
    std::vector<Played> played;
};

// Checks the structure right after boot, then the timing, then a second run on the same object.
// The structure comes first because the object is expected to be inactive once the end event has
// fired.
TEST_F(SampleObjectsTest, TheLeadersCutInEndsOnItsEndEventAndKeepsItsPicturesAndSparks) {
    install("skillcutin", "skillcutin00000201");
    const TemplatePtr cutin = load(assets->SkillCenterCutin(), 201);
    ASSERT_TRUE(cutin);
    bool ended = false, intro = false;
    auto* effect = boot<EffectSkillBasic>(cutin, 0, ended, intro);
    Engine::SceneObject* object = effect->GetSceneObject();
    for (const char* picture : {"Unit/UnitImage/CutinA", "Unit/UnitImage/CutinB"}) {
        Engine::Transform* found = object->GetTransform()->Find(picture);
        ASSERT_NE(found, nullptr) << picture;
        EXPECT_NE(found->GetSceneObject()->GetComponent<Engine::WorldSprite>(), nullptr) << picture;
    }
    auto* sparks = object->GetTransform()->Find("Sparks")->GetSceneObject()->GetComponent<Engine::ParticleEmitter>();
    ASSERT_NE(sparks, nullptr);
    // The sub-emitter is a reference from one emitter to another, so the list could have the right
    // size and still hold an empty reference. Size and target are checked separately for that
    // reason.
    ASSERT_EQ(sparks->SubEmitters().emitters.size(), 1u);
    EXPECT_TRUE(sparks->SubEmitters().emitters[0].emitter);

    // The window of 0.9 to 1.1 seconds is roughly 54 to 66 steps around a one-second cut-in. The
    // lower bound also catches the -1 of a timeout and the 0 of an effect that ends at once.
    const float seconds = secondsUntil([&] { return ended; });
    EXPECT_GT(seconds, 0.9f) << "a level-0 cut-in ends on its event, not at once";
    EXPECT_LT(seconds, 1.1f);
    EXPECT_FALSE(object->ActiveSelf()) << "kept for the next boot";
    EXPECT_EQ(played, (std::vector<Played>{{1, SkillSoundType::SkillSE}}));

    // The next boot of the same object plays it from its start again.
    ended = false;
    object->SetActive(true);
    effect->Init(nullptr, {0, 0, 0}, 0, true, nullptr);
    EXPECT_GT(secondsUntil([&] { return ended; }), 0.9f);
    // The list was not cleared in between, so a second entry shows that the replay asked for its
    // sound again.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(SampleObjectsTest, TheOneShotSkillPlaysTheLengthOfItsLevelWithItsSounds) {
    install("skillmain", "skillmain20001201");
    const TemplatePtr skill = load(assets->SkillCenterMain(), 20001201);
    ASSERT_TRUE(skill);
    // The two windows, centred on 0.8 and 1.2 seconds, do not overlap. A skill that ignored its
    // level could therefore satisfy one row at most.
    const struct {
        int level;
        float from, to;
    } levels[] = {{1, 0.7f, 0.9f}, {2, 1.1f, 1.3f}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.level);
        played.clear();
        // Needed in each round, because destroying the previous round's skill object cleared the
        // hook. Without it the second level would record no sounds.
        installSounds();
        bool ended = false, intro = false;
        auto* effect = boot<EffectSkillBasic>(skill, c.level, ended, intro);
        auto* figure = effect->GetSceneObject()->GetTransform()->Find("Figure")->GetSceneObject()
                           ->GetComponent<Engine::TrackAnimator>();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->GetCurrent(0), nullptr) << "the figure spins from the start";
        const float seconds = secondsUntil([&] { return ended; });
        EXPECT_GT(seconds, c.from);
        EXPECT_LT(seconds, c.to);
        // The comparison depends on order: sound 2 as the effect has to be requested before sound
        // 1 as the voice.
        EXPECT_EQ(played, (std::vector<Played>{{2, SkillSoundType::SkillSE}, {1, SkillSoundType::SkillCV}}));
        Engine::Destroy(effect->GetSceneObject());
        // A frame passes after the destroy so that the object is gone, and its clearing of the
        // sound hook done, before the next round installs the hook again.
        Frames(1);
    }
}

// The special skill of the sample player's leader card plays as the effect manager plays it: at level 1,
// its intro's end handing the play to the skill (which waits for nothing else), then its own end, after
// which it is put away for the next use.
TEST_F(SampleObjectsTest, TheSpecialSkillEndsItsIntroBeforeItselfAndPlaysAgainAtItsNextUse) {
    install("skillspecial", "skillspecial000000105");
    const TemplatePtr skill = load(assets->SpecialSkillObject(), 105);
    ASSERT_TRUE(skill);
    bool ended = false, intro = false;
    auto* effect = boot<EffectSkillBasic>(skill, 1, ended, intro);
    // The waits run back to back, so the second one counts from the moment the intro ended and the
    // total is their sum. If the intro took 0.5 seconds and the rest 0.3, for instance, the sum of
    // 0.8 would stay below the limit of 1.0.
    const float introAt = secondsUntil([&] { return intro; });
    EXPECT_GT(introAt, 0.0f) << "the intro's end reaches the skill";
    EXPECT_FALSE(ended) << "the intro ends before the effect does";
    const float endedAt = secondsUntil([&] { return ended; });
    EXPECT_GE(endedAt, 0.0f) << "the effect ends";
    EXPECT_LT(introAt + endedAt, 1.0f);
    EXPECT_FALSE(effect->GetSceneObject()->ActiveSelf()) << "kept for the next use";

    // Both flags are lowered, since either one left set would end its wait at 0. This Init passes
    // a new intro callback, while the end still arrives through the action set in boot().
    intro = ended = false;
    effect->GetSceneObject()->SetActive(true);
    effect->Init(nullptr, {0, 0, 0}, 1, false, [&intro] { intro = true; });
    EXPECT_GT(secondsUntil([&] { return intro; }), 0.0f) << "the next use reaches its skill too";
    EXPECT_GE(secondsUntil([&] { return ended; }), 0.0f);
}

TEST_F(SampleObjectsTest, TheTimedSkillLoopsUntilItsEndAndThenPlaysOut) {
    install("skillmain", "skillmain20001202");
    const TemplatePtr skill = load(assets->SkillCenterMain(), 20001202);
    ASSERT_TRUE(skill);
    bool ended = false, intro = false;
    auto* effect = boot<EffectSkillEssany>(skill, 1, ended, intro);
    EXPECT_GT(secondsUntil([&] { return intro; }), 0.4f);
    EXPECT_GE(secondsUntil([&] { return effect->IsMainAnimEnd(); }), 0.0f) << "the loop was entered";
    // 120 steps are two seconds, far longer than the play-out measured below, so an effect that
    // did not loop would have ended by now.
    Frames(120, kFrame);
    EXPECT_FALSE(ended) << "a timed skill loops while it runs";
    EXPECT_TRUE(effect->GetSceneObject()->GetComponent<Engine::StateAnimator>()->GetCurrentState(0).IsName("LoopA"));
    // Called on the class and not on the effect, so the request to leave the loop does not name an
    // instance. The play-out is timed from here: 0.2 to 0.4 seconds is about 12 to 24 steps.
    EffectSkillEssany::EndLoop();
    const float seconds = secondsUntil([&] { return ended; });
    EXPECT_GT(seconds, 0.2f);
    EXPECT_LT(seconds, 0.4f);
    EXPECT_FALSE(effect->GetSceneObject()->ActiveSelf());
}

TEST_F(SampleObjectsTest, EachDirectionOfTheSceneDataRunsItsEndActionOnceItHasPlayed) {
    auto request = Engine::AssetPackage::LoadFromFileAsync(std::string(BREVANT_CONTENT_DIR) + "/streaming/" +
                                                           PresentationTemplates::DirectionPackage);
    // The open is asynchronous, so the package is read from the request only after it reports that
    // it is done.
    ASSERT_TRUE(until([&] { return request->IsDone(); }));
    ASSERT_TRUE(request->Package());
    auto direction = request->Package()->LoadAsset<Engine::Template>(PresentationTemplates::DirectionTemplate);
    ASSERT_TRUE(direction);
    Engine::SceneObject* object = direction->Instantiate(nullptr, false);
    // The view is given the object before Init, while it is still inactive. `team` and `args` are
    // locals that stay alive for the whole test, as `args` holds a plain pointer to `team`.
    view->_DirectionAnimator = object;
    const Brevant::App::ClientData::Unit team;
    ScenePuzzleView::InitArgs args;
    args.unit = &team;
    view->Init(args);
    auto* flag = object->GetComponent<DirectionAnimController>();
    ASSERT_NE(flag, nullptr);

    // Expected lengths, checked with a tolerance of 0.1 seconds below and 0.15 above, so ready-go
    // must end between 1.1 and 1.35 seconds. All three run in turn on one object, and the lower
    // bound would catch a direction that ends early on state left by the one before.
    const struct {
        const char* what;
        std::function<void(const ScenePuzzleView::Action&)> play;
        float seconds;
    } directions[] = {
        {"ready-go", [this](const auto& onEnd) { view->PlayDirectionAnimReadyGo(true, onEnd); }, 1.2f},
        {"time-up", [this](const auto& onEnd) { view->PlayDirectionAnimTimeUp(onEnd); }, 1.0f},
        {"last bonus", [this](const auto& onEnd) { view->PlayDirectionAnimLastBonus(onEnd); }, 1.0f},
    };
    for (const auto& d : directions) {
        SCOPED_TRACE(d.what);
        bool ended = false;
        d.play([&ended] { ended = true; });
        const float seconds = secondsUntil([&] { return ended; });
        EXPECT_GT(seconds, d.seconds - 0.1f);
        EXPECT_LT(seconds, d.seconds + 0.15f);
        EXPECT_TRUE(flag->AnimEndFlg()) << "its last key frame set the end flag";
    }
}

// Each board effect of the scene data, taken as the puzzle scene takes it from the asset manager, comes
// with its component wired to its own emitters, texts and fonts.
TEST_F(SampleObjectsTest, TheBoardEffectsOfTheSceneDataComeWiredToTheirEmitters) {
    // The package is copied to the redirected streaming folder before the local load below asks
    // for it.
    const std::filesystem::path streaming(Engine::ApplicationFolders::StreamingAssetsPath());
    std::filesystem::create_directories((streaming / PresentationTemplates::EffectPackage).parent_path());
    std::filesystem::copy_file(
        std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" / PresentationTemplates::EffectPackage,
        streaming / PresentationTemplates::EffectPackage, std::filesystem::copy_options::overwrite_existing);
    using Brevant::Core::Manager::AssetPackageCache;
    AssetPackageCache& cache = assets->Cache(AssetManager::CacheCategory::SceneObject);
    std::optional<TemplatePtr> burst;
    // Loading one template opens the package, and the other templates are then fetched from the
    // cache by name. The wait has to finish before `make` is used, because GetCache hands its
    // result back directly instead of through a callback.
    assets->StartRoutine(cache.LoadAsset<Engine::Template>(
        AssetPackageCache::LoadType::Local, PresentationTemplates::EffectPackage,
        PresentationTemplates::BurstTemplate, [&burst](const TemplatePtr& made) { burst = made; }));
    ASSERT_TRUE(until([&] { return burst.has_value(); }));
    ASSERT_TRUE(*burst) << "the package opened";
    const auto make = [&](const char* name) -> Engine::SceneObject* {
        const auto made = cache.GetCache<Engine::Template>(AssetPackageCache::LoadType::Local,
                                                           PresentationTemplates::EffectPackage, name);
        return made ? made->Instantiate(nullptr) : nullptr;
    };
    // Each row pairs a template with a test of its references. A component can be present while
    // its fields are empty, so for most rows finding the component is not enough.
    const struct {
        const char* name;
        std::function<bool(Engine::SceneObject&)> wired;
    } effects[] = {
        {PresentationTemplates::BurstTemplate,
         [](Engine::SceneObject& o) { return o.GetComponent<Engine::ParticleEmitter>() != nullptr; }},
        {PresentationTemplates::CoinTemplate,
         [](Engine::SceneObject& o) {
             return o.GetComponentInChildren<Engine::ParticleEmitter>(true) != nullptr;
         }},
        {PresentationTemplates::LightSphereTemplate,
         [](Engine::SceneObject& o) {
             const auto* sphere = o.GetComponent<EffectLightSphere>();
             // Two non-null references could still lead to the same emitter, hence the comparison
             // of the pointers behind them.
             return sphere && sphere->lightEffect1 && sphere->lightEffect2 &&
                    sphere->lightEffect1.Get() != sphere->lightEffect2.Get();
         }},
        {PresentationTemplates::FlareTemplate,
         [](Engine::SceneObject& o) {
             const auto* flare = o.GetComponent<EffectSkillPickUp>();
             return flare && flare->particleFlare1 && flare->particleFlare2 && flare->lifetime > 0.0f;
         }},
        {PresentationTemplates::OverlayTemplate,
         [](Engine::SceneObject& o) {
             const auto* overlay = o.GetComponent<OneShotEffect>();
             return overlay && !overlay->effects.empty();
         }},
        {PresentationTemplates::ScoreTemplate,
         [](Engine::SceneObject& o) {
             const auto* popup = o.GetComponent<EffectScore>();
             // Works on a copy so that the component's own order is left alone. Sorting puts equal
             // pointers side by side, which std::unique needs, and it returns the end when it
             // found no repeats. The check of the first entry relies on a null pointer sorting to
             // the front.
             const auto distinct = [](const std::vector<std::shared_ptr<Engine::Material>>& fonts) {
                 std::vector<std::shared_ptr<Engine::Material>> sorted = fonts;
                 std::sort(sorted.begin(), sorted.end());
                 return sorted.front() && std::unique(sorted.begin(), sorted.end()) == sorted.end();
             };
             // The last condition ties `transThis` to this very instance, so a reference that
             // still led to another object's transform would fail.
             return popup && popup->_chainText && popup->_chainValueText && popup->_scoreText &&
                    popup->_scoreText->Style().font && popup->animator && popup->spriteRenderBombIcon &&
                    popup->spriteBombIconSocre.size() == 6 && distinct(popup->materials) &&
                    distinct(popup->materialsNumber) && popup->transThis == o.GetTransform();
         }},
    };
    for (const auto& e : effects) {
        SCOPED_TRACE(e.name);
        Engine::SceneObject* object = make(e.name);
        ASSERT_NE(object, nullptr) << "no template " << e.name;
        EXPECT_TRUE(e.wired(*object));
    }
}

TEST_F(SampleObjectsTest, TheStageBackgroundFollowsShowtimeAndItsEffectLayerLatchesGaugeFull) {
    // The eight digits at the end of both names are the stage id set below, 1, padded with zeros.
    // Changing one without the other would leave the view looking for a package that was not
    // installed.
    install("stagebg", "stagebg00000001");
    install("stagebgeffect", "stagebgeffect00000001");
    auto* background = Engine::SceneObject::Create("StageBgView")->AddComponent<StageBgView>();
    background->stageBgRoot = Engine::SceneObject::Create("bg root")->GetTransform();
    background->stageBgEffectRoot = Engine::SceneObject::Create("effect root")->GetTransform();
    Brevant::App::ClientData::Music::StageRow row;
    row.stageMstId = 1;
    const Brevant::App::ClientData::Music music(row);
    background->Load(&music);
    background->LoadEffect(&music);
    // Both loads finish in later frames, and the animators serve as the sign that they have. The
    // states below cannot be read before that.
    ASSERT_TRUE(until([&] { return background->animator && background->animatorEffect; }));
    // Turns the current state into a name so that a mismatch prints readably. The spelling
    // "GuageMax" has to match the state name in the content; a state outside the three gives "?".
    const auto state = [](const Engine::Ref<Engine::StateAnimator>& animator) {
        for (const char* name : {"Normal", "ShowTime", "GuageMax"}) {
            if (animator->GetCurrentState(0).IsName(name)) {
                return std::string(name);
            }
        }
        return std::string("?");
    };
    // The order of the rows matters. The first two show the effect layer following its value, the
    // third sets gauge full, and the fourth asks for 0 and must still find "GuageMax". The
    // background layer has no such latch and follows its value in all four rows.
    const struct {
        int background, effect;
        const char* backgroundState;
        const char* effectState;
    } steps[] = {
        {0, 0, "Normal", "Normal"},
        {1, 1, "ShowTime", "ShowTime"},
        {0, 2, "Normal", "GuageMax"},
        {1, 0, "ShowTime", "GuageMax"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.backgroundState);
        background->SetAnimation(s.background);
        background->SetAnimationEffect(s.effect);
        // The animators advance with the frames, so the requested states are read after two steps
        // and not straight after the calls.
        Frames(2, kFrame);
        EXPECT_EQ(state(background->animator), s.backgroundState);
        EXPECT_EQ(state(background->animatorEffect), s.effectState);
    }
}

}  // namespace SampleObjectsTests
}  // namespace
