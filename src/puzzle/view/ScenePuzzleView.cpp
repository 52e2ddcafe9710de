#include "puzzle/view/ScenePuzzleView.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "engine/physics/BoxShape.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/math/MyMathAtan.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/AnimStartDirectionSupport.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "puzzle/view/effects/StageBgView.h"
#include "puzzle/view/hud/UIPuzzle.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Light spheres reach their meter in this time.
constexpr float kSphereFlightTime = 1.0f;
// The line sits this far in front of the pieces it joins.
constexpr float kLineInFront = 1.0f;
constexpr int kLineSortingOrder = 99;

void loadFromAssetManager(int32_t eventId, std::function<void(const std::shared_ptr<Engine::Sprite>&)> onLoad) {
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    assets->PuzzleEvent()->LoadSprite(static_cast<std::int64_t>(eventId), std::move(onLoad));
}

Engine::Vec3 inFront(Engine::Vec3 position) { return {position.x, position.y, position.z - kLineInFront}; }

// A completion that runs once, whichever of its two callers comes first.
ScenePuzzleView::Action once(const ScenePuzzleView::Action& action) {
    if (!action) {
        return nullptr;
    }
    return [action, done = std::make_shared<bool>(false)] {
        if (!*done) {
            *done = true;
            action();
        }
    };
}

}  // namespace

ScenePuzzleView::ScenePuzzleView() : loadEventPicture(&loadFromAssetManager) {
    _lineDataList.reserve(kLinePoolCapacity);
}

void ScenePuzzleView::SetPuzzleParam(std::shared_ptr<const PuzzleParameter> table) {
    tiers_ = table ? ChainLevelTiers::From(*table, PuzzleParameter::DefaultName) : ChainLevelTiers();
    puzzleParam = std::move(table);
}

// --- set-up ---

void ScenePuzzleView::Init(const InitArgs& args) {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->Init();
        effects->InitEventExplosion(args.gameMode);
    }
    _mainUI->SetGameModeType(args.gameMode);
    _mainUI->Init(args.stageType);
    if (Engine::SceneObject* direction = _DirectionAnimator.Get()) {
        direction->SetActive(true);
        directionAnimCom = direction->GetComponent<DirectionAnimController>();
    }
    setMissionArea(args);
    if (!StageServices::IsTutorialEnd()) {
        _mainUI->HydeMissionArea();
    }
    _isChainItemUse = PuzzleOptions::Current().EnableBombCreateNum() != BlockDefine::BombCreateChain;
    _mainUI->SetMusicData(args.music);
    UpdateComboCount(0);
    UpdateFeverMeater(0.0f, false);
    _mainUI->SetIntaractableUIButton(true);
    if (AnimStartDirectionSupport* lineUp = _suportAnimator.Get()) {
        lineUp->SetIconImage(args.unit, args.helper);
    }
}

void ScenePuzzleView::setMissionArea(const InitArgs& args) {
    switch (args.gameMode) {
        case GameMode::Macaron:
            showEventPicture(args.macaronEventId);
            break;
        case GameMode::MacaronBonusStage:
            showEventPicture(args.macaronEventId);
            _mainUI->HydeMissionArea();
            _mainUI->SetActiveMacaronBonusMission(true);
            break;
        case GameMode::ScoreAttack:
            _mainUI->HydeMissionArea();
            break;
        case GameMode::Tower:
        case GameMode::Mission:
        case GameMode::Secret:
        case GameMode::Extra:
            showMissionArea(args);
            break;
        case GameMode::None:
            break;
    }
}

// A cleared mission, or one whose member limitation the team does not meet, is not shown.
void ScenePuzzleView::showMissionArea(const InitArgs& args) {
    if (!args.missionItem) {
        return;
    }
    if (!args.missionItemCleared && args.isSatisfyLimitation && args.isSatisfyLimitation()) {
        _mainUI->UpdateMissionDisp(args.missionItem, true, args.memberIds, args.targetMemberIds);
    } else {
        _mainUI->HydeMissionArea();
    }
}

