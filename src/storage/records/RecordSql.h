#pragma once

#include <set>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace Brevant::Data {

// The pieces every statement of the record store is put together from. Names in a statement only ever
// come from the compiled record classes (their type and field names), and always quoted; values are
// always bound, never written into the text.
class RecordSql {
public:
    // "name" with every " doubled.
    static std::string Quote(std::string_view identifier);
    // The names of the table's columns; none when the table does not exist.
    static std::set<std::string, std::less<>> ColumnsOf(SQLite::Database& db, std::string_view table);
    // The last name of a C++ type name ("Brevant::Data::Mst::AmenityMst" gives "AmenityMst").
    static std::string ShortName(std::string_view typeName);
    // The type name with "." between its names.
    static std::string FullName(std::string_view typeName);
};

}  // namespace Brevant::Data
