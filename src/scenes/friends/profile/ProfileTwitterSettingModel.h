#pragma once

namespace Brevant::Scenes::Profile::ProfileTwitterSetting {

// What the social-link settings report to the own profile when they close.
struct ProfileTwitterSettingModel {
    // True at opening, false after a release.
    bool IsLinked = true;
    // The visibility the server took last.
    bool IsPublic = false;
};

}  // namespace Brevant::Scenes::Profile::ProfileTwitterSetting
