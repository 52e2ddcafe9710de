/*
 * Numbers the connection states so that a zero-initialised status reads as NotConnected.
 */
#pragma once

#include <cstdint>

namespace Solvane::NativeInterfaces {

enum class NetworkStatus : std::int32_t { NotConnected = 0, Carrier = 1, Wifi = 2 };

}  // namespace Solvane::NativeInterfaces
