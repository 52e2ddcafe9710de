#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Events {

// The contents of the chance-time confirmation: the comment with the chance times left while one can
// start, a line saying one runs, or a line saying none is left.
class UIPopupEventChanceStartConfirmTemplate {
public:
    static constexpr float Width = 560.0f;
    static constexpr float Height = 300.0f;
    static constexpr const char* NowText = "チャンスタイム発動中です";
    static constexpr const char* CloseText = "発動できるチャンスタイムがありません";
    static constexpr const char* ChanceNumLabel = "残り";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Events
