/*
 * All reads return a reference to the same function-local trace, built on first use and kept until
 * the program ends; storing and clearing leave it untouched.
 */
#include "foundation/bridges/tracing/ZipkinRootTrace.h"

namespace Solvane::Zipkin {

const ZipkinTrace& ZipkinRootTrace::Trace() {
    static const ZipkinTrace clientStart{};
    return clientStart;
}

void ZipkinRootTrace::Store(const ZipkinTrace& /*trace*/) {}

void ZipkinRootTrace::Clear() {}

bool ZipkinRootTrace::Add(const ZipkinTrace& /*trace*/) {
    return false;
}

const ZipkinTrace& ZipkinRootTrace::Fetch() {
    return Trace();
}

const ZipkinTrace& ZipkinRootTrace::FetchAndClear() {
    return Trace();
}

}  // namespace Solvane::Zipkin
