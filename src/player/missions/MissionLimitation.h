#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/Record.h"
#include "player/missions/MissionMember.h"

namespace Brevant::App::ClientData::Mission {

// Which team members a mission accepts: up to four rules, each of up to seven id lists. A list the text
// leaves out sets no condition, and neither does a present empty one; a member meets a list when its
// value equals any entry.
class MissionLimitation {
public:
    struct Rule {
        // Bits, so that one rule may name several kinds; a limitation maps each kind to the values
        // it allows.
        enum class Type : std::int32_t {
            None = 0,
            Group = 1,
            Unit = 2,
            Class = 4,
            Personal = 8,
            ActiveSkill = 16,
            PassiveSkill = 32,
            Costume = 64,
        };
        using List = std::optional<std::vector<std::int32_t>>;
        // One kind with the rule's list of it and the member's value the list is compared with.
        struct Kind {
            Type type;
            std::string_view name;
            List Rule::*list;
            std::int32_t MissionMember::*value;
        };

        List Group;
        List Unit;
        List Class;
        List Personal;
        List ActiveSkill;
        List PassiveSkill;
        List Costume;

        // The kinds whose list the member fails.
        Type CheckMember(const MissionMember& member) const;
        bool IsAllCheckNull() const;
        // The kinds whose list holds an id other than 0.
        Type ToType() const;
        // Nothing for None or a set of several kinds.
        const List* operator[](Type type) const;

        // Whether the member fails any list; stops at the first, which is all a team check asks.
        bool Fails(const MissionMember& member) const;

        // The seven kinds in bit order.
        static const std::array<Kind, 7>& Kinds();
        // The kinds' names in bit order, joined by ", "; "None" for none.
        static std::string TypeName(Type type);

        SOLVANE_RECORD(Rule, Group, Unit, Class, Personal, ActiveSkill, PassiveSkill, Costume)

    private:
        // The kinds whose list holds an entry, found once: a team is checked against a mission often.
        std::int32_t listed() const;

        mutable std::optional<std::int32_t> listed_;
    };

    enum class Order : std::int32_t { None = 0, All = 1, Leader = 2, Support = 4, Target = 8 };

    Rule All;
    Rule Leader;
    Rule Support;
    Rule Target;

    // The rules that hold at least one entry; computed once.
    Order ToOrder() const;
    // The kinds of the first rule, in order, that names an id other than 0; computed once.
    Rule::Type ToType() const;
    // The kinds and lists of the one rule a limitation of a single order has; empty for any other.
    std::map<Rule::Type, std::vector<std::int32_t>> GetRules() const;
    // Whether the member fails the rule of that order.
    bool IsLimitation(Order order, const MissionMember& member) const;
    // Nothing for None or a set of several orders.
    const Rule* operator[](Order order) const;

    SOLVANE_RECORD(MissionLimitation, All, Leader, Support, Target)

private:
    mutable std::optional<Order> order_;
    mutable std::optional<Rule::Type> type_;
};

// True for an order of exactly one rule.
bool IsSingleOrder(MissionLimitation::Order order);

}  // namespace Brevant::App::ClientData::Mission