void ScenePuzzleView::showEventPicture(int32_t eventId) {
    if (!loadEventPicture) {
        return;
    }
    loadEventPicture(eventId, [main = _mainUI](const std::shared_ptr<Engine::Sprite>& picture) {
        if (picture && main) {
            main->SetFreeImageForMissionArea(picture, 0);
        }
    });
}

void ScenePuzzleView::SetLeaderTypeSprite(int32_t memberId) { _mainUI->SetLeaderSpriteForSkillBtn(memberId); }

void ScenePuzzleView::SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId,
                                         int32_t support2MemberId) {
    calls_.Add("SetSuppoCharaImage", support1Group, support2Group, support1MemberId, support2MemberId);
}

void ScenePuzzleView::SetMemberToSupportSkillUI(const App::ClientData::Unit* unit,
                                                const App::ClientData::Helper* helper) {
    UISupportSkill* strip = _supportSkillUI.Get();
    if (strip && unit) {
        strip->Init(*unit, helper);
    }
}

// --- effects ---

void ScenePuzzleView::EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill,
                                 const Action& didAct) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    effects->CreateEffect(effect, position, parent, bySkill, didAct);
    if (effect == E_Effect::macaronExplosion) {
        LightMacaronBonusEffectEmit(position);
    }
}

void ScenePuzzleView::LightMacaronBonusEffectEmit(Engine::Vec3 position) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    effects->CreateEffect(E_Effect::eLightSphereMacaronBonus, position, _lightMacaronBonusGuageTrans->Position(),
                          kSphereFlightTime, 0.0f);
}

void ScenePuzzleView::LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    const bool large = erased > BlockDefine::EnableCoinEfxCount;
    if (isLeader) {
        effects->CreateEffect(large ? E_Effect::eLightSphereCenter2 : E_Effect::eLightSphereCenter, position,
                              _lightSphereCenterTrans->Position(), kSphereFlightTime, 0.0f);
    } else if (!_isFever) {
        effects->CreateEffect(large ? E_Effect::eLightSphere2 : E_Effect::eLightSphere, position,
                              _lightSphereTrans->Position(), kSphereFlightTime, 0.0f);
    }
}

void ScenePuzzleView::CoinEffectEmit(Engine::Vec3 position) {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->CreateEffect(E_Effect::eCoinGet, position, nullptr, false, nullptr);
    }
}

void ScenePuzzleView::CreateScoreDirection(const ScoreParam& param) {
    if (param.isFever) {
        _mainUI->UpdateFeverScoreApointment(true);
        ChainEffectEmit(E_Effect::eScore, param);
        _mainUI->UpdateFeverScoreValue(param.score);
        _mainUI->UpdateFeverScoreApointment(false);
    } else {
        ChainEffectEmit(E_Effect::eScore, param);
        _mainUI->UpdateScoreCounter(param.score, param.delCount);
    }
}

void ScenePuzzleView::ChainEffectEmit(E_Effect effect, const ScoreParam& param) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    const int32_t level = tiers_.ScoreLevel(calcChainCountBySkillAndItem(param.delCount));
    int32_t chainSize = 0;
    int32_t scoreSize = 0;
    if (puzzleParam) {
        const auto& row = puzzleParam->ChainLevelParams[static_cast<size_t>(level)];
        chainSize = row.chainSize;
        scoreSize = row.scoreSize;
    }
    effects->CreateScoreEffect(effect, param, level, chainSize, scoreSize);
}

void ScenePuzzleView::EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct) {
    const Action end = once(didAct);
    if (EffectManager* effects = _effectManager.Get()) {
        effects->CreateSKillBootEffect(E_Effect::eSKillBoot, type, {}, level, end);
    }
    endAfter(SkillBootSeconds, end);
}

