/*
 * Keeps the slider knob, the page number and the model's page in step. The list places the knob
 * through SetSliderPosition, which raises no change event. A change that does raise one reaches
 * OnValueChanged, which starts a single check routine; this compares knob and page each frame and
 * asks for a turn through onChangePage. Between StartScrollPositionCheck and
 * StopScrollPositionCheck, value changes start no check.
 */
#include "scenes/teamedit/memberlist/UIMemberSlider.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/widgets/SliderWidget.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

using UI::SetActiveIfPresent;

void UIMemberSlider::Init(UIMemberScrollListModel* scrollListLogic) {
    logic = scrollListLogic;
    scrollStop = true;
    sliderValueCheking = false;
    SetSliderPosition(0);
    SetActiveIfPresent(pageNumRoot, false);
}

void UIMemberSlider::showPage(std::int32_t page) {
    if (pageNum) {
        pageNum->SetText(std::to_string(page + 1));
    }
}

void UIMemberSlider::SetSliderPosition(std::int32_t offset) {
    if (!logic || !slider) {
        return;
    }
    showPage(logic->CurrentPageIndex);
    // A slider needs two pages; this also keeps the division below from dividing by zero.
    if (logic->PageCount < 2) {
        slider->GetSceneObject()->SetActive(false);
        return;
    }
    slider->GetSceneObject()->SetActive(true);
    // With 5 pages, index 2 and offset 1 the knob goes to 3 / 4 = 0.75, while the number shown
    // stays that of the current page.
    slider->SetValueWithoutNotify(static_cast<float>(logic->CurrentPageIndex + offset) /
                                  static_cast<float>(logic->PageCount - 1));
}

void UIMemberSlider::StopScrollPositionCheck() {
    scrollStop = true;
    SetSliderPosition(0);
    if (IsActiveAndEnabled()) {
        StartRoutine(hideBubbleLater(Engine::Ref<UIMemberSlider>(this)));
    }
}

Engine::Routine UIMemberSlider::hideBubbleLater(Engine::Ref<UIMemberSlider> self) {
    const float wait = self->pageNumDispOffWait;
    co_yield Engine::WaitForSeconds{wait};
    // The component may be destroyed during the wait, so the reference is tested again before use.
    if (!self) {
        co_return;
    }
    if (self->scrollStop) {
        SetActiveIfPresent(self->pageNumRoot, false);
    }
}

void UIMemberSlider::OnValueChanged() {
    if (!scrollStop || sliderValueCheking || !logic || logic->PageCount < 2 || !IsActiveAndEnabled()) {
        return;
    }
    sliderValueCheking = true;
    StartRoutine(check(Engine::Ref<UIMemberSlider>(this)));
}

bool UIMemberSlider::checkStep(std::optional<std::int32_t>& requested) {
    bool pressed = false;
    if (Engine::Input::TouchCount() > 0) {
        const auto phase = Engine::Input::GetTouch(0).phase;
        pressed = phase == Engine::TouchPhase::Moved || phase == Engine::TouchPhase::Stationary;
    }
    const float step = 1.0f / static_cast<float>(logic->PageCount - 1);
    // Rounds to the nearest page. With 5 pages the step is 0.25: a value of 0.6 gives 0.725 / 0.25
    // = 2.9, page 2, and 0.65 gives 3.1, page 3.
    const auto page = static_cast<std::int32_t>((slider->Value() + step / 2.0f) / step);
    showPage(page);
    const std::int32_t current = logic->CurrentPageIndex;
    // requested holds the page from which a turn was last asked for, so the same turn is not
    // requested again every frame until the list has left that page.
    if (!TweenActive && current != page && requested != current) {
        requested = current;
        if (onChangePage) {
            onChangePage(page - current);
        }
    }
    // The page index is read afresh, because the callback may have changed it.
    return pressed || TweenActive || logic->CurrentPageIndex != page;
}

Engine::Routine UIMemberSlider::check(Engine::Ref<UIMemberSlider> self) {
    std::optional<std::int32_t> requested;
    while (self && self->logic && self->slider && self->logic->PageCount >= 2 && self->checkStep(requested)) {
        co_yield nullptr;
    }
    if (!self) {
        co_return;
    }
    // Cleared before the wait, so a new move can start its own check meanwhile; the test after the
    // wait then leaves the bubble to that one.
    self->sliderValueCheking = false;
    const float wait = self->pageNumDispOffWait;
    co_yield Engine::WaitForSeconds{wait};
    if (self && !self->sliderValueCheking) {
        SetActiveIfPresent(self->pageNumRoot, false);
    }
}

// The loop tries each page but the last, whose value is the fallback. With 5 pages, 0.6 lies
// between 0.375 and 0.625 and gives 0.5; 0.9 matches none and gives 1.
float UIMemberSlider::SnapValue(float value, std::int32_t pageCount) {
    const float step = pageCount < 2 ? 1.0f : 1.0f / static_cast<float>(pageCount - 1);
    for (std::int32_t i = 0; i <= pageCount - 2; ++i) {
        const float at = static_cast<float>(i) * step;
        if (at - step / 2.0f <= value && value < at + step / 2.0f) {
            return at;
        }
    }
    return 1.0f;
}

void UIMemberSlider::OnPointerUp() {
    if (!logic || !slider) {
        return;
    }
    slider->SetValueWithoutNotify(SnapValue(slider->Value(), logic->PageCount));
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
