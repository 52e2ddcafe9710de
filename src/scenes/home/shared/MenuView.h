#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::UI {

// The main menu's contents: its entries as the "Home/Menu" template lays them out.
class MenuView : public Engine::Component {
public:
    // Shown only while a serial-code campaign runs.
    void SetSerialCodeShown(bool shown);
    // The achievements entry's mark: the signed-in colour while the game service holds the player.
    void SetGPSButtonImage(bool isSignedIn);
    bool ShowsSignedIn() const { return showsSignedIn; }

    Engine::Ref<Engine::SceneObject> cerealCodeButton;
    Engine::Ref<Engine::SceneObject> achievementButton;
    Engine::Ref<Engine::ImageWidget> gpsButtonImage;
    Engine::Color signInImage{0.35f, 0.8f, 0.4f, 1.0f};
    Engine::Color signOutImage{0.55f, 0.55f, 0.55f, 1.0f};

private:
    bool showsSignedIn = false;
};

}  // namespace Brevant::UI
