#pragma once

#include <string>
#include <vector>

#include "foundation/presentation/HelpPageData.h"
#include "player/tutorial/TutorialPopup.h"

namespace Brevant::App::ClientData {

// The fixed books of the tutorial's help popups. Titles and texts are catalog keys; the opener looks
// their texts up.
class TutorialHelpBook {
public:
    // An optional subject page, then the content pages; empty for None and for an unknown id.
    static std::vector<Common::PopUp::HelpPageData> Pages(TutorialPopup index);
    // The catalog key of the one-line hint the puzzle screen shows for the popup.
    static std::string PuzzleHint(TutorialPopup index);
};

}  // namespace Brevant::App::ClientData
