#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/records/Record.h"
#include "storage/records/RecordColumn.h"
#include "storage/records/RecordCondition.h"
#include "storage/records/RecordKey.h"
#include "storage/records/RecordSql.h"

namespace Brevant::Data {

// The table of a stored record class T, in a database the caller has opened: named after the class's
// short name, one column per record field under the field's name, the declared key (if any) as its
// primary key. Every statement is built from that compiled layout alone.
template <Solvane::Record T>
class RecordTable {
public:
    static std::string Name() { return RecordSql::ShortName(Engine::TypeName(typeid(T))); }
    static std::string FullName() { return RecordSql::FullName(Engine::TypeName(typeid(T))); }

    // Creates the table when it is missing and adds every column of the class that it lacks; columns it
    // has are never removed or retyped. Throws for a field type without a column ("Don't know about").
    static void Ensure(SQLite::Database& db) {
        const std::string declarations = columnDeclarations();
        const auto existing = RecordSql::ColumnsOf(db, Name());
        if (existing.empty()) {
            db.exec("create table if not exists " + RecordSql::Quote(Name()) + "(" + declarations + ")");
            return;
        }
        Solvane::ForEachField<T>([&](const auto& field) {
            if (!existing.contains(field.name)) {
                db.exec("alter table " + RecordSql::Quote(Name()) + " add column " +
                        RecordSql::Quote(field.name) + " " +
                        std::string(declaredType<typename std::decay_t<decltype(field)>::MemberType>()));
            }
        });
    }
    static void Drop(SQLite::Database& db) { db.exec("drop table if exists " + RecordSql::Quote(Name())); }

    // A plain insert leaves an auto-increment key to the database and writes the number it chose back
    // into the row; insert-or-replace writes the key the row carries.
    static void Insert(SQLite::Database& db, std::span<T> rows, bool orReplace) {
        const bool numbered = !orReplace && autoIncrement();
        SQLite::Statement insert(db, insertSql(orReplace, numbered));
        for (T& row : rows) {
            int index = 0;
            Solvane::ForEachField<T>([&](const auto& field) {
                if (!(numbered && isKey(field.name))) {
                    bind(insert, ++index, row.*field.pointer);
                }
            });
            insert.exec();
            insert.reset();
            if constexpr (KeyedRecord<T>) {
                if (numbered) {
                    row.*T::PrimaryKeyField().pointer = static_cast<KeyOf<T>>(db.getLastInsertRowid());
                }
            }
        }
    }

    // The rows in row-id order. Columns are matched to fields by name: a column the class no longer has
    // is skipped, and a field the table lacks, or a NULL, reads as zero or empty whatever the class's own
    // defaults say.
    static std::vector<T> Select(SQLite::Database& db, const RecordCondition<T>& where) {
        SQLite::Statement query(
            db, "select * from " + RecordSql::Quote(Name()) + where.Sql() + " order by rowid");
        where.Bind(query);
        std::vector<std::pair<int, std::size_t>> columns;  // column index, field index
        std::vector<std::size_t> absent;                   // fields the table has no column for
        for (std::size_t f = 0; f < kFieldNames.size(); ++f) {
            bool found = false;
            for (int i = 0; i < query.getColumnCount(); ++i) {
                if (kFieldNames[f] == query.getColumnName(i)) {
                    columns.emplace_back(i, f);
                    found = true;
                }
            }
            if (!found) {
                absent.push_back(f);
            }
        }
        std::vector<T> rows;
        while (query.executeStep()) {
            T& row = rows.emplace_back();
            for (std::size_t field : absent) {
                kZeroers[field](row);
            }
            for (const auto& [column, field] : columns) {
                kReaders[field](row, query.getColumn(column));
            }
        }
        return rows;
    }

    static std::int64_t Count(SQLite::Database& db, const RecordCondition<T>& where) {
        SQLite::Statement query(db, "select count(*) from " + RecordSql::Quote(Name()) + where.Sql());
        where.Bind(query);
        query.executeStep();
        return query.getColumn(0).getInt64();
    }

    static void Delete(SQLite::Database& db, const RecordCondition<T>& where) {
        SQLite::Statement statement(db, "delete from " + RecordSql::Quote(Name()) + where.Sql());
        where.Bind(statement);
        statement.exec();
    }