void ScenePuzzleView::DisplaySkillName(const std::string& text) {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->DisplaySkillName(text);
    }
}

void ScenePuzzleView::HideSkillName() {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->HideSkillName();
    }
}

void ScenePuzzleView::PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro) {
    const Action end = once(onEndIntro);
    if (EffectManager* effects = _effectManager.Get()) {
        effects->PlaySpecialSkill(type, level, end);
    }
    endAfter(SpecialSkillIntroSeconds, end);
}

// Until the directions are drawn, each ends after its length of scaled time.
void ScenePuzzleView::endAfter(float seconds, const Action& onEnd) {
    if (onEnd) {
        UtilityCoroutine::Run::WaitFunc(*this, seconds, onEnd);
    }
}

// --- forwards ---

void ScenePuzzleView::SetTimerValue(float rate, float fullTime) { _mainUI->UpdateTimerValue(rate, fullTime); }

void ScenePuzzleView::SetTutorialButtonInteractable(float rate, float fullTime) {
    if (rate < 1.0f / fullTime) {
        _mainUI->SetTutorialButtonInteractable(false);
    }
}

void ScenePuzzleView::UpdateFeverMeater(float value, bool isFever) { _mainUI->UpdateFeverMeater(value, isFever); }

void ScenePuzzleView::UpdateSkillMeater(float value, int64_t maximum) { _mainUI->UpdateSkillMeater(value, maximum); }

void ScenePuzzleView::UpdateCoins(int32_t coins) { _mainUI->UpdateCoinCounter(coins); }

void ScenePuzzleView::UpdateComboCount(int32_t combo) { _mainUI->UpdateComboCounter(combo); }

void ScenePuzzleView::UpdateMissionDisp(const MissionItemBase* item) {
    if (item) {
        _mainUI->UpdateMissionDisp(item, false, {}, {});
    }
}

void ScenePuzzleView::SetFeverMode(bool isFever) {
    _isFever = isFever;
    _mainUI->ShowFeverLight(isFever, nullptr);
    if (UIPuzzle* board = _puzzleUI.Get()) {
        board->SetFeverMode(isFever);
    }
    if (StageBgView* background = _stageBg.Get()) {
        background->SetAnimation(isFever);
        if (_mainUI->GameModeType() == GameMode::MacaronBonusStage) {
            background->SetAnimationEffect(isFever ? StageBgView::EffectState::ShowTime
                                                   : StageBgView::EffectState::Normal);
        }
    }
}

void ScenePuzzleView::ShowTimeUpLight(float remainingSeconds) {
    _mainUI->ShowTiemUpFrame(remainingSeconds >= 0.0f && remainingSeconds < 5.0f, remainingSeconds);
}

void ScenePuzzleView::HideCountdown() { _mainUI->HideCountdown(); }

void ScenePuzzleView::SetActiveEncoreButton(bool active) { _mainUI->SetActiveEncoreBtn(active); }

void ScenePuzzleView::SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize) {
    _mainUI->SetFreeTextForMissionArea(text, anchor, fontSize, false);
}

void ScenePuzzleView::SwitchUIColorDark(bool dark) { _mainUI->SwitchUIColor(dark); }

void ScenePuzzleView::SetSupportSkillUIAnimation(int32_t iconPosition, int32_t displayPosition,
                                                 UISupportSkill::AnimationState state) {
    if (UISupportSkill* strip = _supportSkillUI.Get()) {
        strip->SetAnimation(iconPosition, displayPosition, state);
    }
}

void ScenePuzzleView::PackingSupportSkillUIIcon(int32_t iconPosition, int32_t displayPosition) {
    if (UISupportSkill* strip = _supportSkillUI.Get()) {
        strip->MovePosition(iconPosition, displayPosition);
    }
}

void ScenePuzzleView::PlayAnimMacaronGuageMax() {
    if (StageBgView* background = _stageBg.Get()) {
        background->SetAnimationEffect(StageBgView::EffectState::GuageMax);
    }
}

