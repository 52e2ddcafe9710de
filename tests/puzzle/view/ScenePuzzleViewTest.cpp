#include "puzzle/view/ScenePuzzleView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ViewFixture.h"
#include "engine/render/Sprite.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/view/AnimStartDirectionSupport.h"
#include "puzzle/view/effects/DirectionAnimController.h"

namespace {
namespace ViewTests {

using namespace Brevant::Scenes::Puzzle;
using GameMode = Brevant::Define::GameDefine::GameMode;
using E_Effect = EffectManager::E_Effect;

class ScenePuzzleViewTest : public ::ViewTests::ViewFixture {
protected:
    // Arguments of the latest effect call with that name, or nullopt when there was none. It says
    // nothing about how many calls there were, so tests that expect silence compare counts
    // instead.
    std::optional<std::string> Effect(const char* operation) const { return effects->Calls().Last(operation); }

    // A score record of `erased` pieces.
    static ScenePuzzleView::ScoreParam Score(uint64_t score, int32_t erased, bool fever = false) {
        ScenePuzzleView::ScoreParam param;
        param.score = score;
        param.delCount = erased;
        param.isFever = fever;
        return param;
    }

    // Stands for the stage mission item; the view only hands it on.
    const MissionItemBase* const item = reinterpret_cast<const MissionItemBase*>(&missionItemTag);
    // Exists to lend `item` a distinct non-null address. Only the address is taken, so it does not
    // matter that this member is initialised after `item`. The pointer must not be dereferenced as
    // a mission item.
    int missionItemTag = 0;
};

// The recorded string starts with the effect kind, the start point and the target. The side picks
// the target, x -300 or +300, and the piece count picks the kind: exactly the coin count gives 6
// or 7, one more gives 17 or 18. Both sides are tried on either step of that boundary.
TEST_F(ScenePuzzleViewTest, LightSpheresOfMoreThanTheCoinCountAreTheLargeKindAndTheFeverMetersRestDuringShowtime) {
    view->LightSphereEffectEmit(false, {1, 2, 0}, BlockDefine::EnableCoinEfxCount);
    EXPECT_EQ(Effect("CreateFlyingEffect"), "6,1 2 0,-300 600 0,1,0") << "7 pieces: the small sphere";
    view->LightSphereEffectEmit(false, {1, 2, 0}, BlockDefine::EnableCoinEfxCount + 1);
    EXPECT_EQ(Effect("CreateFlyingEffect"), "17,1 2 0,-300 600 0,1,0");
    view->LightSphereEffectEmit(true, {1, 2, 0}, BlockDefine::EnableCoinEfxCount);
    EXPECT_EQ(Effect("CreateFlyingEffect"), "7,1 2 0,300 600 0,1,0") << "the leader's go to the skill meter";
    view->LightSphereEffectEmit(true, {1, 2, 0}, BlockDefine::EnableCoinEfxCount + 1);
    EXPECT_EQ(Effect("CreateFlyingEffect"), "18,1 2 0,300 600 0,1,0");

    view->SetFeverMode(true);
    // The count is taken beforehand because Last() would go on returning the earlier sphere even
    // if nothing new was sent.
    const int32_t before = effects->Calls().Count("CreateFlyingEffect");
    view->LightSphereEffectEmit(false, {1, 2, 0}, 3);
    EXPECT_EQ(effects->Calls().Count("CreateFlyingEffect"), before) << "no sphere to the fever meter in showtime";
    view->LightSphereEffectEmit(true, {1, 2, 0}, 3);
    EXPECT_EQ(Effect("CreateFlyingEffect"), "7,1 2 0,300 600 0,1,0") << "the leader's still fly";
}

TEST_F(ScenePuzzleViewTest, AShowtimeScoreReachesOnlyTheShowtimeCounter) {
    view->CreateScoreDirection(Score(2712, 5, true));
    EXPECT_EQ(main->Calls().Count("UpdateScoreCounter"), 0);
    EXPECT_EQ(main->Calls().Last("UpdateFeverScoreValue"), "2712");
    const auto& calls = main->Calls().Calls();
    // Three calls in total: the fever value is enclosed by one appointment call with true and one
    // with false. The size is asserted first so that the indexing below stays within the record.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].operation + calls[0].values, "UpdateFeverScoreApointmenttrue");
    EXPECT_EQ(calls[2].operation + calls[2].values, "UpdateFeverScoreApointmentfalse");
    EXPECT_TRUE(Effect("CreateScoreEffect").has_value());

    // The same view then gets an ordinary score, which must go to the normal counter together with
    // its erased count. The fever count staying at 1 shows that the two routes do not mix.
    view->CreateScoreDirection(Score(904, 5));
    EXPECT_EQ(main->Calls().Last("UpdateScoreCounter"), "904,5");
    EXPECT_EQ(main->Calls().Count("UpdateFeverScoreValue"), 1);
}

TEST_F(ScenePuzzleViewTest, AScorePopUpTakesTheChainLevelOfItsErasedCountAndThatRowsSizesButNeverLevelOne) {
    struct Case {
        int32_t erased;
        const char* shown;  // kind, score, erased, level, chain size, score size
    };
    // The steps lie at these counts: up to 7 pieces the level is 0, then 8 gives 2, 11 gives 3, 15
    // gives 4 and 45 gives 5. For 8 pieces the record reads kind 8, score 10, erased 8, level 2,
    // sizes 60 and 80. In these rows the score size is 20 above the chain size, so a swapped pair
    // would show.
    for (const Case c : {Case{1, "8,10,1,0,40,60"}, Case{5, "8,10,5,0,40,60"}, Case{7, "8,10,7,0,40,60"},
                         Case{8, "8,10,8,2,60,80"}, Case{11, "8,10,11,3,70,90"}, Case{15, "8,10,15,4,80,100"},
                         Case{45, "8,10,45,5,90,110"}}) {
        view->ChainEffectEmit(E_Effect::eScore, Score(10, c.erased));
        EXPECT_EQ(Effect("CreateScoreEffect"), c.shown) << c.erased;
    }
}

TEST_F(ScenePuzzleViewTest, WithoutAnEffectManagerEveryEmitterIsSkippedAndTheDisplayStillCounts) {
    // Only the view's pointer is dropped. The recording manager itself lives on, so its empty
    // record at the end proves that none of these calls reached it by another way.
    view->_effectManager = nullptr;
    view->EffectEmit(E_Effect::macaronExplosion, {}, nullptr, false, nullptr);
    view->LightSphereEffectEmit(true, {}, 9);
    view->CoinEffectEmit({});
    view->EffectSkillBoot(EffectManager::SkillComponentType::EffectSkillBasic, 1, nullptr);
    view->PlaySpecialSkill(EffectManager::SkillComponentType::EffectSkillBasic, 1, nullptr);
    view->DisplaySkillName("x");
    view->CreateScoreDirection(Score(50, 2));
    EXPECT_TRUE(effects->Calls().Calls().empty());
    EXPECT_EQ(main->Calls().Last("UpdateScoreCounter"), "50,2");
}

// One request leads to two calls, the explosion as kind 20 at the given point and a flying kind 21
// from there to 0 640 0. The coin that follows adds an effect but no sphere, so the flying count
// stays at 1.
TEST_F(ScenePuzzleViewTest, AMacaronExplosionAlsoSendsASphereToTheBonusGauge) {
    view->EffectEmit(E_Effect::macaronExplosion, {5, 6, 0}, nullptr, true, nullptr);
    EXPECT_EQ(Effect("CreateEffect"), "20,5 6 0,false,true,false");
    EXPECT_EQ(Effect("CreateFlyingEffect"), "21,5 6 0,0 640 0,1,0");
    view->CoinEffectEmit({1, 1, 0});
    EXPECT_EQ(Effect("CreateEffect"), "5,1 1 0,false,false,false");
    EXPECT_EQ(effects->Calls().Count("CreateFlyingEffect"), 1);
}

TEST_F(ScenePuzzleViewTest, TheHelpButtonIsDisabledInTheLastSecondAndNeverEnabled) {
    // The first argument is the share of time left and the second the full time, so their product
    // is the remaining seconds. The smallest rate here leaves exactly 1 second, which does not yet
    // count as the last one.
    for (const float rate : {1.0f, 0.5f, 1.0f / 60.0f}) {
        view->SetTutorialButtonInteractable(rate, 60.0f);
    }
    EXPECT_EQ(main->Calls().Count("SetTutorialButtonInteractable"), 0);
    // 0.9 / 60 of 60 seconds leaves 0.9, which disables the button. The full rate afterwards must
    // add no call, so the count stays at 1 and the last value stays false.
    view->SetTutorialButtonInteractable(0.9f / 60.0f, 60.0f);
    view->SetTutorialButtonInteractable(1.0f, 60.0f);
    EXPECT_EQ(main->Calls().Count("SetTutorialButtonInteractable"), 1);
    EXPECT_EQ(main->Calls().Last("SetTutorialButtonInteractable"), "false");
}

TEST_F(ScenePuzzleViewTest, ShowtimeSwitchesTheDisplayTheBoardAndTheBackgroundAndTheBonusStagesEffect) {
    view->SetFeverMode(true);
    EXPECT_TRUE(view->IsFever());
    EXPECT_EQ(main->Calls().Last("ShowFeverLight"), "true,false");
    EXPECT_EQ(puzzleUI->Calls().Last("SetFeverMode"), "true");
    EXPECT_EQ(BgAnim(), 1);
    EXPECT_EQ(BgEffectAnim(), 0) << "only the macaron bonus stage";

    // The mode is changed on the display and not through Init, and the next SetFeverMode must
    // already act on it. The same call that left the background effect at 0 now sets it to 1.
    main->SetGameModeType(GameMode::MacaronBonusStage);
    view->SetFeverMode(true);
    EXPECT_EQ(BgEffectAnim(), 1);
    view->SetFeverMode(false);
    EXPECT_EQ(BgAnim(), 0);
    EXPECT_EQ(BgEffectAnim(), 0);
    // Kept for the end, because gauge full is a state that showtime does not override. The effect
    // layer stays at 2 while the background still switches to 1.
    view->PlayAnimMacaronGuageMax();
    EXPECT_EQ(BgEffectAnim(), 2);
    view->SetFeverMode(true);
    EXPECT_EQ(BgEffectAnim(), 2) << "gauge full stays";
    EXPECT_EQ(BgAnim(), 1);
}

TEST_F(ScenePuzzleViewTest, TheTimeUpFrameIsLitInTheLastFiveSeconds) {
    // The lit range includes 0 and excludes 5, and a negative time is unlit again. Only the start
    // of the recorded string is compared, as the call may carry further values after the flag.
    for (const auto& [seconds, lit] : {std::pair{5.0f, "false"}, {4.99f, "true"}, {0.0f, "true"}, {-1.0f, "false"}}) {
        view->ShowTimeUpLight(seconds);
        EXPECT_EQ(main->Calls().Last("ShowTiemUpFrame")->substr(0, std::string(lit).size()), lit) << seconds;
    }
}

// What the mission area shows after Init for each mode, with an uncleared item whose limitation is met
// unless the case says otherwise.
TEST_F(ScenePuzzleViewTest, TheMissionAreaIsSetByTheGameMode) {
    // The last two fields are expected call counts, not flags. Both can be 0 when the area is left
    // alone, and both can be 1 when it is updated and hidden in the same Init.
    struct Case {
        GameMode mode;
        bool hasItem;
        bool cleared;
        bool satisfied;
        bool tutorialEnded;
        int32_t shown;
        int32_t hidden;
    };
    // The rows differ in few inputs so that a failure points to one rule. For Mission, a cleared
    // item or an unmet limitation turns 1, 0 into 0, 1, and having no item gives 0, 0. An
    // unfinished tutorial adds a hide: None goes from 0, 0 to 0, 1, and Mission from 1, 0 to 1, 1.
    for (const Case c : {
             Case{GameMode::Mission, true, false, true, true, 1, 0},
             Case{GameMode::Mission, true, true, true, true, 0, 1},
             Case{GameMode::Mission, true, false, false, true, 0, 1},
             Case{GameMode::Mission, false, false, true, true, 0, 0},
             Case{GameMode::Secret, true, false, true, true, 1, 0},
             Case{GameMode::Extra, true, false, false, true, 0, 1},
             Case{GameMode::Tower, true, false, true, true, 1, 0},
             Case{GameMode::Tower, true, false, false, true, 0, 1},
             Case{GameMode::ScoreAttack, true, false, true, true, 0, 1},
             Case{GameMode::None, true, false, true, true, 0, 0},
             Case{GameMode::None, true, false, true, false, 0, 1},
             Case{GameMode::Mission, true, false, true, false, 1, 1},
         }) {
        // Every case starts from a fresh session, otherwise the counts would add up over the rows.
        // `tutorialEnded` is then set before Init, which is where the area is decided.
        RestartSession();
        SetUp();
        tutorialEnded = c.tutorialEnded;
        int asked = 0;
        ScenePuzzleView::InitArgs args;
        args.gameMode = c.mode;
        args.missionItem = c.hasItem ? item : nullptr;
        args.missionItemCleared = c.cleared;
        // Counts its own calls, since the view should evaluate the limitation no more than once
        // per Init. Zero is accepted too, as a mode may decide without asking.
        args.isSatisfyLimitation = [&] {
            ++asked;
            return c.satisfied;
        };
        args.memberIds = {101, 102};
        args.targetMemberIds = {103};
        view->Init(args);
        const std::string label = std::to_string(static_cast<int>(c.mode)) + " item " + std::to_string(c.hasItem) +
                                  " cleared " + std::to_string(c.cleared) + " met " + std::to_string(c.satisfied);
        EXPECT_EQ(main->Calls().Count("UpdateMissionDisp"), c.shown) << label;
        EXPECT_EQ(main->Calls().Count("HydeMissionArea"), c.hidden) << label;
        // The arguments are compared only where an update is expected; in the other rows there is
        // no recorded call to read.
        if (c.shown) {
            EXPECT_EQ(main->Calls().Last("UpdateMissionDisp"), "true,true,[101 102],[103]") << label;
        }
        EXPECT_LE(asked, 1) << label;
        EXPECT_EQ(main->GameModeType(), c.mode);
    }
}

TEST_F(ScenePuzzleViewTest, TheEventModesSetTheirPictureOnlyOnceItArrives) {
    for (const GameMode mode : {GameMode::Macaron, GameMode::MacaronBonusStage}) {
        RestartSession();
        SetUp();
        int32_t askedFor = 0;
        std::function<void(const std::shared_ptr<Engine::Sprite>&)> deliver;
        // Keeps the callback instead of answering, so the test chooses the moment of arrival and
        // can check the display before it.
        view->loadEventPicture = [&](int32_t eventId, auto onLoad) {
            askedFor = eventId;
            deliver = std::move(onLoad);
        };
        ScenePuzzleView::InitArgs args;
        args.gameMode = mode;
        args.macaronEventId = 40001;
        view->Init(args);
        EXPECT_EQ(askedFor, 40001);
        EXPECT_EQ(main->Calls().Count("SetFreeImageForMissionArea"), 0) << "not before it arrives";
        const bool bonus = mode == GameMode::MacaronBonusStage;
        EXPECT_EQ(main->Calls().Count("HydeMissionArea"), bonus ? 1 : 0);
        EXPECT_EQ(main->Calls().Count("SetActiveMacaronBonusMission"), bonus ? 1 : 0);
        ASSERT_TRUE(deliver);
        // The callback is used twice. The null delivery must change nothing, and the sprite after
        // it must still be accepted; a sprite without a texture is enough, since what matters is
        // that the pointer is not null.
        deliver(nullptr);
        EXPECT_EQ(main->Calls().Count("SetFreeImageForMissionArea"), 0) << "a missing picture leaves the old one";
        deliver(std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 4, 4}));
        EXPECT_EQ(main->Calls().Last("SetFreeImageForMissionArea"), "true,0");
    }
}

