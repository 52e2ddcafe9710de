#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// What a member row tells beyond its columns: its character, and its 3D model standing on its costume's
// foot stall.
class MemberMstExtension {
public:
    // Given the placed model.
    using OnEnd = std::function<void(Engine::SceneObject* model)>;
    using OnError = std::function<void()>;

    // The member's character from the session's tables, or nothing.
    static std::shared_ptr<PersonalMst> ToPersonalMst(const MemberMst& member);
    // Hides the parent and the foot stall, loads the member's model and the costume's stall texture,
    // and once both are there places the model under the parent, shows both again and calls onEnd. A
    // model that is missing, that arrives after the scene has changed or whose parent has gone calls
    // onError instead, and nothing is shown.
    static void Load3DModelAssetBandle(const MemberMst& member, Engine::Ref<Engine::Transform> parent,
                                       Engine::Ref<Engine::Renderer> footStall, OnEnd onEnd, OnError onError);
};

}  // namespace Brevant::Data::TypeMap::MasterData
