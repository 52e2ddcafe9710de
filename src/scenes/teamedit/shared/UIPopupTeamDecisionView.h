#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::TeamEdit {

// The team decision popup's contents: a team's three members side by side, the leader in the middle, the
// message, and the line that says other teams are saved too.
class UIPopupTeamDecisionView : public UI::UIDialogView {
public:
    // The leader, first and second support by member id; the pictures are the puzzle characters'.
    void SetUI(std::int32_t leaderId, std::int32_t support1Id, std::int32_t support2Id, const std::string& message,
               bool isOtherTeamEditted);

    // Left: the first support; middle: the leader; right: the second support.
    Engine::Ref<UI::UIImageRootObject> memberImage1;
    Engine::Ref<UI::UIImageRootObject> memberImage2;
    Engine::Ref<UI::UIImageRootObject> memberImage3;
    Engine::Ref<Engine::TextWidget> text;
    Engine::Ref<Engine::TextWidget> otherTeamEditted;
};

}  // namespace Brevant::Scenes::TeamEdit
