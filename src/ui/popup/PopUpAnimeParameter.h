#pragma once

namespace Brevant::UI {

// Whether a popup is playing its opening or closing animation; the popup animations set it.
class PopUpAnimeParameter {
public:
    static bool IsProgress() { return progress; }
    static void SetIsProgress(bool value) { progress = value; }

private:
    static inline bool progress = false;
};

}  // namespace Brevant::UI
