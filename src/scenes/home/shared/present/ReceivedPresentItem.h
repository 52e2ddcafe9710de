#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI::PresentBox {

// One line of the receive-item dialog: a received item's name and how many came.
class ReceivedPresentItem : public Engine::Component {
public:
    void SetText(const std::string& itemName, std::uint64_t itemCount);

    Engine::Ref<Engine::TextWidget> itemText;
    Engine::Ref<Engine::TextWidget> countText;
};

}  // namespace Brevant::UI::PresentBox
