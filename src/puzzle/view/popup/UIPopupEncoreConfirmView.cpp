/*
 * Picks which of the offer's groups is visible and writes the numbers of that group alone. Init
 * turns the jewel total and the price into text first, then branches on the pattern and on jewels
 * or ticket, and each branch settles visibility through showOnly before its own texts are set.
 * Groups and texts are tested for null, so a layout that lacks one is filled as far as it goes.
 * UpdateHasJewels can rewrite the held total later without another Init.
 */
#include "puzzle/view/popup/UIPopupEncoreConfirmView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Extensions::LongExtension;
using Localizer::LocalizeUtil;

void setEncoreText(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string encoreExtension(bool isJewelUse) {
    return LocalizeUtil::GetString(isJewelUse ? "Puzzle_0014" : "Puzzle_0015", PuzzleDefine::EncoreAddTimeValue);
}

std::string ticketCount(int32_t count) {
    return "x" + LongExtension::ToCammaSeparated(static_cast<int64_t>(count));
}

// Free and paid together; a sum past the top stays at the top.
uint64_t jewelTotal(uint64_t free, uint64_t paid) {
    // The sum is tested before it is made, since unsigned addition wraps: with paid at 10 and free
    // at UINT64_MAX - 5, free exceeds UINT64_MAX - 10 and the top is returned instead of 4.
    return free > UINT64_MAX - paid ? UINT64_MAX : free + paid;
}

}  // namespace

// Null matches none of the tested entries, so passing it hides every group, as the debug pattern
// does.
void UIPopupEncoreConfirmView::showOnly(Engine::SceneObject* group) {
    for (const auto& each : {highScoreByItem, highScoreByJewel, missionProgressByItem, missionProgressByJewel}) {
        if (each) {
            each->SetActive(each.Get() == group);
        }
    }
}

// Scores, balances and price are all uint64_t, with the price after the balances; swapped
// arguments would compile and show wrong numbers.
void UIPopupEncoreConfirmView::Init(EDispPattern pattern, bool isJewelUse, uint64_t gameScore,
                                    uint64_t weeklyHighScore, uint64_t hasFreeJewels,
                                    uint64_t hasCompensationJewels, uint64_t needJewels, int32_t hasTickets) {
    const std::string jewels = LongExtension::ToCammaSeparated(jewelTotal(hasFreeJewels, hasCompensationJewels));
    const std::string price = LongExtension::ToCammaSeparated(needJewels);
    switch (pattern) {
        case EDispPattern::eMissionNorma:
            if (isJewelUse) {
                showOnly(missionProgressByJewel.Get());
                setEncoreText(extensionMissionByCoin, encoreExtension(true));
                setEncoreText(beforeTotalJewelMission, jewels);
                setEncoreText(needJewelMission, price);
            } else {
                showOnly(missionProgressByItem.Get());
                setEncoreText(extensionMissionByItem, encoreExtension(false));
                setEncoreText(hasItemsMissionProgress, ticketCount(hasTickets));
            }
            return;
        case EDispPattern::eWeeklyHighScore:
        case EDispPattern::eOverWeeklyHighScore:
        case EDispPattern::eSelfEncore: {
            std::string attention;
            // Strictly greater: 5,000 against a weekly 4,000 takes this notice, while 4,000
            // against 4,000 leaves it empty.
            if (weeklyHighScore < gameScore) {
                attention = LocalizeUtil::GetString("Puzzle_0009");
            }
            // Follows the comparison so that this pattern's notice replaces the high-score one.
            if (pattern == EDispPattern::eSelfEncore) {
                attention = LocalizeUtil::GetString("Puzzle_0010");
            }
            const std::string weekly = LongExtension::ToCammaSeparated(weeklyHighScore);
            const std::string score = LongExtension::ToCammaSeparated(gameScore);
            if (isJewelUse) {
                showOnly(highScoreByJewel.Get());
                setEncoreText(extensionHighScoreByCoin, encoreExtension(true));
                setEncoreText(weeklyHighScoreByCoin, weekly);
                setEncoreText(gameScoreByCoin, score);
                setEncoreText(beforeTotalJewelScore, jewels);
                setEncoreText(needJewelsScore, price);
                // An empty notice leaves the widget's text as it was rather than clearing it.
                if (!attention.empty()) {
                    setEncoreText(attentionHighScoreByCoin, attention);
                }
            } else {
                showOnly(highScoreByItem.Get());
                setEncoreText(extensionHighScoreByItem, encoreExtension(false));
                setEncoreText(weeklyHighScoreByItem, weekly);
                setEncoreText(gameScoreByItem, score);
                setEncoreText(hasItemsHighScore, ticketCount(hasTickets));
                if (!attention.empty()) {
                    setEncoreText(attentionHighScoreByItem, attention);
                }
            }
            return;
        }
        case EDispPattern::eDebug:
            showOnly(nullptr);
            return;
        default:
            return;
    }
}

void UIPopupEncoreConfirmView::UpdateHasJewels(int32_t freeJewels, int32_t paidJewels) {
    // Widened before adding: 2,000,000,000 free and as many paid make 4,000,000,000, past what
    // int32_t holds.
    const std::string sum = LongExtension::ToCammaSeparated(static_cast<int64_t>(freeJewels) + paidJewels);
    setEncoreText(beforeTotalJewelScore, sum);
    setEncoreText(beforeTotalJewelMission, sum);
}

}  // namespace Brevant::Scenes::Puzzle
