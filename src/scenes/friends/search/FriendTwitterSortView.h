#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Friend::Search {

// The sort's choices: one toggle per type, one per order, the order's words following the type.
class FriendTwitterSortView : public UI::UIDialogView {
public:
    std::vector<Engine::Ref<Engine::ToggleWidget>> typeToggles;
    std::vector<Engine::Ref<Engine::ToggleWidget>> orderToggles;
    Engine::Ref<Engine::TextWidget> descendingToggleText;
    Engine::Ref<Engine::TextWidget> ascendingToggleText;
};

}  // namespace Brevant::Scenes::Friend::Search
