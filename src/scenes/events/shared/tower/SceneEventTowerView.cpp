/*
 * Runs the tower page: Init keeps the event's data and loads its tower template, and
 * onAreaViewLoaded places it, connects its callbacks and draws the first area. From then on the
 * setters write the mission panel, badge, tickets and points, while taps on the tower go through
 * the callbacks to the controller. After a play, one of the two clear shows runs and ends by
 * telling the controller. The next area is held in nextArea, which UpdateAreaData replaces and
 * UpdateAreaView draws. Delayed callbacks hold the view through a Ref and test it before use.
 */
#include "scenes/events/shared/tower/SceneEventTowerView.h"

#include <algorithm>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/EventTowerBgObject.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizedManager.h"
#include "foundation/text/T.h"
#include "player/DataManager.h"
#include "player/UserItemContainer.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/tower/SceneEventTowerClearAnimView.h"
#include "scenes/events/shared/tower/TowerPageData.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetController.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

std::optional<std::string> SceneEventTowerView::BadgeText(std::int32_t count) {
    if (count < 1) {
        return std::nullopt;
    }
    // 99 still reads "99"; 100 is the first count shown as "99+".
    return count > 99 ? std::string("99+") : std::to_string(count);
}

// The early return also keeps the division from meeting a zero goal. Dividing as double keeps the
// fraction that whole numbers would drop: 30 of 120 gives 0.25, not 0. The result is not limited,
// so 150 of 100 gives 1.5.
float SceneEventTowerView::GaugeValue(std::int64_t progress, std::int64_t goal) {
    if (goal <= 0) {
        return 1.0f;
    }
    return static_cast<float>(static_cast<double>(progress) / static_cast<double>(goal));
}

