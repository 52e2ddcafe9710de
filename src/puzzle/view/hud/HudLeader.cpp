/*
 * Tells the counters whether the current team's leader may speak at a milestone, and sends the
 * voice. The leader is looked up anew at every call, so a change of team needs no refresh here.
 */
#include "puzzle/view/hud/HudLeader.h"

#include "player/DataManager.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/view/ScenePuzzleView.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// Null when there are no units; the count is tested before Current() is asked for one.
const App::ClientData::Member* currentLeader() {
    Core::Manager::DataManager& data = Core::Manager::DataManager::Instance();
    return data.Units.Count() > 0 ? data.Units.Current().Leader() : nullptr;
}

}  // namespace

bool HudLeader::OpensVoicesAbove(int32_t level) {
    const App::ClientData::Member* leader = currentLeader();
    // The comparison is strict: with 9 passed, a level 9 leader stays silent and a level 10 one
    // speaks.
    return !AppData::IsSkillViewerMode() && leader && leader->Source() && leader->Source()->Level() > level;
}

std::string HudLeader::VoiceBank() {
    const App::ClientData::Member* leader = currentLeader();
    return leader ? Define::SoundDefine::ToAcbName(Define::SoundDefine::SoundType::Member, leader->MemberId())
                  : std::string();
}

void HudLeader::PlayVoice(const Engine::Ref<ScenePuzzleView>& view, Define::SoundDefine::VoiceCuePreset cue,
                          AnimStateReset::EMessageType message) {
    if (ScenePuzzleView* shown = view.Get()) {
        shown->PlayVoiceAndAnimation(VoiceBank(), cue, message, 0);
    }
}

}  // namespace Brevant::Scenes::Puzzle
