#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "assets/sound/SoundSource.h"
#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Core::Manager {

// The one playback of the menu music, on the application's root object. A screen names its variation
// by selector label, and the running music switches to it without a restart.
class BGMManager : public BaseSingletonComponent<BGMManager> {
public:
    using SoundSource = MiddlewareWrapper::SoundSource;

    static constexpr std::string_view HomeSelectorName = "MenuBGM";
    enum class HomeSelectorLabel : std::int32_t { Default = 0, Edit = 1, Gacha = 2, Pregame = 3, Friend = 4 };

    static std::string_view LabelName(HomeSelectorLabel label);

    // Starts the menu music with the label when none plays (none while its bank is not registered, so
    // the next call tries again), switches the label of the one that plays, and waits while it prepares.
    void PlayMenuBGM(HomeSelectorLabel label);
    void SetMenuBGMSelectorLabel(HomeSelectorLabel label);
    void StopBGM();
    const std::optional<SoundSource>& MenuBGMSource() const { return menuBGMSource; }

private:
    std::optional<SoundSource> menuBGMSource;
};

}  // namespace Brevant::Core::Manager
