/*
 * Fills the mission panel from a stage mission or from texts and pictures handed in by the caller.
 * `Init` comes first in a normal stage: it takes the catalog, writes the description and remembers
 * the mode, and `UpdateMissionDisp` does nothing until then. Each update writes the progress text
 * before the gauge, because the gauge step copies that text into the tower's own text. Pictures
 * reach the target slots through `showSlot`, at once for bombs and through loader callbacks for
 * faces and events. Widgets are looked up through their references on each use, and a missing one
 * is skipped.
 */
#include "puzzle/view/hud/UIMission.h"

#include "engine/animation/StateAnimator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/extensions/EnumExtension.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/T.h"
#include "player/DataManager.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Type = UIMission::EActionType;

// The level that counts as cleared. Levels below it pick a bar sprite by their own number, so
// level 0 takes the first sprite.
constexpr int32_t kMissionLastLevel = 3;

// The kinds whose targets the panel shows as pictures: the erase and bomb missions.
bool isPictureMission(Type type) {
    // The range test relies on the erase and bomb kinds being numbered without a gap; another kind
    // placed between the two ends would lose its written description.
    const auto number = static_cast<int32_t>(type);
    return number >= static_cast<int32_t>(Type::EraseAll) && number <= static_cast<int32_t>(Type::BombGold);
}

// An index past the list gives null, which `showSlot` takes as "keep the picture already there".
std::shared_ptr<Engine::Sprite> pictureAt(const std::vector<std::shared_ptr<Engine::Sprite>>& list,
                                          size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

}  // namespace

UIMission::UIMission()
    : catalogSource([] {
          // The catalog is asked for when the source is called, at each `Init`, and not when the
          // panel is constructed.
          return std::shared_ptr<const Solvane::Localize::MessageCatalog>(Solvane::Localize::T::Get());
      }) {}

void UIMission::SetPuzzleParam(std::shared_ptr<const PuzzleParameter> table) {
    // The tiers are read from the table before it is moved into the member below. Without a table
    // they fall back to the default ones.
    tiers_ = table ? ChainLevelTiers::From(*table, PuzzleParameter::DefaultName) : ChainLevelTiers();
    puzzleParam = std::move(table);
}

// The scene wires the widgets after the component is made, so the panel is cleared at its first frame,
// unless the play has already written into it.
void UIMission::OnStart() {
    // Both `Init` and the free texts set this flag, so whichever comes before the first frame
    // keeps its text and gauge.
    if (written_) {
        return;
    }
    if (Engine::TextWidget* title = _missionTitleText.Get()) {
        title->SetText("");
    }
    if (Engine::TextWidget* progress = _missionProgressText.Get()) {
        progress->SetText("");
    }
    // The maximum is 1 and not 0, since a zero maximum would fill the gauge. Coming after the
    // progress text is emptied, this also empties the tower's copy of it.
    setGuageProgress(0, 1);
}

// The catalog is taken before the description is made: the description is a catalog text.
void UIMission::Init(const MissionItemBase& item, GameMode mode) {
    // With no source the catalog stays null, and the description and the counter then come out
    // empty.
    catalog = catalogSource ? catalogSource() : nullptr;
    written_ = true;
    if (Engine::TextWidget* title = _missionTitleText.Get()) {
        title->SetText(getDescription(item.Type(), item.LowerLimit));
    }
    isInit = true;
    gameModeType = mode;
    // Only the tower mode switches objects here; the other modes leave the tower gauge and the
    // progress text as the scene set them.
    if (mode == GameMode::Tower) {
        if (Engine::SceneObject* tower = objTowerGuage.Get()) {
            tower->SetActive(true);
        }
        if (Engine::TextWidget* progress = _missionProgressText.Get()) {
            // The object is hidden but its text is still written on each update, since the tower's
            // text is copied from it.
            progress->GetSceneObject()->SetActive(false);
        }
        initTowerStep(item.ClearBorders(), item.ProgressMax());
    }
}

void UIMission::UpdateMissionDisp(const MissionItemBase* item) {
    // An update that arrives before `Init` is dropped, not kept for later.
    if (!item || !isInit) {
        return;
    }
    const auto level = static_cast<int32_t>(item->CurrentLevel());
    // A mission cleared in an earlier play freezes once it reaches its last level again.
    if (level < kMissionLastLevel || item->IsFirstClear) {
        // This goes into the progress widget before `setGuageProgress` runs below; the other way
        // round, the tower's text would lag one update behind.
        const std::string counter =
            getCounterSuffix(item->CurrentProgress(), item->ProgressMax(), item->Type());
        if (Engine::TextWidget* progress = _missionProgressText.Get()) {
            progress->SetText(counter);
        }
        setCleared(level == kMissionLastLevel);
        setGuageProgress(item->CurrentProgress(), item->ProgressMax());
        // At the last level the bar keeps the sprite it had. A negative level would become a huge
        // index and fail the size check.
        if (level < kMissionLastLevel && static_cast<size_t>(level) < sliderFillSprites.size()) {
            if (Engine::ImageWidget* bar = sliderBarImage.Get()) {
                bar->SetSprite(sliderFillSprites[static_cast<size_t>(level)]);
            }
        }
    }
    // This stands outside the branch above, so the tower gauge is hidden at the last level even
    // when the texts are frozen.
    if (level == kMissionLastLevel && gameModeType == GameMode::Tower) {
        if (Engine::SceneObject* tower = objTowerGuage.Get(); tower && tower->ActiveSelf()) {
            tower->SetActive(false);
        }
    }
}

