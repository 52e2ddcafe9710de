/*
 * Loads what a draw's reveal shows, the member's model and the picture in the window, and records
 * when each has arrived. The loads end in callbacks, so their results go into a Loaded record that
 * the loader owns and the callbacks hold only weakly. A callback that comes after the loader is
 * gone thus finds no record and cannot touch it.
 */
#include "scenes/draws/shared/direction/DefaultGachaDirectionLoader.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/GachaDisplayTexture.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/render/ISpriteTarget.h"
#include "framework/scene/MemberMstExtension.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::Gacha {
namespace {

Core::Manager::GachaDisplayTexture* displayLoader() {
    auto assets = Core::Manager::AssetManager::SharedInstance();
    return assets ? assets->GachaDisplay() : nullptr;
}

}  // namespace

// Made once here, so the other methods use the record without a null check.
DefaultGachaDirectionLoader::DefaultGachaDirectionLoader() : loaded_(std::make_shared<Loaded>()) {}

DefaultGachaDirectionLoader::~DefaultGachaDirectionLoader() {
    // The placed model is a scene object that would outlive the record, so it is destroyed
    // explicitly.
    if (auto* model = loaded_->loadedModel.Get()) Engine::Destroy(model);
    loaded_->loadedSprite.reset();
}

void DefaultGachaDirectionLoader::LoadAssetBundle(IGachaDirectionModel& model, std::int32_t gachaId,
                                                  std::int32_t memberId) {
    loadMember(model, memberId);
    loadWindow(model, gachaId);
}

void DefaultGachaDirectionLoader::loadMember(IGachaDirectionModel& model, std::int32_t memberId) {
    using Data::TypeMap::MasterData::MemberMasterTables;
    using Data::TypeMap::MasterData::MemberMstExtension;
    const auto member = MemberMasterTables::Current().members.GetSingleData(memberId);
    if (!member) return;
    // The voice may come after the machine is controllable: the reveal does not wait for it.
    Core::Manager::SoundManager::DownLoadVoice(memberId, nullptr);
    std::weak_ptr<Loaded> loaded = loaded_;
    // The model goes under the parent the direction model gives.
    MemberMstExtension::Load3DModelAssetBandle(
        *member, model.ModelParent(), model.FootStallRenderer(),
        [loaded](Engine::SceneObject* placed) {
            auto alive = loaded.lock();
            if (!alive) {
                // The loader's destructor has already run and can no longer remove this model, so
                // the callback destroys it itself.
                if (placed) Engine::Destroy(placed);
                return;
            }
            alive->loadedModel = placed;
            alive->isEndLoadModel = true;
        },
        nullptr);
    // Set at once, without waiting for the model.
    if (auto* shadow = model.ModelShadow().Get()) shadow->SetMaterial(member->personalMstId);
}

void DefaultGachaDirectionLoader::loadWindow(IGachaDirectionModel& model, std::int32_t gachaId) {
    auto* loader = displayLoader();
    if (!loader) return;
    std::weak_ptr<Loaded> loaded = loaded_;
    loader->ReplaceGachaDisplay(gachaId, model.WindowRenderer(), "", [loaded] {
        if (auto alive = loaded.lock()) alive->isEndLoadWindow = true;
    });
}

void DefaultGachaDirectionLoader::loadWindowSprite(IGachaDirectionModel& model, std::int32_t gachaId) {
    Engine::Ref<Engine::Renderer> window = model.WindowRenderer();
    auto* loader = displayLoader();
    if (!window || !loader) {
        // Without a window there is nothing to wait for, so the load counts as ended; with a
        // window but no display loader it does not.
        loaded_->isEndLoadWindow = !window;
        return;
    }
    std::weak_ptr<Loaded> loaded = loaded_;
    loader->LoadAsset(gachaId, [loaded, window](const std::shared_ptr<Engine::Texture>& texture) {
        auto alive = loaded.lock();
        if (!alive) return;
        // The record keeps the sprite for as long as the loader lives. A missing texture leaves
        // the earlier sprite, if there was one, and the load still counts as ended.
        if (texture) alive->loadedSprite = Engine::Sprite::Whole(texture);
        if (auto* target = dynamic_cast<Engine::ISpriteTarget*>(window.Get())) target->SetSprite(alive->loadedSprite);
        alive->isEndLoadWindow = true;
    });
}

}  // namespace Brevant::Scenes::Gacha
