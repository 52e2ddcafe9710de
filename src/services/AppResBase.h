#pragma once

namespace Brevant::Data::TypeMap {

// The root of every response record. A response names its payload after the call, in one field of its
// own; the base adds nothing to the wire.
struct AppResBase {};

}  // namespace Brevant::Data::TypeMap
