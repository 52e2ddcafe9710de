#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/present/PresentRecordModel.h"
#include "ui/header/UIHeaderController.h"

namespace Brevant::UI::PresentBox {

// The present box popup. So far the least its openers rely on: it opens over the header on the
// player's presents, tells when presents were received, and tells when it is quit. Its screen, still to
// come, also tells when a received present lights the daily missions' badge.
class PresentBoxMainController : public Engine::Component {
public:
    static constexpr const char* PopupName = "PresentBox/UIPopUpPresentBoxMain";

    static PresentBoxMainController* Open(std::shared_ptr<App::ClientData::PresentRecordModel> presents,
                                          UIHeaderController* header);

    // The player took presents out of the box.
    void ReceivePresents();
    // Closes the box: OnQuit, then the popup goes.
    void Quit();

    std::function<void()> OnQuit;
    std::function<void(bool)> OnPresentReceived;
    std::function<void()> OnActiveDailyMissionBadge;
    std::shared_ptr<App::ClientData::PresentRecordModel> presents;
    Engine::Ref<UIHeaderController> header;
};

}  // namespace Brevant::UI::PresentBox
