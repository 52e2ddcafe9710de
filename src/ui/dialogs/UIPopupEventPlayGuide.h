#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIPopupEventPlayGuideView.h"
#include "ui/picture/AssetHowToPlayList.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

// The first page of a how-to-play list in a standard frame. Its Next and Back are shown but do
// nothing yet, and are never made interactable.
class UIPopupEventPlayGuide : public UIController<UITouchCheck::Context, UIPopupEventPlayGuideView> {
public:
    static constexpr const char* PreGamePath = "PreGameScene/UIPopupEventPlayGuide";
    using HowToPlayType = AssetHowToPlayList::HowToPlayType;

    // None when the template cannot be used. didOK is not called.
    static UIPopupEventPlayGuide* Open(HowToPlayType type, std::string title, const std::string& key,
                                       std::function<void()> didOK, bool isPageing);

    // Shows the list's first picture and text once they are in, when the picture is not none.
    void init(const std::string& key);
    void OnClickNext() {}
    void OnClickBack() {}
    void OnClickOK() {}

    Engine::Ref<UIPopupInner> popup;
    Engine::Ref<AssetHowToPlayList> howToPlayList;
};

}  // namespace Brevant::UI
