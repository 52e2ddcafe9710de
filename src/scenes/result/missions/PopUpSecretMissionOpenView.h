#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/result/missions/ListMissionOpenView.h"
#include "scenes/result/missions/PopUpSecretMissionOpenModel.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::GameResult::Secret {

// The list of opened secret missions: one row per mission the store knows, in the answer's order.
class PopUpSecretMissionOpenView : public UI::UIDialogView {
public:
    void SetRows(const PopUpSecretMissionOpenModel& model);
    const std::vector<Engine::Ref<ListMissionOpenView>>& Rows() const { return rows; }

    std::shared_ptr<Engine::Template> rowPrefab;
    Engine::Ref<Engine::Transform> content;

private:
    std::vector<Engine::Ref<ListMissionOpenView>> rows;
};

}  // namespace Brevant::Scenes::GameResult::Secret
