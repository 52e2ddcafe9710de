#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace Brevant::Localizer {

// Puts the catalog text of its label into the text of its scene object once, when it is created, and
// then switches itself off. The text is shown as the catalog gives it: backslash-n pairs stay as they
// are, unlike LocalizeUtil's.
class LocalizeComponent : public Engine::Component {
public:
    explicit LocalizeComponent(std::string label = {}) : LocalizeLabel(std::move(label)) {}

    // Sets the label's text on the object's text; an empty label does nothing, an object without a text
    // logs an error that names it.
    void ConvertLocalizeLabel(const std::string& label);

    std::string LocalizeLabel;

protected:
    void OnCreate() override;
};

}  // namespace Brevant::Localizer
