/*
 * Builds a play guide from a template, puts it in a popup frame and then fills in its pages. Open
 * first makes the copy, then has it framed, then calls init; a copy that cannot be used or framed
 * is destroyed and none is returned. The frame's Yes and No arrive at OnClickNext and OnClickBack,
 * which only move the view's carousel, and the view sets the buttons again when the scroll has
 * finished.
 */
#include "ui/dialogs/UIDialogEventPlayGuide.h"

#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/PagingActions.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

UIDialogEventPlayGuide* UIDialogEventPlayGuide::Open(const std::vector<std::int32_t>& pageList,
                                                     std::string titleText, std::int32_t eventId,
                                                     std::function<void()> didOK) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* guide = copy->GetComponent<UIDialogEventPlayGuide>();
    if (!guide || !guide->view) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    UIPopupFramePrefab::ClassData data;
    data.strTitle = std::move(titleText);
    data.objPopupContents = copy;
    data.actionClose = std::move(didOK);
    // Only a count of exactly 1 gives the close-only frame; 3 pages get Yes and No, and so does an
    // empty list.
    data.popupMode = pageList.size() == 1 ? UIPopupFramePrefabBase::EnumPopupMode::CloseOnly
                                          : UIPopupFramePrefabBase::EnumPopupMode::NormalAndYesNo;
    BindPaging(data, Engine::Ref<UIDialogEventPlayGuide>(guide));
    data.strButtonYes = Localizer::LocalizeUtil::GetString("TutorialDialog_Next");
    data.strButtonNo = Localizer::LocalizeUtil::GetString("TutorialDialog_Back");
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    guide->init(pageList, eventId);
    return guide;
}

void UIDialogEventPlayGuide::init(const std::vector<std::int32_t>& pageList, std::int32_t eventId) {
    if (!popupInner) {
        popupInner = GetSceneObject()->GetComponent<UIPopupInner>();
    }
    std::vector<UIDialogTutorialPage::ClassData> records;
    for (const std::int32_t page : pageList) {
        records.push_back({eventId, page, std::string()});
    }
    // SetUI reads popupInner through this pointer while it sets the buttons, so both must be in
    // place before it is called.
    view->controller = this;
    view->SetUI(records);
    if (popupInner) {
        popupInner->SetActiveBottomCloaseButton(true);
    }
}

void UIDialogEventPlayGuide::OnClickNext() {
    if (view && view->center) {
        view->center->CenterOnNext();
    }
}

void UIDialogEventPlayGuide::OnClickBack() {
    if (view && view->center) {
        view->center->CenterOnBack();
    }
}

}  // namespace Brevant::UI
