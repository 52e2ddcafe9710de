/*
 * Holds the switches and rates that skills change during a play, in one state object kept in the
 * session. Nearly every accessor goes through appDataState(), which resets the state on its first
 * use, so no reader sees it before that; the skill viewer flag lives in SkillViewerMode and
 * bypasses it. Setters store what they are given without a range check. Each value has a single
 * slot with no memory of earlier ones, so overlapping writers overwrite each other.
 */
#include "puzzle/stage/modifiers/AppData.h"

#include <utility>

#include "engine/core/Session.h"
#include "player/skills/SkillViewerMode.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// A new field needs its resting value both here and in resetAppData(); left out there, it carries
// over from one play to the next, as isPause and the four extra references do.
struct AppDataState {
    bool enableHilightBlock = true;
    // Replaced by the radius from PuzzleOptions in the first reset, before any accessor can return
    // it.
    float causingRangeRadius = BlockDefine::CausingRange;
    bool causingBomb = false;
    std::vector<int32_t> invalidMemberId;
    std::vector<int32_t> autoEraseMemberId;
    bool enableRepeatTap = false;
    bool isPause = false;
    float comboTimeRiseRate = 1.0f;
    float scoreRiseRate = 1.0f;
    // An integer per mille that rests at 0, unlike the float rates beside it that rest at 1.0: 250
    // stands for 0.25.
    int32_t coinRiseRate = 0;
    float feverRiseRate = 1.0f;
    float skillRiseRate = 1.0f;
    float bombExpandArea = 1.0f;
    BlockItem::E_BombType chargeBombType = BlockItem::E_BombType::eNon;
    float leaderUpRate = 0.0f;
    bool autoEraseLeader = false;
    float bombLotteryRate = 0.0f;
    float expConnectDistance = 1.0f;
    float chainDistExpRate = 1.0f;
    bool afterDelete = false;
    bool selfEncore = false;
    SkillDefine::ESkillType viewerSkillType = SkillDefine::ESkillType::eDelete;
    std::shared_ptr<Engine::Sprite> extraSprite;
    std::shared_ptr<Engine::Sprite> extraOutlineSprite;
    const Engine::Template* extraPickupEfx = nullptr;
    const Engine::Template* extraDeleteEfx = nullptr;
    bool isAllCombo = false;
    bool enableAddBlock = true;
    bool isCausingExplosion = false;
    bool resetOnFirstUse = true;
};

void resetAppData(AppDataState& s);

// The store is reset once when it is first used, as at the start of a play.
AppDataState& appDataState() {
    AppDataState& s = Engine::Session::Current().Get<AppDataState>();
    // The flag is cleared before the reset, so a call that came back here during the reset would
    // not start another one.
    if (s.resetOnFirstUse) {
        s.resetOnFirstUse = false;
        resetAppData(s);
    }
    return s;
}

// Takes the state as an argument instead of fetching it, since appDataState() itself calls this.
// isPause and the extra sprites and effects are left alone on purpose of the callers that set
// them: they change only through their setters.
void resetAppData(AppDataState& s) {
    s.enableHilightBlock = true;
    s.enableAddBlock = true;
    s.comboTimeRiseRate = 1.0f;
    s.scoreRiseRate = 1.0f;
    s.coinRiseRate = 0;
    s.bombExpandArea = 1.0f;
    s.feverRiseRate = 1.0f;
    s.skillRiseRate = 1.0f;
    s.leaderUpRate = 0.0f;
    s.autoEraseLeader = false;
    s.chainDistExpRate = 1.0f;
    s.bombLotteryRate = 0.0f;
    s.causingBomb = false;
    s.expConnectDistance = 1.0f;
    s.selfEncore = false;
    s.enableRepeatTap = false;
    s.chargeBombType = BlockItem::E_BombType::eNon;
    // Read from the options at each reset, so a changed option takes effect at the next reset, not
    // during a play.
    s.causingRangeRadius = PuzzleOptions::Current().CausingRange();
    s.isAllCombo = false;
    // The vectors are emptied in place, so a reference from InvalidMemberId() or
    // AutoEraseMemberId() stays valid, but iterators into them do not.
    s.invalidMemberId.clear();
    s.autoEraseMemberId.clear();
    s.isCausingExplosion = false;
    s.afterDelete = false;
    s.viewerSkillType = SkillDefine::ESkillType::eDelete;
}

}  // namespace

// If this is the first access of all, the state is reset twice in a row, with the same outcome.
void AppData::Reset() {
    resetAppData(appDataState());
}

// Gives the live list, and there is no setter: callers add and remove ids in place. Nothing here
// filters duplicates, so an id added twice has to be removed twice.
std::vector<int32_t>& AppData::InvalidMemberId() {
    return appDataState().invalidMemberId;
}
std::vector<int32_t>& AppData::AutoEraseMemberId() {
    return appDataState().autoEraseMemberId;
}

