#pragma once

namespace Brevant::Data::Service {

// The marks on the request wrapper's path constants whose answers must not raise a version-up notice
// for a category, because those are the calls that fetch the new versions. There is no mark for the
// minimum client version.
enum class IgnoreVersionCheck { Client, Master, Resource };

}  // namespace Brevant::Data::Service
