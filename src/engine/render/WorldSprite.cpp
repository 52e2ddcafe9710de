/*
 * Hands the object's current matrix, look and material to a SpriteGeometry built afresh for each
 * draw.
 */
#include "engine/render/WorldSprite.h"

namespace Engine {

void WorldSprite::Emit(DrawList& list, const DrawOrder& order) {
    SpriteGeometry geometry{sprite_.get(), WorldMatrix(), color_, flipX_, flipY_, drawMode_, size_};
    geometry.Emit(list, order, DrawMaterial());
}

}  // namespace Engine
