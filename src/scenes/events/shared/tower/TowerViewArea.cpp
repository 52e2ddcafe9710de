/*
 * Draws one area of an event's tower, moves the member marker between its spots and scrolls a
 * chosen spot into view. SetUISpot comes first: it copies the area's data and fills listStageObj,
 * which the marker and the scroll then index. A marker move is a chain of callbacks, from
 * SetPosMemberIcon through jumpMarker, landMarker and MovePosScroll to jumpMarker again, and a
 * step with nothing to animate goes on at once. isMemverPosMoving and isEventEnd block taps and
 * jump buttons, while iPlayerSpotNo, which is 1-based, is the spot the jumps count from.
 */
#include "scenes/events/shared/tower/TowerViewArea.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "scenes/events/shared/tower/TowerView.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using TowerAreaSpot = UIEventTowerSpotPrefab::ClassData;

bool towerSpotUnfinished(const TowerAreaSpot& spot) { return spot.Step < Define::GameDefine::MaxMissionStep; }
// Being open needs both tests. A spot that is unfinished but cannot be played yet passes only the
// one above, which is the test Jump::Min uses.
bool towerSpotOpen(const TowerAreaSpot& spot) { return spot.isCanPlay && towerSpotUnfinished(spot); }

// The first entry from `from` down to `to` (both included) that passes; none for an empty span.
template <class Test>
std::optional<std::size_t> towerSpotsDownward(const std::vector<TowerAreaSpot>& spots, std::int64_t from, std::int64_t to, Test test) {
    // The start is held to the last entry and the end to entry 0, so callers may pass bounds
    // outside the list. The signed index matters: k has to reach -1 to end the loop, and an
    // unsigned one would wrap round instead.
    for (std::int64_t k = std::min<std::int64_t>(from, static_cast<std::int64_t>(spots.size()) - 1);
         k >= std::max<std::int64_t>(to, 0); --k) {
        if (test(spots[static_cast<std::size_t>(k)])) {
            return static_cast<std::size_t>(k);
        }
    }
    return std::nullopt;
}

template <class Test>
std::optional<std::size_t> towerSpotsUpward(const std::vector<TowerAreaSpot>& spots, std::int64_t from, std::int64_t to, Test test) {
    // With five spots, from -1 to 9 checks entries 0 to 4. An empty list makes the upper bound -1,
    // so the loop never starts.
    for (std::int64_t k = std::max<std::int64_t>(from, 0);
         k <= std::min<std::int64_t>(to, static_cast<std::int64_t>(spots.size()) - 1); ++k) {
        if (test(spots[static_cast<std::size_t>(k)])) {
            return static_cast<std::size_t>(k);
        }
    }
    return std::nullopt;
}

