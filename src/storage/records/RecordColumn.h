#pragma once

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"

namespace Brevant::Data {

// How one field type of a stored record is kept in a SQLite column: its declared type, how a value is
// bound to a statement and how it is read back. A NULL reads as the type's zero value (SQLite's own
// reading of NULL as a number or text gives just that; dates and optionals test for it), without a test
// of the column's type per value where none is needed: each such test takes the connection's lock
// again. Types without a mapping (lists, nested records, unsigned 64-bit values) have none: a table
// holding one cannot be made.
template <class V>
struct RecordColumn {
    static constexpr bool Mapped = false;
};

template <class V>
concept IntegerColumn = std::is_integral_v<V> && !std::is_same_v<V, bool> &&
                        (std::is_signed_v<V> ? sizeof(V) <= 8 : sizeof(V) <= 4);

template <IntegerColumn V>
struct RecordColumn<V> {
    static constexpr bool Mapped = true;
    // What fits 32 signed bits is an "integer", the wider ones a "bigint"; SQLite keeps both alike.
    static constexpr bool Wide = sizeof(V) == 8 || (sizeof(V) == 4 && std::is_unsigned_v<V>);
    static constexpr std::string_view DeclaredType = Wide ? "bigint" : "integer";
    static void Bind(SQLite::Statement& statement, int index, V value) {
        if constexpr (Wide) {
            statement.bind(index, static_cast<std::int64_t>(value));
        } else {
            statement.bind(index, static_cast<std::int32_t>(value));
        }
    }
    static void Read(const SQLite::Column& column, V& value) {
        if constexpr (Wide) {
            value = static_cast<V>(column.getInt64());
        } else {
            value = static_cast<V>(column.getInt());
        }
    }
};

template <>
struct RecordColumn<bool> {
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = "integer";
    static void Bind(SQLite::Statement& statement, int index, bool value) {
        statement.bind(index, value ? 1 : 0);
    }
    static void Read(const SQLite::Column& column, bool& value) { value = column.getInt() != 0; }
};

template <class E>
requires std::is_enum_v<E> && RecordColumn<std::underlying_type_t<E>>::Mapped struct RecordColumn<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = RecordColumn<Underlying>::DeclaredType;
    static void Bind(SQLite::Statement& statement, int index, E value) {
        RecordColumn<Underlying>::Bind(statement, index, static_cast<Underlying>(value));
    }
    static void Read(const SQLite::Column& column, E& value) {
        Underlying raw{};
        RecordColumn<Underlying>::Read(column, raw);
        value = static_cast<E>(raw);
    }
};

template <class F>
requires std::is_floating_point_v<F>
struct RecordColumn<F> {
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = "float";
    static void Bind(SQLite::Statement& statement, int index, F value) {
        statement.bind(index, static_cast<double>(value));
    }
    static void Read(const SQLite::Column& column, F& value) { value = static_cast<F>(column.getDouble()); }
};

template <>
struct RecordColumn<std::string> {
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = "varchar";
    // The row outlives the statement's step, so the text is not copied.
    static void Bind(SQLite::Statement& statement, int index, const std::string& value) {
        statement.bindNoCopy(index, value);
    }
    // The bytes are asked for after the text, which is what SQLite's conversions need.
    static void Read(const SQLite::Column& column, std::string& value) {
        const auto* text = static_cast<const char*>(column.getBlob());
        if (text == nullptr) {
            value.clear();
            return;
        }
        value.assign(text, static_cast<std::size_t>(column.getBytes()));
    }
};

template <>
struct RecordColumn<std::vector<std::uint8_t>> {
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = "blob";
    static void Bind(SQLite::Statement& statement, int index, const std::vector<std::uint8_t>& value) {
        statement.bindNoCopy(index, value.data(), static_cast<int>(value.size()));
    }
    static void Read(const SQLite::Column& column, std::vector<std::uint8_t>& value) {
        const auto* bytes = static_cast<const std::uint8_t*>(column.getBlob());
        const int count = column.getBytes();
        value.assign(bytes, bytes + count);
    }
};

// A date is kept as the instant it names, in ticks of universal time: a change of the device's time
// zone then moves no schedule that was stored. It reads back as local time, as dates from the server do.
template <>
struct RecordColumn<Solvane::DateTime> {
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = "bigint";
    static void Bind(SQLite::Statement& statement, int index, Solvane::DateTime value) {
        statement.bind(index, value.ToUniversalTime().Ticks());
    }
    static void Read(const SQLite::Column& column, Solvane::DateTime& value) {
        value = column.isNull()
                    ? Solvane::DateTime()
                    : Solvane::DateTime(column.getInt64(), Solvane::DateTimeKind::Utc).ToLocalTime();
    }
};

template <>
struct RecordColumn<Solvane::TimeSpan> {
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = "bigint";
    static void Bind(SQLite::Statement& statement, int index, Solvane::TimeSpan value) {
        statement.bind(index, value.Ticks());
    }
    static void Read(const SQLite::Column& column, Solvane::TimeSpan& value) {
        value = Solvane::TimeSpan(column.getInt64());
    }
};

// A missing value is NULL; the column is that of the value's type.
template <class V>
requires RecordColumn<V>::Mapped struct RecordColumn<std::optional<V>> {
    static constexpr bool Mapped = true;
    static constexpr std::string_view DeclaredType = RecordColumn<V>::DeclaredType;
    static void Bind(SQLite::Statement& statement, int index, const std::optional<V>& value) {
        if (value) {
            RecordColumn<V>::Bind(statement, index, *value);
        } else {
            statement.bind(index);
        }
    }
    static void Read(const SQLite::Column& column, std::optional<V>& value) {
        if (column.isNull()) {
            value.reset();
        } else {
            RecordColumn<V>::Read(column, value.emplace());
        }
    }
};

}  // namespace Brevant::Data
