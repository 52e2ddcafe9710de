#pragma once

#include <SQLiteCpp/Statement.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/records/Record.h"
#include "storage/records/RecordColumn.h"
#include "storage/records/RecordSql.h"

namespace Brevant::Data {

// Which rows of T's table a read takes: every row, or those whose columns equal the given values, all of
// them. A column is named by its field, so no text of a caller reaches the statement; values are bound.
template <Solvane::Record T>
class RecordCondition {
public:
    // Every row.
    RecordCondition() = default;

    template <class Owner, class Member>
    static RecordCondition Equals(Member Owner::*field, Member value) {
        return RecordCondition().And(field, std::move(value));
    }
    // Throws std::invalid_argument when field is not one of T's record fields.
    template <class Owner, class Member>
    RecordCondition And(Member Owner::*field, Member value) && {
        static_assert(RecordColumn<Member>::Mapped, "a condition compares a column");
        terms_.push_back(
            {columnOf(field), [value = std::move(value)](SQLite::Statement& statement, int index) {
                 RecordColumn<Member>::Bind(statement, index, value);
             }});
        return std::move(*this);
    }

    // "" for every row, else " where "a" = ? and "b" = ?".
    std::string Sql() const {
        std::string sql;
        for (const Term& term : terms_) {
            sql += sql.empty() ? " where " : " and ";
            sql += RecordSql::Quote(term.column) + " = ?";
        }
        return sql;
    }
    // Binds the values from the first parameter on.
    void Bind(SQLite::Statement& statement) const {
        for (std::size_t i = 0; i < terms_.size(); ++i) {
            terms_[i].bind(statement, static_cast<int>(i) + 1);
        }
    }

private:
    struct Term {
        std::string_view column;
        std::function<void(SQLite::Statement&, int)> bind;
    };

    template <class Owner, class Member>
    static std::string_view columnOf(Member Owner::*field) {
        std::string_view found;
        Solvane::ForEachField<T>([&](const auto& candidate) {
            using Candidate = typename std::decay_t<decltype(candidate)>::MemberType;
            if constexpr (std::is_same_v<Candidate, Member>) {
                if (static_cast<Member T::*>(candidate.pointer) == static_cast<Member T::*>(field)) {
                    found = candidate.name;
                }
            }
        });
        if (found.empty()) {
            throw std::invalid_argument("no column of " + Engine::TypeName(typeid(T)) + " is that field");
        }
        return found;
    }

    std::vector<Term> terms_;
};

}  // namespace Brevant::Data