bool ScenePuzzleView::IsBeginSupportAnimEnd() const {
    const AnimStartDirectionSupport* lineUp = _suportAnimator.Get();
    return !lineUp || lineUp->AnimEndFlg();
}

void ScenePuzzleView::OnBtnSkill(const Action& onEnd) {
    if (onEnd) {
        onEnd();
    }
}

// The line objects stay: they go with the scene.
void ScenePuzzleView::Dispose() {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->Dispose();
    }
    _lineDataList.clear();
    if (UIGameMain* main = _mainUI.Get()) {
        main->PuzzlePauseFunc = nullptr;
    }
}

// --- directions and the small character ---

void ScenePuzzleView::PlaySdCharAnim(AnimStateReset::EMessageType message, int32_t memberId, bool forced) {
    calls_.Add("PlaySdCharAnim", message, memberId, forced);
}

void ScenePuzzleView::PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId) {
    calls_.Add("PlaySdCharCrossVoiceAnim", subPosition, memberId);
}

void ScenePuzzleView::SetSupportSkillSdCharaAnimation(int32_t position, UISupportSkill::AnimationState state) {
    calls_.Add("SetSupportSkillSdCharaAnimation", position, state);
}

// The members' introduction comes first unless it is skipped; the line-up's and the direction's end
// flags are raised as each part ends.
void ScenePuzzleView::PlayDirectionAnimReadyGo(bool skipSupport, const Action& onEnd) {
    calls_.Add("PlayDirectionAnimReadyGo", skipSupport, static_cast<bool>(onEnd));
    const bool skip = skipSupport || SkipSupportDirection;
    if (DirectionAnimController* direction = directionAnimCom.Get()) {
        direction->ResetAnimEndFlg();
    }
    AnimStartDirectionSupport* lineUp = _suportAnimator.Get();
    if (lineUp) {
        lineUp->SetAnimEndFlg(skip);
    }
    const float introduction = skip ? 0.0f : SupportIntroductionSeconds;
    if (!skip) {
        UtilityCoroutine::Run::WaitFunc(*this, introduction, [lineUp = Engine::Ref<AnimStartDirectionSupport>(lineUp)] {
            if (lineUp) {
                lineUp->SetAnimEndFlg(true);
            }
        });
    }
    UtilityCoroutine::Run::WaitFunc(*this, introduction + ReadyGoSeconds, [this, onEnd] {
        if (DirectionAnimController* direction = directionAnimCom.Get()) {
            direction->SetAnimEndFlg();
        }
        if (onEnd) {
            onEnd();
        }
    });
}

void ScenePuzzleView::PlayDirectionAnimTimeUp(const Action& onEnd) {
    calls_.Add("PlayDirectionAnimTimeUp", static_cast<bool>(onEnd));
    endAfter(TimeUpSeconds, onEnd);
}

void ScenePuzzleView::PlayDirectionAnimLastBonus(const Action& onEnd) {
    calls_.Add("PlayDirectionAnimLastBonus", static_cast<bool>(onEnd));
    endAfter(LastBonusSeconds, onEnd);
}

void ScenePuzzleView::LastBonusSpotAnimation(const std::shared_ptr<Engine::Sprite>& picture, const Action& onEnd) {
    calls_.Add("LastBonusSpotAnimation", picture != nullptr, static_cast<bool>(onEnd));
    endAfter(SpotAnimationSeconds, onEnd);
}

// --- links and outlines ---

int32_t ScenePuzzleView::calcChainCountBySkillAndItem(int32_t pieces) const {
    return tiers_.AdjustedCount(pieces, _isChainItemUse, PuzzleOptions::Current().EnableBombCreateNum());
}

float ScenePuzzleView::getLineTexPos(int32_t pieces) const {
    return ChainLevelTiers::TexPos(tiers_.LineTier(calcChainCountBySkillAndItem(pieces)));
}

