/*
 * Fills and times a reusable score pop-up. Init comes first: it restarts the animation and stores
 * the show flags that SetChain and SetScore read to decide what is visible. A single watch routine
 * then checks the animation frame by frame and, once it has played through, hides the texts and
 * calls the completion. Later uses only re-arm that watch.
 */
#include "puzzle/view/effects/EffectScore.h"

#include <string>
#include <utility>

#include "engine/animation/NameHash.h"
#include "engine/animation/StateAnimator.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using BombType = BlockItem::E_BombType;

void show(const Engine::Ref<Engine::WorldText>& text, bool visible) {
    if (Engine::WorldText* shown = text.Get()) {
        shown->SetEnabled(visible);
    }
}

// The sign is tested before the cast, since a negative level would turn into a huge index.
bool within(const std::vector<std::shared_ptr<Engine::Material>>& fonts, int32_t level) {
    return level >= 0 && static_cast<size_t>(level) < fonts.size();
}

// A level past the fonts leaves the text's font as it was.
void setFont(const Engine::Ref<Engine::WorldText>& text,
             const std::vector<std::shared_ptr<Engine::Material>>& fonts, int32_t level) {
    Engine::WorldText* shown = text.Get();
    if (shown && within(fonts, level)) {
        shown->SetSharedMaterial(fonts[static_cast<size_t>(level)]);
    }
}

// The style is written back only when the size differs, which spares the text a needless change.
void setSize(Engine::WorldText& text, int32_t fontSize) {
    Engine::TextStyle style = text.Style();
    if (style.size != fontSize) {
        style.size = fontSize;
        text.SetStyle(style);
    }
}

}  // namespace

const int32_t EffectScore::comboScoreHash = Engine::NameHash("ComboScore_");

