/*
 * Holds the row data, references and row list of a popup that shows newly unlocked voices, with
 * `Init` taking the rows and a private routine for filling the list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/result/shared/UIPopupMemberNewVoiceListPrefab.h"
#include "ui/controllers/UIPopupBaseView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

// The list of the voices just unlocked, one row per member.
class UIPopupMemberNewVoiceView : public UI::UIPopupBaseView {
public:
    struct ClassData {
        std::int32_t MemberId = 0;
        std::string VoiceName;
    };

    using UIPopupBaseView::Init;
    // The using-declaration above keeps the base class's `Init` overloads visible, which this one
    // would otherwise hide.
    void Init(std::vector<ClassData> rows);

    Engine::Ref<UI::UIPopupInner> popupInner;
    Engine::Ref<Engine::SceneObject> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    std::vector<Engine::Ref<UIPopupMemberNewVoiceListPrefab>> rowsMade;

private:
    // Static with a `Ref` and the rows by value, so a suspended run keeps its own arguments.
    static Engine::Routine fill(Engine::Ref<UIPopupMemberNewVoiceView> self, std::vector<ClassData> rows);
};

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
