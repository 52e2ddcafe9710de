#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

// A label whose value is written through a format, "{0}" standing for the value.
class FormatedText : public Engine::Component {
public:
    std::string Text() const;
    void SetText(const std::string& value);

    Engine::Ref<Engine::TextWidget> Label;
    std::string format = "{0}";
};

}  // namespace Brevant::UI
