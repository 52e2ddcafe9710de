#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"

namespace Engine {
class SliderWidget;
}

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

class UIMemberScrollListModel;

// The member list's page slider with its page-number bubble. While the player moves it, the list is
// asked to turn by the difference to the page under the knob; let go, it snaps to the nearest page.
class UIMemberSlider : public Engine::Component {
public:
    using ChangePage = std::function<void(std::int32_t diff)>;

    void Init(UIMemberScrollListModel* scrollListLogic);
    void EntryCallback(ChangePage changePage) { onChangePage = std::move(changePage); }
    void SetSliderPosition(std::int32_t offset);
    void StartScrollPositionCheck() { scrollStop = false; }
    void StopScrollPositionCheck();
    // Bound to the slider's value change and release.
    void OnValueChanged();
    void OnPointerUp();
    // The page step nearest a value of a slider over the given number of pages.
    static float SnapValue(float value, std::int32_t pageCount);

    bool TweenActive = false;
    float pageNumDispOffWait = 0.5f;
    Engine::Ref<Engine::SliderWidget> slider;
    Engine::Ref<Engine::SceneObject> pageNumRoot;
    Engine::Ref<Engine::TextWidget> pageNum;

protected:
    void OnDestroy() override { onChangePage = nullptr; }

private:
    static Engine::Routine check(Engine::Ref<UIMemberSlider> self);
    static Engine::Routine hideBubbleLater(Engine::Ref<UIMemberSlider> self);
    bool checkStep(std::optional<std::int32_t>& requested);
    void showPage(std::int32_t page);

    UIMemberScrollListModel* logic = nullptr;
    bool scrollStop = true;
    bool sliderValueCheking = false;
    ChangePage onChangePage;
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
