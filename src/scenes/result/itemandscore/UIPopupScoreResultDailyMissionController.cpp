/*
 * Shows the reward of a cleared daily mission in the common popup frame. Open loads the contents,
 * fills them through SetUI and then hands them to the popup controller with the close callback. It
 * returns the component, or null when the template or the component on it is missing.
 */
#include "scenes/result/itemandscore/UIPopupScoreResultDailyMissionController.h"

#include <string>
#include <utility>

#include "engine/scene/Template.h"
#include "foundation/extensions/IntExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/result/PictureInto.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {

using UI::SetActiveIfPresent;

UIPopupScoreResultDailyMissionController* UIPopupScoreResultDailyMissionController::Open(ClassData data) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!content) {
        Debug::LogWarning(std::string("UIPopupScoreResultDailyMissionController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupScoreResultDailyMissionController>();
    if (!popup) {
        // The instance is already in existence here, so it is destroyed rather than left behind
        // without a popup.
        Engine::Destroy(contents);
        return nullptr;
    }
    // Must come before data.onFinish is moved into the frame, so that SetUI receives the data
    // whole.
    popup->SetUI(data);
    UI::UIPopupFramePrefab::ClassData frame;
    frame.strTitle = Title;
    frame.objPopupContents = contents;
    frame.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    // The callback passes to the frame, so on the early returns above onFinish is never run and
    // the caller has to go on by itself.
    frame.actionClose = std::move(data.onFinish);
    UI::UIPopupController::Instance()->OpenPopup(std::move(frame));
    return popup;
}

void UIPopupScoreResultDailyMissionController::SetUI(const ClassData& data) {
    // The campaign's value replaces the normal count and is not added to it: with itemNum 3 and
    // DailyBonusValue 6 the text shows 6 during the campaign and 3 otherwise.
    const std::int32_t count = data.isDailyUp ? data.DailyBonusValue : data.itemNum;
    UI::SetTextIfPresent(textItemNum, Localizer::LocalizeUtil::GetString(
                                          RewardText, data.itemName, Extensions::IntExtension::ToCammaSeparated(count)));
    PictureInto(imageIcon, UI::TextureType::ItemIcon, data.itemId);
    // Set both ways, so filling the same contents again without a campaign takes the mark off.
    SetActiveIfPresent(objDailyRewardUp, data.isDailyUp);
}

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
