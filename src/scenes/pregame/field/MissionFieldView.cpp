/*
 * Drives the drawn mission field through the parts assigned to it: the curve layout does the
 * scrolling and walking, while this class adds sounds, effect objects and the reward panel around
 * it. SetMission fills the layout and hooks its content position to the background turn, so later
 * scrolling rotates the layers without a per-frame update here. Many parts may be absent and are
 * then skipped, but curveLayout is used unchecked and has to be assigned first. Callbacks with an
 * end step still run that step when the part that would play it is missing.
 */
#include "scenes/pregame/field/MissionFieldView.h"

#include <cmath>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using Extensions::ActionExtension;
using UI::SetActiveIfPresent;

void setAnimatorShown(const Engine::Ref<Engine::StateAnimator>& animator, bool shown) {
    if (animator) {
        animator->GetSceneObject()->SetActive(shown);
    }
}

}  // namespace

// A hit test that is already assigned is kept, so a repeated call changes nothing. It has to run
// before SetScrollStop can block touches on the field.
void MissionFieldView::Init() {
    // Only a hit test of the field's own: the screen's one also serves the start menu and the header,
    // which a stopped field must leave working.
    if (!raycaster) {
        raycaster = GetSceneObject()->GetComponent<Engine::CanvasHitTest>();
    }
}

void MissionFieldView::SetMission(MissionList missionList, std::int32_t index) {
    // The list is moved into the layout, so it must not be read here afterwards. The content hook
    // is set before MoveIndex, so any position reported by that first move already turns the
    // background.
    curveLayout->Init(index, std::move(missionList));
    Engine::Ref<MissionFieldView> self(this);
    curveLayout->OnChangeContent = [self](Engine::Vec2 content) {
        if (self) {
            self->turnBackground(content);
        }
    };
    curveLayout->MoveIndex(index, nullptr);
}

// Turns against the content: x = -1000 at speed 0.04 gives 40 degrees. fmod keeps the sign of its
// input, so x = 10000 gives -400 and then -40, and the result stays strictly between -360 and 360.
float MissionFieldView::LayerTurn(float x, float speed) {
    return std::fmod(-x * speed, 360.0f);
}

void MissionFieldView::turnBackground(Engine::Vec2 content) {
    if (bgFront) {
        bgFront->SetLocalZRotation(LayerTurn(content.x, frontRotSpd));
    }
    if (bgMiddle) {
        bgMiddle->SetLocalZRotation(LayerTurn(content.x, middleRotSpd));
    }
}

// Stops both dragging and touches: the scroll area alone would leave the field's spots open to
// hits.
void MissionFieldView::SetScrollStop(bool isStop) {
    if (fixedScrollRect) {
        fixedScrollRect->SetEnabled(!isStop);
    }
    if (raycaster) {
        raycaster->SetEnabled(!isStop);
    }
}

// An assigned playSound replaces the sound manager completely; the preset is not played twice.
void MissionFieldView::sound(Preset preset) const {
    if (playSound) {
        playSound(preset);
        return;
    }
    Core::Manager::SoundManager::PlayPreset(preset);
}

float MissionFieldView::stateLength(const Engine::Ref<Engine::StateAnimator>& animator) {
    return animator ? animator->GetCurrentState(0).length : 0.0f;
}

// Returns the length of the state the clear animator is in once its object is on, or 0 without an
// animator, so a caller can wait that long before HideMissionClear.
float MissionFieldView::PlayMissionClear() {
    sound(Preset::SeMissionClear);
    setAnimatorShown(clearDirection, true);
    return stateLength(clearDirection);
}

void MissionFieldView::HideMissionClear() {
    setAnimatorShown(clearDirection, false);
}

float MissionFieldView::PlayNextMissionEffect() {
    setAnimatorShown(openMissionEffect, true);
    return stateLength(openMissionEffect);
}

void MissionFieldView::HideNextMissionEffect() {
    setAnimatorShown(openMissionEffect, false);
}

// The target index has to be set first, because Move carries no index of its own.
void MissionFieldView::CharaIconMove(std::int32_t index, std::function<void()> onFinish) {
    MoveCharaIndex(index);
    Move(std::move(onFinish), false);
}