float ScenePuzzleView::getEdgeLineTexPos(int32_t pieces) const {
    return ChainLevelTiers::TexPos(tiers_.EdgeTexTier(calcChainCountBySkillAndItem(pieces)));
}

float ScenePuzzleView::getEdgeLineSize(int32_t pieces) const {
    return ChainLevelTiers::Size(tiers_.EdgeSizeTier(calcChainCountBySkillAndItem(pieces)));
}

LineData& ScenePuzzleView::addLine(int32_t linkIndex) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Line_" + std::to_string(linkIndex));
    auto* line = object->AddComponent<Engine::WorldLine>();
    line->SetSharedMaterial(_lineMaterial);
    line->SetSortingOrder(kLineSortingOrder);
    line->SetUseWorldSpace(true);
    line->SetPositions({{}, {}});
    object->GetTransform()->SetParent(_lineObjTrans.Get(), false);
    object->SetLayerByName(Define::GameDefine::Layer::Line);
    object->SetTag(std::string(Define::GameDefine::Tag::BlockLine));
    auto* trigger = object->AddComponent<Engine::BoxShape>();
    trigger->SetTrigger(true);
    // No end point equals the unset one, so a new line always has its node and trigger placed.
    const float unset = std::numeric_limits<float>::quiet_NaN();
    _lineDataList.push_back({line, trigger, object->GetTransform(), {unset, unset, unset}, {unset, unset, unset},
                             line->StartColor(), line->StartWidth(), false,
                             line->Enabled() && trigger->Enabled()});
    countLineRender = static_cast<int32_t>(_lineDataList.size());
    return _lineDataList.back();
}

void ScenePuzzleView::layLine(LineData& entry, const BlockLine& link, const LinkLook& look) {
    const Engine::Vec3 a = inFront(link.ElementA->Position());
    const Engine::Vec3 b = inFront(link.ElementB->Position());
    if (entry.drawnWidth != look.width) {
        entry.lineRender->SetStartWidth(look.width);
        entry.lineRender->SetEndWidth(look.width);
        entry.drawnWidth = look.width;
    }
    // Most links lie still from frame to frame; one whose ends stayed keeps its fade, node and trigger.
    const bool endsStayed = entry.drawnA == a && entry.drawnB == b;
    const bool colourStayed = endsStayed && entry.colourFollowsEnds && entry.drawnColor.r == look.texPos;
    if (look.recolour && !colourStayed) {
        const float fade = std::clamp(1.8f - BlockDefine::BlockLineLengthFactor * (b - a).Magnitude(), 0.0f, 1.0f);
        const Engine::Color color{look.texPos, fade, 0.0f, 0.0f};
        if (!(entry.drawnColor == color)) {
            entry.lineRender->SetStartColor(color);
            entry.lineRender->SetEndColor(color);
            entry.drawnColor = color;
        }
    }
    entry.colourFollowsEnds = look.recolour || (endsStayed && entry.colourFollowsEnds);
    if (!endsStayed) {
        posA = a;
        posB = b;
        pointMiddle = (posA + posB) * 0.5f;
        entry.lineRender->SetPosition(0, posA);
        entry.lineRender->SetPosition(1, posB);
        entry.drawnA = posA;
        entry.drawnB = posB;
        placeTrigger(entry, link);
    }
    if (!entry.shown) {
        // Shown after its trigger is placed, so that the physics world builds the trigger once.
        entry.lineRender->SetEnabled(true);
        entry.collider->SetEnabled(true);
        entry.shown = true;
    }
}

