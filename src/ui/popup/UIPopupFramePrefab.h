#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

// The standard popup frame, with a line above its bottom.
class UIPopupFramePrefab : public UIPopupFramePrefabBase {
public:
    struct ClassData : ClassDataBase {};

    // A new frame below the parent, its parts laid out as the frame's template has them.
    static UIPopupFramePrefab* Create(Engine::Transform* parent);

    Engine::SceneObject& BottomLine() const { return *objBottomLine; }

protected:
    void setUIMode(EnumPopupMode popupMode) override;
    void layoutBottomLine(float y, float width) override;

private:
    Engine::Ref<Engine::SceneObject> objBottomLine;
};

}  // namespace Brevant::UI
