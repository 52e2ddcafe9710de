#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {

class UIImageRootObject;

// An item's picture with its count written as "×" and the number.
class ItemIcon : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Common/ItemIcon";

    // A copy of the icon template under `parent`, filled; none without the template.
    static ItemIcon* Make(std::int32_t itemId, std::int32_t itemNum, Engine::Transform* parent);

    void Init(std::int32_t itemId, std::int32_t itemNum);

    Engine::Ref<Engine::TextWidget> textNum;
    Engine::Ref<UIImageRootObject> imageIcon;
};

}  // namespace Brevant::UI
