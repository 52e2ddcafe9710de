/*
 * Keeps the makers of game component types in a map that belongs to the current session, so
 * registrations do not carry over to another session.
 */
#include "engine/assets/TemplateComponents.h"

#include <map>
#include <utility>

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct TemplateComponentState {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    std::map<std::string, TemplateComponents::Maker> makers;
};

std::map<std::string, TemplateComponents::Maker>& makers() {
    return Session::Current().Get<TemplateComponentState>().makers;
}

}  // namespace

void TemplateComponents::Register(const std::string& type, Maker maker) { makers()[type] = std::move(maker); }

bool TemplateComponents::IsRegistered(const std::string& type) { return Find(type) != nullptr; }

// A type registered with an empty maker counts as not registered. The pointer leads into the map,
// so a later registration of the type changes the maker it points to.
const TemplateComponents::Maker* TemplateComponents::Find(const std::string& type) {
    const auto found = makers().find(type);
    return found == makers().end() || !found->second ? nullptr : &found->second;
}

}  // namespace Engine