void ScenePuzzleView::placeTrigger(const LineData& entry, const BlockLine& link) const {
    Engine::Transform& node = *entry.trans;
    node.SetPosition({pointMiddle.x, pointMiddle.y, node.Position().z});
    const float angle = MyMathAtan::myAtan2(posB.y - posA.y, posB.x - posA.x) * kDegreesPerRadian;
    node.SetRotation(Engine::Quaternion::Euler({0.0f, 0.0f, angle}));
    // A changed outline rebuilds the trigger in the physics world, so one that kept its size is left
    // as it is.
    if (entry.collider->Offset() != Engine::Vec2{}) {
        entry.collider->SetOffset({});
    }
    const float length = (link.ElementB->LocalPosition() - link.ElementA->LocalPosition()).Magnitude();
    const Engine::Vec2 box{length, BlockDefine::LineColSize};
    if (length > 0.0f && entry.collider->Size() != box) {
        entry.collider->SetSize(box);
    }
}

void ScenePuzzleView::DrawChainLine(const BlockGroupContainer& groups) {
    countLineRender = static_cast<int32_t>(_lineDataList.size());
    counterLine = 0;
    const PuzzleOptions& options = PuzzleOptions::Current();
    const int32_t bombCreateNum = options.EnableBombCreateNum();
    LinkLook look{0.0f, options.LineWidth(), false};
    for (int32_t index = 0; index < groups.Count(); ++index) {
        const BlockGroup& group = *groups.Item(index);
        const auto pieces = static_cast<int32_t>(group.Blocks.size());
        if (pieces < BlockDefine::EnableConnectNum) {
            continue;
        }
        look.texPos = ChainLevelTiers::TexPos(tiers_.LineTier(tiers_.AdjustedCount(pieces, _isChainItemUse, bombCreateNum)));
        look.recolour = !group.IsDeleting();
        for (size_t link = 0; link < group.Lines.size(); ++link) {
            const BlockLine& line = *group.Lines[link];
            if (line.IsVisible && !line.IsDelete) {
                LineData& entry = counterLine < countLineRender ? _lineDataList[static_cast<size_t>(counterLine)]
                                                                : addLine(static_cast<int32_t>(link));
                layLine(entry, line, look);
                ++counterLine;
            }
        }
    }
    for (size_t index = static_cast<size_t>(counterLine); index < _lineDataList.size(); ++index) {
        LineData& spare = _lineDataList[index];
        if (spare.shown) {
            spare.lineRender->SetEnabled(false);
            spare.collider->SetEnabled(false);
            spare.shown = false;
        }
    }
}

void ScenePuzzleView::DrawBlockEdge(const BlockGroupContainer& groups) {
    const int32_t low = tiers_.Threshold(0);
    const int32_t high = tiers_.Threshold(ChainLevelTiers::LevelCount - 1);
    const int32_t bombCreateNum = PuzzleOptions::Current().EnableBombCreateNum();
    for (int32_t index = 0; index < groups.Count(); ++index) {
        const BlockGroup& group = *groups.Item(index);
        if (group.IsDeleting()) {
            continue;
        }
        const int32_t count =
            tiers_.AdjustedCount(static_cast<int32_t>(group.Blocks.size()), _isChainItemUse, bombCreateNum);
        float texPos = ChainLevelTiers::TexPos(tiers_.EdgeTexTier(count));
        float size = ChainLevelTiers::Size(tiers_.EdgeSizeTier(count));
        if (count < low) {
            texPos = ChainLevelTiers::TexPos(0);
            size = ChainLevelTiers::Size(0);
        } else if (count >= high) {
            texPos = ChainLevelTiers::TexPos(ChainLevelTiers::TierCount - 1);
            size = ChainLevelTiers::Size(ChainLevelTiers::TierCount - 1);
        }
        for (BlockItem* piece : group.Blocks) {
            piece->SetEdge(texPos, size);
        }
    }
}

void ScenePuzzleView::DeleteChainLine() {
    for (const LineData& entry : _lineDataList) {
        Engine::Destroy(entry.trans->GetSceneObject());
    }
    _lineDataList.clear();
}

}  // namespace Brevant::Scenes::Puzzle
