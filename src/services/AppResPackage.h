#pragma once

namespace Brevant::Data::TypeMap {

// The root of the payload records nested in a response (the `Parameter` of a response record).
struct AppResPackage {};

}  // namespace Brevant::Data::TypeMap
