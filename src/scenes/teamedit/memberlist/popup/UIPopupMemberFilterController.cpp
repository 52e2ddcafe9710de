/*
 * Builds the filter popup from its template and moves it between a home page and three filter
 * pages. Create opens the frame and then calls init, which hands the same filter to each page and
 * gives the home page callbacks for opening the others. The filter's Mode is the navigation state:
 * ShowPage and ShowHome write it, and OnClickClose reads it to choose between going back and
 * closing.
 */
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterController.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterCharacter.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterFlags.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterHome.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterView.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::TeamEdit::Popup {

using Extensions::ActionExtension;
using Localizer::LocalizeUtil;
using Mode = App::ClientData::Prefs::MemberFilter::FilterMode;

namespace {

// A key for LocalizeUtil and not the title itself; it serves both the first opening and each
// return to the home page.
constexpr const char* HomeTitle = "UnitEdit_0018";

}  // namespace

// Until OpenPopup succeeds the instantiated copy is still this method's to destroy, which is why
// the later failure paths do so before returning null.
UIPopupMemberFilterController* UIPopupMemberFilterController::Create(MemberFilter& memberFilter,
                                                                     MemberSort& memberSort,
                                                                     ReturnFilter onReturnFilter) {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupMemberFilterController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* popup = copy->GetComponent<UIPopupMemberFilterController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupMemberFilterController: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(HomeTitle);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::NormalBottomBlockHide;
    // The frame passes its close step in and waits for it to be called. If the component is gone,
    // the step runs at once, so the frame can still close.
    data.onCloseSuspend = [self = Engine::Ref<UIPopupMemberFilterController>(popup)](std::function<void()> close) {
        if (self) {
            self->OnClickClose(std::move(close));
        } else {
            ActionExtension::SafeCall(close);
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Debug::LogWarning(std::string("UIPopupMemberFilterController: no frame for ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    popup->init(memberFilter, memberSort, std::move(onReturnFilter));
    return popup;
}

// Keeps the addresses of the filter and sort, so both must outlive the popup.
void UIPopupMemberFilterController::init(MemberFilter& memberFilter, MemberSort& memberSort,
                                         ReturnFilter onReturnFilter) {
    filter = &memberFilter;
    sort = &memberSort;
    onClose = std::move(onReturnFilter);
    const Engine::Ref<UIPopupMemberFilterController> self(this);
    const auto page = [self](Mode mode) {
        return [self, mode] {
            if (self) {
                self->ShowPage(mode);
            }
        };
    };
    if (nodeHome) {
        nodeHome->Init(*filter, *sort, page(Mode::Character), page(Mode::Skill), page(Mode::Ability), [self] {
            if (self) {
                self->setDefault();
            }
        });
    }
    // Has to follow the home page's Init, because ShowHome refreshes that page's toggles and they
    // read the filter stored there.
    ShowHome();
    if (nodeCharacter) {
        nodeCharacter->Init(*filter);
    }
    if (nodeSkill) {
        nodeSkill->Init(*filter);
    }
    if (nodeAbillity) {
        nodeAbillity->Init(*filter);
    }
}

// Any mode other than the three pages ends in ShowHome, which resets Mode to None and sets its own
// title, hence the early return.
void UIPopupMemberFilterController::ShowPage(Mode mode) {
    filter->Mode = mode;
    switch (mode) {
        case Mode::Character:
            view->ShowOnly(view->character);
            break;
        case Mode::Skill:
            view->ShowOnly(view->skill);
            break;
        case Mode::Ability:
            view->ShowOnly(view->abillity);
            break;
        default:
            ShowHome();
            return;
    }
    if (popup) {
        const char* title = mode == Mode::Character ? "UnitEdit_0020"
                            : mode == Mode::Skill   ? "UnitEdit_0021"
                                                    : "UnitEdit_0022";
        popup->SetUITitle(LocalizeUtil::GetString(title));
    }
}

void UIPopupMemberFilterController::ShowHome() {
    filter->Mode = Mode::None;
    // Refreshed on each return, so the page buttons reflect what was just edited on a filter page.
    if (nodeHome) {
        nodeHome->RefreshFilterToggles();
    }
    if (popup) {
        popup->SetUITitle(LocalizeUtil::GetString(HomeTitle));
    }
    view->ShowOnly(view->home);
}

// On the skill page, the first close only sets Mode back to None through ShowHome and drops the
// close step, so the popup stays open. The next close finds None, hands the filter over and then
// runs the step. The hand-over comes first because OnDestroy clears onClose.
void UIPopupMemberFilterController::OnClickClose(std::function<void()> close) {
    if (filter->Mode != Mode::None) {
        ShowHome();
        return;
    }
    ActionExtension::SafeCall(onClose, filter);
    ActionExtension::SafeCall(close);
}

void UIPopupMemberFilterController::setDefault() {
    filter->SetIsHaveFilter(false);
    if (nodeCharacter) {
        nodeCharacter->SetDefault();
    }
    // A page's OnAllON changes the filter and redraws its toggles. Without the page, the filter is
    // set directly, so the default does not depend on the page being present.
    if (nodeSkill) {
        nodeSkill->OnAllON();
    } else {
        filter->SetAllSkillFilter(true);
    }
    if (nodeAbillity) {
        nodeAbillity->OnAllON();
    } else {
        filter->SetAllAbillityFilter(true);
    }
    if (nodeHome) {
        nodeHome->RefreshFilterToggles();
    }
    // The character page's defaults switch owned-only on again on their way.
    filter->SetIsHaveFilter(false);
}

}  // namespace Brevant::Scenes::TeamEdit::Popup
