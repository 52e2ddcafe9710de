/*
 * Runs the curtain that covers a scene change, and the session's flag that a change is under way.
 * Closing raises the flag and shows the canvas; opening lowers the flag and hides the canvas at
 * its end. Both go through maskReduce, which starts a timed run that stepMask carries on at each
 * update and ends with the callback. While the curtain is closed, stepPattern keeps its pattern
 * moving. Fading is a separate wait in a routine and does not touch the mask. Every non-additive
 * scene load renews the team's icons and fits the canvas to the scene.
 */
#include "ui/widgets/SceneChange.h"

#include <algorithm>
#include <cmath>

#include "assets/soundmanager/SoundManager.h"
#include "engine/loop/Time.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "framework/navigation/SceneLevelExtension.h"
#include "player/DataManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {
namespace {

using Extensions::ActionExtension;

// Held by the session and not by the curtain, so that the flag also works when there is no
// instance.
struct SceneChangeFlag {
    bool changing = false;
};

SceneChange::OnFinish inTurn(SceneChange::OnFinish first, SceneChange::OnFinish second) {
    return [first = std::move(first), second = std::move(second)] {
        ActionExtension::SafeCall(first);
        ActionExtension::SafeCall(second);
    };
}

// The mask and the fades share this clock; as it is scaled time, slowing the game slows them too.
double curtainNow() {
    return Engine::Time::ScaledTime();
}

// An empty place of a team has no icon.
SceneChange::Member iconMember(const App::ClientData::Member* member) {
    if (!member) {
        return {};
    }
    return {member->PersonalId(), member->GroupId()};
}

}  // namespace

void SceneChange::SetEnable(bool enable, OnFinish onFinish) {
    Engine::Ref<SceneChange> curtain = Instance();
    if (!curtain) {
        // Without a curtain the change of state is immediate, and the flag is set first so that
        // the callback already reads the new value.
        SetIsSceneChangeing(enable);
        ActionExtension::SafeCall(onFinish);
        return;
    }
    if (enable) {
        curtain->close(std::move(onFinish));
    } else {
        curtain->open(std::move(onFinish));
    }
}

void SceneChange::Fade(bool enable, OnFinish onFinish) {
    Engine::Ref<SceneChange> curtain = Instance();
    if (!curtain) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    if (enable) {
        curtain->fadeIn(std::move(onFinish));
    } else {
        curtain->fadeOut(std::move(onFinish));
    }
}

bool SceneChange::IsSceneChangeing() {
    return Engine::Session::Current().Get<SceneChangeFlag>().changing;
}

void SceneChange::SetIsSceneChangeing(bool changing) {
    Engine::Session::Current().Get<SceneChangeFlag>().changing = changing;
}

void SceneChange::init() {
    if (canvas) {
        canvas->SetSortingOrder(SortingOrder);
        canvas->SetEnabled(false);
    }
    isClosed = false;
    Engine::Ref<SceneChange> self(this);
    Engine::SceneManager::AddSceneLoadedListener(
        [self](const std::string& sceneName, Engine::LoadSceneMode mode) {
            // The curtain may be gone when a later scene loads, so the reference is tested at each
            // call.
            if (self) {
                self->onSceneLoaded(sceneName, mode == Engine::LoadSceneMode::Additive);
            }
        });
    if (imageTransition) {
        materialTransition = imageTransition->SharedMaterial();
    }
    if (materialTransition) {
        // Read once: the pattern's period follows these two values, even if the material is given
        // others later.
        shaderSpeedY = materialTransition->GetFloat(SpeedYProperty);
        shaderScale = materialTransition->GetFloat(ScaleProperty);
    }
}

// An opening still under way is answered first, so that its end, which hides the curtain and ends the
// change, comes before this close shows the curtain and starts a change again.
void SceneChange::close(OnFinish onFinish) {
    maskReduce(std::move(onFinish), true);
    SetIsSceneChangeing(true);
    if (canvas) {
        canvas->SetEnabled(true);
    }
    isClosed = true;
    shaderTime = 0.0f;
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSceneChangeClose);
}

