/*
 * Turns the live widgets of a result page into one line of plain text. Shown picks a reader by the
 * page's name; the reader looks its components up in the scene afresh and gives an empty string
 * when it finds nothing to tell, so nothing is kept here between calls. HeadlessPlayer hands each
 * result to Fold, which builds up the page's account in a string that the caller owns and clears
 * when the page changes.
 */
#include "devtools/HeadlessPageWords.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "player/Member.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "scenes/pregame/shared/UIPopupScoreRewardListPrefab.h"
#include "scenes/result/events/UIEventMacaron.h"
#include "scenes/result/events/UIPopupTowerClearRewardController.h"
#include "scenes/result/events/UIPopupTowerClearRewardListPrefab.h"
#include "scenes/result/missions/UIMissionMusic.h"
#include "scenes/result/missions/UIMissionMusicTresure.h"
#include "scenes/result/missions/UIMissionMusicTresureItemPrefab.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "scenes/result/expgain/UIMemberElement.h"

namespace Brevant::Support {
namespace {

// A missing widget reads as an empty text, so the readers below can join labels without checking
// each one.
std::string textOf(const Engine::Ref<Engine::TextWidget>& text) {
    return text ? text->Text() : std::string();
}

bool shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

// A text as it reads, without its rich-text tags.
std::string readOf(const Engine::Ref<Engine::TextWidget>& text) {
    std::string read;
    bool inTag = false;
    for (const char c : textOf(text)) {
        // The brackets themselves are dropped too, and an opening one that is never closed drops
        // the rest of the text.
        if (c == '<' || c == '>') {
            inTag = c == '<';
        } else if (!inTag) {
            read += c;
        }
    }
    return read;
}

// The treasure panel a stage's mission widget makes way for: the boxes found and, once they are up,
// what each gave.
std::string treasureWords(const UI::GameResult::UIMissionMusicTresure& panel) {
    std::string words = "treasure " + textOf(panel.textDeedBoxNum) + " boxes";
    // Until the item panel's opacity rises above zero, only the number of boxes is told.
    if (!panel.objItem || panel.objItem->Alpha() <= 0.0f) {
        return words;
    }
    // The separator changes only after a row that exists, so a null first row still leaves the
    // colon for the next: "treasure 2 boxes: " and then the rows with commas between them.
    const char* separator = ": ";
    for (const auto& row : panel.Rows()) {
        if (row) {
            words += separator + readOf(row->textItem) + readOf(row->textItemNum);
            separator = ", ";
        }
    }
    return words;
}

// The stage's mission widget as it shows: which mission, whether its clear mark is up, and the reward it
// holds out once its reward row has come up; after a play that found treasure pieces the widget makes way
// for its treasure panel, whose words are told then.
std::string missionWords() {
    const auto* page = Engine::SceneObject::FindComponentOfType<Scenes::GameResult::Missions::UIMissionsController>();
    const auto* widget = page && page->view ? page->view->missionMusic.Get() : nullptr;
    if (!widget) {
        return {};
    }
    // The group's own scene object decides which of the two views is told; with it inactive and
    // the treasure panel not up either, the result is empty.
    const bool missionShown = widget->canvasGroup && widget->canvasGroup->GetSceneObject()->ActiveInHierarchy();
    if (!missionShown) {
        const auto* panel = widget->tresureView.Get();
        return panel && shown(panel->objTresure) ? treasureWords(*panel) : std::string();
    }
    if (!widget->GetMission()) {
        return {};
    }
    // Fold knows a view by its first word, so this text must go on starting differently from the
    // treasure panel's.
    std::string words = "mission " + std::to_string(widget->GetMission()->MissionId()) +
                        (widget->IsClear() ? " cleared" : " not cleared");
    if (shown(widget->objResultRewardItem)) {
        words += ", reward " + textOf(widget->textRewardItemName) + " " + textOf(widget->textRewardCount);
    }
    return words;
}

// The rewards a popup of the play's rewards lists, row by row, while it is up.
template <class Popup, class Row>
std::string rewardWords(const std::string& popup, std::string (*what)(const Row&)) {
    // Rows are looked up across the scene and not under the popup, so the popup's presence has to
    // be checked first.
    if (!Engine::SceneObject::FindComponentOfType<Popup>()) {
        return {};
    }
    std::string words;
    for (const auto* row : Engine::SceneObject::FindComponentsOfType<Row>()) {
        // The heading goes before the first row only; a popup without rows therefore gives an
        // empty string, not a bare heading.
        words += (words.empty() ? "the " + popup + " popup: " : "; ") + what(*row);
    }
    return words;
}

std::string scoreRow(const App::PreGame::UIPopupScoreRewardListPrefab& row) {
    return textOf(row.textScore) + " " + textOf(row.textItemName) + " " + textOf(row.textItemNum);
}

std::string stepRow(const Scenes::GameResult::UIPopupTowerClearRewardListPrefab& row) {
    return textOf(row.textTaraget) + " " + textOf(row.textItemName) + " " + textOf(row.textItemNum);
}

// The macarons the play counts toward the mission, and the chance time that multiplied them when one ran.
std::string macaronWords() {
    const auto* page = Engine::SceneObject::FindComponentOfType<Scenes::GameResult::UIEventMacaron>();
    if (!page || !page->classData) {
        return {};
    }
    std::string words = "macarons " + textOf(page->textSliderProgressCount);
    if (shown(page->objChanceTimeBlock)) {
        words += ", chance time " + textOf(page->textChanceTime);
    }
    return words;
}

std::string levelWords() {
    std::string words;
    for (const auto* element :
         Engine::SceneObject::FindComponentsOfType<Scenes::GameResult::ExpGainMember::UIMemberElement>()) {
        // An element lacking either its member or its pre-game member is passed over, as both are
        // read below.
        if (!element->memberPreGame || !element->member) {
            continue;
        }
        // The level before comes from the pre-game member and the one after from what the element
        // shows at this frame, for example "member 12 level 3 to 4 level up".
        words += (words.empty() ? "member " : "; member ") + std::to_string(element->member->MemberId()) +
                 " level " + std::to_string(element->memberPreGame->Source()->Level()) + " to " +
                 std::to_string(element->ShownLevel());
        if (shown(element->nodeLvup)) {
            words += " level up";
        }
        if (shown(element->objCardScore)) {
            words += " card " + textOf(element->textCardScore);
        }
    }
    return words;
}

}  // namespace

std::string HeadlessPageWords::Shown(const std::string& page) {
    if (page == "missions") {
        using ScoreReward = App::PreGame::UIPopupScoreRewardController;
        // An empty result covers both no popup and a popup without rows, and either way the
        // mission widget is told instead.
        std::string tiers = rewardWords<ScoreReward>("score reward", &scoreRow);
        return tiers.empty() ? missionWords() : tiers;
    }
    if (page == "tower") {
        return rewardWords<Scenes::GameResult::UIPopupTowerClearRewardController>("step reward", &stepRow);
    }
    if (page == "member experience") {
        return levelWords();
    }
    if (page == "macaron") {
        return macaronWords();
    }
    return {};
}

void HeadlessPageWords::Fold(std::string& told, const std::string& shown) {
    // A frame with nothing to show leaves the earlier words as they were.
    if (shown.empty()) {
        return;
    }
    const std::size_t lastView = told.rfind(ViewSeparator);
    // The current view starts after the last separator, or at the beginning while only one view
    // has been told.
    const std::size_t from = lastView == std::string::npos ? 0 : lastView + std::string_view(ViewSeparator).size();
    const auto firstWord = [](std::string_view words) { return words.substr(0, words.find(' ')); };
    // After "mission 5 not cleared", the words "mission 5 cleared" replace it; "treasure 2 boxes"
    // then starts with another word and is appended, giving "mission 5 cleared then treasure 2
    // boxes". Later treasure words replace only that last part.
    if (told.empty() || firstWord(std::string_view(told).substr(from)) == firstWord(shown)) {
        told.replace(from, std::string::npos, shown);
    } else {
        told += ViewSeparator + shown;
    }
}

}  // namespace Brevant::Support
