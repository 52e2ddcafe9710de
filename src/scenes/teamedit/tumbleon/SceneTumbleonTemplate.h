#pragma once

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::TeamEdit {

class SceneTumbleonController;

// The character scene as its templates lay it out on the 750 by 1334 reference screen: the title, back
// and help buttons, the two tab buttons, the member panel (its ground the tagged drop area), each tab's
// note under it, the member list at the foot, and the member list's filter popup.
class SceneTumbleonTemplate {
public:
    static constexpr float Width = 750.0f;
    static constexpr float Height = 1334.0f;
    static constexpr const char* TitleLabel = "Home_Tumbleon";
    static constexpr const char* BackLabel = "PreGame_Back";
    static constexpr const char* MemberListTabLabel = "Tumbleon";
    static constexpr const char* HelperTabLabel = "UnitEdit_0014";
    // Paths below the scene's root.
    static constexpr const char* BackPath = "Page_Main/BackButton";
    static constexpr const char* MemberListTabPath = "Page_Main/MemberListTab";
    static constexpr const char* HelperTabPath = "Page_Main/HelperTab";
    static constexpr const char* MemberInfoPath = "Page_Main/MemberInfo";

    static void Build(Engine::SceneObject& root, SceneTumbleonController& scene);
};

}  // namespace Brevant::Scenes::TeamEdit
