/*
 * Decides which team members a mission accepts and describes its rules as bit sets. The checks run
 * over one table of kinds, which pairs each id list of a rule with the member value it is compared
 * with. Two notions of a used list live side by side: the checks and ToOrder count a list that
 * holds an entry, while ToType and GetRules want an id other than 0. The entry mask, the order and
 * the type are cached at first use, so the lists must be complete before the first question is
 * asked.
 */
#include "player/missions/MissionLimitation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "player/missions/IntArrayExtension.h"

namespace Brevant::App::ClientData::Mission {

namespace {

using Rule = MissionLimitation::Rule;
using RuleType = Rule::Type;
using Order = MissionLimitation::Order;

// A new kind needs its own bit and a row here, since the loops below see only what this table
// names. The row order is also the order in which TypeName lists the names.
constexpr std::array<Rule::Kind, 7> kRuleKinds{{
    {RuleType::Group, "Group", &Rule::Group, &MissionMember::groupId},
    {RuleType::Unit, "Unit", &Rule::Unit, &MissionMember::unitId},
    {RuleType::Class, "Class", &Rule::Class, &MissionMember::classId},
    {RuleType::Personal, "Personal", &Rule::Personal, &MissionMember::personalMstId},
    {RuleType::ActiveSkill, "ActiveSkill", &Rule::ActiveSkill, &MissionMember::activeSkillType},
    {RuleType::PassiveSkill, "PassiveSkill", &Rule::PassiveSkill, &MissionMember::passiveSkillId},
    {RuleType::Costume, "Costume", &Rule::Costume, &MissionMember::costumeMstId},
}};
// Kept in ascending bit order, because ToType stops at the first bit above the order's value.
constexpr std::array kOrders{Order::All, Order::Leader, Order::Support, Order::Target};

template <class E>
constexpr E orWithBit(E set, E bit) {
    return static_cast<E>(static_cast<std::int32_t>(set) | static_cast<std::int32_t>(bit));
}

template <class E>
constexpr bool hasRuleBit(E set, E bit) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bit)) != 0;
}

bool holdsEntry(const Rule::List& list) {
    return Internal::IntArrayExtension::IsContain(list);
}

// A list of only zeros passes holdsEntry but not this: {0} is still compared with members, yet it
// names no kind in ToType.
bool holdsNonZero(const Rule::List& list) {
    return list && std::ranges::any_of(*list, [](std::int32_t id) { return id != 0; });
}

// A list the member's value is not among; only a list that holds an entry is asked.
bool fails(const Rule::List& list, std::int32_t value) {
    for (std::int32_t id : *list) {
        if (id == value) {
            return false;
        }
    }
    return true;
}

}  // namespace

RuleType Rule::CheckMember(const MissionMember& member) const {
    RuleType failed = RuleType::None;
    const std::int32_t named = listed();
    for (const Rule::Kind& kind : kRuleKinds) {
        // The mask test comes first because fails dereferences the list, and a list the text left
        // out has no value to dereference.
        if ((named & static_cast<std::int32_t>(kind.type)) != 0 &&
            fails(this->*kind.list, member.*kind.value)) {
            // Failures add up: a member outside both the Group list (1) and the Class list (4)
            // yields 5.
            failed = orWithBit(failed, kind.type);
        }
    }
    return failed;
}

bool Rule::Fails(const MissionMember& member) const {
    const std::int32_t named = listed();
    for (const Rule::Kind& kind : kRuleKinds) {
        if ((named & static_cast<std::int32_t>(kind.type)) != 0 &&
            fails(this->*kind.list, member.*kind.value)) {
            return true;
        }
    }
    return false;
}

const std::array<Rule::Kind, 7>& Rule::Kinds() {
    return kRuleKinds;
}

std::string Rule::TypeName(RuleType type) {
    std::string names;
    for (const Rule::Kind& kind : kRuleKinds) {
        if (hasRuleBit(type, kind.type)) {
            names += names.empty() ? "" : ", ";
            names += kind.name;
        }
    }
    return names.empty() ? "None" : names;
}

bool Rule::IsAllCheckNull() const {
    return listed() == 0;
}

std::int32_t Rule::listed() const {
    if (!listed_) {
        std::int32_t named = 0;
        for (const Rule::Kind& kind : kRuleKinds) {
            if (holdsEntry(this->*kind.list)) {
                named |= static_cast<std::int32_t>(kind.type);
            }
        }
        // Kept for the life of the rule, so a list filled in later would go unnoticed.
        listed_ = named;
    }
    return *listed_;
}

RuleType Rule::ToType() const {
    RuleType named = RuleType::None;
    for (const Rule::Kind& kind : kRuleKinds) {
        if (holdsNonZero(this->*kind.list)) {
            named = orWithBit(named, kind.type);
        }
    }
    return named;
}

const Rule::List* Rule::operator[](RuleType type) const {
    // The match is on the exact value, so a set such as Group and Unit together (3) finds no row.
    const auto kind = std::ranges::find(kRuleKinds, type, &Rule::Kind::type);
    return kind == kRuleKinds.end() ? nullptr : &(this->*kind->list);
}

Order MissionLimitation::ToOrder() const {
    if (!order_) {
        Order order = Order::None;
        for (Order bit : kOrders) {
            if (!(*this)[bit]->IsAllCheckNull()) {
                // Entries under All and Target give 1 | 8 = 9, which IsSingleOrder then turns
                // down.
                order = orWithBit(order, bit);
            }
        }
        order_ = order;
    }
    return *order_;
}

RuleType MissionLimitation::ToType() const {
    if (!type_) {
        // Stored before the search, so that a limitation naming nothing is remembered as well and
        // not searched again.
        type_ = RuleType::None;
        const auto order = static_cast<std::int32_t>(ToOrder());
        for (Order bit : kOrders) {
            // No rule above the highest set bit can name anything. With Leader and Support set the
            // order is 6, so All, Leader and Support are asked and Target (8) ends the loop. An
            // unset lower rule is asked too, but answers None.
            if (static_cast<std::int32_t>(bit) > order) {
                break;
            }
            if (const RuleType type = (*this)[bit]->ToType(); type != RuleType::None) {
                type_ = type;
                break;
            }
        }
    }
    return *type_;
}

std::map<RuleType, std::vector<std::int32_t>> MissionLimitation::GetRules() const {
    std::map<RuleType, std::vector<std::int32_t>> rules;
    const Order order = ToOrder();
    if (!IsSingleOrder(order)) {
        return rules;
    }
    const Rule& rule = *(*this)[order];
    const RuleType named = rule.ToType();
    for (const Rule::Kind& kind : kRuleKinds) {
        if (hasRuleBit(named, kind.type)) {
            // The bit from ToType proves the list is present, so the dereference holds. The list
            // is copied whole, including zeros that stand beside other ids.
            rules.emplace(kind.type, *(rule.*kind.list));
        }
    }
    return rules;
}

bool MissionLimitation::IsLimitation(Order order, const MissionMember& member) const {
    const Rule* rule = (*this)[order];
    // An order that names no single rule gives a null pointer and limits nobody.
    return rule && rule->Fails(member);
}

const Rule* MissionLimitation::operator[](Order order) const {
    switch (order) {
        case Order::All:
            return &All;
        case Order::Leader:
            return &Leader;
        case Order::Support:
            return &Support;
        case Order::Target:
            return &Target;
        case Order::None:
            break;
    }
    return nullptr;
}

bool IsSingleOrder(MissionLimitation::Order order) {
    return std::ranges::find(kOrders, order) != kOrders.end();
}

}  // namespace Brevant::App::ClientData::Mission
