#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "scenes/pregame/helpers/UIFilterMember.h"

namespace Brevant::App::PreGame {

// The character toggles of one idol group, in character order.
class UIPopupHelperFilterGroup : public Engine::Component {
public:
    using OnSelected = std::function<void(std::int32_t personalMstId, bool on)>;

    // Replaces the toggles made before with one per character.
    void Create(const std::vector<std::int32_t>& characters, OnSelected onSelected);
    // Sets the character's toggle; false when the group has none for it.
    bool SetFilter(std::int32_t personalMstId, bool select);

    std::shared_ptr<Engine::Template> memberTemplate;
    std::vector<Engine::Ref<UIFilterMember>> children;

protected:
    void OnDestroy() override;

private:
    void dispose();
};

}  // namespace Brevant::App::PreGame
