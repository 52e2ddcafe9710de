#pragma once

#include <string>
#include <vector>

namespace Brevant::Scenes::Home {

// The timing of the home page's entrance: one entry per block that grows into place, in the page's
// order of blocks, and one for the members' experience bars, of which only the duration counts.
struct PageHomeViewAnimData {
    struct ClassData {
        std::string Name;
        float Delay = 0.0f;
        float Duration = 0.0f;
    };

    std::vector<ClassData> viewAnimDataScale;
    ClassData viewAnimDataSlider;
};

}  // namespace Brevant::Scenes::Home
