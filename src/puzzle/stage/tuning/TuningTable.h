#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Brevant::Scenes::Puzzle {

// A designer table as the content builder writes it: a header line naming the columns, then one row a
// line, fields split by commas. Reading checks the whole file before anything is handed out, and every
// fault is an std::invalid_argument naming the file and the row, so a table is used whole or not at all.
class TuningTable {
public:
    // Throws when the file cannot be read or its header is not `columns`.
    static TuningTable Read(const std::filesystem::path& file, const std::vector<std::string_view>& columns);

    size_t RowCount() const { return rows_.size(); }
    // Fields of a row, parsed strictly: text that is not wholly a number of the type throws.
    int32_t Int(size_t row, size_t column) const;
    uint64_t UInt64(size_t row, size_t column) const;
    float Float(size_t row, size_t column) const;

private:
    TuningTable(std::string name, std::vector<std::vector<std::string>> rows);
    [[noreturn]] void fail(size_t row, std::string_view what) const;
    const std::string& field(size_t row, size_t column) const;

    std::string name_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace Brevant::Scenes::Puzzle
