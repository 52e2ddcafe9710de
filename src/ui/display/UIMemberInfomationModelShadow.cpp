/*
 * Chooses one of three materials by the range the character id falls in and sets it as the
 * renderer's shared material; without a renderer it does nothing. Id 905 takes materialMini2, 907
 * materialNoraml.
 */
#include "ui/display/UIMemberInfomationModelShadow.h"

namespace Brevant::UI {

void UIMemberInfomationModelShadow::SetMaterial(std::int32_t characterId) {
    auto* renderer = mesh.Get();
    if (!renderer) return;
    if (characterId >= 901 && characterId <= 903) {
        renderer->SetSharedMaterial(materialMini1);
    } else if (characterId >= 904 && characterId <= 906) {
        renderer->SetSharedMaterial(materialMini2);
    } else {
        renderer->SetSharedMaterial(materialNoraml);
    }
}

}  // namespace Brevant::UI
