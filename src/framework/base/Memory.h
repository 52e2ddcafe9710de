#pragma once

namespace Brevant::Core::PellamMC {

class Memory {
public:
    // Forces a full collection. Objects here are freed as soon as their last owner lets go, so there is
    // never garbage waiting to be collected.
    static void GCCollect() {}
};

}  // namespace Brevant::Core::PellamMC
