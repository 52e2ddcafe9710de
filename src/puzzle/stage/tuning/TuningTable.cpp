/*
 * Loads a comma-separated file into rows of strings and converts single fields on request. Read
 * checks the header and the field count of each row, then hands the rows to the private
 * constructor. Number text is checked when Int, UInt64 or Float asks for it, so a caller that must
 * reject a bad file as a whole has to convert every field up front.
 */
#include "puzzle/stage/tuning/TuningTable.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/WholeNumber.h"

namespace Brevant::Scenes::Puzzle {

namespace {

std::vector<std::string> splitTuningFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    // getline yields nothing after a final comma, so the empty last field is added by hand: "1,2,"
    // gives three fields, not two.
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

}  // namespace

TuningTable::TuningTable(std::string name, std::vector<std::vector<std::string>> rows)
    : name_(std::move(name)), rows_(std::move(rows)) {}

TuningTable TuningTable::Read(const std::filesystem::path& file,
                              const std::vector<std::string_view>& columns) {
    const std::string name = file.parent_path().filename().string() + "/" + file.filename().string();
    // Binary mode keeps a carriage return in the line, where it would join the last field and fail
    // the header comparison, so lines must end in a bare newline.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
        throw std::invalid_argument(name + ": cannot be read");
    }
    const std::vector<std::string> header = splitTuningFields(line);
    if (header != std::vector<std::string>(columns.begin(), columns.end())) {
        throw std::invalid_argument(name + ": the header is not " + std::string(columns.front()) + ",...");
    }
    std::vector<std::vector<std::string>> rows;
    while (std::getline(in, line)) {
        rows.push_back(splitTuningFields(line));
        // Rows count from 0 without the header, so the file's second line is row 0. A blank line
        // has no fields and fails here too.
        if (rows.back().size() != columns.size()) {
            throw std::invalid_argument(name + " row " + std::to_string(rows.size() - 1) + ": " +
                                        std::to_string(rows.back().size()) + " fields, not " +
                                        std::to_string(columns.size()));
        }
    }
    return TuningTable(name, std::move(rows));
}

void TuningTable::fail(size_t row, std::string_view what) const {
    throw std::invalid_argument(name_ + " row " + std::to_string(row) + ": " + std::string(what));
}

const std::string& TuningTable::field(size_t row, size_t column) const {
    // A wrong index throws std::out_of_range, unlike the std::invalid_argument for bad text.
    return rows_.at(row).at(column);
}

int32_t TuningTable::Int(size_t row, size_t column) const {
    const std::optional<int32_t> value = Engine::WholeNumber<int32_t>(field(row, column));
    if (!value) {
        fail(row, "\"" + field(row, column) + "\" is not a 32-bit integer");
    }
    return *value;
}

uint64_t TuningTable::UInt64(size_t row, size_t column) const {
    const std::optional<uint64_t> value = Engine::WholeNumber<uint64_t>(field(row, column));
    if (!value) {
        fail(row, "\"" + field(row, column) + "\" is not an unsigned integer");
    }
    return *value;
}

float TuningTable::Float(size_t row, size_t column) const {
    const std::optional<float> value = Engine::WholeNumber<float>(field(row, column));
    // Infinity and NaN are float values too, so a parsed number still has to pass this test.
    if (!value || !std::isfinite(*value)) {
        fail(row, "\"" + field(row, column) + "\" is not a finite number");
    }
    return *value;
}

}  // namespace Brevant::Scenes::Puzzle
