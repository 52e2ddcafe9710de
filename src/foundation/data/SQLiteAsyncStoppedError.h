#pragma once

#include <stdexcept>

namespace Solvane::SQLite {

// Handed to the error callback of a database task added after the database worker was switched off:
// the task will never run.
class SQLiteAsyncStoppedError : public std::runtime_error {
public:
    SQLiteAsyncStoppedError() : std::runtime_error("the database worker has been switched off") {}
};

}  // namespace Solvane::SQLite
