#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "foundation/defines/UIDefine.h"
#include "scenes/pregame/HelperFiler.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterView.h"
#include "ui/controllers/UIPopupBaseController.h"

namespace Brevant::App::PreGame {

// The helper filter popup: characters and support-skill kinds switched on or off, handed to the opener
// when confirmed. Every opening starts with everything on.
class UIPopupHelperFilterController : public UI::UIPopupBaseController {
public:
    static constexpr const char* ContentPath = "PreGameScene/PopupPreGame/UIPopupHelperFilter";
    // It opens over the helper list, which lies in the popup frames' layer, over every screen part: as a
    // screen part at 30 under the page it was drawn, and hit, under the list's frame, and none of its
    // buttons could be pressed. It stands on its own at the top, just over the popup frames.
    static constexpr int SortingPriority = static_cast<int>(Define::UIDefine::Priority::Dialog) + 30;

    // None when the popup cannot be made.
    static UIPopupHelperFilterController* Create();

    void init() override;
    void OnClickFilter();
    void OnClickReset();
    void OnClickSkillHelp() {}
    // Each tab's handler asks for the other tab: the toggles are wired that way on the template.
    void OnClickTabMember();
    void OnClickTabSkill();
    void OnClickMemberElement(std::int32_t personalMstId, bool on);
    void OnClickSkillElement(HelperFiler::SkillType type, bool on);

    const HelperFiler& Model() const { return model; }
    Engine::Ref<UIPopupHelperFilterView> filterView;
    std::function<void(const HelperFiler&)> EventOnClickFilter;

protected:
    void OnDestroy() override;

private:
    HelperFiler model;
};

}  // namespace Brevant::App::PreGame
