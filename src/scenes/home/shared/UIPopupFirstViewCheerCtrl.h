#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "services/boost/FollowerBoostMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/HeldPopupFrame.h"

namespace Brevant::Scenes::Home {

// The explanation of the cheering boost: two pictures over its text, in a close-only frame that opens only
// once both pictures are in. Pictures that cannot be had end the run in the logout notice. Given a report
// (Home and the pre-game), its close asks for the boost list and opens it, whose close reports the new
// count; without one (the list's own help) it closes and asks nothing.
class UIPopupFirstViewCheerCtrl : public UI::UIController<UI::UITouchCheck::Context, UI::UIDialogView> {
public:
    using CountRes = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;
    using ReportCount = std::function<void(const CountRes&)>;
    static constexpr const char* Directory = "SNS";
    static constexpr const char* PrefabPath = "SNS/UIPopupAboutOuen";
    static constexpr const char* TitleKey = "Help_0014";
    static constexpr const char* MessageKey = "FollowerBoost_0019";

    // Prepares the frame and starts the pictures' load; none when the template cannot be used.
    static UIPopupFirstViewCheerCtrl* Open(ReportCount reportBoostCount);
    // The cheering-boost button of Home and the pre-game: the explanation at the first use on the
    // device, the boost list at every later one; the list's close reports the new count.
    static void OpenOnFirstUseElseList(ReportCount reportBoostCount);

    // The frame's close once it is shown; before that the explanation goes without asking anything.
    void Close();
    bool IsShown() const { return frame.Frame() != nullptr; }

    Engine::Ref<Engine::ImageWidget> ouen1;
    Engine::Ref<Engine::ImageWidget> ouen2;
    Engine::Ref<Engine::TextWidget> message;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static void openList(ReportCount report);
    void onPictures(const std::vector<std::shared_ptr<Engine::Sprite>>& pictures);

    // The frame prepared by Open, handed to the popup layer once the pictures are in.
    UI::HeldPopupFrame frame;
    std::vector<std::shared_ptr<Engine::Sprite>> pictures;
};

}  // namespace Brevant::Scenes::Home
