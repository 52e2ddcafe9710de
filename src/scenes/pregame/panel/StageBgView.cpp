/*
 * Loads a stage's background through a replaceable loader and swaps its normal and secret forms.
 * BindField hooks it to a field, whose load request reaches CreateBg and whose switch request
 * reaches ChangeMissionBg; both end in place, which hands the layer transforms back to the field.
 * CreateBg has to come first, since it records the id that a switch loads again.
 */
#include "scenes/pregame/panel/StageBgView.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PreGameBgObject.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "scenes/pregame/field/MissionFieldView.h"

namespace Brevant::App::PreGame {

StageBgView::StageBgView()
    : loadBg([](std::int32_t id, bool isSecret, OnLoad onLoad) {
          const auto assets = Core::Manager::AssetManager::SharedInstance();
          Core::Manager::PreGameBgObject* loader = assets ? assets->PreGameBg() : nullptr;
          if (!loader) {
              // A missing manager or loader is reported as an empty load, because ChangeMissionBg
              // runs its OnEnd from this callback.
              Extensions::ActionExtension::SafeCall(onLoad, nullptr);
              return;
          }
          if (isSecret) {
              loader->LoadAssetSecret(id, std::move(onLoad));
          } else {
              loader->LoadAsset(id, std::move(onLoad));
          }
      }) {}

void StageBgView::place(const std::shared_ptr<Engine::Template>& loaded) {
    if (!loaded) {
        return;
    }
    Engine::SceneObject* made = loaded->Instantiate(GetTransform());
    bgObject = made ? made->GetComponentInChildren<PreGameBg>(true) : nullptr;
    // The transforms are handed over only here, so a field has to be bound before the load ends to
    // receive them.
    if (field && bgObject) {
        field->bgFront = bgObject->frontBgRoot;
        field->bgMiddle = bgObject->middleBgRoot;
    }
}

void StageBgView::CreateBg(std::int32_t id) {
    if (bgObject || !loadBg) {
        return;
    }
    // Kept because ChangeMissionBg takes no id of its own.
    musicId = id;
    loadBg(id, false,
           [self = Engine::Ref<StageBgView>(this)](const std::shared_ptr<Engine::Template>& loaded) {
               if (self) {
                   self->place(loaded);
               }
           });
}

void StageBgView::ChangeMissionBg(bool isChange, std::function<void()> OnEnd) {
    if (!bgObject || !loadBg) {
        Extensions::ActionExtension::SafeCall(OnEnd);
        return;
    }
    Engine::SceneObject* old = bgObject->GetSceneObject();
    old->GetTransform()->SetParent(nullptr);
    Engine::Destroy(old);
    // Cleared before the load, so turns arriving meanwhile are ignored, and an empty load leaves
    // no background at all.
    bgObject = nullptr;
    loadBg(musicId, isChange,
           [self = Engine::Ref<StageBgView>(this),
            OnEnd = std::move(OnEnd)](const std::shared_ptr<Engine::Template>& loaded) {
               if (self) {
                   self->place(loaded);
               }
               // Outside the test of self, so the caller goes on even if this view is gone, and
               // after place, so it finds the new background set.
               Extensions::ActionExtension::SafeCall(OnEnd);
           });
}

void StageBgView::RotationFrontBg(float rot) {
    if (bgObject) {
        bgObject->RotationFrontBg(rot);
    }
}

void StageBgView::RotationMiddleBg(float rot) {
    if (bgObject) {
        bgObject->RotationMiddleBg(rot);
    }
}

void StageBgView::BindField(MissionFieldView& target) {
    field = &target;
    // The second argument is ignored: a first load asks for the normal form whatever the field
    // passes.
    target.loadStageBg = [self = Engine::Ref<StageBgView>(this)](std::int32_t id, auto) {
        if (self) {
            self->CreateBg(id);
        }
    };
    target.switchStageBg = [self = Engine::Ref<StageBgView>(this)](bool isSecret,
                                                                   std::function<void()> onEnd) {
        if (self) {
            self->ChangeMissionBg(isSecret, std::move(onEnd));
            return;
        }
        // With the view gone the switch still has to end, or the field would wait for a callback
        // that never comes.
        Extensions::ActionExtension::SafeCall(onEnd);
    };
}

}  // namespace Brevant::App::PreGame
