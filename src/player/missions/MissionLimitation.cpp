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

constexpr std::array kRuleTypes{RuleType::Group,    RuleType::Unit,        RuleType::Class,
                                RuleType::Personal, RuleType::ActiveSkill, RuleType::PassiveSkill,
                                RuleType::Costume};
constexpr std::array kOrders{Order::All, Order::Leader, Order::Support, Order::Target};

template <class E>
constexpr E orWithBit(E set, E bit) {
    return static_cast<E>(static_cast<std::int32_t>(set) | static_cast<std::int32_t>(bit));
}

template <class E>
constexpr bool hasRuleBit(E set, E bit) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bit)) != 0;
}

std::int32_t memberValueOf(const MissionMember& member, RuleType type) {
    switch (type) {
        case RuleType::Group:
            return member.groupId;
        case RuleType::Unit:
            return member.unitId;
        case RuleType::Class:
            return member.classId;
        case RuleType::Personal:
            return member.personalMstId;
        case RuleType::ActiveSkill:
            return member.activeSkillType;
        case RuleType::PassiveSkill:
            return member.passiveSkillId;
        case RuleType::Costume:
            return member.costumeMstId;
        case RuleType::None:
            break;
    }
    return 0;
}

bool holdsEntry(const Rule::List& list) {
    return Internal::IntArrayExtension::IsContain(list);
}

bool holdsNonZero(const Rule::List& list) {
    return list && std::ranges::any_of(*list, [](std::int32_t id) { return id != 0; });
}

}  // namespace

RuleType Rule::CheckMember(const MissionMember& member) const {
    RuleType failed = RuleType::None;
    for (RuleType type : kRuleTypes) {
        const List& list = *(*this)[type];
        if (holdsEntry(list) && std::ranges::find(*list, memberValueOf(member, type)) == list->end()) {
            failed = orWithBit(failed, type);
        }
    }
    return failed;
}

bool Rule::IsAllCheckNull() const {
    return std::ranges::none_of(kRuleTypes, [this](RuleType type) { return holdsEntry(*(*this)[type]); });
}

RuleType Rule::ToType() const {
    RuleType named = RuleType::None;
    for (RuleType type : kRuleTypes) {
        if (holdsNonZero(*(*this)[type])) {
            named = orWithBit(named, type);
        }
    }
    return named;
}

const Rule::List* Rule::operator[](RuleType type) const {
    switch (type) {
        case RuleType::Group:
            return &Group;
        case RuleType::Unit:
            return &Unit;
        case RuleType::Class:
            return &Class;
        case RuleType::Personal:
            return &Personal;
        case RuleType::ActiveSkill:
            return &ActiveSkill;
        case RuleType::PassiveSkill:
            return &PassiveSkill;
        case RuleType::Costume:
            return &Costume;
        case RuleType::None:
            break;
    }
    return nullptr;
}

Order MissionLimitation::ToOrder() const {
    if (!order_) {
        Order order = Order::None;
        for (Order bit : kOrders) {
            if (!(*this)[bit]->IsAllCheckNull()) {
                order = orWithBit(order, bit);
            }
        }
        order_ = order;
    }
    return *order_;
}

RuleType MissionLimitation::ToType() const {
    if (!type_) {
        type_ = RuleType::None;
        const auto order = static_cast<std::int32_t>(ToOrder());
        for (Order bit : kOrders) {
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
    for (RuleType type : kRuleTypes) {
        if (hasRuleBit(named, type)) {
            rules.emplace(type, **rule[type]);
        }
    }
    return rules;
}

bool MissionLimitation::IsLimitation(Order order, const MissionMember& member) const {
    const Rule* rule = (*this)[order];
    return rule && rule->CheckMember(member) != RuleType::None;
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
