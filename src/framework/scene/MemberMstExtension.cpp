/*
 * Looks up a member's character and loads its 3D model together with its foot stall.
 * Load3DModelAssetBandle hides both places, then starts two loads whose callbacks share one
 * MemberModelLoad. Each callback sets its own flag and calls finishIfBoth, which acts only when
 * both are set. A model that cannot be placed leaves its flag unset, so a later stall arrival
 * shows nothing.
 */
#include "framework/scene/MemberMstExtension.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "assets/loaders/catalog/Sprawl3DStageTexture.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::Data::TypeMap::MasterData {
namespace {

using Core::Manager::ScreenTransitionManager;
using Extensions::ActionExtension;

// One model load: the model and its stall arrive in either order, and the second to arrive shows both.
struct MemberModelLoad {
    Engine::Ref<Engine::Transform> parent;
    Engine::Ref<Engine::Renderer> footStall;
    MemberMstExtension::OnEnd onEnd;
    MemberMstExtension::OnError onError;
    // The level shown when the load was requested; modelArrived compares it with the level shown
    // then.
    ScreenTransitionManager::SceneLevel level{};
    Engine::SceneObject* model = nullptr;
    bool modelLoaded = false;
    bool standLoaded = false;

    void show(bool shown) const {
        // The parent and the stall are checked separately, so one that has gone does not keep the
        // other from being switched.
        if (Engine::Transform* placement = parent.Get()) {
            placement->GetSceneObject()->SetActive(shown);
        }
        if (Engine::Renderer* stall = footStall.Get()) {
            stall->GetSceneObject()->SetActive(shown);
        }
    }

    void finishIfBoth() {
        // If the stall arrives first, standLoaded is true and modelLoaded false, so this returns;
        // the model's arrival then passes the check and finishes.
        if (!modelLoaded || !standLoaded) {
            return;
        }
        show(true);
        ActionExtension::SafeCall(onEnd, model);
    }

    void modelArrived(std::int32_t memberMstId, const std::shared_ptr<Engine::Template>& modelTemplate) {
        if (!modelTemplate) {
            Debug::LogWarning("AssetBandle Load Error Sprawl3D => : " + std::to_string(memberMstId));
            ActionExtension::SafeCall(onError);
            return;
        }
        Engine::Transform* placement = parent.Get();
        // Checked before instantiating, so a model requested in Chara that arrives in Home is not
        // created and only onError is called.
        if (ScreenTransitionManager::Instance()->CurrentLevel() != level || !placement) {
            ActionExtension::SafeCall(onError);
            return;
        }
        model = modelTemplate->Instantiate(placement);
        modelLoaded = true;
        finishIfBoth();
    }
};

}  // namespace

std::shared_ptr<PersonalMst> MemberMstExtension::ToPersonalMst(const MemberMst& member) {
    return MemberMstTableExtension::GetPersonal(MemberMasterTables::Current().personals, member);
}

void MemberMstExtension::Load3DModelAssetBandle(const MemberMst& member,
                                                Engine::Ref<Engine::Transform> parent,
                                                Engine::Ref<Engine::Renderer> footStall, OnEnd onEnd,
                                                OnError onError) {
    // Both callbacks hold this shared_ptr, so the state outlives this call and lasts as long as
    // either callback is kept.
    auto load = std::make_shared<MemberModelLoad>();
    load->parent = parent;
    load->footStall = footStall;
    load->onEnd = std::move(onEnd);
    load->onError = std::move(onError);
    // Hiding and recording the level come before either load starts, so a callback that runs at
    // once finds the state complete and its result is not hidden again.
    load->show(false);
    load->level = ScreenTransitionManager::Instance()->CurrentLevel();

    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    // Copied because the callback may run after the caller's row, held here only by reference, has
    // gone.
    const std::int32_t memberMstId = member.memberMstId;
    assets->Sprawl3D()->LoadAsset(memberMstId,
                                  [load, memberMstId](const std::shared_ptr<Engine::Template>& got) {
                                      load->modelArrived(memberMstId, got);
                                  });
    assets->SprawlStageTexture()->ReplaceSprawlStage(member.costumeMstId, footStall, std::string(), [load] {
        load->standLoaded = true;
        load->finishIfBoth();
    });
}

}  // namespace Brevant::Data::TypeMap::MasterData
