#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/home/PageHomeMissionListPrefab.h"

namespace Brevant::Scenes::Home {

// The mission wheel. So far it keeps the cells and the stage type it is given, and the tutorial's
// separate icon.
class PageMainSceneHomeMissionView : public Engine::Component {
public:
    using Cell = PageHomeMissionListPrefab::ClassData;
    using StageType = Define::GameDefine::StageType;

    void SetUI(std::vector<Cell> list, StageType type) {
        cells = std::move(list);
        stageType = type;
    }
    void SetUITutorial(Cell cell) { tutorial = std::move(cell); }

    const std::vector<Cell>& Cells() const { return cells; }
    StageType ShownStageType() const { return stageType; }
    const std::optional<Cell>& Tutorial() const { return tutorial; }

private:
    std::vector<Cell> cells;
    StageType stageType = StageType::Normal;
    std::optional<Cell> tutorial;
};

}  // namespace Brevant::Scenes::Home
