#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The contents of a plain message dialog: one block of text.
class UIPopupInnerText : public Engine::Component {
public:
    // A new contents object holding the text, ready to be put into a frame.
    static UIPopupInnerText* Create(const std::string& text);

    void SetUI(std::string str) { textInner = std::move(str); }
    const std::string& Text() const { return textInner; }

private:
    std::string textInner;
};

}  // namespace Brevant::UI
