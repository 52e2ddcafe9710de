#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "scenes/social/link/TwitterPublicView.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Social {

// The choice, right after a new link, whether other players see the linked account. Yes shows it; No
// and the close hide it; either way the server hears the choice before the frame goes, and a refused
// choice keeps the popup open with touch back. A profile that cannot be read leaves the name and icon
// empty and says so.
class TwitterPublicController : public UI::UIController<UI::UITouchCheck::Context, TwitterPublicView> {
public:
    static constexpr const char* PrefabPath = "Common/SNS/UIPopUpAboutTwitterAcount";
    static constexpr const char* TitleKey = "SNS_0003";
    static constexpr const char* ProfileErrorKey = "SNS_0009";
    static constexpr const char* StatusErrorKey = "SNS_0010";

    // The frame opens at once and the linked profile is read; none when the template cannot be used.
    static TwitterPublicController* Open();

    void OnClickHelpButton();

    // public, screen name, icon address; once, after the frame has gone.
    std::function<void(bool, const std::string&, const std::string&)> OnQuit;
    std::string twitterName;
    std::string twitterIconUrl;

protected:
    void OnDestroy() override;

private:
    void readProfile();
    void choose(bool isPublic, std::function<void()> proceed);
    void report(bool isPublic);
    void giveTouchBack(const std::string& message);
};

}  // namespace Brevant::Scenes::Social
