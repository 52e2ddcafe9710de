#pragma once

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::BrightwingShop {

class PageBrigthwingShopGachaView;

// The card draw page's layout under `page`: the banner with the period block, the normal draw's
// featured card between its arrows with its name, rate-up mark and details button, the promotional
// draw's picture with its step-up texts, and the medal and jewel counters. The cost buttons and the
// way back are the card shop's.
class PageBrigthwingShopGachaTemplate {
public:
    static PageBrigthwingShopGachaView* Build(Engine::SceneObject& page);
};

}  // namespace Brevant::Scenes::BrightwingShop
