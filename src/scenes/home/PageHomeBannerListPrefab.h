#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {

class PageMainSceneHomeBannerView;

// A cell of the banner carousel: its picture, and the notice page a tap opens. A picture that does not
// come leaves the cell empty.
class PageHomeBannerListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::string BannerFileName;
        std::int32_t NoticeId = 0;
    };

    void SetUI(ClassData data, PageMainSceneHomeBannerView* carousel);
    void OnClick();

    const ClassData& Data() const { return classData; }

    Engine::Ref<UI::UIImageRootObject> imageBanner;
    Engine::Ref<PageMainSceneHomeBannerView> view;

private:
    ClassData classData;
};

}  // namespace Brevant::Scenes::Home
