#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextWidget;
}  // namespace Engine

namespace Brevant::UI {
class UIButton;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Cards {

// The card box expansion's contents: what one step buys, the box size before and after, the jewels held
// and needed, each number grouped in thousands, with the minus and plus buttons.
class UIPopupCardMaxLimitterView : public Engine::Component {
public:
    static constexpr const char* CommentKey = "Card_0018";

    void SetUIComment(std::int32_t jewel, std::int32_t add);
    void SetUICardMaxBefore(std::int32_t value);
    // The second value is not shown.
    void SetUICardMaxAfter(std::int32_t value, std::int32_t haveMax);
    void SetUIHaveJewel(std::uint64_t value);
    void SetUINeedJewel(std::int32_t value);
    void SetPlusButtonEnabled(bool isEnable);
    void SetMinusButtonEnabled(bool isEnable);

    Engine::Ref<Engine::TextWidget> textComment;
    Engine::Ref<Engine::TextWidget> textCardMaxBefore;
    Engine::Ref<Engine::TextWidget> textCardMaxAfter;
    Engine::Ref<Engine::TextWidget> textHaveJewel;
    Engine::Ref<Engine::TextWidget> textNeedJewel;
    Engine::Ref<UI::UIButton> buttonMinus;
    Engine::Ref<UI::UIButton> buttonPlus;
};

}  // namespace Brevant::Scenes::Cards
