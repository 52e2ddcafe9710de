/*
 * Outside the shipped folder, only ForWrite accepts a missing file.
 */
#pragma once

#include <cstdint>

namespace Solvane::SQLite {

enum class StorageUsage : std::int32_t { AlwaysReadOnly = 0, ForRead = 1, ForWrite = 2 };

}  // namespace Solvane::SQLite
