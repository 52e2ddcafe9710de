/*
 * Create ignores its trace and returns a reference to the setter held by the session, made
 * together with its holder on first use.
 */
#include "foundation/bridges/tracing/ZipkinRootTraceSetter.h"

#include "engine/core/Session.h"

namespace Solvane::Zipkin {
namespace {

struct SharedTraceSetter {
    std::shared_ptr<ZipkinRootTraceSetter> instance = std::make_shared<ZipkinRootTraceSetter>();
};

}  // namespace

const std::shared_ptr<ZipkinRootTraceSetter>& ZipkinRootTraceSetter::Create(const ZipkinTrace& /*trace*/) {
    return Engine::Session::Current().Get<SharedTraceSetter>().instance;
}

}  // namespace Solvane::Zipkin