template <class T>
const T* towerViewAreaEntry(const std::vector<T>& list, std::size_t index) {
    // Callers pass AreaNo - 1 cast to size_t. An AreaNo of 0 wraps to a huge index and gives null
    // here, just like an area past the end.
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

// With five spots and the marker on spot 3, Max checks entries 4 then 3, Next checks 3 then 4,
// Prev checks 1 then 0, and Min checks 0, 1, 2. Before any spot is set, playerSpotNo is -1: Max
// and Next then search the whole list, while Prev and Min have an empty span and find nothing.
std::optional<std::size_t> TowerViewArea::FindJump(const std::vector<TowerAreaSpot>& spots, std::int32_t playerSpotNo,
                                                   Jump jump) {
    // The marker's spot is entry i - 1, so entry i is the one after it.
    const std::int64_t i = playerSpotNo;
    const auto last = static_cast<std::int64_t>(spots.size()) - 1;
    switch (jump) {
        case Jump::Max:
            return towerSpotsDownward(spots, last, i, towerSpotOpen);
        case Jump::Next:
            return towerSpotsUpward(spots, i, last, towerSpotOpen);
        case Jump::Prev:
            return towerSpotsDownward(spots, i - 2, 0, towerSpotOpen);
        // The upper bound i - 1 is the marker's own entry, so Min can return the spot the marker
        // is already on. The other three jumps leave that entry out.
        case Jump::Min:
            return towerSpotsUpward(spots, 0, i - 1, towerSpotUnfinished);
    }
    return std::nullopt;
}

// With content 3000 high, a screen of 1000 and a setting of 0.03, a spot at 1500 gives (1500 -
// 500) / 2000 + 0.03 = 0.53. A spot at 300 gives -0.07, which is held at 0, so the lowest spots
// show below the middle of the screen.
float TowerViewArea::ScrollTarget(float spotY, float contentHeight, float screenHeight, float setting) {
    const float range = contentHeight - screenHeight;
    // This also keeps a zero or negative range out of the division below.
    if (range <= 0.0f) {
        return 0.0f;
    }
    return std::clamp((spotY - screenHeight * 0.5f) / range + setting, 0.0f, 1.0f);
}

// Grows listStageObj until it holds the index, so entry k of the list stays the object for entry k
// of listData. Returns null when the template or the parent is not set or the new object lacks its
// component; callers have to check.
UIEventTowerSpotPrefab* TowerViewArea::spotObject(std::size_t index) {
    while (listStageObj.size() <= index) {
        if (!classData.objSpotPrefab || !transSpotParent) {
            return nullptr;
        }
        Engine::SceneObject* made = classData.objSpotPrefab->Instantiate(transSpotParent->GetTransform());
        listStageObj.emplace_back(made ? made->GetComponent<UIEventTowerSpotPrefab>() : nullptr);
        if (!listStageObj.back()) {
            Debug::LogError("TowerViewArea: the spot template has no UIEventTowerSpotPrefab");
            // The empty entry is taken out again, so the list's size still counts usable objects
            // and a later call tries to make this one anew.
            listStageObj.pop_back();
            return nullptr;
        }
    }
    return listStageObj[index].Get();
}

// Needs index to be below listData.size(), which SetUISpot ensures through its drawn count.
// Without a position for the spot, the object stays where it was.
void TowerViewArea::placeSpot(UIEventTowerSpotPrefab& spot, std::size_t index) {
    const auto& areas = classData.isHard ? listSpotPosAreaHard : listSpotPosArea;
    const auto* positions = towerViewAreaEntry(areas, static_cast<std::size_t>(classData.AreaNo - 1));
    const Engine::Vec2* at = positions ? towerViewAreaEntry(*positions, index) : nullptr;
    if (at && spot.rectThis) {
        spot.rectThis->SetAnchoredPosition(*at);
    }
    // The order of this array has to match the order of spriteSpot, since the loop pairs them by
    // index. It ends at the shorter of the two, so a shorter spriteSpot leaves the remaining
    // pictures as they were.
    std::shared_ptr<Engine::Sprite>* pictures[] = {&spot.spriteClear, &spot.spriteScore, &spot.spriteSkill,
                                                   &spot.spriteErase, &spot.spriteBomb, &spot.spriteChain};
    for (std::size_t k = 0; k < std::size(pictures) && k < spriteSpot.size(); ++k) {
        *pictures[k] = spriteSpot[k];
    }
    spot.SetUI(classData.listData[index], this);
    spot.SetUIProgress(spriteSpotProgress, spriteSpotProgressBg);
    spot.SetUISpriteTreasure(spriteTreasure, spriteTreasureClear);
}

void TowerViewArea::SetUISpot(const ClassData& data) {
    // Objects are reused between areas. Going from an area of ten spots to one of six, all ten are
    // scaled away here and the loop below brings back the first six.
    for (const auto& spot : listStageObj) {
        if (spot) {
            spot->SetUIScale(false);
        }
    }
    classData = data;
    const auto& areas = classData.isHard ? listSpotPosAreaHard : listSpotPosArea;
    const auto* positions = towerViewAreaEntry(areas, static_cast<std::size_t>(classData.AreaNo - 1));
    // An area without a position list counts as zero positions, so no spot is drawn for it.
    const std::size_t drawn = std::min(classData.listData.size(), positions ? positions->size() : 0);
    if (drawn < classData.listData.size()) {
        // The event's template places fewer spots than the area has missions: those past it are left out.
        Debug::LogError("TowerViewArea: area " + std::to_string(classData.AreaNo) + (classData.isHard ? " hard" : "") +
                        " has " + std::to_string(classData.listData.size()) + " missions but " +
                        std::to_string(drawn) + " spot positions");
    }
    for (std::size_t k = 0; k < drawn; ++k) {
        UIEventTowerSpotPrefab* spot = spotObject(k);
        if (!spot) {
            break;
        }
        spot->SetUIScale(true);
        placeSpot(*spot, k);
        // Each spot is handed to the one before it through SetLoad, so the link can be made only
        // once the later object exists. That is why it is done from k back to k - 1.
        if (k > 0) {
            spot->SetActiveLoad(true);
            if (UIEventTowerSpotPrefab* before = listStageObj[k - 1].Get()) {
                before->SetLoad(*spot);
            }
        }
        // No spot follows the last one, so its load is switched off. This has to come after the
        // block above, which has just switched it on.
        if (k + 1 == drawn) {
            spot->SetActiveLoad(false);
        }
    }
    // All hard areas share the last picture of spriteAreaBg, while a normal area takes the one at
    // AreaNo - 1. When there is none, the picture already shown stays.
    const auto background = classData.isHard ? (spriteAreaBg.empty() ? nullptr : spriteAreaBg.back())
                                             : (towerViewAreaEntry(spriteAreaBg, static_cast<std::size_t>(classData.AreaNo - 1))
                                                    ? spriteAreaBg[static_cast<std::size_t>(classData.AreaNo - 1)]
                                                    : nullptr);
    if (imageBg && background) {
        imageBg->SetSprite(background);
    }
    const auto& heights = classData.isHard ? contentHeightAreaHard : contentHeightArea;
    if (const float* height = towerViewAreaEntry(heights, static_cast<std::size_t>(classData.AreaNo - 1));
        height && rectContent) {
        // Only the height changes; the width is passed back as it was. MovePosScroll reads this
        // height for its scroll range, so it has to be set before the first scroll in the new
        // area.
        rectContent->SetSizeDelta({rectContent->SizeDelta().x, *height});
    }
}

void TowerViewArea::setTapCover(bool shown) {
    if (towerView) {
        towerView->SetActiveTapCover(shown);
    }
}

// Null until SetPosMemberIcon has made the marker.
Engine::SceneObject* TowerViewArea::GetMemberIcon() const { return trasnMemberIcon.Get(); }

void TowerViewArea::SetPosMemberIcon(std::int32_t spot, std::function<void()> onFinished,
                                     std::function<void()> onUpAnimFinished, bool isScrollAnim) {
    // The new spot counts from here on, before the marker has travelled, so PlayerSpotNo already
    // gives the target during the move.
    iPlayerSpotNo = spot;
    const std::int32_t index = spot - 1;
    isMemverPosMoving = true;
    // The marker is made at the first move that finds a spot object to hang it on, and is kept for
    // later moves. Spot 3 uses object 2; a number without an object uses object 0. With no spots
    // at all there is no marker, and the chain runs on without one.
    if (!trasnMemberIcon && classData.objMember && !listStageObj.empty()) {
        const std::size_t at =
            index >= 0 && static_cast<std::size_t>(index) < listStageObj.size() ? static_cast<std::size_t>(index) : 0;
        if (UIEventTowerSpotPrefab* under = listStageObj[at].Get(); under && under->rectUnitPos) {
            trasnMemberIcon = classData.objMember->Instantiate(under->rectUnitPos->GetSceneObject()->GetTransform());
            memberPicture = trasnMemberIcon ? trasnMemberIcon->GetComponentInChildren<UI::UIImageRootObject>() : nullptr;
        }
    }
    setTapCover(true);
    auto risen = [self = Engine::Ref<TowerViewArea>(this), index, onFinished = std::move(onFinished),
                  onUpAnimFinished = std::move(onUpAnimFinished), isScrollAnim]() mutable {
        // Runs before the check on self because the caller's callback is owed even if this area is
        // gone, and because the callback itself could remove the area.
        Extensions::ActionExtension::SafeCall(onUpAnimFinished);
        if (!self) {
            return;
        }
        // A spot past the drawn ones lands on the first.
        const std::size_t at = index >= 0 && static_cast<std::size_t>(index) < self->listStageObj.size()
                                   ? static_cast<std::size_t>(index)
                                   : 0;
        self->landMarker(at, std::move(onFinished), isScrollAnim);
    };
    // Scaling to 0 is the rise; landMarker later asks for 1 to bring the marker back.
    jumpMarker(0.0f, std::move(risen));
}

// A marker that cannot run a tween (none yet, or hidden) still hands the move on.
void TowerViewArea::jumpMarker(float scale, std::function<void()> onEnd) {
    if (!trasnMemberIcon) {
        Extensions::ActionExtension::SafeCall(onEnd);
        return;
    }
    Engine::TweenOptions options;
    options.time = MemberJumpSeconds;
    options.ease = Engine::Ease::Linear;
    options.isLocal = true;
    // Copied, not moved, because the branch below still needs onEnd when no tween starts.
    options.onComplete = onEnd;
    if (!Engine::Tweens::ScaleTo(trasnMemberIcon.Get(), {scale, scale, 1.0f}, std::move(options))) {
        // Sets the final scale directly, so the marker ends at the same size as after a tween.
        trasnMemberIcon->GetTransform()->SetLocalScale({scale, scale, 1.0f});
        Extensions::ActionExtension::SafeCall(onEnd);
    }
}

void TowerViewArea::landMarker(std::size_t index, std::function<void()> onFinished, bool isScrollAnim) {
    UIEventTowerSpotPrefab* spot = index < listStageObj.size() ? listStageObj[index].Get() : nullptr;
    if (trasnMemberIcon && spot && spot->rectUnitPos) {
        // The marker is shrunk to nothing at this point, so the change of parent is not seen.
        // Passing false keeps its local values rather than its place in the world, and the zeroed
        // positions then put it exactly on rectUnitPos.
        trasnMemberIcon->GetTransform()->SetParent(spot->rectUnitPos->GetSceneObject()->GetTransform(), false);
        trasnMemberIcon->GetTransform()->SetLocalPosition({});
        if (Engine::LayoutRect* rect = trasnMemberIcon->GetTransform()->GetLayoutRect()) {
            rect->SetAnchoredPosition({});
        }
    }
    auto landed = [self = Engine::Ref<TowerViewArea>(this), onFinished = std::move(onFinished)]() mutable {
        if (self) {
            // The cover and the moving flag are cleared before onFinished, so a callback that
            // calls OnClickSpot or starts another move finds the area free.
            self->setTapCover(false);
            self->isMemverPosMoving = false;
        }
        Extensions::ActionExtension::SafeCall(onFinished);
    };
    // The marker grows back only after the scroll has ended. If the area is gone by then, landed
    // is called directly so that onFinished still runs.
    MovePosScroll(static_cast<std::int32_t>(index),
                  [self = Engine::Ref<TowerViewArea>(this), landed = std::move(landed)]() mutable {
                      if (self) {
                          self->jumpMarker(1.0f, std::move(landed));
                      } else {
                          landed();
                      }
                  },
                  isScrollAnim);
}

// Has an effect only once SetPosMemberIcon has made the marker, since memberPicture is found
// there. A team without a leader leaves the picture unchanged.
void TowerViewArea::UpdateUIMemberIcon(const App::ClientData::Unit& team) {
    const auto* leader = team.Leader();
    if (leader && memberPicture) {
        memberPicture->ReplaceTexture(UI::TextureType::PuzzleChara, leader->MemberId());
    }
}

// Spot objects are made under transSpotParent, so this one switch covers them all; the spots keep
// their own scale and data.
void TowerViewArea::SetActiveViewStage(bool shown) {
    if (transSpotParent) {
        transSpotParent->SetActive(shown);
    }
}

// Records the spot but does not move the marker itself. A challenge on the spot already recorded
// goes to OnChallenge; a challenge on another spot only selects that one, with the select sound.
void TowerViewArea::OnClickSpot(const UIEventTowerSpotPrefab::ClassData& data, bool isChallenge) {
    if (isMemverPosMoving || isEventEnd) {
        return;
    }
    if (isChallenge && data.SpotPosNo == iPlayerSpotNo) {
        if (towerView) {
            towerView->OnChallenge();
        }
    } else {
        Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
        if (towerView) {
            towerView->OnSelectMission(data);
        }
    }
    // Written last because the comparison above needs the spot recorded before this tap.
    iPlayerSpotNo = data.SpotPosNo;
}

void TowerViewArea::jumpTo(Jump jump) {
    if (isMemverPosMoving || isEventEnd) {
        return;
    }
    if (const auto found = FindJump(classData.listData, iPlayerSpotNo, jump)) {
        // Passes false so that a jump always selects. Jump::Min can land on the marker's own spot,
        // which would otherwise start a challenge.
        OnClickSpot(classData.listData[*found], false);
    }
}

void TowerViewArea::MovePosScroll(std::int32_t index, std::function<void()> onEnd, bool isAnim) {
    UIEventTowerSpotPrefab* spot =
        index >= 0 && static_cast<std::size_t>(index) < listStageObj.size() ? listStageObj[static_cast<std::size_t>(index)].Get()
                                                                           : nullptr;
    if (!spot || !spot->rectThis || !rectContent || !scrollBg) {
        // Nothing to scroll to: the caller goes on, so the tap cover never stays up.
        Extensions::ActionExtension::SafeCall(onEnd);
        return;
    }
    // One callback is held at a time, and storing a new one replaces the one before it.
    onEndMoveScroll = std::move(onEnd);
    const float target = ScrollTarget(spot->rectThis->AnchoredPosition().y, rectContent->SizeDelta().y,
                                      static_cast<float>(Define::GameDefine::GameScreenBaseHeight()), scrollPosSetting);
    // The earlier tween has to stop first, or two of them would write the scroll position in turn.
    scrollTween.Stop();
    if (isAnim) {
        Engine::TweenOptions options;
        options.time = ScrollMoveDuration;
        options.ease = Engine::Ease::OutQuad;
        options.onComplete = [self = Engine::Ref<TowerViewArea>(this)] {
            if (self) {
                self->movingScrollEnd();
            }
        };
        scrollTween = Engine::Tweens::Value(
            GetSceneObject(), scrollBg->NormalizedPosition().y, target,
            [self = Engine::Ref<TowerViewArea>(this)](float position) {
                if (self) {
                    self->movingPosScroll(position);
                }
            },
            std::move(options));
        // A running tween calls movingScrollEnd by itself. If none could be started, the code
        // falls through and jumps to the target, as it does for isAnim false.
        if (scrollTween) {
            return;
        }
    }
    movingPosScroll(target);
    movingScrollEnd();
}

void TowerViewArea::movingPosScroll(float position) {
    if (scrollBg) {
        // Ends any movement left over from a drag, which would otherwise work against the position
        // set next.
        scrollBg->StopMovement();
        scrollBg->SetNormalizedPosition({scrollBg->NormalizedPosition().x, position});
    }
}

void TowerViewArea::movingScrollEnd() {
    // The callback is taken out and the field cleared before it runs. It may call MovePosScroll
    // and store a new callback, which clearing the field afterwards would wipe out.
    auto onEnd = std::move(onEndMoveScroll);
    onEndMoveScroll = nullptr;
    Extensions::ActionExtension::SafeCall(onEnd);
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
