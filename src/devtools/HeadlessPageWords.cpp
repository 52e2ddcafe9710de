#include "devtools/HeadlessPageWords.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/Member.h"
#include "scenes/result/expgain/UIMemberElement.h"
#include "scenes/result/missions/UIMissionMusic.h"
#include "scenes/result/missions/UIMissionsController.h"

namespace Brevant::Support {
namespace {

std::string textOf(const Engine::Ref<Engine::TextWidget>& text) {
    return text ? text->Text() : std::string();
}

bool shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

// The stage's mission widget: which mission, whether its clear mark is up, and the reward it holds out
// once its reward row has come up.
std::string missionWords() {
    const auto* page = Engine::SceneObject::FindComponentOfType<Scenes::GameResult::Missions::UIMissionsController>();
    const auto* widget = page && page->view ? page->view->missionMusic.Get() : nullptr;
    if (!widget || !widget->GetMission()) {
        return {};
    }
    std::string words = "mission " + std::to_string(widget->GetMission()->MissionId()) +
                        (widget->IsClear() ? " cleared" : " not cleared");
    if (shown(widget->objResultRewardItem)) {
        words += ", reward " + textOf(widget->textRewardItemName) + " " + textOf(widget->textRewardCount);
    }
    return words;
}

std::string levelWords() {
    std::string words;
    for (const auto* element :
         Engine::SceneObject::FindComponentsOfType<Scenes::GameResult::ExpGainMember::UIMemberElement>()) {
        if (!element->memberPreGame || !element->member) {
            continue;
        }
        words += (words.empty() ? "member " : "; member ") + std::to_string(element->member->MemberId()) +
                 " level " + std::to_string(element->memberPreGame->Source()->Level()) + " to " +
                 std::to_string(element->ShownLevel());
        if (shown(element->nodeLvup)) {
            words += " level up";
        }
    }
    return words;
}

}  // namespace

std::string HeadlessPageWords::Shown(const std::string& page) {
    if (page == "missions") {
        return missionWords();
    }
    if (page == "member experience") {
        return levelWords();
    }
    return {};
}

}  // namespace Brevant::Support