// The full bomb mission shows pictures 0 to 3 in slots 0 to 3. A single kind uses slot 0 alone
// with its own picture, 3 for time, 2 for score and 1 for gold. No slot is hidden here, so one
// shown earlier stays.
void UIMission::SetBombTargetImages(EActionType type) {
    switch (type) {
        case Type::BombAll:
            for (int32_t slot = 0; slot < 4; ++slot) {
                showSlot(slot, pictureAt(bombImages, static_cast<size_t>(slot)));
            }
            break;
        case Type::BombTime:
            showSlot(0, pictureAt(bombImages, 3));
            break;
        case Type::BombScore:
            showSlot(0, pictureAt(bombImages, 2));
            break;
        case Type::BombGold:
            showSlot(0, pictureAt(bombImages, 1));
            break;
        default:
            break;
    }
}

void UIMission::SetCharTargetImage(EActionType type, const std::vector<int32_t>& memberIds,
                                   const std::vector<int32_t>* targetIds) {
    // The place in the list is the slot number. Ids beyond the slots are still requested, but
    // their pictures are dropped on arrival: with six slots, the seventh id asks for slot 6, which
    // `SetFreeImage` refuses.
    const auto eachInSlots = [this](const std::vector<int32_t>& ids) {
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            replaceFreeImage(ids[slot], static_cast<int32_t>(slot));
        }
    };
    switch (type) {
        case Type::EraseTarget:
            if (targetIds) {
                eachInSlots(*targetIds);
            }
            break;
        case Type::EraseLeader:
            // The leader is the first member, so an empty list has none to show.
            if (!memberIds.empty()) {
                replaceFreeImage(memberIds.front(), 0);
            }
            break;
        case Type::EraseAll:
            eachInSlots(memberIds);
            break;
        default:
            break;
    }
}

void UIMission::SetMacaronImage(int32_t eventId) {
    // The slot is turned on at once with whatever picture it has, and the event's own replaces it
    // when the loader delivers one.
    showSlot(0, nullptr);
    if (!loadEventPicture) {
        return;
    }
    loadEventPicture(eventId,
                     [self = Engine::Ref<UIMission>(this)](const std::shared_ptr<Engine::Sprite>& picture) {
                         if (self && picture) {
                             self->showSlot(0, picture);
                         }
                     });
}

void UIMission::replaceFreeImage(int32_t memberId, int32_t slot) {
    if (!loadFacePicture) {
        return;
    }
    // Unlike the macaron picture, the slot is not turned on until the face arrives; a load that
    // gives no picture leaves it untouched.
    loadFacePicture(memberId, [self = Engine::Ref<UIMission>(this),
                               slot](const std::shared_ptr<Engine::Sprite>& picture) {
        if (self && picture) {
            self->SetFreeImage(picture, slot);
        }
    });
}

void UIMission::SetFreeImage(std::shared_ptr<Engine::Sprite> picture, int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= targetImages.size()) {
        return;
    }
    showSlot(slot, picture);
}

// A slot is shown with the picture, keeping the one it had when none is given.
void UIMission::showSlot(int32_t slot, const std::shared_ptr<Engine::Sprite>& picture) {
    if (slot < 0 || static_cast<size_t>(slot) >= targetImages.size()) {
        return;
    }
    Engine::ImageWidget* image = targetImages[static_cast<size_t>(slot)].Get();
    if (!image) {
        return;
    }
    if (picture) {
        image->SetSprite(picture);
    }
    // The object is activated even without a new picture, so a null picture still makes the slot
    // visible.
    image->GetSceneObject()->SetActive(true);
}

void UIMission::SetFreeText(const std::string& text, Engine::TextAlignment anchor, int32_t fontSize,
                            bool isCleared) {
    // Only the title is written; the progress text keeps its last value.
    setText(_missionTitleText, text, Extensions::EnumExtension::ToTMPAlignmentOption(anchor), fontSize);
    setCleared(isCleared);
}

void UIMission::SetFreeText(const std::string& title, const std::string& progress, int32_t fontSize,
                            bool isCleared) {
    setText(_missionTitleText, title, Engine::TextAlignment::MidlineLeft, fontSize);
    setText(_missionProgressText, progress, Engine::TextAlignment::MidlineRight, fontSize);
    setCleared(isCleared);
}

