#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::UI {

// One page of a paged guide: its picture, shown once it has arrived.
class UIDialogTutorialPage : public Engine::Component {
public:
    struct ClassData {
        // For an event's guide, the event id.
        std::int32_t ImageIndex = 0;
        std::int32_t PageIndex = 0;
        std::string Text;
    };

    // The tutorial picture of the page's index.
    void SetUI(const ClassData& data);
    // The page of an event's play guide.
    void SetUIEventGuid(const ClassData& data, int page);

    Engine::Ref<Engine::ImageWidget> image;

private:
    void show(const std::shared_ptr<Engine::Sprite>& sprite);
};

}  // namespace Brevant::UI
