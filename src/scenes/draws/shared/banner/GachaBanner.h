#pragma once

#include "scenes/draws/shared/banner/GachaBannerBase.h"

namespace Brevant::Scenes::Gacha {

// A member draw's banner, its picture one of the member draws' banners.
class GachaBanner : public GachaBannerBase {
protected:
    UI::TextureType textureType() const override { return UI::TextureType::GachaBanner; }
};

}  // namespace Brevant::Scenes::Gacha
