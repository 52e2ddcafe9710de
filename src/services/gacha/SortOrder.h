#pragma once

#include <algorithm>
#include <vector>

namespace Brevant::Data::Record::Gacha {

// Orders draw lists by their sortOrder, ascending. A comparison by difference would overflow between
// the extreme values and leave the sort without a consistent order; equal keys keep the answer's order,
// so that a list shows the same on every run.
template <class Draw>
void SortBySortOrder(std::vector<Draw>& draws) {
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw& a, const Draw& b) { return a.sortOrder < b.sortOrder; });
}

}  // namespace Brevant::Data::Record::Gacha
