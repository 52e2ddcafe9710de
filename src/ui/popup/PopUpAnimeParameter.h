#pragma once

namespace Brevant::UI {

// Whether a popup is playing its opening or closing animation; the popup animations set it. A new
// session starts with none playing.
class PopUpAnimeParameter {
public:
    static bool IsProgress();
    static void SetIsProgress(bool value);
};

}  // namespace Brevant::UI