void UIMission::setText(const Engine::Ref<Engine::TextWidget>& text, const std::string& value,
                        Engine::TextAlignment anchor, int32_t fontSize) {
    // Set before the widget is looked up, so the panel counts as written even when this text is
    // not wired.
    written_ = true;
    Engine::TextWidget* widget = text.Get();
    if (!widget) {
        return;
    }
    // The style is copied, changed and set back, which keeps its other settings. The best-fit
    // limit follows the size, so fitting cannot enlarge the text beyond what was asked.
    Engine::TextStyle style = widget->Style();
    style.alignment = anchor;
    style.size = fontSize;
    style.bestFitMaxSize = fontSize;
    widget->SetStyle(style);
    widget->SetText(value);
}

void UIMission::setCleared(bool isCleared) {
    if (Engine::StateAnimator* anim = _missionStateAnim.Get()) {
        anim->SetInteger(MissionParameter, isCleared ? 1 : 0);
    }
}

std::string UIMission::getDescription(EActionType type, uint64_t target) const {
    if (isPictureMission(type) || type == Type::Macaron) {
        return {};
    }
    if (type == Type::ChainCount) {
        // The target is capped before it is narrowed, since a larger value would not fit the
        // 32-bit argument. A tier below 2 has no text; tier 2 gives the key `PuzzleAction_0014_1`.
        const int32_t level = tiers_.ScoreLevel(static_cast<int32_t>(std::min<uint64_t>(target, INT32_MAX)));
        if (level < 2 || !catalog) {
            return {};
        }
        return catalog->GetString(Solvane::CompositeFormat::Format("PuzzleAction_0014_{0}", level - 1));
    }
    if (!catalog) {
        return {};
    }
    // The kind's number is padded to four digits, so a kind numbered 3 gives `PuzzleAction_0003`.
    const std::string key =
        Solvane::CompositeFormat::Format("PuzzleAction_{0:0000}", static_cast<int32_t>(type));
    return catalog->GetPluralString(key, key, static_cast<int64_t>(target), target);
}

std::string UIMission::getCounterSuffix(uint64_t current, uint64_t maximum, EActionType type) const {
    if (!catalog) {
        return {};
    }
    const std::string counter = Extensions::LongExtension::ToCammaSeparated(current) + " / " +
                                Extensions::LongExtension::ToCammaSeparated(maximum);
    // Whole times the goal fits into the progress: 25 of 10 gives 2, 7 of 10 gives 0. A zero
    // maximum gives 0 and avoids the division.
    const auto times = static_cast<int64_t>(maximum == 0 ? 0 : current / maximum);
    switch (type) {
        case Type::EraseAll:
        case Type::EraseLeader:
        case Type::EraseTarget:
        case Type::BombAll:
        case Type::BombTime:
        case Type::BombScore:
        case Type::BombGold:
            return catalog->GetPluralString("Common_Hnum", "Common_Hnum", times, counter);
        case Type::Score:
        case Type::Gold:
        case Type::Combo:
        case Type::Chain:
        case Type::Macaron:
            return counter;
        case Type::ShowTime:
        case Type::Skill:
        case Type::ChainCount:
            return catalog->GetPluralString("Common_Times", "Common_Times", times, counter);
        default:
            // A kind without a case shows this text on the panel itself. A new kind needs a case
            // here as well as its catalog texts.
            return UndefinedTypeText;
    }
}

void UIMission::setGuageProgress(uint64_t progress, uint64_t maximum) {
    if (Engine::TextWidget* tower = textMissionProgressTower.Get()) {
        if (Engine::TextWidget* progressText = _missionProgressText.Get()) {
            tower->SetText(progressText->Text());
        }
    }
    if (Engine::SliderWidget* gauge = sliderMain.Get()) {
        // Nothing to reach counts as reached, rather than the share of an empty goal.
        gauge->SetValue(maximum == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(maximum));
    }
}

void UIMission::initTowerStep(const std::vector<uint64_t>& borders, uint64_t maximum) {
    const auto& icons = Core::Manager::DataManager::Instance().GetMissions().EventTower().spriteStepIcon;
    // Border `i` belongs to marker `i` and icon `i`. The lists may differ in length, so each is
    // checked by itself and surplus borders are skipped. A border of 300 with a maximum of 1200
    // puts its marker at 0.25.
    for (size_t i = 0; i < borders.size(); ++i) {
        if (i < sliderStep.size()) {
            if (Engine::SliderWidget* marker = sliderStep[i].Get()) {
                marker->SetValue(maximum == 0 ? 1.0f
                                              : static_cast<float>(borders[i]) / static_cast<float>(maximum));
            }
        }
        if (i < imageStepIcon.size() && i < icons.size()) {
            if (Engine::ImageWidget* icon = imageStepIcon[i].Get()) {
                icon->SetSprite(icons[i]);
            }
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