    // The condition that picks the row with the key of the given one.
    static RecordCondition<T> KeyOfRow(const T& row) requires KeyedRecord<T> {
        return RecordCondition<T>::Equals(T::PrimaryKeyField().pointer, row.*T::PrimaryKeyField().pointer);
    }

private:
    using Reader = void (*)(T&, const SQLite::Column&);
    static constexpr std::size_t kFieldCount = Solvane::FieldCount<T>();

    template <std::size_t I>
    static void readField(T& row, const SQLite::Column& column) {
        constexpr auto field = Solvane::FieldAt<I>(T::RecordFields());
        using Member = typename decltype(field)::MemberType;
        if constexpr (RecordColumn<Member>::Mapped) {
            RecordColumn<Member>::Read(column, row.*field.pointer);
        } else {
            throw std::runtime_error(unmapped<Member>());
        }
    }
    template <std::size_t... I>
    static constexpr std::array<Reader, kFieldCount> readers(std::index_sequence<I...>) {
        return {&readField<I>...};
    }
    using Zeroer = void (*)(T&);
    template <std::size_t I>
    static void zeroField(T& row) {
        constexpr auto field = Solvane::FieldAt<I>(T::RecordFields());
        row.*field.pointer = typename decltype(field)::MemberType{};
    }
    template <std::size_t... I>
    static constexpr std::array<Zeroer, kFieldCount> zeroers(std::index_sequence<I...>) {
        return {&zeroField<I>...};
    }
    template <std::size_t... I>
    static constexpr std::array<std::string_view, kFieldCount> fieldNames(std::index_sequence<I...>) {
        return {Solvane::FieldAt<I>(T::RecordFields()).name...};
    }
    static constexpr std::array<Reader, kFieldCount> kReaders =
        readers(std::make_index_sequence<kFieldCount>());
    static constexpr std::array<Zeroer, kFieldCount> kZeroers =
        zeroers(std::make_index_sequence<kFieldCount>());
    static constexpr std::array<std::string_view, kFieldCount> kFieldNames =
        fieldNames(std::make_index_sequence<kFieldCount>());

    template <class Member>
    static std::string unmapped() {
        return "Don't know about " + Engine::TypeName(typeid(Member));
    }
    template <class Member>
    static std::string_view declaredType() {
        if constexpr (RecordColumn<Member>::Mapped) {
            return RecordColumn<Member>::DeclaredType;
        } else {
            throw std::runtime_error(unmapped<Member>());
        }
    }
    template <class Member>
    static void bind(SQLite::Statement& statement, int index, const Member& value) {
        if constexpr (RecordColumn<Member>::Mapped) {
            RecordColumn<Member>::Bind(statement, index, value);
        } else {
            throw std::runtime_error(unmapped<Member>());
        }
    }

    static bool isKey(std::string_view name) {
        if constexpr (KeyedRecord<T>) {
            return name == T::PrimaryKeyField().name;
        } else {
            return false;
        }
    }
    static constexpr bool autoIncrement() {
        if constexpr (KeyedRecord<T>) {
            return T::PrimaryKeyAutoIncrement;
        } else {
            return false;
        }
    }

    static std::string columnDeclarations() {
        std::string sql;
        Solvane::ForEachField<T>([&](const auto& field) {
            using Member = typename std::decay_t<decltype(field)>::MemberType;
            sql += sql.empty() ? "" : ",";
            sql += RecordSql::Quote(field.name) + " " + std::string(declaredType<Member>());
            if (isKey(field.name)) {
                sql += autoIncrement() ? " primary key autoincrement not null" : " primary key not null";
            }
        });
        return sql;
    }

    static std::string insertSql(bool orReplace, bool numbered) {
        std::string columns;
        std::string values;
        Solvane::ForEachField<T>([&](const auto& field) {
            if (numbered && isKey(field.name)) {
                return;
            }
            columns += columns.empty() ? "" : ",";
            values += values.empty() ? "?" : ",?";
            columns += RecordSql::Quote(field.name);
        });
        const std::string into =
            std::string(orReplace ? "insert or replace into " : "insert into ") + RecordSql::Quote(Name());
        // A class whose only field is a numbered key gives the database nothing but the row itself.
        return columns.empty() ? into + " default values"
                               : into + "(" + columns + ") values (" + values + ")";
    }
};

}  // namespace Brevant::Data
