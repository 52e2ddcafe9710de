/*
 * Loads the card sprite entity from its template and shares the first one created through a slot
 * in the current session. Create instantiates it, OnCreate registers it, and Instance hands it
 * out.
 */
#include "assets/DataEntity.h"

#include "engine/assets/Resources.h"
#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Brevant::Core::Manager {
namespace {

struct SharedDataEntity {
    Engine::Ref<DataEntity> instance;
};

Engine::Ref<DataEntity>& sharedDataEntity() {
    return Engine::Session::Current().Get<SharedDataEntity>().instance;
}

}  // namespace

DataEntity* DataEntity::Create(Engine::Transform* parent) {
    std::shared_ptr<Engine::Template> made = Engine::Resources::Load<Engine::Template>(TemplatePath);
    if (!made) {
        return nullptr;
    }
    Engine::SceneObject* object = made->Instantiate(parent);
    return object ? object->GetComponentInChildren<DataEntity>() : nullptr;
}

Engine::Ref<DataEntity> DataEntity::Instance() {
    return sharedDataEntity();
}

// With three icons, type 2 gives the third, while 3 and -1 both give the first. The sign is tested
// before the cast, which would turn -1 into a huge index.
std::shared_ptr<Engine::Sprite> DataEntity::CardSkillIcon(int type) const {
    if (SpriteCardSkillIcon.empty()) {
        return nullptr;
    }
    const bool inside = type >= 0 && static_cast<std::size_t>(type) < SpriteCardSkillIcon.size();
    return SpriteCardSkillIcon[inside ? static_cast<std::size_t>(type) : 0];
}

// A later entity leaves the slot alone and, unlike a second AssetManager, is not destroyed.
void DataEntity::OnCreate() {
    if (!sharedDataEntity()) {
        sharedDataEntity() = this;
    }
}

}  // namespace Brevant::Core::Manager
