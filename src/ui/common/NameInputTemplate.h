#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The beginner tutorial's name entry, "Tutorial/UIPopUpNameInput", the contents of its frame: the
// question, the field the name is typed into over its ground, and the hint shown while it is empty.
class NameInputTemplate {
public:
    static constexpr const char* MessageKey = "Tutorial_NameInput";
    static constexpr const char* HintKey = "Tutorial_NameInputHint";
    // The names the game server takes are at most this long.
    static constexpr int NameLengthMax = 10;

    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