std::optional<std::size_t> SceneEventTowerView::PictureIndex(std::int32_t index, std::size_t count) {
    if (count == 0) {
        return std::nullopt;
    }
    // Negative values are raised to 0 before the cast, since -1 as an unsigned size would be huge
    // and pick the last picture instead of the first. With three pictures, -1 gives 0, 1 gives 1
    // and 5 gives 2. The check above keeps count - 1 from wrapping.
    return std::min(static_cast<std::size_t>(std::max(index, 0)), count - 1);
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

// Parts may be unset: the page template fills in no period icons, for example, so these helpers
// skip an empty reference.
void showTowerPagePart(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

void setTowerPageText(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string towerPageNumber(std::int64_t value) { return Extensions::LongExtension::ToCammaSeparated(value); }

}  // namespace

void SceneEventTowerView::Init(const ClassData& data, std::function<void()> onLoadFinish) {
    // Stored before the load starts, because onAreaViewLoaded reads both and may run straight from
    // this call.
    classData = data;
    nextArea = data.towerViewAreaData;
    showTowerPagePart(objEventEnd, data.isEventEnd);
    showTowerPagePart(animOpenHard, false);
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets || !assets->EventTowerBG()) {
        // Goes on without a tower, so the play window is still written and the caller still hears
        // that loading ended.
        onAreaViewLoaded(nullptr, onLoadFinish);
        return;
    }
    assets->EventTowerBG()->LoadAsset(
        data.EventId, [self = Engine::Ref<SceneEventTowerView>(this), onLoadFinish](const auto& loaded) {
            // If the view is gone when the load ends, the result is dropped and onLoadFinish is
            // not called.
            if (self) {
                self->onAreaViewLoaded(loaded, onLoadFinish);
            }
        });
}

void SceneEventTowerView::onAreaViewLoaded(const std::shared_ptr<Engine::Template>& loaded,
                                           const std::function<void()>& onLoadFinish) {
    // A tower already in place is kept, so a second Init binds and draws it again with the new
    // data and does not add another.
    if (!towerView && loaded && ojbBgRoot) {
        Engine::SceneObject* made = loaded->Instantiate(ojbBgRoot->GetTransform());
        if (Engine::LayoutRect* rect = made ? Engine::LayoutRect::Ensure(made) : nullptr) {
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetOffsetMin({0.0f, 0.0f});
            rect->SetOffsetMax({0.0f, 0.0f});
        }
        towerView = made ? made->GetComponent<TowerView>() : nullptr;
        // An instance without a TowerView cannot be driven, so it is destroyed rather than left on
        // the page. The missing tower is then logged below as well.
        if (made && !towerView) {
            Debug::LogError("SceneEventTowerView: the tower template of event " + std::to_string(classData.EventId) +
                            " has no TowerView");
            Engine::Destroy(made);
        }
    }
    if (!towerView) {
        Debug::LogError("SceneEventTowerView: no tower view for event " + std::to_string(classData.EventId));
    } else {
        // Must come before SetUIAreaSpot: it puts the spot and marker templates into nextArea and
        // sets the callbacks that the tower may use while drawing.
        bindAreaView();
        towerView->SetUIAreaSpot(nextArea);
        towerView->SetUIAreaButtonDate(classData.towerViewData);
        towerView->SetActiveAreaButton(nextArea.AreaNo);
        towerView->SetUINowIcon(spriteNowIcon);
        if (classData.isEventEnd) {
            towerView->EndEvent();
        }
    }
    const auto& culture = Solvane::Localize::LocalizedManager::GetCurrentLanguageCulture();
    // Written with or without a tower. The weekday name in both times follows the current
    // language's culture.
    setTowerPageText(textLimit, Solvane::CompositeFormat::Format(
                                    Solvane::Localize::T::Get()->GetString("PreGame_0009"),
                                    classData.startTime.ToString("M/d(ddd) HH:mm", culture),
                                    classData.endTime.ToString("M/d(ddd) HH:mm", culture)));
    // Runs last, so the caller finds the area drawn and the texts set.
    Extensions::ActionExtension::SafeCall(onLoadFinish);
}

// Completes nextArea with the page's templates and connects the tower's callbacks. Each lambda
// holds a Ref to the view, and those that need the controller test it when called, so a late
// callback on a closed page does nothing.
void SceneEventTowerView::bindAreaView() {
    nextArea.objSpotPrefab = objSpotPrefab;
    nextArea.objMember = objMember;
    const Engine::Ref<SceneEventTowerView> self(this);
    towerView->onTapCover = [self](bool shown) {
        if (self) {
            self->SetActiveTapCover(shown);
        }
    };
    towerView->onChallenge = [self] {
        if (self && self->controller) {
            self->controller->OnChallenge();
        }
    };
    towerView->onSelectMission = [self](const UIEventTowerSpotPrefab::ClassData& spot) {
        if (!self) {
            return;
        }
        // The cover blocks further taps while the member icon travels. The selection is passed on
        // when the move ends, and then the cover goes.
        self->SetActiveTapCover(true);
        // Copied out because the spot is a reference that may not last until the move has ended.
        const std::int32_t missionId = spot.MissionId;
        self->SetPosMemberIcon(
            missionId,
            [self, missionId] {
                if (self && self->controller && self->towerView) {
                    // Reads the area the tower shows at the end of the move, as nextArea may
                    // already hold one that is not drawn yet.
                    const auto& area = self->towerView->ShownArea();
                    self->controller->OnSelectMission(area.AreaNo, area.isHard, missionId);
                }
                // Kept apart from the check above so the cover is lowered even when there is no
                // controller to tell.
                if (self) {
                    self->SetActiveTapCover(false);
                }
            },
            nullptr, true);
    };
    towerView->onAreaButton = [self](std::int32_t area, bool isHard, std::function<void()> onUp) {
        if (self && self->controller) {
            self->controller->OnClickAreaButton(area, isHard, onUp);
        }
    };
    towerView->onHardMode = [self](std::int32_t area, bool isHard, std::function<void()> onUp) {
        if (self && self->controller) {
            // The controller takes the mode first and the area second, the reverse of the
            // callback. Numbers and bools convert silently, so a swapped pair would still compile.
            self->controller->OnClickHardMode(isHard, area, onUp);
        }
    };
    towerView->onHardButton = [self](bool shown, bool isHard) {
        if (self) {
            self->SetActiveHardButton(shown, isHard);
        }
    };
}

void SceneEventTowerView::UpdatePresentBoxCount(std::int32_t count) {
    const auto text = BadgeText(count);
    showTowerPagePart(objPresenBoxBadge, text.has_value());
    if (text) {
        setTowerPageText(objPresenBoxCountText, *text);
    }
}

void SceneEventTowerView::UpdateUIMemberIcon(const App::ClientData::Unit& team) {
    if (towerView) {
        towerView->UpdateUIMemberIcon(team);
    }
}

void SceneEventTowerView::SetActiveGachaButton(bool shown) {
    // An event without a draw keeps the button hidden even when a caller asks to show it.
    showTowerPagePart(objGachaButton, shown && classData.GachaTicketId >= 1);
}

// Takes the ticket id from the current event cycle, not from classData. With no cycle, no item
// list or no such item held, the count shown is 0.
void SceneEventTowerView::SetUIGachaTicket() {
    auto& data = Core::Manager::DataManager::Instance();
    const auto& cycle = data.GetEventCycleMst();
    const std::int32_t ticket = cycle ? cycle->gachaTicketId : 0;
    const auto& items = data.User().UserItems;
    const auto held = items && ticket > 0 ? items->GetByItemId(ticket) : std::nullopt;
    setTowerPageText(textTicketNum, towerPageNumber(held ? held->itemNum : 0));
}

void SceneEventTowerView::SetUIEventPoint(std::int32_t points) { setTowerPageText(textAllStarNum, towerPageNumber(points)); }

void SceneEventTowerView::SetUIMission(const MissionData& data) {
    // Kept for later: OnClickMissionClearTarget builds its popup from this copy.
    missionData = data;
    selectMissionId = data.MissionMstId;
    setTowerPageText(textMissionNo, "ミッション" + std::to_string(data.MissionNo));
    setTowerPageText(textMissionDescription, data.Description);
    if (rewardIcon) {
        if (data.isCard) {
            rewardIcon->ReplaceTexture(UI::TextureType::CardSmall, data.CardMstId);
        } else {
            rewardIcon->ReplaceTexture(UI::TextureType::ItemIcon, data.ItemMstId);
        }
    }
    showTowerPagePart(rewardClearMark, data.isClear);
    showTowerPagePart(objNoClear, !data.isClear);
    showTowerPagePart(objCleared, data.isClear);
    using Period = App::ClientData::Mission::MissionWraper::PeriodType;
    // Other period types leave both titles as they are.
    if (data.PeriodType == Period::Total || data.PeriodType == Period::Play) {
        const bool total = data.PeriodType == Period::Total;
        showTowerPagePart(objPeriodTypeTotalTitle, total);
        showTowerPagePart(objPeriodTypeTotalIcon, total);
        showTowerPagePart(objPeriodTypePlayTitle, !total);
        showTowerPagePart(objPeriodTypePlayIcon, !total);
    }
    const auto& icons = GetStepIcon();
    // Index 2 is the third step's icon, matching the third step's reward that the panel shows.
    // Without a tower the list is empty and the picture stays.
    if (imageRewardStep && icons.size() > 2) {
        imageRewardStep->SetSprite(icons[2]);
    }
    // The numbers, gauge, marks and step icons are written only while the mission is not cleared.
    if (!data.isClear) {
        setTowerPageText(textMissionProgress, towerPageNumber(data.ProgressNow));
        setTowerPageText(textMissionProgressMax, "/" + towerPageNumber(data.ProgressMax));
        if (sliderMissionProgress) {
            sliderMissionProgress->SetValue(GaugeValue(data.ProgressNow, data.ProgressMax));
        }
        for (std::size_t k = 0; k < icons.size() && k < sliderMissionProgressStepIcon.size(); ++k) {
            if (sliderMissionProgressStepIcon[k]) {
                sliderMissionProgressStepIcon[k]->SetSprite(icons[k]);
            }
        }
        // Marks are measured against the same goal as the main gauge: steps of 10, 20 and 30 with
        // a goal of 30 fill a third, two thirds and all of it. The shorter of the two lists ends
        // the loop.
        for (std::size_t k = 0; k < data.ProgressStep.size() && k < sliderMissionProgressStep.size(); ++k) {
            if (sliderMissionProgressStep[k]) {
                sliderMissionProgressStep[k]->SetValue(GaugeValue(data.ProgressStep[k], data.ProgressMax));
            }
        }
        // A step past the last picture uses the last one; with no pictures loaded the icon is left
        // alone.
        if (const auto gauge = PictureIndex(data.step, spriteGuageIcons.size()); gauge && imageSliderGuage) {
            imageSliderGuage->SetSprite(spriteGuageIcons[*gauge]);
        }
    }
    if (classData.GachaTicketId > 0) {
        if (imageTicket) {
            imageTicket->ReplaceTexture(UI::TextureType::ItemIcon, classData.GachaTicketId);
        }
        SetActiveGachaButton(true);
    }
}

void SceneEventTowerView::UpdateAreaData(const TowerViewArea::ClassData& data) {
    nextArea = data;
    // The assignment above replaces the whole struct, templates included, so the page's own are
    // put back before the area is drawn.
    nextArea.objSpotPrefab = objSpotPrefab;
    nextArea.objMember = objMember;
}

void SceneEventTowerView::UpdateAreaView() {
    if (towerView) {
        towerView->SetUIAreaSpot(nextArea);
    }
}

void SceneEventTowerView::SetPosMemberIcon(std::int32_t missionId, std::function<void()> onFinished,
                                           std::function<void()> onUpAnimFinished, bool isScrollAnim) {
    // Turns the global mission id into the spot's number in its area: with an offset of 20,
    // mission 23 is spot 3. The offset comes from nextArea, so the area data must be updated
    // before an id of a new area is passed.
    const std::int32_t spot = missionId - TowerPageData::AreaOffset(nextArea.AreaNo, nextArea.isHard);
    if (!towerView) {
        // With no tower nothing moves, so both callbacks run at once in their usual order. Callers
        // that wait for the end, such as the tap cover in onSelectMission, are not left waiting.
        Extensions::ActionExtension::SafeCall(onUpAnimFinished);
        Extensions::ActionExtension::SafeCall(onFinished);
        return;
    }
    towerView->SetPosMemberIcon(spot, std::move(onFinished), std::move(onUpAnimFinished), isScrollAnim);
}

void SceneEventTowerView::SetActiveHardButton(bool isActive) { showTowerPagePart(objHardButton, isActive); }

void SceneEventTowerView::SetActiveHardButton(bool isActive, bool isHard) {
    // The one-argument form changes visibility only; this one also writes the mode, even while the
    // button is hidden.
    SetActiveHardButton(isActive);
    setTowerPageText(textMode, isHard ? "HARD" : "NORMAL");
}

void SceneEventTowerView::SetActiveViewStage(bool shown) {
    if (towerView) {
        towerView->SetActiveViewStage(shown);
    }
    showTowerPagePart(objRewradButton, shown);
    showTowerPagePart(objScrollBlock, shown);
}

void SceneEventTowerView::SetActiveTapCover(bool shown) { showTowerPagePart(objTapCover, shown); }

void SceneEventTowerView::after(float seconds, std::function<void()> then) {
    Engine::TweenOptions wait;
    wait.time = seconds;
    // Copied, not moved, because the fallback below still needs it when the tween does not start.
    // The tween's own value is ignored; it serves only as a timer.
    wait.onComplete = then;
    if (!Engine::Tweens::Value(GetSceneObject(), 0.0f, 1.0f, [](float) {}, std::move(wait))) {
        Extensions::ActionExtension::SafeCall(then);
    }
}

// Starts the chain after a cleared area: this show for 1.2 seconds, then with a new hard area a
// further 1.0 second for its show, then the popup. The tap cover goes up here and stays until
// openAreaComp lowers it.
void SceneEventTowerView::PlayAreaClearAnim(bool isHardOpen, const UIPopupEventTowerAreaCompView::ClassData& comp) {
    const auto& big = GetStepIconBig();
    for (std::size_t k = 0; k < imageStar.size() && k < big.size(); ++k) {
        if (imageStar[k]) {
            imageStar[k]->SetSprite(big[k]);
        }
    }
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    SetActiveTapCover(true);
    const Engine::Ref<SceneEventTowerView> self(this);
    // Holds its own copy of the popup data, since it runs after this call has returned.
    auto ended = [self, isHardOpen, comp] {
        if (self) {
            self->afterAreaClear(isHardOpen, comp);
        }
    };
    // Without the show object there is nothing to wait for, so the chain goes on at once.
    if (!areaClearAnimView) {
        ended();
        return;
    }
    areaClearAnimView->SetActive(true);
    after(AreaClearSeconds, [self, ended] {
        if (self) {
            showTowerPagePart(self->areaClearAnimView, false);
        }
        ended();
    });
}

void SceneEventTowerView::afterAreaClear(bool isHardOpen, const UIPopupEventTowerAreaCompView::ClassData& comp) {
    SetActiveHardButton(true);
    if (!isHardOpen) {
        openAreaComp(false, comp);
        return;
    }
    // The opening show plays without the hard switch, so the switch shown above is hidden again
    // first.
    SetActiveHardButton(false);
    showTowerPagePart(animOpenHard, true);
    after(OpenHardSeconds, [self = Engine::Ref<SceneEventTowerView>(this), comp] {
        if (self) {
            showTowerPagePart(self->animOpenHard, false);
            self->openAreaComp(true, comp);
        }
    });
}

void SceneEventTowerView::openAreaComp(bool isHardOpen, const UIPopupEventTowerAreaCompView::ClassData& comp) {
    // The controller is told that the clear show has ended through the popup's callback, with
    // nothing to run afterwards.
    UIPopupEventTowerAreaCompController::Open(isHardOpen,
                                              [self = Engine::Ref<SceneEventTowerView>(this)] {
                                                  if (self && self->controller) {
                                                      self->controller->OnFinishStageClearAnim(nullptr);
                                                  }
                                              },
                                              comp);
    // Lowered only after the popup has been opened, so the page takes no taps between the show and
    // the popup.
    SetActiveTapCover(false);
}

void SceneEventTowerView::PlayMissionClearAnim(std::int32_t progress) {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    const Engine::Ref<SceneEventTowerView> self(this);
    // The common end of the step show, run by the show or directly when there is none. It tells
    // the controller first and lowers the tap cover last.
    auto finished = [self, progress] {
        if (!self) {
            return;
        }
        if (self->controller) {
            // The move to the next spot is passed as a follow-up for the controller to run, and
            // happens only when the last step was reached.
            self->controller->OnFinishStageClearAnim([self, progress] {
                // The controller walks the area's missions itself, drawn tower or not.
                if (self && self->controller && progress == Define::GameDefine::MaxMissionStep) {
                    self->controller->MoveToNextSpot();
                }
            });
        }
        self->SetActiveTapCover(false);
    };
    const auto& big = GetStepIconBig();
    // Progress counts from 1 and the icons from 0, so step 1 takes icon 0 and step 3 takes icon 2.
    // An empty list gives no icon, and the show is then played with a null sprite.
    const auto icon = PictureIndex(progress - 1, big.size());
    if (!missionClearAnimView) {
        finished();
        return;
    }
    missionClearAnimView->Play(icon ? big[*icon] : nullptr, towerView ? towerView->GetMemberIcon() : nullptr,
                               std::move(finished));
}

const std::vector<std::shared_ptr<Engine::Sprite>>& SceneEventTowerView::GetStepIcon() const {
    // Returned by reference, so the empty list must outlive the call; being static, it does.
    // Callers can then test the size without asking whether a tower exists.
    static const std::vector<std::shared_ptr<Engine::Sprite>> none;
    return towerView ? towerView->GetStepIcon() : none;
}

const std::vector<std::shared_ptr<Engine::Sprite>>& SceneEventTowerView::GetStepIconBig() const {
    static const std::vector<std::shared_ptr<Engine::Sprite>> none;
    return towerView ? towerView->GetStepIconBig() : none;
}

void SceneEventTowerView::OnClickHardMode() {
    if (towerView) {
        // Goes through the tower and not straight to the controller, whose OnClickHardMode also
        // needs a mode, an area and a callback.
        towerView->OnClickHardMode();
    }
}

void SceneEventTowerView::OnClickMissionClearTarget() {
    UIPopupEventTowerClearTargetController::ClassData target;
    target.MissionNo = missionData.MissionNo;
    target.MissionId = missionData.MissionMstId;
    target.ProgressIcon = GetStepIcon();
    UIPopupEventTowerClearTargetController::Open(target);
}

// The four jump buttons pass straight to the tower and do nothing until one is loaded.
void SceneEventTowerView::OnClickSpotMax() {
    if (towerView) {
        towerView->OnClickSpotMax();
    }
}

void SceneEventTowerView::OnClickSpotMin() {
    if (towerView) {
        towerView->OnClickSpotMin();
    }
}

void SceneEventTowerView::OnClickSpotNext() {
    if (towerView) {
        towerView->OnClickSpotNext();
    }
}

void SceneEventTowerView::OnClickSpotPrev() {
    if (towerView) {
        towerView->OnClickSpotPrev();
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