void SceneChange::open(OnFinish onFinish) {
    // isClosed is set as soon as a close begins, so an open during the closing run is accepted;
    // maskReduce then answers the close before the opening starts.
    if (!isClosed || !GetSceneObject()->ActiveInHierarchy()) {
        // Nothing to open: the caller goes on as if it had opened.
        ActionExtension::SafeCall(onFinish);
        return;
    }
    Engine::Ref<SceneChange> self(this);
    maskReduce(
        [self, onFinish = std::move(onFinish)] {
            SetIsSceneChangeing(false);
            ActionExtension::SafeCall(onFinish);
            // The callback may have taken the curtain away, so it is tested only after the call.
            if (!self) {
                return;
            }
            if (self->canvas) {
                self->canvas->SetEnabled(false);
            }
            self->isClosed = false;
        },
        false);
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSceneChangeOpen);
}

// Starts a run and settles one still under way. In the same direction the old callback is kept and
// called before the new one, and the time starts over; in the other direction the old callback is
// called right here. With an effectTime of 0.5, closes at 0.0 and 0.3 are both answered just after
// 0.8, while an open at 0.3 answers the first close at once.
void SceneChange::maskReduce(OnFinish onFinish, bool isClose) {
    if (isScale) {
        OnFinish replaced = std::move(onFinishScale);
        onFinishScale = nullptr;
        if (isScaleClose == isClose) {
            onFinish = inTurn(std::move(replaced), std::move(onFinish));
        } else {
            ActionExtension::SafeCall(replaced);
        }
    }
    isScale = true;
    isScaleClose = isClose;
    startTime = curtainNow();
    onFinishScale = std::move(onFinish);
}

void SceneChange::OnUpdate() {
    // The mask goes first: an opening that ends in this update clears isClosed, and the pattern
    // then stays still.
    stepMask();
    stepPattern();
}

void SceneChange::stepMask() {
    if (!isScale) {
        return;
    }
    const auto pathTime = static_cast<float>(curtainNow() - startTime);
    // With an effectTime of 0.5, 0.2 seconds into a run s is 0.4, so the mask is 0.6 when closing
    // and 0.4 when opening. An effectTime of 0 goes straight to the end value without a division.
    const float s = effectTime > 0.0f ? pathTime / effectTime : 1.0f;
    scale = isScaleClose ? std::max(1.0f - s, 0.0f) : std::min(s, 1.0f);
    if (materialTransition) {
        materialTransition->SetFloat(MaskProperty, scale);
    }
    // By now the end value, 0 or 1, has been written to the material, so the callback runs with
    // the mask complete.
    if (pathTime > effectTime) {
        // The run is cleared and its callback taken out before the call, so a callback that starts
        // the next run finds a free place and its run is not wiped afterwards.
        isScale = false;
        OnFinish finished = std::move(onFinishScale);
        onFinishScale = nullptr;
        ActionExtension::SafeCall(finished);
    }
}

void SceneChange::stepPattern() {
    if (!isClosed) {
        return;
    }
    shaderTime += Engine::Time::DeltaTime();
    const float period = patternPeriod();
    if (period > 0.0f && shaderTime > period) {
        // Subtracting keeps the part beyond the period: 2.03 with a period of 2 goes on at 0.03,
        // without a jump.
        shaderTime -= period;
    }
    if (materialTransition) {
        materialTransition->SetFloat(TimeProperty, shaderTime);
    }
    scrollPattern(period);
}

// Seconds until the pattern repeats: a speed of -0.5 and a scale of 2 give 1 / 0.5 / 2 = 1. The 0
// for a missing speed or scale tells the callers neither to wrap nor to scroll.
float SceneChange::patternPeriod() const {
    if (shaderSpeedY == 0.0f || shaderScale == 0.0f) {
        return 0.0f;
    }
    return 1.0f / std::abs(shaderSpeedY) / shaderScale;
}

// One period moves the tiled pattern by one tile in the direction of its speed, so that the wrap back
// is not seen.
void SceneChange::scrollPattern(float period) {
    Engine::LayoutRect* rect = imageTransition ? imageTransition->GetTransform()->GetLayoutRect() : nullptr;
    if (!rect || !imageTransition->GetSprite() || period <= 0.0f) {
        return;
    }
    const float tile = imageTransition->NativeSize().y;
    const float direction = shaderSpeedY < 0.0f ? -1.0f : 1.0f;
    // With a tile of 200, a period of 1 and a negative speed, a shaderTime of 0.25 puts the image
    // at -50.
    rect->SetAnchoredPosition({0.0f, direction * tile * shaderTime / period});
}

void SceneChange::fadeIn(OnFinish onFinish) {
    if (canvas) {
        canvas->SetEnabled(false);
    }
    // Set at the start of the wait, so a fadeOut that comes before its end is still accepted; both
    // waits then run on and call their own callbacks.
    isFaded = true;
    StartRoutine(waitFade(Engine::Ref<SceneChange>(this), std::move(onFinish), false));
}

