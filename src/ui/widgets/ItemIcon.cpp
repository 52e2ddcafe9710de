/*
 * Makes item icons by copying one template, which is loaded at the first request and kept in the
 * session for later ones, and then writes the count and the picture into the copy.
 */
#include "ui/widgets/ItemIcon.h"

#include <memory>
#include <string>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::UI {

namespace {
namespace ItemIconState {

struct Shared {
    std::shared_ptr<Engine::Template> iconTemplate;
};

}  // namespace ItemIconState
}  // namespace

ItemIcon* ItemIcon::Make(std::int32_t itemId, std::int32_t itemNum, Engine::Transform* parent) {
    std::shared_ptr<Engine::Template>& made =
        Engine::Session::Current().Get<ItemIconState::Shared>().iconTemplate;
    // A failed load leaves the slot empty, so the next call tries the load again.
    if (!made) {
        made = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    }
    ItemIcon* icon = made ? made->Instantiate(parent)->GetComponentInChildren<ItemIcon>() : nullptr;
    if (icon) {
        icon->Init(itemId, itemNum);
    }
    return icon;
}

// Each part is filled on its own, so an icon without a text still gets its picture. A count of 1
// is written out too, as ×1.
void ItemIcon::Init(std::int32_t itemId, std::int32_t itemNum) {
    if (textNum) {
        textNum->SetText("×" + std::to_string(itemNum));
    }
    if (imageIcon) {
        imageIcon->ReplaceTexture(TextureType::ItemIcon, itemId);
    }
}

}  // namespace Brevant::UI
