#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Events {

// What the chance-time confirmation shows: one group per state, the comment naming the event piece and
// the multiplier a new chance time gives, and the chance times left. Yes works only while one can start.
class UIPopupEventChanceStartConfirmView : public UI::UIDialogView {
public:
    enum class ChanceTimeType : std::int32_t { Open = 0, Now = 1, Close = 2 };

    static constexpr const char* CommentFormat =
        "15分間獲得{0}が{1}倍になる\nチャンスタイムに突入します。\nよろしいですか？";
    static constexpr const char* ChanceNumFormat = "{0}回";

    // upRate in hundredths: 150 says 1.5 times.
    void SetUI(ChanceTimeType chance, std::int32_t chanceNum, std::int32_t upRate);
    // The comment for the piece and the multiplier in hundredths.
    static std::string CommentText(const std::string& komaName, std::int32_t upRate);

    Engine::Ref<Engine::SceneObject> objChanceOpen;
    Engine::Ref<Engine::SceneObject> objChanceNow;
    Engine::Ref<Engine::SceneObject> objChanceClose;
    Engine::Ref<Engine::TextWidget> textComment;
    Engine::Ref<Engine::TextWidget> textChanceNum;
    Engine::Ref<UI::UIPopupInner> popupinner;
};

}  // namespace Brevant::Scenes::Events
