/*
 * Checks that the shop's product page switches between its empty state and its list by whether the
 * loaded products include one of the page's kind. Each case gives the server a product set, builds
 * a page from the template, starts it with a shop type and reads the view once the load has
 * settled.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/shop/ShopPopupFixture.h"
#include "scenes/shop/gold/GoldController.h"
#include "scenes/shop/gold/GoldTemplates.h"
#include "scenes/shop/gold/GoldView.h"

namespace {
namespace GoldControllerTests {

using Brevant::Scenes::Shop::GoldController;
using Brevant::Scenes::Shop::GoldTemplates;
using Brevant::Scenes::Shop::GoldView;
using ShopType = GoldController::ShopType;

// The product page as the shop opens it, on a signed-in device.
class GoldControllerTest : public ShopTests::ShopPopupFixture {
protected:
    void SetUp() override {
        ShopPopupFixture::SetUp();
        SignIn();
    }

    // The stand-in's products less those of the given kind.
    static nlohmann::json productsWithout(int type) {
        // The records hold product_type as text, so the number is converted first; compared as a
        // number it would match nothing and no product would be left out.
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& product : Products()) {
            if (product["product_type"] != std::to_string(type)) {
                kept.push_back(product);
            }
        }
        return kept;
    }
};

// Products of the other kind do not count: a Gold page with just the pass on sale is as empty as
// one with nothing.
TEST_F(GoldControllerTest, TheEmptyStateShowsOnlyWhileThePageHasNoProductOfItsKind) {
    const struct {
        const char* name;
        nlohmann::json products;
        ShopType type;
        bool empty;
    } cases[] = {
        {"nothing on sale", nlohmann::json::array(), ShopType::Gold, true},
        {"packs and a pass", Products(), ShopType::Gold, false},
        {"only the pass", productsWithout(0), ShopType::Gold, true},
        {"packs and a pass", Products(), ShopType::JewelPass, false},
        {"only packs", productsWithout(1), ShopType::JewelPass, true},
    };
    for (const auto& c : cases) {
        // The set must be in place before Init, whose load reads it.
        server->Shop().SetProducts(c.products);
        Engine::SceneObject* page =
            Engine::Template("GoldPage", GoldTemplates::BuildProductPage).Instantiate();
        page->GetComponent<GoldController>()->Init(c.type, nullptr);
        settle();
        const GoldView& view = *page->GetComponent<GoldView>();
        // The two objects are opposites, so both are checked: neither together nor both hidden.
        EXPECT_EQ(view.objNoItem->ActiveSelf(), c.empty) << c.name;
        EXPECT_EQ(view.objNormal->ActiveSelf(), !c.empty) << c.name;
        // Destroyed and settled before the next case, which builds a page of its own.
        Engine::Destroy(page);
        settle();
    }
}

}  // namespace GoldControllerTests
}  // namespace
