/*
 * Builds the text that tells the player what opens a secret mission. GetMessage puts the members
 * part before the record part, and either one may be empty. The members part is written only for a
 * limitation with a single order, and the record part only for the first record that is not 0. The
 * wording comes from the catalog, under labels put together here from keys, orders and step
 * counts.
 */
#include "player/missions/MissionReleaseAction.h"

#include <array>
#include <string_view>
#include <vector>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::App::ClientData::Mission {

namespace {

using Localizer::LocalizeUtil;
using RuleType = MissionLimitation::Rule::Type;
using Order = MissionLimitation::Order;

// The kinds a message names, in the order it names them, with the catalog labels of each.
struct NamedKind {
    RuleType type;
    // This label takes an id and gives one name. The other two wrap the joined names: lastLabel
    // for the final kind in the message, decoLabel for those before it.
    std::string_view nameLabel;
    std::string_view lastLabel;
    std::string_view decoLabel;
};

// This order is not the bit order: Costume has the highest bit but is named first. The skill kinds
// have no row, so limitationMessage has to drop their bits.
constexpr std::array<NamedKind, 5> kNamedKinds{{
    {RuleType::Costume, "CostumeName_{0}", "LastReleaseAction_Costume", "DecoReleaseAction_Costume"},
    {RuleType::Group, "GroupName_{0}", "LastReleaseAction_Group", "DecoReleaseAction_Group"},
    {RuleType::Unit, "UnitName_{0}", "LastReleaseAction_Unit", "DecoReleaseAction_Unit"},
    {RuleType::Class, "ClassName_{0}", "LastReleaseAction_Class", "DecoReleaseAction_Class"},
    {RuleType::Personal, "PersonalName_{0}", "LastReleaseAction_Personal", "DecoReleaseAction_Personal"},
}};

std::string_view limitationOrderName(Order order) {
    switch (order) {
        case Order::All:
            return "All";
        case Order::Leader:
            return "Leader";
        case Order::Support:
            return "Support";
        case Order::Target:
            return "Target";
        case Order::None:
            break;
    }
    return {};
}

std::int32_t ruleBits(RuleType type) {
    return static_cast<std::int32_t>(type);
}

// The ids keep the order of the list, and a repeated id repeats its name.
std::string joinedNames(std::string_view nameLabel, const std::vector<std::int32_t>& ids) {
    std::string joined;
    for (std::int32_t id : ids) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += LocalizeUtil::GetString(Solvane::CompositeFormat::Format(nameLabel, id));
    }
    return joined;
}

}  // namespace

std::string MissionReleaseAction::GetMessage(std::int32_t stageMstId) const {
    return limitationMessage() + valueMessage(stageMstId);
}

std::string MissionReleaseAction::valueMessage(std::int32_t stageMstId) const {
    const auto record = value.FirstNonZero();
    if (!record) {
        return {};
    }
    std::string label = "ReleaseAction_Value_" + std::string(record->key);
    // Only the scores are shortened, in steps of ten thousand; every key names its step count.
    std::int64_t number = record->number;
    std::int32_t divisions = 0;
    const bool score = record->key == "highScore" || record->key == "totalScore";
    // A score of 123456789 becomes 12345 and then 1, giving the suffix "_div2"; the remainders are
    // dropped, not rounded. Exactly 10000 is already shortened to 1 with "_div1".
    while (score && (number >= 10000 || number <= -10000)) {
        number /= 10000;
        ++divisions;
    }
    // Keys other than the two scores end in "_div0", so their catalog entries need that suffix
    // too.
    label += Solvane::CompositeFormat::Format("_div{0}", divisions);
    const std::string stageName =
        LocalizeUtil::GetString(Solvane::CompositeFormat::Format("MusicName_{0}", stageMstId));
    return LocalizeUtil::GetPluralString(label, number, number, stageName);
}

std::string MissionReleaseAction::limitationMessage() const {
    const Order order = limitation.ToOrder();
    if (!IsSingleOrder(order)) {
        return {};
    }
    const MissionLimitation::Rule& rule = *limitation[order];
    // What is left here tells the loop when it has reached the last kind, so bits it cannot name
    // must go first. Group, Class and ActiveSkill make 21, which is cut to 5; Group leaves 4 and
    // takes the deco label, Class leaves 0 and takes the last label. With 16 still in, no kind
    // would count as last.
    std::int32_t remaining =
        ruleBits(rule.ToType()) & ~(ruleBits(RuleType::ActiveSkill) | ruleBits(RuleType::PassiveSkill));
    std::string parts;
    for (const NamedKind& kind : kNamedKinds) {
        if ((remaining & ruleBits(kind.type)) == 0) {
            continue;
        }
        remaining &= ~ruleBits(kind.type);
        // The first star follows the pointer, the second opens the optional. Both hold because the
        // bit came from ToType, which sets it only for a present list.
        const std::string joined = joinedNames(kind.nameLabel, **rule[kind.type]);
        parts += LocalizeUtil::GetString(remaining == 0 ? kind.lastLabel : kind.decoLabel, joined);
    }
    // A rule that names only skills still gets this sentence, with an empty part inside.
    return LocalizeUtil::GetString("ReleaseAction_Limitation" + std::string(limitationOrderName(order)),
                                   parts);
}

}  // namespace Brevant::App::ClientData::Mission
