/*
 * Fills one mission row from plain numbers. Init writes the text and picks one of two looks, the
 * bar with its numbers or the clear mark; SetTowerStep and SetGageColor then add what a tower row
 * shows. Init switches the tower block off, so SetTowerStep has to come after it.
 */
#include "puzzle/view/popup/UIPopupPauseMissionItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/extensions/LongExtension.h"
#include "player/DataManager.h"

namespace Brevant::Scenes::Puzzle {
namespace {

void setRowPartActive(Engine::Component* part, bool active) {
    if (part) {
        part->GetSceneObject()->SetActive(active);
    }
}

}  // namespace

void UIPopupPauseMissionItem::Init(const std::string& description, uint64_t current, uint64_t maximum) {
    if (Engine::SceneObject* tower = objTowerBlock.Get()) {
        tower->SetActive(false);
    }
    if (Engine::TextWidget* info = missionInfo.Get()) {
        info->SetText(description);
    }
    // A mission at its maximum counts as reached: 5 of 5 shows the clear mark, and so does 0 of 0.
    // Past the return below the maximum is therefore at least 1, and the bar's range is not empty.
    const bool running = current < maximum;
    setRowPartActive(progressSlider.Get(), running);
    setRowPartActive(progress.Get(), running);
    setRowPartActive(clearMark.Get(), !running);
    if (!running) {
        return;
    }
    if (Engine::TextWidget* text = progress.Get()) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(current) + "/" +
                      Extensions::LongExtension::ToCammaSeparated(maximum));
    }
    if (Engine::SliderWidget* bar = progressSlider.Get()) {
        bar->SetRange(0.0f, static_cast<float>(maximum));
        bar->SetValue(static_cast<float>(current));
    }
}

void UIPopupPauseMissionItem::SetTowerStep(const std::vector<uint64_t>& borders, uint64_t maximum) {
    if (Engine::SceneObject* tower = objTowerBlock.Get()) {
        tower->SetActive(true);
    }
    const auto& icons = Core::Manager::DataManager::Instance().GetMissions().EventTower().spriteStepIcon;
    for (size_t i = 0; i < sliderStep.size() && i < borders.size(); ++i) {
        if (Engine::SliderWidget* marker = sliderStep[i].Get()) {
            // A marker stands at its border's share of the maximum: a border of 30 with a maximum
            // of 120 gives 0.25. A maximum of 0 can't be divided by, so its markers go to the far
            // end.
            marker->SetNormalizedValue(maximum == 0 ? 1.0f
                                                    : static_cast<float>(borders[i]) / static_cast<float>(maximum));
        }
        if (i < imageStep.size() && i < icons.size()) {
            if (Engine::ImageWidget* icon = imageStep[i].Get()) {
                icon->SetSprite(icons[i]);
            }
        }
    }
}

void UIPopupPauseMissionItem::SetGageColor(int32_t level) {
    // The negative test comes before the cast, which would turn -1 into a huge index. With four
    // pictures, levels 0 to 3 pass and 4 leaves the fill as it was.
    if (level < 0 || static_cast<size_t>(level) >= sliderColor.size()) {
        return;
    }
    if (Engine::ImageWidget* fill = sliderImage.Get()) {
        fill->SetSprite(sliderColor[static_cast<size_t>(level)]);
    }
}

}  // namespace Brevant::Scenes::Puzzle