void MissionFieldView::Move(std::function<void()> finish, bool isMoveScroll) {
    sound(Preset::SeStageProgressJump);
    Engine::Ref<MissionFieldView> self(this);
    curveLayout->UnitsMoveAnim(
        [self, finish = std::move(finish)] {
            // The view can be gone when the walk ends, so its own work is guarded, while finish
            // runs regardless. The layout settles and the landing sound starts before finish,
            // which may begin the next step.
            if (self) {
                self->curveLayout->OnAnimEndTransform();
                self->sound(Preset::SeStageProgressLand);
            }
            ActionExtension::SafeCall(finish);
        },
        isMoveScroll);
}

void MissionFieldView::SetActiveListArrow(std::int32_t index) {
    const auto n = static_cast<std::int32_t>(curveLayout->ShowObjectList().size());
    // Reduces a list position to a spot on the page. With 20 objects shown, index 39 becomes 19:
    // the left arrow shows and the right one hides, as 19 + 1 equals 20. The check on n avoids a
    // remainder by zero.
    const std::int32_t i = index != 0 && n != 0 ? index % n : index;
    SetActiveIfPresent(objListArrowLeft, i != 0);
    SetActiveIfPresent(objListArrowRight, i + 1 != n);
}

void MissionFieldView::CreateBg(std::int32_t musicId, StageType stageType) {
    // The background loads once per view; later calls do not reload it, even for another stage.
    // Without a loader the flag stays false, so a call after one is assigned can still load.
    if (!bgLoaded && loadStageBg) {
        bgLoaded = true;
        loadStageBg(musicId, stageType);
    }
    if (stageType == StageType::Extra) {
        ActivityRewardInfo(false);
    }
}

void MissionFieldView::ChangeMissionBg(bool isChange, std::function<void()> onEnd) {
    if (switchStageBg) {
        // The switcher takes over onEnd and with it the duty to call it; without a switcher it
        // runs at once.
        switchStageBg(isChange, std::move(onEnd));
        return;
    }
    ActionExtension::SafeCall(onEnd);
}

void MissionFieldView::ActivityRewardInfo(bool isActivity) {
    SetActiveIfPresent(rewardInfo, isActivity);
}

void MissionFieldView::SetReward(std::int32_t mstId, const std::string& contents) {
    if (rewardIcon) {
        rewardIcon->GetSceneObject()->SetActive(true);
        rewardIcon->ReplaceTexture(UI::TextureType::ItemIcon, mstId);
    }
    if (transCard) {
        transCard->GetSceneObject()->SetActive(false);
    }
    if (rewardText) {
        rewardText->SetText(contents);
    }
}

// The counterpart of SetReward: each hides the other's picture, so switching between item and card
// leaves no old picture behind.
void MissionFieldView::SetCardReward(std::int32_t cardMstId, const std::string& contents) {
    if (rewardIcon) {
        rewardIcon->GetSceneObject()->SetActive(false);
    }
    if (transCard) {
        transCard->GetSceneObject()->SetActive(true);
        // cardFace is handed in on each call so that an existing face can be refilled. The result
        // may be null, and the star and level are turned off only on a real face.
        if (auto* face = UI::CardBasePrefab::MakeOrRefill(cardFace, cardMstId, transCard.Get())) {
            face->SetActiveStar(false);
            face->SetActiveLv(false);
        }
    }
    if (rewardText) {
        rewardText->SetText(contents);
    }
}

void MissionFieldView::SetShown(bool isShown) {
    for (const auto& canvas : hiddenCanvases) {
        if (canvas) {
            canvas->SetEnabled(isShown);
        }
    }
}

void MissionFieldView::PlayAnimAreaClear(std::function<void()> onFinish) {
    if (!areaClearView) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    // The object is switched on before the animation is started on it.
    areaClearView->GetSceneObject()->SetActive(true);
    areaClearView->PlayAnim(std::move(onFinish), MissionFieldAreaClearView::AnimType::AreaClear);
}

void MissionFieldView::OnDestroy() {
    // Dropping the callbacks releases whatever they captured, so the view does not hold its
    // owners' objects after it is destroyed.
    playSound = nullptr;
    loadStageBg = nullptr;
    switchStageBg = nullptr;
}

}  // namespace Brevant::App::PreGame
