#pragma once

#include <memory>

namespace Engine {
class SceneObject;
class Template;
}  // namespace Engine

namespace Brevant::Scenes::Home {

class SceneWhatsStarlumeController;

// The character introduction as its templates lay it out on the 750 by 1334 reference screen: the title
// and back button, the panels of the two idol groups one above the other, and the member information
// popup over them (hidden until a panel opens it), with its cell template. The groups' backgrounds, the
// cells' grounds and the characters' icons are plain sprites in the groups' and characters' colours, and
// the logos plates with the groups' and sub-units' names.
class SceneWhatsStarlumeTemplate {
public:
    static constexpr float Width = 750.0f;
    static constexpr float Height = 1334.0f;
    static constexpr const char* TitleLabel = "WhatsStarlume_Title";
    static constexpr const char* BackLabel = "WhatsStarlume_Back";
    static constexpr const char* InfoLabel = "WhatsStarlume_Info";
    static constexpr const char* CloseLabel = "WhatsStarlume_Close";
    // Paths below the scene's root.
    static constexpr const char* BackPath = "Page_Main/BackButton";
    static constexpr const char* OrbettaInfoPath = "Page_Main/OrbettaPanel/InfoButton";
    static constexpr const char* SelvarraInfoPath = "Page_Main/SelvarraPanel/InfoButton";
    static constexpr const char* ClosePath = "Page_Main/MemberInfo/Plate/CloseButton";

    // Fills the scene's root: its page with the panels and the popup, wired to the controller.
    static void Build(Engine::SceneObject& root, SceneWhatsStarlumeController& controller);
    // A character's cell of the popup.
    static std::shared_ptr<Engine::Template> InformationCell();
};

}  // namespace Brevant::Scenes::Home
