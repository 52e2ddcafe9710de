/*
 * Turns a list of card draws into a column of tappable banners. Initialize stores the click action
 * and goes on through Reinitialize, which filters the list into `shown` and rebuilds the banners
 * from it; a later Reinitialize keeps the same action. A banner holds only its draw's id and finds
 * the record in `shown` when tapped.
 */
#include "scenes/draws/card/CardGachaBannerManager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

constexpr Engine::Color BannerColor{0.98f, 0.86f, 0.62f, 1.0f};

}  // namespace

std::vector<CardGachaBannerManager::ListRecord> CardGachaBannerManager::createValidGachaRecordList(
    const std::vector<ListRecord>& list) {
    std::vector<ListRecord> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), [](const ListRecord& draw) {
        // One cost entry under its limit is enough: a draw with one spent and one open entry
        // stays. A draw with no cost entries is dropped, since any_of over nothing is false.
        return std::any_of(draw.costList.begin(), draw.costList.end(),
                           [](const auto& cost) { return !cost.isDailyPlayLimitOver; });
    });
    return kept;
}

void CardGachaBannerManager::Initialize(const std::vector<ListRecord>& list, OnClick clicked) {
    onClick = std::move(clicked);
    Reinitialize(list);
}

void CardGachaBannerManager::Reinitialize(const std::vector<ListRecord>& list) {
    shown = createValidGachaRecordList(list);
    isInitialized = true;
    build();
}

void CardGachaBannerManager::build() {
    // Banner objects are destroyed explicitly before their Refs are cleared, so a rebuild does not
    // stack new banners on old ones. A Ref may already be empty if its banner went away by other
    // means.
    for (const Engine::Ref<UI::UIButton>& banner : banners) {
        if (banner) {
            Engine::Destroy(banner->GetSceneObject());
        }
    }
    banners.clear();
    // Without a content node the banners hang under this component's own object.
    Engine::Transform* parent = content ? content.Get() : GetSceneObject()->GetTransform();
    const Engine::Ref<CardGachaBannerManager> self(this);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Each step down is 200 + 20 = 220, so the first three banners sit at 0, -220 and -440.
        const float y = -static_cast<float>(i) * (BannerHeight + BannerGap);
        const std::string name = "Banner" + std::to_string(shown[i].cardGachaId);
        UI::UIButton* banner = UI::LabelledButton::Add(name.c_str(), parent, {0.0f, y}, {BannerWidth, BannerHeight},
                                                       BannerColor, "", 32);
        UI::UIImageRootObject* picture = UI::PopupTemplateParts::Picture("Picture", banner->GetSceneObject()->GetTransform(),
                                                                         {}, {BannerWidth, BannerHeight});
        picture->ReplaceTexture(UI::TextureType::CardGachaBanner, shown[i].imageId);
        // The id is captured by value, because an index or reference into `shown` could go stale
        // when the list is replaced.
        const std::int32_t id = shown[i].cardGachaId;
        banner->Clicked.Connect([self, id] {
            if (!self) {
                return;
            }
            const auto found = std::find_if(self->shown.begin(), self->shown.end(),
                                            [id](const ListRecord& draw) { return draw.cardGachaId == id; });
            if (found != self->shown.end()) {
                Extensions::ActionExtension::SafeCall(self->onClick, *found);
            }
        });
        banners.emplace_back(banner);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
