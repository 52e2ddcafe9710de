/*
 * Keeps the title's callbacks in the current session and runs them on request through SafeCall, so
 * a binding made in one session does not carry into another.
 */
#include "network/wrapper/TitleLinks.h"

#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Core::Manager {
namespace {

struct TitleLinksState {
    TitleLinks::Links links;
};

TitleLinks::Links& titleLinks() {
    return Engine::Session::Current().Get<TitleLinksState>().links;
}

}  // namespace

// Replaces the whole set: a link left empty here drops its earlier binding.
void TitleLinks::Bind(Links links) {
    titleLinks() = std::move(links);
}

void TitleLinks::ServiceEndStored() {
    Extensions::ActionExtension::SafeCall(titleLinks().serviceEndStored);
}

void TitleLinks::ShowRefundBalance() {
    Extensions::ActionExtension::SafeCall(titleLinks().showRefundBalance);
}

}  // namespace Brevant::Core::Manager
