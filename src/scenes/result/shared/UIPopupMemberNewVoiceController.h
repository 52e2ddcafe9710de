#pragma once

#include <functional>
#include <vector>

#include "scenes/result/shared/UIPopupMemberNewVoiceView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

// A close-only popup listing the voices that level-ups just unlocked.
class UIPopupMemberNewVoiceController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupMemberNewVoiceView> {
public:
    static constexpr const char* PrefabPath = "Common/MemberInfomation/UIPopupMemberNewVoice";
    static constexpr const char* TitleLabel = "メンバーボイス解放";

    // The popup's close runs `close`. None when its template is missing.
    static UIPopupMemberNewVoiceController* Open(std::vector<UIPopupMemberNewVoiceView::ClassData> rows,
                                                 std::function<void()> close);
    void init(std::vector<UIPopupMemberNewVoiceView::ClassData> rows);
};

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
