#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named sorting layers in drawing order, "Default" first: a renderer on a later layer is drawn over
// every renderer on an earlier one, whatever their orders inside the layer.
class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";

    static const std::vector<std::string>& Names();
    // Adds a layer after the others; a name already there stays where it is.
    static void Add(std::string_view name);
    // Replaces the list; "Default" is put first when the list lacks it.
    static void Set(std::vector<std::string> names);
    // The layer's place in the drawing order; an unknown name counts as "Default".
    static int Rank(std::string_view name);
};

}  // namespace Engine
