#pragma once

#include <string>

namespace Solvane::Zipkin {

// One trace as the tracing package hands it around: the client keeps only its name.
struct ZipkinTrace {
    std::string name;

    bool operator==(const ZipkinTrace&) const = default;
};

}  // namespace Solvane::Zipkin
