/*
 * Shows the home page's data on the widgets the template stored in the view, and passes presses on
 * to the controller. SetUI keeps the data, sets every block to zero scale and works out the badges
 * and locks from the player's stars, tutorial state and opened contents. StartViewAnim then grows
 * the blocks back, while OnUpdate fills the team's gauges. SetUI must come before StartViewAnim,
 * and SetUIChara too, since it prepares the gauge steps. Most widgets are reached through
 * references that may be empty, and an empty one is skipped.
 */
#include "scenes/home/PageMainSceneHomeView.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/home/PageMainSceneHomeBannerView.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::Home {
namespace {

using Core::Manager::DataManager;
using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;

constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr std::int32_t BadgeMax = 99;

DataManager& homePlayer() {
    return DataManager::Instance();
}

std::int32_t playerStars() {
    return homePlayer().User().Star;
}

// Looks up a setting by name in the master table. The result may be null, so callers test it
// before reading.
std::shared_ptr<Data::TypeMap::MasterData::BrevantConfigMst> configRow(const char* name) {
    using namespace Data::TypeMap::MasterData;
    return BrevantConfigMstExtension::GetByName(Core::Manager::MasterDBManager::Instance().Get<BrevantConfigMstTable>(),
                                                name);
}

// A missing row asks for no stars.
std::int32_t requiredStars(const char* name) {
    const auto row = configRow(name);
    return row ? row->ToInt() : 0;
}

// Tells whether the player has already been notified of a content. Without a record of opened
// contents the answer is false, so the badges that depend on it show.
bool contentReported(ContentType type) {
    const auto& opened = homePlayer().OpenedContents();
    return opened && opened->IsNotified(static_cast<std::int32_t>(type));
}

// Lets the page run with a template that lacks some part, or after a part is gone: the other
// widgets are still updated.
void showIf(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void writeIf(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// Keeps the text within the small badge: 99 gives "99" and 100 gives "99+".
std::string badgeText(std::int32_t count) {
    return count > BadgeMax ? std::string("99+") : std::to_string(count);
}

// The shortest text that reads back as the same number: 10 as "10", 12.5 as "12.5".
std::string shortest(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    // The shortest form of any float fits easily in 32 characters.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The beginner's comment for a star count: one per band, none from 50 stars on.
const char* beginnerKey(std::int32_t starCount) {
    static constexpr struct {
        std::int32_t below;
        const char* key;
    } bands[] = {{5, "SceneHome_0008"},  {10, "SceneHome_0009"}, {20, "SceneHome_0010"},
                 {30, "SceneHome_0011"}, {40, "SceneHome_0012"}, {50, "SceneHome_0013"}};
    // The first band that fits wins, so the table must stay in rising order. With 4 stars the
    // first key is chosen, with 5 the second, with 49 the last, and with 50 the loop runs out.
    for (const auto& band : bands) {
        if (starCount < band.below) {
            return band.key;
        }
    }
    return nullptr;
}

}  // namespace

void PageMainSceneHomeView::SetUI(ClassDataUI ui) {
    // Must come first: the calls below read classDataUI, and ui has been moved from after this
    // line.
    classDataUI = std::move(ui);
    replaceBG();
    SetUIPresent(classDataUI.PresentNum);
    SetUIExpBoost(classDataUI.ExpBoost);
    GetBeginnerComment();
    for (const auto& block : objViewAnimBlockScale) {
        if (block) {
            // Makes the block vanish without deactivating it. It stays that way until
            // StartViewAnim scales it back to full size.
            block->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
        }
    }
    SetActiveDailyAttntion(classDataUI.IsDailyMissionAttention);
    setScoreLock();
    writeIf(textMissionTresureNum, Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(classDataUI.MissionTresureNum)));
    // The arrow is for players who have finished the tutorial but have fewer stars than the
    // beginner limit. The call also settles whether the treasure box shows.
    SetActiveBeginnerArrowMission(homePlayer().Tutorial().IsTutorialEnd && playerStars() < ActionLimitBeginer);
    ChangeSendableHeartFollowUser(classDataUI.isSendableHeartFollowUser);
    CheckSchedule();
    // Starts each visit without the badge. It appears when SetActiveJewelPassBadge is called with
    // true.
    SetActiveJewelPassBadge(false);
    CheckTicketChange();
    showIf(objMiniEventBtn, classDataUI.isMiniEvent);
}

void PageMainSceneHomeView::replaceBG() {
    const auto row = configRow(BackgroundConfigName);
    // Without a slot or a setting row the background is left as it was.
    if (homeBG && row) {
        homeBG->ReplaceTexture(UI::TextureType::HomeBGImage, row->configData);
    }
}

void PageMainSceneHomeView::setScoreLock() {
    const std::int32_t required = requiredStars(ScoreReleaseConfigName);
    writeIf(textOpenStarScore, "<size=30>★</size><size=36>" + std::to_string(required) + "</size>で解放");
    // Reaching the number is enough: if 10 stars are required, 9 lock the panel and 10 open it.
    // The cover, the open mark and the button all follow this one flag, so they cannot disagree.
    const bool locked = playerStars() < required;
    showIf(objBeginnerMission, locked);
    showIf(objNoBeginnerMission, !locked);
    if (buttonMission) {
        buttonMission->SetInteractable(!locked);
    }
    for (const auto& image : imageScoreButtonText) {
        if (image) {
            image->SetColor(locked ? Grey : Engine::Color::White());
        }
    }
}

void PageMainSceneHomeView::SetUIPresent(std::int32_t count) {
    // The count is held in two places, and both setters write both, so that the page's record
    // matches the badge.
    presentCount = count;
    classDataUI.PresentNum = count;
    showIf(objPresentBadge, count >= 1);
    // At zero the old number stays in the label, which is harmless because the badge is hidden and
    // is rewritten before it next shows a count from here.
    if (count >= 1) {
        writeIf(textPresentBadge, badgeText(count));
    }
}

void PageMainSceneHomeView::SetUIPresentAddCount(std::int32_t addCount) {
    showIf(objPresentBadge, true);
    // The sum is kept in full and only its text is capped: 98 presents and 3 more are stored as
    // 101 and shown as "99+".
    presentCount += addCount;
    classDataUI.PresentNum = presentCount;
    writeIf(textPresentBadge, badgeText(presentCount));
}

// Switches the button between its two looks. A boost of 12.5 shows "Exp 12.5% UP", while zero or
// less hides the text, the glow and the running icon and shows the plain icon.
void PageMainSceneHomeView::SetUIExpBoost(float boost) {
    const bool boosted = boost > 0.0f;
    showIf(objExpBoostBg, boosted);
    showIf(objIconSupporting, boosted);
    showIf(objSupportEffect, boosted);
    showIf(objIconSupport, !boosted);
    if (boosted) {
        writeIf(textExpBoost, "Exp " + shortest(boost) + "% UP");
    }
}

void PageMainSceneHomeView::SetActiveDailyAttntion(bool isActive) {
    // The page's record says what it shows, whoever changed it since the visit.
    classDataUI.IsDailyMissionAttention = isActive;
    if (imageDailyAttension) {
        imageDailyAttension->SetEnabled(isActive);
    }
    if (imageDaolyCampaign) {
        // The campaign mark does not depend on isActive: it is read afresh from the missions at
        // each call.
        imageDaolyCampaign->SetEnabled(homePlayer().GetMissions().IsCampaignDailyMission());
    }
}

void PageMainSceneHomeView::ChangeSendableHeartFollowUser(bool isSendable) {
    if (sendableHeartBadgeCanvas) {
        // The canvas is switched, not the object, which the template leaves active for this
        // purpose.
        sendableHeartBadgeCanvas->SetEnabled(isSendable);
    }
}

// The badge is a child of the button, so before the tutorial stage ends it stays out of sight even
// if its own test passes.
void PageMainSceneHomeView::CheckSchedule() {
    showIf(objScheduleButton, homePlayer().Tutorial().IsTutorialStageEnd);
    showIf(objScheduleBadge, !contentReported(ContentType::TutorialSchedule));
}

void PageMainSceneHomeView::CheckTicketChange() {
    showIf(objTicketChangeIcon, homePlayer().Tutorial().IsTutorialEnd && !contentReported(ContentType::TutorialTicketChange));
}

void PageMainSceneHomeView::SetActiveJewelPassBadge(bool isActive) {
    showIf(objBadgeJewelPass, isActive);
}

void PageMainSceneHomeView::SetActiveBeginnerArrowMission(bool isActive) {
    showIf(objBeginnerMissionArrow, isActive);
    // The two share one place, so the arrow wins. The treasure box also needs isMissionTresure,
    // which is why classDataUI has to be set before this is called.
    showIf(objMissionTresureBox, classDataUI.isMissionTresure && !isActive);
}

void PageMainSceneHomeView::GetBeginnerComment() {
    const char* key = beginnerKey(playerStars());
    // A null key means the player is past the last band, and the whole block goes, help button
    // included.
    showIf(objBeginnerBlock, key != nullptr);
    writeIf(textBeginner, key ? Localizer::LocalizeUtil::GetString(key) : std::string());
}

// Three outcomes: a closed event shows the shade with the closed text; an open one without enough
// stars shows the shade and the star cover; an open one with enough stars shows the open mark, and
// its button can be pressed. The star cover is not used for a closed event, so two messages never
// overlap.
void PageMainSceneHomeView::SetUIStageImage(const ClassDataStageMode& data) {
    writeIf(textEventLimit, data.EventLimit);
    const std::int32_t required = requiredStars(EventReleaseConfigName);
    writeIf(textOpenStarEvent, Localizer::LocalizeUtil::GetString(EventReleaseKey, required));
    const bool locked = playerStars() < required;
    showIf(objBeginnerEvent, data.IsOpenEvent && locked);
    showIf(objNoBeginnerEvent, data.IsOpenEvent && !locked);
    showIf(objCloseEvent, !data.IsOpenEvent);
    showIf(objButtonEventOff, !data.IsOpenEvent || locked);
    if (buttonEvent) {
        buttonEvent->SetInteractable(data.IsOpenEvent && !locked);
    }
    showIf(objChanseTime, data.IsOpenEvent && data.isChanceTime);
    if (imageStageEvent) {
        imageStageEvent->ReplaceTexture(UI::TextureType::EventBG, data.ImagePathEvent);
    }
}

void PageMainSceneHomeView::SetUIMiniEvent(const std::optional<ClassDataMiniEvent>& data) {
    if (!data || !miniEventRoot) {
        return;
    }
    // Loaded at the first use and kept in a field, so later calls reuse the same template. If
    // loading fails, no buttons are made and the next call tries again.
    if (!miniEventButton) {
        miniEventButton = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(MiniEventButtonPath);
    }
    if (!miniEventButton) {
        return;
    }
    // The id chooses the picture alone. Every button leads to the same OnClickSpEvent, which is
    // not told which one was pressed.
    for (const std::int32_t id : data->MiniEventId) {
        Engine::SceneObject* button = miniEventButton->Instantiate(miniEventRoot.Get());
        if (auto* picture = button->GetComponentInChildren<UI::UIImageRootObject>()) {
            picture->ReplaceTexture(UI::TextureType::SpEventImage, id);
        }
        if (auto* press = button->GetComponent<UI::UIButton>()) {
            press->Clicked.Connect([self = Engine::Ref<PageMainSceneHomeView>(this)] {
                if (self) {
                    self->OnClickSpEvent();
                }
            });
        }
    }
}

void PageMainSceneHomeView::SetUIBanner(const std::vector<PageHomeBannerListPrefab::ClassData>& cells) {
    if (bannerView) {
        bannerView->SetUIBanner(cells);
    }
}

// Writes the levels and prepares the gauges, without moving them yet. Labels and data are paired
// by index up to the shorter list, so fewer members than labels is allowed.
void PageMainSceneHomeView::SetUIChara(ClassDataChara data) {
    classDataChara = std::move(data);
    for (std::size_t i = 0; i < textMemberLv.size() && i < classDataChara.ListLv.size(); ++i) {
        writeIf(textMemberLv[i], "Lv" + std::to_string(classDataChara.ListLv[i]));
    }
    // Converts seconds to updates at 60 a second: 0.6 s gives 36, so a progress of 0.9 becomes a
    // step of 0.025. With no duration the step is zero, and the gauge jumps straight to its value
    // at the end of the first update.
    const float frames = sliderDuration() * 60.0f;
    listViewAnimSliderAdd.assign(sliderMemberScore.size(), 0.0f);
    for (std::size_t i = 0; i < listViewAnimSliderAdd.size() && i < classDataChara.ListExpProgress.size(); ++i) {
        listViewAnimSliderAdd[i] = frames > 0.0f ? classDataChara.ListExpProgress[i] / frames : 0.0f;
    }
}

float PageMainSceneHomeView::sliderDuration() const {
    return viewAnimData ? viewAnimData->viewAnimDataSlider.Duration : 0.0f;
}

// Starts the growth of every block that has a timing entry at its own index. A block without one
// is skipped and keeps the scale it has.
void PageMainSceneHomeView::StartViewAnim() {
    for (std::size_t i = 0; i < objViewAnimBlockScale.size(); ++i) {
        Engine::SceneObject* block = objViewAnimBlockScale[i].Get();
        if (!block || !viewAnimData || i >= viewAnimData->viewAnimDataScale.size()) {
            continue;
        }
        Engine::TweenOptions options;
        options.time = viewAnimData->viewAnimDataScale[i].Duration;
        options.delay = viewAnimData->viewAnimDataScale[i].Delay;
        options.ease = Engine::Ease::OutBack;
        // Width and height go to 1, while depth is passed back unchanged. OutBack carries the
        // block slightly past full size before it settles.
        Engine::Tweens::ScaleTo(block, {1.0f, 1.0f, block->GetTransform()->LocalScale().z}, options);
    }
    // The gauges start at the next update, alongside the blocks and not after them.
    isViewAnimSlider = true;
}

void PageMainSceneHomeView::OnUpdate() {
    if (isViewAnimSlider) {
        tweenValueToViewAnimSlider();
    }
}

void PageMainSceneHomeView::tweenValueToViewAnimSlider() {
    for (std::size_t i = 0; i < sliderMemberScore.size() && i < listViewAnimSliderAdd.size(); ++i) {
        if (Engine::SliderWidget* bar = sliderMemberScore[i].Get()) {
            bar->SetValue(bar->Value() + listViewAnimSliderAdd[i]);
        }
    }
    // Steps are counted per update but the end is decided by elapsed time. At 30 updates a second
    // only about 18 steps fit into 0.6 s, which would bring a gauge meant for 0.9 to about 0.45.
    viewAnimSliderTimer += Engine::Time::DeltaTime();
    if (viewAnimSliderTimer < sliderDuration()) {
        return;
    }
    // Sets the exact values once the time is up, so the result does not depend on the frame rate.
    // The experience text is written here too, and so appears when the bars have stopped.
    for (std::size_t i = 0; i < sliderMemberScore.size(); ++i) {
        if (sliderMemberScore[i] && i < classDataChara.ListExpProgress.size()) {
            sliderMemberScore[i]->SetValue(classDataChara.ListExpProgress[i]);
        }
        if (i < textMemberScore.size() && i < classDataChara.ListExpText.size()) {
            writeIf(textMemberScore[i], classDataChara.ListExpText[i]);
        }
    }
    // Ends the per-frame work, and OnUpdate does nothing until StartViewAnim sets the flag again.
    isViewAnimSlider = false;
}

void PageMainSceneHomeView::SetEnableBackToTitle(bool enable) {
    if (controller) {
        controller->SetEnableBackToTitle(enable);
    }
}

// Calls one of the controller's member functions that need no arguments, or drops the press if
// there is no controller. As a template defined here, it must stand above the handlers that use
// it.
template <class Press>
void PageMainSceneHomeView::forward(Press press) {
    if (controller) {
        ((*controller).*press)();
    }
}

void PageMainSceneHomeView::OnClickGacha() { forward(&PageMainSceneHomeController::OnClickgacha); }
// The names on the two sides do not always match, so check the pair here before renaming or
// rewiring a handler.
void PageMainSceneHomeView::OnClickEdit() { forward(&PageMainSceneHomeController::OnPreGamePageUnit); }
void PageMainSceneHomeView::OnClickTumbleon() { forward(&PageMainSceneHomeController::OnTumbleon); }
void PageMainSceneHomeView::OnClickCardStrength() { forward(&PageMainSceneHomeController::OnClickCardStrength); }
void PageMainSceneHomeView::OnClickCardEvo() { forward(&PageMainSceneHomeController::OnClickCardEvo); }
void PageMainSceneHomeView::OnClickCardSell() { forward(&PageMainSceneHomeController::OnClickCardSell); }
void PageMainSceneHomeView::OnClickExpBoost() { forward(&PageMainSceneHomeController::OnClickExpBoost); }
void PageMainSceneHomeView::OnClickMenu() { forward(&PageMainSceneHomeController::OnClickMenu); }
void PageMainSceneHomeView::OnClickNews() { forward(&PageMainSceneHomeController::OnClickNews); }
// Reached from the score-attack button, which the template connects to this handler.
void PageMainSceneHomeView::OnClickFree() { forward(&PageMainSceneHomeController::OnClickFreePlay); }
void PageMainSceneHomeView::OnClickEvent() { forward(&PageMainSceneHomeController::OnClickEvent); }
void PageMainSceneHomeView::OnClickRanking() { forward(&PageMainSceneHomeController::OnClickRanking); }
void PageMainSceneHomeView::OnClickPresent() { forward(&PageMainSceneHomeController::OnClickPresentBox); }
void PageMainSceneHomeView::OnClickCamera() { forward(&PageMainSceneHomeController::OnClickCamera); }
void PageMainSceneHomeView::OnClickSpEvent() { forward(&PageMainSceneHomeController::OnClickSpEvent); }
void PageMainSceneHomeView::OnClickJewelPass() { forward(&PageMainSceneHomeController::OnClickJewelPass); }
void PageMainSceneHomeView::OnClickBrightwingShop() { forward(&PageMainSceneHomeController::OnClickBrightwingShop); }

void PageMainSceneHomeView::OnClickSchedule() {
    if (controller) {
        // The controller gets a callback to run later, and the badge is then tested again against
        // the player's record. The page may be gone by that time, hence the Ref.
        controller->OnClickSchedule([self = Engine::Ref<PageMainSceneHomeView>(this)] {
            if (self) {
                self->CheckSchedule();
            }
        });
    }
}

void PageMainSceneHomeView::OnClickBeginnerHelp() {
    if (!controller) {
        return;
    }
    // The same limit SetUI uses for the beginner arrow: below it the help press goes to the
    // beginner's help, from it on to the tips.
    if (playerStars() < ActionLimitBeginer) {
        controller->OnClickBeginnerHelp();
    } else {
        controller->OnClickBeginnerHelpTips();
    }
}

// Has an argument to pass, so it tests the controller itself instead of going through forward.
void PageMainSceneHomeView::OnClickBanner(const PageHomeBannerListPrefab::ClassData& cell) {
    if (controller) {
        controller->OnClickBanner(cell);
    }
}

}  // namespace Brevant::Scenes::Home
