#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

// The pages of the events' play guides, by guide id and page.
class EventPlayGuideImage : public LoadSpriteBase<std::int32_t> {
public:
    static constexpr const char* PageFileFormat = "eventplaygudeimage{0:00000000}_{1}";

    using LoadSpriteBase::LoadSprite;
    // A page of a guide, by name.
    void LoadSprite(std::int32_t guideId, int page, SpriteCallback onLoad) {
        LoadSprite(Solvane::CompositeFormat::Format(PageFileFormat, guideId, page), std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "eventplaygudeimage"; }
};

}  // namespace Brevant::Core::Manager