TEST_F(ScenePuzzleViewTest, InitSetsUpTheEffectsTheDisplayAndTheDirectionInOrder) {
    auto* direction = Engine::SceneObject::Create("Direction");
    // Switched off beforehand so that finding it active after Init shows that Init did it.
    direction->SetActive(false);
    direction->AddComponent<DirectionAnimController>();
    view->_DirectionAnimator = direction;
    auto* lineUp = Engine::SceneObject::Create("Support")->AddComponent<AnimStartDirectionSupport>();
    view->_suportAnimator = lineUp;
    ScenePuzzleView::InitArgs args;
    args.gameMode = GameMode::Macaron;
    args.stageType = Brevant::Define::GameDefine::StageType::Extra;
    // An event mode without a picture loader. Init has to get through, and the exact call list
    // below contains no picture call.
    view->loadEventPicture = nullptr;
    view->Init(args);

    EXPECT_EQ(effects->Calls().Calls()[0].operation, "Init");
    EXPECT_EQ(effects->Calls().Last("InitEventExplosion"), "4");
    // The calls are flattened into one list and compared as a whole, so an extra, missing or
    // reordered call fails. The mode comes first in it, ahead of the display's own Init.
    std::vector<std::string> order;
    for (const auto& call : main->Calls().Calls()) {
        order.push_back(call.operation + "(" + call.values + ")");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"GameModeType(4)", "Init(2)", "MusicData(false)",
                                               "UpdateComboCounter(0)", "UpdateFeverMeater(0,false)",
                                               "SetIntaractableUIButton(true)"}));
    EXPECT_TRUE(direction->ActiveSelf());
    EXPECT_EQ(view->GetDirectionAnimCom(), direction->GetComponent<DirectionAnimController>());
    EXPECT_TRUE(view->IsBeginSupportAnimEnd()) << "without a team the line-up has nothing to wait for";
    EXPECT_FALSE(view->IsChainItemUse()) << "the bomb threshold is at its default";

    // The line-up reported as ended above although nothing had played. Clearing its flag shows
    // that the view reads the component's current state and keeps no result from Init.
    lineUp->SetIsAnimEnd(false);
    EXPECT_FALSE(view->IsBeginSupportAnimEnd());
    view->_suportAnimator = nullptr;
    EXPECT_TRUE(view->IsBeginSupportAnimEnd()) << "no line-up, nothing to wait for";
}

TEST_F(ScenePuzzleViewTest, DisposeEndsTheEffectsAndClearsThePauseHook) {
    // Given a non-empty function first, as an unset hook would pass the later check without
    // Dispose having done anything.
    main->PuzzlePauseFunc = [](bool) {};
    view->Dispose();
    EXPECT_EQ(effects->Calls().Count("Dispose"), 1);
    EXPECT_FALSE(main->PuzzlePauseFunc);
    bool ran = false;
    // The action captures a local by reference and is checked on the next line with no frame in
    // between, so it has to run inside the call, here even after Dispose.
    view->OnBtnSkill([&] { ran = true; });
    EXPECT_TRUE(ran) << "the skill button's action runs at once";
}

}  // namespace ViewTests
}  // namespace
