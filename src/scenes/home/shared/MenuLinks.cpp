/*
 * Keeps the bound links in the current session and routes each menu entry to its own. Bind has to
 * run before an entry is used or the templates are asked for.
 */
#include "scenes/home/shared/MenuLinks.h"

#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/log/Debug.h"

namespace Brevant::UI {
namespace {

struct MenuLinksState {
    MenuLinks::Links links;
};

MenuLinks::Links& menuLinks() {
    return Engine::Session::Current().Get<MenuLinksState>().links;
}

// Tests the link first, because calling an empty std::function throws; what only names the target
// in the warning.
template <class Link, class... Args>
void call(const Link& link, const char* what, const Args&... args) {
    if (!link) {
        Debug::LogWarning(std::string("Menu: nothing opens ") + what);
        return;
    }
    link(args...);
}

}  // namespace

void MenuLinks::Bind(Links links) {
    // Replaces the whole set, so a link left empty in the new one is unbound even if it was bound
    // before.
    menuLinks() = std::move(links);
}

void MenuLinks::OpenContact() {
    call(menuLinks().openContact, "the contact popup");
}

void MenuLinks::OpenMigration() {
    call(menuLinks().openMigration, "the transfer code");
}

void MenuLinks::OpenOwnProfile(const Profile& profile) {
    call(menuLinks().openOwnProfile, "the own profile", profile);
}

std::vector<std::shared_ptr<Engine::Asset>> MenuLinks::Templates() {
    const auto& templates = menuLinks().templates;
    return templates ? templates() : std::vector<std::shared_ptr<Engine::Asset>>{};
}

}  // namespace Brevant::UI
