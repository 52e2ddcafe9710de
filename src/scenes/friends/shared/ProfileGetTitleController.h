#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "services/basic/BasicDataRecords.h"

namespace Brevant::Scenes::Friends {

// The popup of titles the player has just earned. So far what the pre-game asks of it: it opens with
// the titles and tells when it closes.
class ProfileGetTitleController : public Engine::Component {
public:
    using Titles = std::vector<Data::TypeMap::Basic::PopTitle>;

    static ProfileGetTitleController* Open(Titles titles);

    // Closes the popup; runs OnQuit once.
    void Close();

    const Titles& Shown() const { return titles; }
    std::function<void()> OnQuit;

private:
    Titles titles;
};

}  // namespace Brevant::Scenes::Friends
