#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Support {

// The developers' panel over the current screen; its options tab shows the live puzzle tuning values,
// read again every frame, so that a value a play or a tool changes shows at once. A tap on its close
// button takes it away. Only a developer build has one.
class DebugPanel : public Engine::Component {
public:
    enum class Tab : std::int32_t { Options = 0 };
    // The panel's layout, in the units of a 750 by 1334 screen.
    static constexpr float ReferenceWidth = 750.0f;
    static constexpr float ReferenceHeight = 1334.0f;
    static constexpr float RowHeight = 40.0f;

    // The panel open on the tab, made when none is open; none in a release build.
    static DebugPanel* Open(Tab tab);
    void Close();

    Tab ShownTab() const { return shownTab; }
    // What the options tab shows and edits.
    static Scenes::Puzzle::PuzzleOptions& Options() { return Scenes::Puzzle::PuzzleOptions::Current(); }
    // The options tab's rows, "name : value" each, in the panel's order.
    static std::vector<std::string> OptionRows(const Scenes::Puzzle::PuzzleOptions& options);
    const std::vector<Engine::Ref<Engine::TextWidget>>& Rows() const { return rows; }
    Engine::SceneObject* CloseButton() const { return closeButton.Get(); }

protected:
    void OnUpdate() override;

private:
    void build();
    void showOptions();

    Tab shownTab = Tab::Options;
    Engine::Ref<Engine::TextWidget> title;
    std::vector<Engine::Ref<Engine::TextWidget>> rows;
    Engine::Ref<Engine::SceneObject> closeButton;
};

}  // namespace Brevant::Support
