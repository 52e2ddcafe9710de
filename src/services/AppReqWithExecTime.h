#pragma once

#include <cstdint>

namespace Brevant::Data::TypeMap {

// Base of every request record that carries the moment it was posted: whole Unix seconds of the
// server clock, 0 until the posting service stamps it (RequestExtension::SetToken).
struct AppReqWithExecTime {
    uint64_t executeTime = 0;
};

}  // namespace Brevant::Data::TypeMap
