/*
 * Keeps the bound links in the current session and calls the logout notice through them.
 */
#include "puzzle/skills/SkillServices.h"

#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct SkillServiceLinks {
    SkillServices::Links links;
};

}  // namespace

// Replaces the whole set, so binding a Links with an empty notifyLogout removes the earlier one.
void SkillServices::Bind(Links links) {
    Engine::Session::Current().Get<SkillServiceLinks>().links = std::move(links);
}

void SkillServices::NotifyLogout() {
    Extensions::ActionExtension::SafeCall(
        Engine::Session::Current().Get<SkillServiceLinks>().links.notifyLogout);
}

}  // namespace Brevant::Scenes::Puzzle
