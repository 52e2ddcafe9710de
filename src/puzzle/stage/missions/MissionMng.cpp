/*
 * Keeps the missions of a play in a list searched by key and passes progress events on to them.
 * The manager is a scene component whose pointer sits in the session, and the static key accessors
 * go through Instance() too, so even reading a key can create it. An event reaches a mission when
 * both its key and its action type match.
 */
#include "puzzle/stage/missions/MissionMng.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "puzzle/skills/CardSkillManager.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The one instance of the session, found without a search of the scene: the play asks on every erase.
struct MissionMngSlot {
    MissionMng* instance = nullptr;
};

MissionMngSlot& slot() {
    return Engine::Session::Current().Get<MissionMngSlot>();
}

}  // namespace

MissionMng& MissionMng::Instance() {
    MissionMngSlot& current = slot();
    if (!current.instance) {
        ::Debug::Log("Create MissionMng Instance...");
        current.instance = Engine::SceneObject::Create(TemplatePath)->AddComponent<MissionMng>();
    }
    return *current.instance;
}

// Clears the slot only for the registered instance, so destroying another one leaves it alone. The
// next Instance() call then builds a manager with an empty list and keys of 0.
void MissionMng::OnDestroy() {
    if (slot().instance == this) {
        slot().instance = nullptr;
    }
}

void MissionMng::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    GetSceneObject()->MarkPersistent();
}

// A null mission also gives true and is not stored, which lets the search call Key() on each entry
// without a check.
bool MissionMng::RegisterMissionData(std::shared_ptr<MissionItemBase> mission) {
    if (!mission || GetMissionData(mission->Key())) {
        return true;
    }
    missionList.push_back(std::move(mission));
    return false;
}

// The caller shares ownership, so a mission it holds outlives UnRegisterAllMissionData().
std::shared_ptr<MissionItemBase> MissionMng::GetMissionData(uint32_t key) const {
    const auto found = std::find_if(missionList.begin(), missionList.end(),
                                    [key](const auto& mission) { return mission->Key() == key; });
    return found == missionList.end() ? nullptr : *found;
}

void MissionMng::AddProgress(uint32_t key, const stMissionEventParam& param) {
    const auto mission = GetMissionData(key);
    if (mission && mission->Type() == param.type) {
        mission->AddProgress(param.value);
    }
}

void MissionMng::NoticeBombMission(const BlockItem& bomb, const MissionFunc& onMission) {
    if (const auto mission = Instance().GetCurrentMusicMission()) {
        const auto type = mission->Type();
        const bool counts = MissionItemBase::IsIncludeBomb(bomb.BombType()) ||
                            type == MissionBase::EActionType::BombAll ||
                            type == MissionBase::EActionType::EraseAll;
        if (counts) {
            // The event carries the mission's own type, so it passes the type test if onMission
            // forwards it to AddProgress() under that mission's key.
            Extensions::ActionExtension::SafeCall(onMission, stMissionEventParam(type, 1));
        }
    }
    // Whatever the mission, an exploded bomb is one erased piece to the card skills.
    if (const Engine::Ref<CardSkillManager> cards = CardSkillManager::Instance()) {
        cards->OnEraseKibbo(bomb);
    }
}

}  // namespace Brevant::Scenes::Puzzle
