#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/home/PageHomeBannerListPrefab.h"
#include "ui/widgets/CenterOnChild.h"

namespace Brevant::Scenes::Home {

class PageMainSceneHomeView;

// The home page's banners, one at a time in a strip the player swipes, advancing by itself every
// fBannerChangeTimeSpan seconds while no banner is being centred and wrapping from the last to the
// first, with a row of dots whose highlighted one follows the banner in the middle.
class PageMainSceneHomeBannerView : public Engine::Component {
public:
    // Once a visit.
    void SetUIBanner(const std::vector<PageHomeBannerListPrefab::ClassData>& cells);
    void OnClickBanner(const PageHomeBannerListPrefab& cell);
    void OnFinishedScroll();
    // One frame of the automatic advance, run by the carousel each frame.
    void UpdateBanner();

    int BannerCount() const { return transGridBanner ? transGridBanner->ChildCount() : 0; }
    float CalcTimeBanner() const { return fCalcTimeBanner; }
    bool IsBanner() const { return isBanner; }

    Engine::Ref<PageMainSceneHomeView> view;
    Engine::Ref<Engine::Transform> transGridBanner;
    std::shared_ptr<Engine::Template> objListPrefabBanner;
    Engine::Ref<UI::CenterOnChild> centerBanner;
    float fBannerChangeTimeSpan = 1.0f;
    Engine::Ref<Engine::Transform> transGridIcon;
    std::shared_ptr<Engine::Template> objIconPrefab;
    Engine::Ref<Engine::Transform> transIconOn;

protected:
    void OnUpdate() override;

private:
    void MakeIcon(int count);
    void advance();

    float fCalcTimeBanner = 0.0f;
    bool isBanner = false;
};

}  // namespace Brevant::Scenes::Home
