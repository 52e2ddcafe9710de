/*
 * Returns the heap's free pages to the system and tallies these calls in the current session, so
 * each new session counts from zero.
 */
#include "engine/core/GarbageCollector.h"

#include <malloc.h>

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct Collections {
    std::uint64_t count = 0;
};

}  // namespace

void GarbageCollector::Collect() {
    ::malloc_trim(0);
    ++Session::Current().Get<Collections>().count;
}

std::uint64_t GarbageCollector::CollectionCount() {
    return Session::Current().Get<Collections>().count;
}

}  // namespace Engine