// A comma goes in wherever the digits still to come are a multiple of three. For 1234567 that is
// before index 1 (6 left) and index 4 (3 left), giving "+1,234,567"; 100 gives "+100" and 0 gives
// "+0".
std::string EffectScore::FormatScore(uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped = "+";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

void EffectScore::OnCreate() {
    takeSnapshot();
}

void EffectScore::BindAnimator(Engine::StateAnimator* machine) {
    animator = machine;
    takeSnapshot();
}

void EffectScore::takeSnapshot() {
    // Taken once and then kept: a machine bound later does not replace an existing snapshot.
    if (!_animatorParam) {
        if (Engine::StateAnimator* machine = animator.Get()) {
            _animatorParam.emplace(*machine);
        }
    }
}

// The flags are bits of one number, so several parts can be shown at once.
bool EffectScore::shows(ShowType flag) const {
    return (showParameter & static_cast<int32_t>(flag)) != 0;
}

void EffectScore::Init(const ScoreConductor::stAdditionalScoreParam& param, Completion completion) {
    if (Engine::StateAnimator* machine = animator.Get()) {
        machine->SetEnabled(true);
        machine->Play(comboScoreHash, 0, 0.0f);
    }
    Engine::Transform* placed = GetTransform();
    // An exact zero position means the parent's origin, not the world's; any other value is a
    // world position.
    if (param.position.x == 0.0f && param.position.y == 0.0f && param.position.z == 0.0f) {
        placed->SetLocalPosition({0.0f, 0.0f, 0.0f});
    } else {
        placed->SetPosition(param.position);
    }
    placed->SetLocalScale(Engine::Vec3::One());
    onDeactive = std::move(completion);
    // A negative type becomes a very large index here, so the one bounds check below covers both
    // ends.
    const auto bomb = static_cast<size_t>(param.bombType);
    Engine::WorldSprite* icon = spriteRenderBombIcon.Get();
    if (icon && bomb < spriteBombIconSocre.size()) {
        icon->SetSprite(spriteBombIconSocre[bomb]);
    } else if (icon) {
        Debug::LogErrorFormat("EffectScore: no bomb icon for bomb type {0}",
                              static_cast<int32_t>(param.bombType));
    }
    showParameter = static_cast<int32_t>(param.ShowType);
    // The icon needs both the show flag and one of these three types; otherwise it is hidden, even
    // though a sprite was set.
    const bool bombShown = param.bombType == BombType::eCoin || param.bombType == BombType::eTime ||
                           param.bombType == BombType::eScore;
    if (icon) {
        icon->SetEnabled(shows(ShowType::BombType) && bombShown);
    }
    startWatch();
}

void EffectScore::SetChain(int32_t chain, int32_t level, int32_t fontSize) {
    // A bad level is only logged. The count and visibility are still updated, and each text whose
    // font list lacks the level keeps its font.
    if (!within(materials, level) || !within(materialsNumber, level)) {
        Debug::LogErrorFormat("EffectScore: no font for chain level {0}", level);
    }
    const bool counted = shows(ShowType::DelCount);
    show(_chainText, counted);
    show(_chainValueText, counted);
    if (counted) {
        if (Engine::WorldText* value = _chainValueText.Get()) {
            value->SetText(std::to_string(chain));
            setSize(*value, fontSize);
        }
        setFont(_chainText, materialsNumber, level);
        setFont(_chainValueText, materialsNumber, level);
    }
    // Set even when the count is hidden, as the score has its own show flag.
    setFont(_scoreText, materials, level);
}

void EffectScore::SetScore(uint64_t value, int32_t fontSize) {
    Engine::WorldText* score = _scoreText.Get();
    if (!score) {
        return;
    }
    // A score of 0 hides the text rather than showing "+0".
    if (!shows(ShowType::ScoreChain) || value == 0) {
        score->SetEnabled(false);
        return;
    }
    score->SetEnabled(true);
    score->SetText(FormatScore(value));
    setSize(*score, fontSize);
}

bool EffectScore::animationDone() const {
    const Engine::StateAnimator* machine = animator.Get();
    if (!machine) {
        return false;
    }
    // Only the combo score state counts, matched by its short or full name. A normalized time of 1
    // is one full pass, so the end is seen on the first check beyond it. Without a state machine
    // the pop-up never finishes by itself.
    const Engine::AnimatorStateInfo state = machine->GetCurrentState(0);
    return (state.shortNameHash == comboScoreHash || state.fullPathHash == comboScoreHash) &&
           state.normalizedTime > 1.0f;
}

namespace {

// Held by the global host, which outlives the pop-up: a pop-up gone before its end is never told. One
// watch serves every use of its pop-up, so that a reuse starts nothing new.
Engine::Routine watch(Engine::Ref<EffectScore> popup, std::function<void(EffectScore&)> check) {
    while (true) {
        // Yielding first puts each check after a resume, and the reference is resolved again every
        // time because the pop-up may have gone in between.
        co_yield nullptr;
        EffectScore* alive = popup.Get();
        if (!alive || alive->GetSceneObject()->IsDestroyRequested()) {
            co_return;
        }
        check(*alive);
    }
}

}  // namespace

void EffectScore::startWatch() {
    // Checks count from the next frame, so a use begun in frame 120 can end in 121 at the
    // earliest. A state read in the starting frame might still be that of the previous, finished
    // run.
    watchFrom_ = FrameTime::Current().frame + 1;
    watching_ = true;
    // The routine loops for the pop-up's whole life, so a second one would only double the checks.
    if (watchStarted_) {
        return;
    }
    watchStarted_ = true;
    Engine::Routine routine = watch(this, [](EffectScore& popup) {
        if (popup.watching_ && FrameTime::Current().frame >= popup.watchFrom_ && popup.animationDone()) {
            // Cleared before finishing, because the completion may call Init and arm the watch
            // again; clearing it afterwards would leave that use without an end.
            popup.watching_ = false;
            popup.finish();
        }
    });
    // If the global host does not take the routine, the pop-up runs it itself.
    if (!StageServices::StartGlobalRoutine(routine)) {
        StartRoutine(routine);
    }
}

// The machine is disabled and the texts hidden before the completion, so a reuse started from
// there is not undone. Init enables the machine again.
void EffectScore::finish() {
    if (Engine::StateAnimator* machine = animator.Get()) {
        machine->SetEnabled(false);
    }
    show(_chainText, false);
    show(_chainValueText, false);
    show(_scoreText, false);
    Extensions::ActionExtension::SafeCall(onDeactive, this);
}

void EffectScore::OnDestroy() {
    onDeactive = nullptr;
}

}  // namespace Brevant::Scenes::Puzzle
