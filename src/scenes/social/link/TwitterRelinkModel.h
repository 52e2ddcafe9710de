#pragma once

namespace Brevant::Scenes::Social {

// How the relink notice went.
struct TwitterRelinkModel {
    // Until the relink button is pressed.
    bool IsCanceled = true;
    bool IsLinked = false;
};

}  // namespace Brevant::Scenes::Social
