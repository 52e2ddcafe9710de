/*
 * Runs a flight of coin pictures between two portals of one group. Emit looks the partner up in
 * the session's registry, opens a canvas in front and starts the emission routine, which makes the
 * copies, gives each a move and a scale tween and waits on a shared count of copies still flying.
 * An arriving copy lowers that count through its onMoved, while a skip sets it to zero. Either way
 * the routine then destroys the copies and runs the completion, which calls the caller's onEnd,
 * disposes of the canvas and clears isEffect.
 */
#include "ui/widgets/UICoinPortal.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/objects/TransformExtension.h"
#include "ui/widgets/UIEffectCanvas.h"

namespace Brevant::UI {
namespace {
namespace CoinPortals {

// The portals in the order they woke.
struct CoinPortalRegistry {
    std::vector<Engine::Ref<UICoinPortal>> portals;
};

std::vector<Engine::Ref<UICoinPortal>>& portals() {
    return Engine::Session::Current().Get<CoinPortalRegistry>().portals;
}

// Null when the portal stands under no canvas or its root has no camera; UIEffectCanvas::Open then
// draws as a screen overlay.
Engine::Camera* cameraOf(const Engine::Component& portal) {
    const auto* canvas = portal.GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->WorldCamera() : nullptr;
}

}  // namespace CoinPortals
}  // namespace

void UICoinPortal::OnCreate() {
    // The flag is a constructor argument, so it is already set here. A registered copy, which
    // carries its source's GroupNo and IsEmit, could be taken for a partner.
    if (isClone) {
        return;
    }
    auto& registry = CoinPortals::portals();
    if (std::find(registry.begin(), registry.end(), Engine::Ref<UICoinPortal>(this)) == registry.end()) {
        registry.emplace_back(this);
    }
}

void UICoinPortal::OnDestroy() {
    auto& registry = CoinPortals::portals();
    std::erase_if(registry, [this](const Engine::Ref<UICoinPortal>& portal) {
        return !portal || portal.Get() == this;
    });
    onMoved = nullptr;
    onSkip = nullptr;
}

// Takes the first match in waking order: same GroupNo, opposite IsEmit. Of two receivers in group
// 3, the one that woke earlier gets the coins while it is active and enabled.
UICoinPortal* UICoinPortal::findPortal() const {
    for (const auto& portal : CoinPortals::portals()) {
        if (portal && portal->IsActiveAndEnabled() && portal->GroupNo == GroupNo &&
            portal->IsEmit != IsEmit) {
            return portal.Get();
        }
    }
    return nullptr;
}

void UICoinPortal::Emit(int count, Action onEnd) {
    UICoinPortal* partner = IsActiveAndEnabled() ? findPortal() : nullptr;
    if (!partner) {
        Extensions::ActionExtension::SafeCall(onEnd);
        return;
    }
    isEffect = true;
    Engine::Ref<UIEffectCanvas> canvas = UIEffectCanvas::Open(CoinPortals::cameraOf(*this));
    Engine::Transform* parent = canvas ? canvas->GetTransform() : nullptr;
    // onEnd runs first, so IsEffect still answers true inside it. The canvas and the portal are
    // held as references and tested, since either may be gone when the flight ends.
    Action completion = [self = Engine::Ref<UICoinPortal>(this), canvas, onEnd = std::move(onEnd)] {
        Extensions::ActionExtension::SafeCall(onEnd);
        if (canvas) {
            canvas->Dispose();
        }
        if (self) {
            self->isEffect = false;
        }
    };
    StartRoutine(emission(Engine::Ref<UICoinPortal>(this), Engine::Ref<UICoinPortal>(partner), count, parent,
                          std::move(completion)));
}

Engine::Routine UICoinPortal::emission(Engine::Ref<UICoinPortal> self, Engine::Ref<UICoinPortal> partner,
                                       int count, Engine::Transform* parent, Action completion) {
    auto playCount = std::make_shared<int>(0);
    for (int k = 0; k < count; ++k) {
        self->copies.emplace_back(self->makeCopy(parent ? parent : self->GetTransform()));
    }
    // Only hides the copies and zeroes the count; the waiting loop below then ends at its next
    // check, and the cleanup stays in one place for both endings.
    self->onSkip = [self, playCount] {
        for (const auto& copy : self->copies) {
            if (copy) {
                copy->SetActive(false);
            }
        }
        *playCount = 0;
    };
    // If the partner is gone before the launch, no copy flies: the count stays 0 and the routine
    // ends after a single yield, still running the completion.
    for (int k = 0; k < count && partner; ++k) {
        Engine::SceneObject* copy = self->copies[static_cast<std::size_t>(k)].Get();
        self->startFlight(*copy, *partner, k);
        ++*playCount;
        copy->GetComponent<UICoinPortal>()->onMoved = [playCount] { --*playCount; };
    }
    // Checked from the next frame on, so that an emission of nothing ends there.
    do {
        co_yield nullptr;
    } while (*playCount > 0);
    for (const auto& copy : self->copies) {
        if (copy) {
            Engine::Destroy(copy.Get());
        }
    }
    self->copies.clear();
    self->onSkip = nullptr;
    completion();
}

Engine::SceneObject* UICoinPortal::makeCopy(Engine::Transform* parent) const {
    Engine::SceneObject* copy = Engine::SceneObject::Create(GetSceneObject()->Name(), parent);
    if (const auto* rect = GetSceneObject()->GetComponent<Engine::LayoutRect>()) {
        Engine::LayoutRect::Ensure(copy)->SetSize(rect->Width(), rect->Height());
    }
    if (const auto* image = GetSceneObject()->GetComponent<Engine::ImageWidget>()) {
        auto* picture = copy->AddComponent<Engine::ImageWidget>();
        picture->SetSprite(image->GetSprite());
        picture->SetColor(image->GetColor());
        picture->SetEnabled(true);
    }
    auto* portal = copy->AddComponent<UICoinPortal>(true);
    portal->GroupNo = GroupNo;
    portal->IsEmit = IsEmit;
    portal->parameter = parameter;
    // Set as a world position because the copy usually hangs under the effect canvas, not under
    // the portal's own parent.
    copy->GetTransform()->SetPosition(GetTransform()->Position());
    copy->GetTransform()->SetLocalScale(GetTransform()->LocalScale());
    return copy;
}

// Copies leave one after another, each delayed by its order times Delay: with Delay 0.1 and
// Duration 1, the copy of order 2 sets off at 0.2 and arrives at 1.2. The scale tween has the same
// delay and duration, so both end together.
void UICoinPortal::startFlight(Engine::SceneObject& copy, const UICoinPortal& partner, int order) const {
    const Engine::Vec3 bend{parameter.Curve.x, parameter.Curve.y, 0.0f};
    std::vector<Engine::Vec3> path = Extensions::Objects::TransformExtension::GetWorldPath(
        *GetTransform(), *partner.GetTransform(), 2, bend);
    Engine::TweenOptions move;
    move.time = parameter.Duration;
    move.delay = parameter.Delay * static_cast<float>(order);
    move.ease = parameter.MoveEaseType;
    move.isLocal = false;
    move.onComplete = [copy = Engine::Ref<UICoinPortal>(copy.GetComponent<UICoinPortal>())] {
        if (copy) {
            copy->OnMoved();
        }
    };
    Engine::Tweens::MoveAlong(&copy, std::move(path), std::move(move));
    Engine::TweenOptions grow;
    grow.time = parameter.Duration;
    grow.delay = parameter.Delay * static_cast<float>(order);
    grow.ease = parameter.ScaleEaseType;
    const Engine::Vec3 target = partner.GetTransform()->LocalScale();
    // Only x and y approach the partner's scale; z keeps the copy's own value.
    Engine::Tweens::ScaleTo(&copy, {target.x, target.y, copy.GetTransform()->LocalScale().z},
                            std::move(grow));
}

void UICoinPortal::OnMoved() {
    Extensions::ActionExtension::SafeCall(onMoved);
    GetSceneObject()->SetActive(false);
}

void UICoinPortal::OnSkip() {
    if (isEffect) {
        Extensions::ActionExtension::SafeCall(onSkip);
    }
}

}  // namespace Brevant::UI