void SceneChange::fadeOut(OnFinish onFinish) {
    if (!isFaded) {
        // No fade to undo: the caller goes on at once.
        ActionExtension::SafeCall(onFinish);
        return;
    }
    StartRoutine(waitFade(Engine::Ref<SceneChange>(this), std::move(onFinish), true));
}

Engine::Routine SceneChange::waitFade(Engine::Ref<SceneChange> curtain, OnFinish onFinish, bool fadingOut) {
    const double start = curtainNow();
    // If the curtain goes away the wait ends early and the callback is still called, so the caller
    // is not left waiting.
    while (curtain && curtainNow() - start <= curtain->fadeTime) {
        co_yield nullptr;
    }
    ActionExtension::SafeCall(onFinish);
    if (fadingOut && curtain) {
        if (curtain->canvas) {
            curtain->canvas->SetEnabled(false);
        }
        curtain->isFaded = false;
    }
}

void SceneChange::onSceneLoaded(const std::string& sceneName, bool additive) {
    // An additive load leaves the current scene in place, and the curtain's icons and canvas with
    // it.
    if (additive) {
        return;
    }
    ImageChange();
    if (canvas && sceneName == Core::Scene::SceneLevelExtension::ToSceneName(
                                   Core::Scene::SceneSwitch::SceneLevel::Puzzle)) {
        // In the puzzle scene the curtain is drawn over the screen without a camera, and keeps the
        // sorting order it had.
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
        canvas->SetWorldCamera(nullptr);
        return;
    }
    placeUnderPopupLayer();
}

void SceneChange::placeUnderPopupLayer() {
    auto* layer = Engine::SceneObject::FindComponentOfType<UIPopupController>();
    Engine::Canvas* popupCanvas =
        layer ? layer->GetSceneObject()->GetComponentInChildren<Engine::Canvas>() : nullptr;
    if (!popupCanvas || !canvas) {
        return;
    }
    // A popup canvas at 100 puts the curtain at 99, in place of the order set by init. Render mode
    // and camera are copied too, so that both canvases are drawn in the same way.
    canvas->SetSortingOrder(popupCanvas->SortingOrder() - 1);
    canvas->SetRenderMode(popupCanvas->RenderMode());
    canvas->SetWorldCamera(popupCanvas->WorldCamera());
}

// In the skill viewer, or with no units, the icons set before stay.
void SceneChange::ImageChange() {
    if (Scenes::Puzzle::AppData::IsSkillViewerMode()) {
        return;
    }
    App::ClientData::Units& units = Core::Manager::DataManager::Instance().Units;
    if (units.Count() == 0) {
        return;
    }
    const App::ClientData::Unit& team = units.Current();
    ImageChange({iconMember(team.Leader()), iconMember(team.Support1()), iconMember(team.Support2())});
}

void SceneChange::ImageChange(const Team& team) {
    if (!materialTransition) {
        return;
    }
    for (size_t slot = 0; slot < team.size(); ++slot) {
        std::shared_ptr<Engine::Texture> icon = iconOf(team[slot]);
        // A place without an icon gets an empty texture and its image is switched off, so that no
        // picture of the former team remains.
        materialTransition->SetTexture(IconProperties[slot], icon);
        if (iconImages[slot]) {
            iconImages[slot]->SetTexture(icon);
            iconImages[slot]->SetEnabled(icon != nullptr);
        }
    }
}

std::shared_ptr<Engine::Texture> SceneChange::iconOf(const Member& member) const {
    const std::vector<std::shared_ptr<Engine::Texture>>* textures = nullptr;
    switch (member.groupId) {
        case 1:
            textures = &texturesOrbetta;
            break;
        case 2:
            textures = &texturesSelvarra;
            break;
        case 3:
            textures = &texturesVelloran;
            break;
        case 4:
            textures = &texturesQuillmere;
            break;
        default:
            return nullptr;
    }
    // The group is known to be one of the four before it divides: the character number within it.
    const int index = member.personalId % (member.groupId * 100) - 1;
    // Character 203 of group 2 gives 203 % 200 - 1 = 2, the third texture. 200 gives -1 and has no
    // icon, nor has a number beyond the list.
    if (index < 0 || static_cast<size_t>(index) >= textures->size()) {
        return nullptr;
    }
    return (*textures)[static_cast<size_t>(index)];
}

}  // namespace Brevant::UI
