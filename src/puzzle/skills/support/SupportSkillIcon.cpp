/*
 * Drives the badge of a support skill through hidden, moving in, resting and moving out. Init
 * fills in the face, label and marks and leaves the face hidden until SetAnimation shows it. The
 * slides finish in callbacks that advance the state, so what a later call does depends on whether
 * the slide before it has ended. Widgets missing from the scene data are skipped.
 */
#include "puzzle/skills/support/SupportSkillIcon.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/T.h"
#include "puzzle/view/AnimStartDirectionSupportSE.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr std::string_view restParameter = "animSup";

const SupportSkillIcon::stSkillIconData* iconData(SupportSkillDefine::EffectType type) {
    // The types count from 1 and the table from 0, so type 3 reads row 2. The signed cast lets a
    // value of 0 become -1 and fail the range check instead of wrapping round.
    const auto index = static_cast<int32_t>(type) - 1;
    if (index < 0 || index >= static_cast<int32_t>(SupportSkillIcon::paramTable.size())) {
        return nullptr;
    }
    return &SupportSkillIcon::paramTable[static_cast<size_t>(index)];
}

}  // namespace

std::string SupportSkillIcon::labelOf(EffectType skillType) {
    const stSkillIconData* data = iconData(skillType);
    return data ? Solvane::Localize::T::Get()->GetString(data->skillText) : std::string();
}

void SupportSkillIcon::Init(int32_t member, std::optional<EffectType> skillType, bool isHelper) {
    if (memberId < 0) {
        return;
    }
    memberId = member;
    showFace(false);
    if (charaImage) {
        if (const Engine::Ref<Core::Manager::AssetManager> assets =
                Core::Manager::AssetManager::SharedInstance()) {
            Engine::ImageWidget* face = charaImage;
            assets->PuzzleCharactorFace()->LoadSprite(member,
                                                      [face](const std::shared_ptr<Engine::Sprite>& sprite) {
                                                          // A load that yields no sprite leaves the present
                                                          // image in place.
                                                          if (sprite) {
                                                              face->SetSprite(sprite);
                                                          }
                                                      });
        }
    }
    type = skillType.value_or(EffectType::ComboJudgement);
    const std::string label = labelOf(type);
    if (skillBg) {
        skillBg->SetAlpha(label.empty() ? 0.0f : 1.0f);
    }
    if (label.empty()) {
        return;
    }
    if (text) {
        text->SetText(label);
    }
    if (helperRoot) {
        helperRoot->SetActive(isHelper);
    }
    if (allowRoot) {
        // The row is certain to exist here: a type outside the table has an empty label and has
        // already returned above.
        allowRoot->SetActive(iconData(type)->arrow);
    }
}

void SupportSkillIcon::SetLeader(bool on) {
    if (supportSe) {
        supportSe->SetLeader(on);
    }
}

void SupportSkillIcon::SetAnimation(EAnimState state, int32_t slot) {
    if (!animator) {
        return;
    }
    if (state == EAnimState::Active) {
        float delay = 0.0f;
        // An icon already on show, or on its way out, has its slide stopped first; otherwise the
        // end of a move-out would hide the face again after this call.
        if (currentState != State::Hidden) {
            slide.Stop();
            delay = activeDelayTime;
        }
        SetMove(slot, delay);
        showFace(true);
        // The slide's completion looks for this state; with any other it would not bring the icon
        // to rest.
        currentState = State::MoveIn;
        return;
    }
    // A hide while the icon is not resting is ignored: a moving-in icon still comes to rest.
    if (currentState != State::Idle) {
        return;
    }
    animator->SetInteger(restParameter, 0);
    Engine::TweenOptions options;
    options.time = SlideTime;
    options.delay = MoveOutDelay;
    options.isLocal = true;
    // The face stays visible until the slide has ended, a 0.5 second delay plus 0.5 seconds of
    // movement, about one second after the hide was asked for.
    options.onComplete = [this] {
        showFace(false);
        currentState = State::Hidden;
    };
    slide = Engine::Tweens::MoveTo(GetSceneObject(), {0.0f, 0.0f, 0.0f}, options);
    currentState = State::MoveOut;
}

// Serves both the first slide in and later moves between slots. With a left limit of -200, slot 2
// lies at -200 + 2 * 120 = 40.
void SupportSkillIcon::SetMove(int32_t slot, float delay) {
    Engine::TweenOptions options;
    options.time = SlideTime;
    options.delay = delay;
    options.isLocal = true;
    options.onComplete = [this] {
        // A resting icon that merely changes slot keeps its state and animation. An icon
        // re-slotted while moving in gets a new slide with this same completion, so it still comes
        // to rest.
        if (currentState == State::MoveIn) {
            if (animator) {
                animator->SetInteger(restParameter, 1);
            }
            currentState = State::Idle;
        }
    };
    slide.Stop();
    slide = Engine::Tweens::MoveTo(GetSceneObject(), {SlotX(slot), 0.0f, 0.0f}, options);
}

void SupportSkillIcon::showFace(bool shown) const {
    if (charaImage) {
        charaImage->SetEnabled(shown);
    }
}

}  // namespace Brevant::Scenes::Puzzle
