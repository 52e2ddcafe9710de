#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "services/friend/FriendData.h"
#include "ui/controllers/UIControllerBase.h"

namespace Brevant::Scenes::Friend {

// What the friend lists do alike: their popup made from its template in a frame with an empty title,
// a listed player's profile on a tap and the player's support member on a long press.
class FriendListProfiles {
public:
    // The controller on a copy of the template; none, with a warning, when there is no such template.
    template <class Controller>
    static Controller* Load(const char* path) {
        const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(path);
        Controller* controller = content ? content->Instantiate()->GetComponent<Controller>() : nullptr;
        if (!controller) {
            Debug::LogWarning(std::string("FriendListProfiles: no popup at ") + path);
        }
        return controller;
    }
    // The popup in a frame of mode Normal; onClose is the frame's close.
    static void OpenFrame(UI::UIControllerBase& popup, std::string title, std::function<void()> onClose);
    // Asks for the player's profile and opens it while stillThere answers true; a refusal shows nothing.
    static void OpenProfile(std::uint32_t userId, std::function<bool()> stillThere);
    // Nothing while a member's panel is open.
    static void ShowMember(const Data::Record::Friend::FriendData& player);
};

}  // namespace Brevant::Scenes::Friend
