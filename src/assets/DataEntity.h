#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}

namespace Brevant::Core::Manager {

// The fixed card sprites that card faces and card popups share: frames and rarity stars by rarity, and
// the card-skill icons by effect value type. It comes from the object template "Common/DataEntity",
// which sets the four arrays, and lives for the whole run. Every read is checked against the array's
// length. Main thread only.
class DataEntity : public Engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    static constexpr const char* TemplatePath = "Common/DataEntity";

    // Instantiates the template under the parent; the entity it holds, or none when the template is
    // missing or holds no entity.
    static DataEntity* Create(Engine::Transform* parent);
    // The first entity made, or none.
    static Engine::Ref<DataEntity> Instance();

    Sprites SpriteCardFrame;
    Sprites SpriteCardRareSmall;
    Sprites SpriteCardRareBig;
    Sprites SpriteCardSkillIcon;

    // The icon of an effect value type (0 invalid, 1 a real number, 2 a ratio); the first icon for a
    // type outside the array, none when there is no icon at all.
    std::shared_ptr<Engine::Sprite> CardSkillIcon(int type) const;

protected:
    void OnCreate() override;
};

}  // namespace Brevant::Core::Manager
