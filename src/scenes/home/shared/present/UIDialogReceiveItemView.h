#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::PresentBox {

// The list of what a take brought: a line per item under the root, the attention over it when only
// part of the take came.
class UIDialogReceiveItemView : public UIDialogView {
public:
    Engine::Ref<Engine::SceneObject> attention;
    Engine::Ref<Engine::Transform> itemRoot;
    std::shared_ptr<Engine::Template> itemPrefab;
};

}  // namespace Brevant::UI::PresentBox
