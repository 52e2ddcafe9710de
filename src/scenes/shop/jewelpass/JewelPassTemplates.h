#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Shop {

// The shop popup's jewel pass page: the ways to the jewel products and to the history, the pass's banner,
// and under it the open block (the days left and the buy button) or the closed block (that the pass is
// not on sale, with the button that tells so); and the notice before a pass order "JewelPassReedMe".
class JewelPassTemplates {
public:
    static constexpr const char* NoticeName = "JewelPassReedMe";
    static constexpr const char* ToGoldKey = "PrefabShop_0003";
    static constexpr const char* ToHistoryKey = "PrefabShop_0002";
    static constexpr const char* OpenKey = "PrefabShop_0011";
    static constexpr const char* ClosedKey = "PrefabShop_0012";
    static constexpr const char* BuyKey = "Shop_0035";

    // The page on `root`, with its controller and view.
    static void BuildPassPage(Engine::SceneObject& root);
    static void BuildNotice(Engine::SceneObject& root);
};

}  // namespace Brevant::Scenes::Shop
