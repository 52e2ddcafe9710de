#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::UI {

class UIPopupCardLoveController;

// The favourite-card slots: a card face in each slot that has a card, and a selection mark per slot.
class UIPopupCardLoveView : public UIDialogView {
public:
    // Faces for the slots with a record; every mark hidden.
    void SetUI(const std::vector<std::optional<CardBasePrefab::ClassData>>& records);
    // Bound to the slots: the mark moves to the slot and the controller takes the choice.
    void OnClick(int num);

    Engine::Ref<UIPopupCardLoveController> controller;
    std::vector<Engine::Transform*> transCard;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageSelect;

private:
    void hideMarks();
};

}  // namespace Brevant::UI
