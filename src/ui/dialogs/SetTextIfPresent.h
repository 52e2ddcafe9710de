#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

// A text a dialog template may lack takes the string when it is there.
inline void SetTextIfPresent(const Engine::Ref<Engine::TextWidget>& text, std::string_view str) {
    if (text) {
        text->SetText(str);
    }
}

}  // namespace Brevant::UI
