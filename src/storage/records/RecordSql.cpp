#include "storage/records/RecordSql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace Brevant::Data {

std::string RecordSql::Quote(std::string_view identifier) {
    std::string quoted = "\"";
    for (char c : identifier) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::set<std::string, std::less<>> RecordSql::ColumnsOf(SQLite::Database& db, std::string_view table) {
    // The table-valued form takes the table's name as a bound value.
    SQLite::Statement query(db, "select name from pragma_table_info(?)");
    query.bind(1, std::string(table));
    std::set<std::string, std::less<>> columns;
    while (query.executeStep()) {
        columns.insert(query.getColumn(0).getString());
    }
    return columns;
}

std::string RecordSql::ShortName(std::string_view typeName) {
    const std::size_t last = typeName.rfind("::");
    return std::string(last == std::string_view::npos ? typeName : typeName.substr(last + 2));
}

std::string RecordSql::FullName(std::string_view typeName) {
    std::string name;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        if (typeName.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += typeName[i];
        }
    }
    return name;
}

}  // namespace Brevant::Data