bool AppData::EnableHilightBlock() {
    return appDataState().enableHilightBlock;
}
void AppData::SetEnableHilightBlock(bool value) {
    appDataState().enableHilightBlock = value;
}
float AppData::CausingRangeRadius() {
    return appDataState().causingRangeRadius;
}
// To end an effect, put back the radius read before it began; the resting value comes from the
// options and need not equal BlockDefine::CausingRange.
void AppData::SetCausingRangeRadius(float value) {
    appDataState().causingRangeRadius = value;
}
bool AppData::CausingBomb() {
    return appDataState().causingBomb;
}
void AppData::SetCausingBomb(bool value) {
    appDataState().causingBomb = value;
}
bool AppData::EnableRepeatTap() {
    return appDataState().enableRepeatTap;
}
void AppData::SetEnableRepeatTap(bool value) {
    appDataState().enableRepeatTap = value;
}
bool AppData::IsPause() {
    return appDataState().isPause;
}
// Reset() does not lift a pause, so whoever sets it must also clear it, or it lasts into the next
// play.
void AppData::SetIsPause(bool value) {
    appDataState().isPause = value;
}
float AppData::ComboTimeRiseRate() {
    return appDataState().comboTimeRiseRate;
}
void AppData::SetComboTimeRiseRate(float value) {
    appDataState().comboTimeRiseRate = value;
}
float AppData::ScoreRiseRate() {
    return appDataState().scoreRiseRate;
}
void AppData::SetScoreRiseRate(float value) {
    appDataState().scoreRiseRate = value;
}
int32_t AppData::CoinRiseRate() {
    return appDataState().coinRiseRate;
}
void AppData::SetCoinRiseRate(int32_t value) {
    appDataState().coinRiseRate = value;
}
float AppData::FeverRiseRate() {
    return appDataState().feverRiseRate;
}
void AppData::SetFeverRiseRate(float value) {
    appDataState().feverRiseRate = value;
}
float AppData::SkillRiseRate() {
    return appDataState().skillRiseRate;
}
void AppData::SetSkillRiseRate(float value) {
    appDataState().skillRiseRate = value;
}
float AppData::BombExpandArea() {
    return appDataState().bombExpandArea;
}
void AppData::SetBombExpandArea(float value) {
    appDataState().bombExpandArea = value;
}
BlockItem::E_BombType AppData::ChargeBombType() {
    return appDataState().chargeBombType;
}
void AppData::SetChargeBombType(BlockItem::E_BombType value) {
    appDataState().chargeBombType = value;
}
float AppData::LeaderUpRate() {
    return appDataState().leaderUpRate;
}
void AppData::SetLeaderUpRate(float value) {
    appDataState().leaderUpRate = value;
}
bool AppData::AutoEraseLeader() {
    return appDataState().autoEraseLeader;
}
void AppData::SetAutoEraseLeader(bool value) {
    appDataState().autoEraseLeader = value;
}
float AppData::BombLotteryRate() {
    return appDataState().bombLotteryRate;
}
void AppData::SetBombLotteryRate(float value) {
    appDataState().bombLotteryRate = value;
}
float AppData::ExpConnectDistance() {
    return appDataState().expConnectDistance;
}
void AppData::SetExpConnectDistance(float value) {
    appDataState().expConnectDistance = value;
}
float AppData::ChainDistExpRate() {
    return appDataState().chainDistExpRate;
}
void AppData::SetChainDistExpRate(float value) {
    appDataState().chainDistExpRate = value;
}
bool AppData::AfterDelete() {
    return appDataState().afterDelete;
}
void AppData::SetAfterDelete(bool value) {
    appDataState().afterDelete = value;
}
bool AppData::SelfEncore() {
    return appDataState().selfEncore;
}
void AppData::SetSelfEncore(bool value) {
    appDataState().selfEncore = value;
}
// Neither read nor changed through the session state, so Reset() leaves it as it is and asking for
// it does not trigger the first-use reset.
bool AppData::IsSkillViewerMode() {
    return App::ClientData::SkillViewerMode::Current().on;
}
void AppData::SetIsSkillViewerMode(bool value) {
    App::ClientData::SkillViewerMode::Current().on = value;
}
SkillDefine::ESkillType AppData::viewerSkillType() {
    return appDataState().viewerSkillType;
}
// Reset() puts eDelete back, so the type has to be set after it.
void AppData::SetviewerSkillType(SkillDefine::ESkillType value) {
    appDataState().viewerSkillType = value;
}
// Refers to the stored pointer itself, so a later SetExtraSprite() shows through it; copy the
// pointer to hold on to the present sprite.
const std::shared_ptr<Engine::Sprite>& AppData::ExtraSprite() {
    return appDataState().extraSprite;
}
// The stored pointer shares ownership: the sprite stays alive until another pointer, or null, is
// set, even across Reset().
void AppData::SetExtraSprite(std::shared_ptr<Engine::Sprite> value) {
    appDataState().extraSprite = std::move(value);
}
const std::shared_ptr<Engine::Sprite>& AppData::ExtraOutlineSprite() {
    return appDataState().extraOutlineSprite;
}
void AppData::SetExtraOutlineSprite(std::shared_ptr<Engine::Sprite> value) {
    appDataState().extraOutlineSprite = std::move(value);
}
const Engine::Template* AppData::ExtraPickupEfx() {
    return appDataState().extraPickupEfx;
}
// A plain pointer that keeps nothing alive, so the template must outlive its use or be replaced
// with null first.
void AppData::SetExtraPickupEfx(const Engine::Template* value) {
    appDataState().extraPickupEfx = value;
}
const Engine::Template* AppData::ExtraDeleteEfx() {
    return appDataState().extraDeleteEfx;
}
void AppData::SetExtraDeleteEfx(const Engine::Template* value) {
    appDataState().extraDeleteEfx = value;
}
bool AppData::IsAllCombo() {
    return appDataState().isAllCombo;
}
void AppData::SetIsAllCombo(bool value) {
    appDataState().isAllCombo = value;
}
bool AppData::EnableAddBlock() {
    return appDataState().enableAddBlock;
}
// True is the resting state; an effect that switches it off must switch it on again, or it stays
// off until the next reset.
void AppData::SetEnableAddBlock(bool value) {
    appDataState().enableAddBlock = value;
}
bool AppData::IsCausingExplosion() {
    return appDataState().isCausingExplosion;
}
// A flag, not a count: if two explosions overlap, the first one to write false ends it for both.
void AppData::SetIsCausingExplosion(bool value) {
    appDataState().isCausingExplosion = value;
}

}  // namespace Brevant::Scenes::Puzzle
