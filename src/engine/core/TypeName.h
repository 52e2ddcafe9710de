#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The readable C++ name of a type ("Brevant::SoundManager"), for log lines and diagnostics.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
