#pragma once

#include "engine/core/GarbageCollector.h"

namespace Brevant::Core::PellamMC {

class Memory {
public:
    // Forces a full collection: the engine hands the memory that was let go back to the system.
    static void GCCollect() { Engine::GarbageCollector::Collect(); }
};

}  // namespace Brevant::Core::PellamMC
