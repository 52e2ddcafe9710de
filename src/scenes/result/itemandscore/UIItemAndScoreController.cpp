/*
 * Runs the items-and-score page from the score's entrance to the close. After init two routines
 * work side by side: one moves on from the score to the gold and credits it, the other watches for
 * touches that shorten the wait. They share goldUpAnimWait and isSkipPossible, and the second flag
 * also guards the close. The touch area appears last, after the header has counted up, and a touch
 * then ends the page through EventOnEnd.
 */
#include "scenes/result/itemandscore/UIItemAndScoreController.h"

#include <stdexcept>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/base/UtilityDebug.h"
#include "framework/input/TouchManager.h"
#include "player/DataManager.h"
#include "ui/picture/ScreenShare.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {
namespace {

using Core::Manager::DataManager;
using Core::Manager::SoundManager;
using Preset = Define::SoundDefine::MainPreset;

}  // namespace

UIItemAndScoreController* UIItemAndScoreController::Create(
    Engine::Ref<UI::UIHeaderController> header, const std::shared_ptr<App::GameResult::GameResult>& result,
    std::shared_ptr<App::GameResult::Score> score, std::uint64_t /*weekHighScore*/,
    const std::shared_ptr<App::ClientData::Helper>& helper) {
    auto* controller = instantiate<UIItemAndScoreController>(PrefabPath, SortingPriority);
    if (controller) {
        controller->init(std::move(header), result, std::move(score), helper);
    }
    return controller;
}

void UIItemAndScoreController::init(Engine::Ref<UI::UIHeaderController> header,
                                    const std::shared_ptr<App::GameResult::GameResult>& result,
                                    std::shared_ptr<App::GameResult::Score> score,
                                    const std::shared_ptr<App::ClientData::Helper>& helper) {
    uiHeader = std::move(header);
    scoreResult = std::move(score);
    music = result->Music;
    gameMode = result->GameMode;
    // The model must be filled before the view's Init, which reads the score and the reward rows
    // from it.
    context().Init(scoreResult, music, helper);
    view->Init(context());
    view->SetActiveTwitterButton(gameMode);
    view->SetActiveWeekHighScore(gameMode == Mode::ScoreAttack);
    view->StartScoreAnimation([self = Engine::Ref<UIItemAndScoreController>(this)] {
        if (self) {
            self->onScoreShown();
        }
    });
    // Started along with the score's entrance, so a touch during that entrance already counts as a
    // skip.
    StartRoutine(skipWatcher(Engine::Ref<UIItemAndScoreController>(this)));
}

void UIItemAndScoreController::onScoreShown() {
    auto& model = context();
    // Writes the score from the model's RandomScore, which the model's Init has created by now.
    view->SetScore(model.RandomScore->Score());
    model.IsAnimatingScore = false;
    // The mark is for score attack only; in other modes the view keeps the page title that its
    // Init put up.
    if (gameMode == Mode::ScoreAttack && scoreResult->IsHighScore()) {
        SoundManager::PlayPreset(Preset::SeHighScore);
        view->SetHighScore(true);
    }
    SoundManager::PlayPreset(Preset::SeScoreCountUp);
    StartRoutine(goldStep(Engine::Ref<UIItemAndScoreController>(this)));
}

// Untouched, the steps add up to about two seconds: 0.5 for the score's entrance, 0.5 before the
// gold and 1.0 after the coins start. An early touch removes the last second. The page may go away
// during a wait, so self is tested after each one.
Engine::Routine UIItemAndScoreController::goldStep(Engine::Ref<UIItemAndScoreController> self) {
    co_yield Engine::WaitForSeconds{WaitBeforeGold};
    if (!self) {
        co_return;
    }
    const std::int32_t gold = self->scoreResult->Gold;
    if (gold > 0) {
        SoundManager::PlayPreset(Preset::SeGetRankPoint);
    }
    // No callback is needed: the routine goes on by time, and the view's IsTweening reports the
    // coins still in flight.
    self->view->StartGetCoinAnim(gold, nullptr);
    // The wait's length is read here, so a touch must come before this point to bring it down to
    // 0.
    co_yield Engine::WaitForSeconds{self->goldUpAnimWait};
    if (!self) {
        co_return;
    }
    self->isSkipPossible = true;
    // A negative amount would wrap to a huge number in the unsigned type, so it is credited as 0.
    // A gold of 120 adds 120 to the balance and counts the header up by 120.
    const std::uint64_t credited = gold > 0 ? static_cast<std::uint64_t>(gold) : 0;
    DataManager::Instance().User().Gold += credited;
    // Handed to the header so that the page can be closed only once the count-up has finished;
    // without a header it runs at once.
    auto showTouchArea = [self] {
        if (self && self->view) {
            self->view->ActivityTouchScreen(true);
        }
    };
    if (self->uiHeader) {
        self->uiHeader->UpdateDisplayingGoldValueWithCountUp(credited, showTouchArea);
    } else {
        showTouchArea();
    }
}

Engine::Routine UIItemAndScoreController::skipWatcher(Engine::Ref<UIItemAndScoreController> self) {
    // Watches once per frame until the gold step has set isSkipPossible and no animation is left,
    // then ends by itself.
    while (self && (self->view->IsTweening() || !self->isSkipPossible)) {
        if (Core::Manager::TouchManager::Ended()) {
            self->goldUpAnimWait = 0.0f;
            self->view->SkipAnimation();
        }
        co_yield nullptr;
    }
}

void UIItemAndScoreController::OnClickClose() {
    // All three conditions are needed: isSkipPossible is set while the header may still be
    // counting, and coins may still be flying after the credit.
    if (view->IsTweening() || !isSkipPossible || !view->GetActivityTouchScreen()) {
        return;
    }
    // A second touch while the page leaves must not end it twice.
    view->ActivityTouchScreen(false);
    view->TweenClose([self = Engine::Ref<UIItemAndScoreController>(this)] {
        if (self && self->EventOnEnd) {
            self->EventOnEnd();
        }
    });
}

void UIItemAndScoreController::OnClickShareTwitter() {
    UI::ScreenShare::Post(getTweetText(), [self = Engine::Ref<UIItemAndScoreController>(this)](bool success) {
        // A failed post leaves isShared false, so a later successful one is still counted; further
        // successes are not.
        if (self && success && !self->isShared) {
            self->isShared = true;
            Adjust::AdjustController::OnPostedGame();
        }
    });
}

void UIItemAndScoreController::OnClickShareFacebook() {
    Debug::LogWarning(Core::Utility::UtilityDebug::FullName());
}

std::string UIItemAndScoreController::getTweetText() const {
    using Localizer::LocalizeUtil;
    const std::string total = Extensions::LongExtension::ToCammaSeparated(scoreResult->ValueTotal);
    // A catalog text with a broken placeholder must not take the share down with it.
    try {
        switch (gameMode) {
            case Mode::Macaron:
            case Mode::Tower:
            case Mode::MacaronBonusStage: {
                const auto& cycle = DataManager::Instance().GetEventCycleMst();
                // The event's name is left empty when there is no current cycle, and the message
                // is still made with the total.
                return LocalizeUtil::GetString("GameResult_0014", cycle ? cycle->eventName : std::string(),
                                               total);
            }
            case Mode::Mission:
            case Mode::Secret:
                return LocalizeUtil::GetString("GameResult_0009",
                                               music ? music->StageMst().stageName : std::string(), total);
            case Mode::ScoreAttack:
                return LocalizeUtil::GetString("GameResult_0010", total);
            default:
                return {};
        }
    } catch (const std::invalid_argument&) {
        return {};
    }
}

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
