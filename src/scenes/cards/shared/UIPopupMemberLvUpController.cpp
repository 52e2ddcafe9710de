#include "scenes/cards/shared/UIPopupMemberLvUpController.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "scenes/result/shared/UIPopupMemberNewVoiceController.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::Cards {
namespace {

using Localizer::LocalizeUtil;
using NewVoiceRow = GameResult::ExpGainMember::UIPopupMemberNewVoiceView::ClassData;

constexpr std::array<std::int32_t, 3> FaceLevels{20, 30, 40};

struct VoiceLevel {
    std::int32_t level;
    const char* cue;
};
// Tested in this order; a member gets one row, for the first level it passed.
constexpr std::array<VoiceLevel, 3> VoiceLevels{{{5, "CvComboA"}, {15, "CvScoreA"}, {10, "CvGoldA"}}};

bool passed(const App::ClientData::Member& before, const App::ClientData::Member& after, std::int32_t level) {
    return before.Growth().Level < level && after.Growth().Level >= level;
}

template <class Test>
void forEachGrown(const UIPopupMemberLvUpController::MemberList& before,
                  const UIPopupMemberLvUpController::MemberList& after, Test&& test) {
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] && after[i]) {
            test(*before[i], *after[i]);
        }
    }
}

}  // namespace

void UIPopupMemberLvUpController::CheckNewFace(const MemberList& before, const MemberList& after,
                                               Action onFinished) {
    std::string list;
    forEachGrown(before, after,
                 [&list](const App::ClientData::Member& was, const App::ClientData::Member& is) {
                     for (std::int32_t level : FaceLevels) {
                         if (passed(was, is, level)) {
                             list += is.PersonalName() + "(" + is.CostumeName() + ")\n";
                             return;
                         }
                     }
                 });
    auto voices = [before, after, onFinished = std::move(onFinished)] {
        CheckNewVoice(before, after, onFinished);
    };
    if (list.empty()) {
        voices();
        return;
    }
    UI::UIDialogOk::Open(LocalizeUtil::GetString("UnitEdit_0034", list), std::move(voices));
}

void UIPopupMemberLvUpController::CheckNewVoice(const MemberList& before, const MemberList& after,
                                                Action onFinished) {
    std::vector<NewVoiceRow> rows;
    forEachGrown(
        before, after, [&rows](const App::ClientData::Member& was, const App::ClientData::Member& is) {
            for (const VoiceLevel& voice : VoiceLevels) {
                if (passed(was, is, voice.level)) {
                    rows.push_back({is.MemberId(), LocalizeUtil::GetString("UnitEdit_0035", voice.cue)});
                    return;
                }
            }
        });
    if (rows.empty() ||
        !GameResult::ExpGainMember::UIPopupMemberNewVoiceController::Open(std::move(rows), onFinished)) {
        if (onFinished) {
            onFinished();
        }
    }
}

}  // namespace Brevant::Scenes::Cards
