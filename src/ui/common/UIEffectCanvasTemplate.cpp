/*
 * Puts a scaled screen canvas and a `UIEffectCanvas` component on the given root.
 */
#include "ui/common/UIEffectCanvasTemplate.h"

#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/UIEffectCanvas.h"

namespace Brevant::UI {

void UIEffectCanvasTemplate::Build(Engine::SceneObject& root) {
    ScreenCanvas::Add(root);
    root.AddComponent<UIEffectCanvas>();
}

}  // namespace Brevant::UI
