#pragma once

#include <array>
#include <string>

namespace Solvane {

// The calendar names a culture formats dates with. Only the cultures the game uses are known; any other
// name gets the invariant culture's names under its own name.
struct CultureInfo {
    std::string name;
    std::array<std::string, 7> abbreviatedDayNames;  // Sunday first
    std::array<std::string, 7> dayNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 12> monthNames;
    std::string amDesignator;
    std::string pmDesignator;

    static const CultureInfo& Invariant();
    static const CultureInfo& Get(const std::string& name);
};

}  // namespace Solvane
