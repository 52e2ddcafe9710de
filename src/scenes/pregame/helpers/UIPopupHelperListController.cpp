/*
 * Runs the popup in which the player picks a helper. The context holds the filtered helpers and
 * the current choice, the view shows them, and the scroll list's rows ask for their content by
 * number. A tapped row goes through the view to onSelectHelper, which stores the helper and closes
 * the popup; the close action then hands the stored helper to EventOnClosed. Updating and
 * filtering both change the context first and then have the view show its new list.
 */
#include "scenes/pregame/helpers/UIPopupHelperListController.h"

#include <string>
#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/OtherPlayersMember.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/pregame/helpers/UIHelperListElement.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::App::PreGame {

// Gives null when the content is missing or has no controller, so the caller has to test the
// result before setting EventOnClosed.
UIPopupHelperListController* UIPopupHelperListController::Create(ClientData::Mission::MusicMissions missions,
                                                                 ClientData::Unit unit, Mode gameMode) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    if (!content) {
        Debug::LogWarning(std::string("UIPopupHelperListController: no ") + ContentPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupHelperListController>();
    if (!popup) {
        Debug::LogWarning(std::string("UIPopupHelperListController: no controller on ") + ContentPath);
        // The contents have no popup frame yet, so they are destroyed here before giving up.
        Engine::Destroy(contents);
        return nullptr;
    }
    // The contents are filled before the frame opens with them.
    popup->Init(std::move(missions), std::move(unit), gameMode);

    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString("PreGame_0037");
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    // The frame keeps this action, so it holds a ref and does nothing once the controller is gone.
    data.actionClose = [self = Engine::Ref<UIPopupHelperListController>(popup)] {
        if (self) {
            self->OnClockClose();
        }
    };
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return popup;
}

void UIPopupHelperListController::Init(ClientData::Mission::MusicMissions missions, ClientData::Unit unit,
                                       Mode gameMode) {
    // The context comes first: the mission line and the helper elements below are read from it.
    context().Init(std::move(missions), std::move(unit), Core::Manager::DataManager::Instance().GetHelpers(),
                   gameMode);
    bindView();
    fillMissionLine();
    if (view) {
        view->CreateHelperElements(context().FilterdHelper);
    }
    // Rows tapped before the popup has opened choose nothing.
    playOpen([self = Engine::Ref<UIPopupHelperListController>(this)] {
        if (self && self->view) {
            self->view->OnSelectHelper = [self](const HelperPtr& helper) {
                if (self) {
                    self->onSelectHelper(helper);
                }
            };
        }
    });
}

void UIPopupHelperListController::fillMissionLine() {
    // With no description for these missions the view's line is left as it is.
    if (const auto text = context().MissionDescription(); text && view) {
        view->SetMissionDescription(*text);
    }
}

void UIPopupHelperListController::ActivityMissionInfo(bool isActive) {
    if (view) {
        view->ActivityMissionInfo(isActive);
    }
}

// Each row gets its three handlers before the list is started, because OnUpdateNumber is how a row
// receives its helper; a row numbered earlier would have nobody to ask.
void UIPopupHelperListController::OnInitializedScroll(UI::CommonUIList& scroll) {
    const Engine::Ref<UIPopupHelperListController> self(this);
    for (UIHelperListElement* row :
         scroll.GetSceneObject()->GetComponentsInChildren<UIHelperListElement>(true)) {
        row->OnSelect = [self](const HelperPtr& helper) {
            if (self && self->view) {
                self->view->SelectHelper(helper);
            }
        };
        row->OnUpdateNumber = [self](int number, UIHelperListElement& element) {
            if (self) {
                self->bindRow(number, element);
            }
        };
        row->OnLongPressMember = [self](const HelperPtr& helper) {
            if (self) {
                self->openMemberInformation(helper);
            }
        };
    }
    scroll.StartList(0);
    // The list is given the count after filtering, the same list that bindRow indexes.
    scroll.ResetList(static_cast<int>(context().FilterdHelper.size()));
}

void UIPopupHelperListController::bindRow(int number, UIHelperListElement& row) {
    const auto& helpers = context().FilterdHelper;
    // With 5 helpers the numbers 0 to 4 fill a row, while -1 or 5 leaves it with what it had.
    if (number < 0 || static_cast<std::size_t>(number) >= helpers.size()) {
        return;
    }
    row.Init(helpers[static_cast<std::size_t>(number)], context().IsEvent());
}

void UIPopupHelperListController::onSelectHelper(const HelperPtr& helper) {
    // Stored before the popup is closed, since OnClockClose reads CurrentHelper to report the
    // choice.
    context().CurrentHelper = helper;
    UI::UIPopupController::Instance()->ClosePopupFlont();
}

void UIPopupHelperListController::OnClockClose() {
    // The callback is taken out and cleared before it runs, so a second close reports nothing and
    // the callback may set a new one. Closing without a tap passes on CurrentHelper as it stands.
    auto onClosed = std::move(EventOnClosed);
    EventOnClosed = nullptr;
    if (onClosed) {
        onClosed(context().CurrentHelper);
    }
}

void UIPopupHelperListController::OnClickUpdate() {
    // A press during the wait after the last update is dropped, not kept for later.
    if (!isUpdateBtn) {
        return;
    }
    context().Refresh();
    if (view) {
        view->CreateHelperElements(context().FilterdHelper);
        if (view->commonUIList) {
            // The refreshed list can have another length, so the scroll list needs the new count
            // or its rows would ask for numbers that no longer match.
            view->commonUIList->ResetList(static_cast<int>(context().FilterdHelper.size()));
        }
    }
    // Lowered before the routine starts, as the routine is what raises it again.
    isUpdateBtn = false;
    StartRoutine(enableUpdateLater(Engine::Ref<UIPopupHelperListController>(this)));
}

// The ref is passed by value so that the routine keeps its own copy across the wait, during which
// the popup may be closed and destroyed.
Engine::Routine UIPopupHelperListController::enableUpdateLater(
    Engine::Ref<UIPopupHelperListController> self) {
    co_yield Engine::WaitForSeconds{UpdateWaitTime};
    if (self) {
        self->isUpdateBtn = true;
    }
}

void UIPopupHelperListController::OnClickFilter() {
    auto* filter = UIPopupHelperFilterController::Create();
    if (!filter) {
        return;
    }
    // The chosen filter belongs to the filter popup and is used only within this call. It goes
    // into the context first, because FilterdHelper is read right after to rebuild the elements.
    filter->EventOnClickFilter =
        [self = Engine::Ref<UIPopupHelperListController>(this)](const HelperFiler& chosen) {
            if (!self) {
                return;
            }
            self->context().SetFilter(chosen);
            if (self->view) {
                self->view->CreateHelperElements(self->context().FilterdHelper);
            }
        };
}

void UIPopupHelperListController::openMemberInformation(const HelperPtr& helper) {
    // A row that has no helper yet opens nothing.
    if (helper) {
        UI::MemberInfomation::OtherPlayersMember::Show(helper->UserId(), helper->MemberId());
    }
}

void UIPopupHelperListController::OnDestroy() {
    // Dropped without being called, so destroying the popup by itself reports no choice.
    EventOnClosed = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::App::PreGame
