#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

#include "services/profile/getProfileDataRecord.h"

namespace Brevant::UI {

// The menu's entries whose popups belong to screens above the menu (the contact popup, the transfer
// code, the own profile): the composition root binds each; one left unbound is logged and does nothing.
// The root also hands the templates of those popups, which the menu's scenes hold beside the menu's own.
class MenuLinks {
public:
    using Profile = Data::Record::Profile::getProfileDataRecord;

    struct Links {
        std::function<void()> openContact;
        std::function<void()> openMigration;
        std::function<void(const Profile&)> openOwnProfile;
        std::function<std::vector<std::shared_ptr<Engine::Asset>>()> templates;
    };

    static void Bind(Links links);

    static void OpenContact();
    static void OpenMigration();
    static void OpenOwnProfile(const Profile& profile);
    // None while unbound.
    static std::vector<std::shared_ptr<Engine::Asset>> Templates();
};

}  // namespace Brevant::UI
