#pragma once

#include <functional>
#include <vector>

#include "scenes/result/missions/PopUpSecretMissionOpenModel.h"
#include "scenes/result/missions/PopUpSecretMissionOpenView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::GameResult::Secret {

// The standard popup that announces the secret missions a play opened.
class PopUpSecretMissionOpenController
    : public UI::UIController<PopUpSecretMissionOpenModel, PopUpSecretMissionOpenView> {
public:
    using OpenedList = std::vector<Data::TypeMap::GameResult::GameResultRes::OpenSecretMission>;
    static constexpr const char* PrefabPath = "GameResult/PopUpMissionOpen";
    static constexpr const char* TitleLabel = "PrefabMission_0001";

    // The frame's close runs onClose. None, and onClose is not run, when the popup cannot be made.
    static PopUpSecretMissionOpenController* Open(OpenedList opened, std::function<void()> onClose);
    void init(OpenedList opened);
};

}  // namespace Brevant::Scenes::GameResult::Secret
