/*
 * Works out what each kind of effect grants and how the bonus reads on screen. Score, Gold and
 * Skill branch on the value type, taking a per-mille share of the value passed in or the row's
 * fixed number; an unknown type grants 0 and reads "---". The kinds with a fixed value type need
 * no branch. Texts come from the row alone, so they don't depend on the state of the play.
 */
#include "puzzle/skills/card/EffectValueKinds.h"

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/T.h"
#include "puzzle/skills/card/DecimalPattern.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr int64_t kCardRatePerMille = 1000;
// __int128 is a compiler extension; __extension__ keeps pedantic builds from warning about it.
__extension__ using CardShareInt = __int128;
__extension__ using CardShareUnsigned = unsigned __int128;

std::string catalogText(const char* key, const std::string& argument) {
    return Solvane::Localize::T::Get()->GetString(key, argument);
}

// A per-mille amount reads in percent with one decimal: 150 is 15.0.
std::string ratioText(int32_t perMille) {
    return catalogText("CardSkill_0009", DecimalPattern::Format("0.0", perMille, 1));
}

// A per-mille share of a 64-bit total. The product is formed at 128 bits, so a large total is never
// wrapped into a small share.
int64_t signedShare(int64_t total, int32_t perMille) {
    // A total of 10^16 at 1000 per mille makes 10^19, already beyond a signed 64-bit integer. The
    // division truncates toward zero, so 15 at 100 per mille gives 1, and -15 gives -1.
    return static_cast<int64_t>(static_cast<CardShareInt>(total) * perMille / kCardRatePerMille);
}

}  // namespace

uint64_t EffectValue::Score::GetValue(uint64_t totalScore) const {
    switch (type()) {
        case ValueType::Ratio: {
            // The rate is widened with its sign and the share taken unsigned, as the score is.
            const auto rate = static_cast<uint64_t>(static_cast<int64_t>(Num()));
            return static_cast<uint64_t>(static_cast<CardShareUnsigned>(totalScore) * rate /
                                         kCardRatePerMille);
        }
        case ValueType::RealNumber:
            // Widening with the sign first makes a negative amount wrap modulo 2^64, so adding it
            // to an unsigned score lowers that score: 100 plus a wrapped -5 is 95.
            return static_cast<uint64_t>(static_cast<int64_t>(Num()));
        default:
            return 0;
    }
}

std::string EffectValue::Score::GetValueText() const {
    switch (type()) {
        case ValueType::Ratio:
            return ratioText(Num());
        case ValueType::RealNumber:
            return catalogText("CardSkill_0004", Extensions::LongExtension::ToCammaSeparated(int64_t{Num()}));
        default:
            return "---";
    }
}

int64_t EffectValue::Gold::GetValue(int64_t totalGold) const {
    switch (type()) {
        case ValueType::Ratio:
            // 50 per mille of 2500 is 125.
            return signedShare(totalGold, Num());
        case ValueType::RealNumber:
            return Num();
        default:
            return 0;
    }
}

std::string EffectValue::Gold::GetValueText() const {
    switch (type()) {
        case ValueType::Ratio:
            return ratioText(Num());
        case ValueType::RealNumber:
            return catalogText("CardSkill_0005", Extensions::LongExtension::ToCammaSeparated(int64_t{Num()}));
        default:
            return "---";
    }
}

std::string EffectValue::Time::GetValueText() const {
    // Scale 3 turns milliseconds into seconds with one decimal: 1500 reads 1.5, and 1250, a tie,
    // reads 1.3.
    return catalogText("CardSkill_0010", DecimalPattern::Format("0.0", Num(), 3));
}

int32_t EffectValue::Skill::GetValue(int64_t skillMaxValue) const {
    switch (type()) {
        case ValueType::Ratio:
            // The cut to 32 bits comes after the division, so it is the share that has to fit, not
            // the product.
            return static_cast<int32_t>(signedShare(skillMaxValue, Num()));
        case ValueType::RealNumber:
            // Multiplied at 64 bits, because a signed 32-bit product would overflow from 2147484
            // points on; 3 points give 3000 units.
            return static_cast<int32_t>(int64_t{Num()} * GaugeUnitsPerPoint);
        default:
            return 0;
    }
}

std::string EffectValue::Skill::GetValueText() const {
    switch (type()) {
        case ValueType::Ratio:
            return ratioText(Num());
        case ValueType::RealNumber:
            // The text names the points as the row holds them, not the gauge units GetValue
            // returns, and without thousands grouping.
            return catalogText("CardSkill_0011", std::to_string(Num()));
        default:
            return "---";
    }
}

std::string EffectValue::ShowTime::GetValueText() const {
    // The constructor fixes the type to Ratio, so the number is per mille in every case.
    return ratioText(Num());
}

std::string EffectValue::BombRange::GetValueText() const {
    return ratioText(Num());
}

}  // namespace Brevant::Scenes::Puzzle
