/*
 * Runs the beginner tutorial's current step on the screen that asks for it. ExectionTutorial reads
 * the step from the player's tutorial progress and branches to the first draw, the name entry, the
 * guided draw or the caller's onFinish. The name entry and the guided draw first pass through
 * ButtonRestrict, which tests each button's markers against step and sub-step and puts the arrow
 * on a match. Steps advance through NotTutorialEndThenIncrementStep, and failed requests of the
 * first draw and the step after the name entry end at the logout notice.
 */
#include "scenes/tutorial/TutorialManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/DateUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "services/calls/gacha/GachaPlayGachaDataService.h"
#include "services/calls/profile/ProfileService.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/dialogs/UIDialogInputName.h"
#include "ui/display/TutorialMarker.h"

namespace Brevant::Scenes::Tutorial {
namespace {

using App::ClientData::TutorialPopup;
using App::ClientData::TutorialStep;
using Core::Manager::DataManager;
using Extensions::ActionExtension;
using TutorialProgress = App::ClientData::Tutorial;

TutorialProgress& progress() {
    return DataManager::Instance().Tutorial();
}

// A logical error would leave the tutorial's screen waiting for ever with its buttons restricted; the
// logout notice takes the player back to the title, where the next start resumes the step.
void endAtLogoutNotice() {
    Core::Manager::NetworkManager::NotifyLogout(nullptr);
}

// The name entry's request: the game server takes the player's name or says why not.
void sendNameToGameServer(const std::string& name, std::function<void()> onAccepted,
                          std::function<void(const std::string& reason)> onRefused) {
    using Data::TypeMap::Profile::ProfileChangeNameDataRes;
    Data::Service::Profile::ProfileService::RequestUpdateName(
        name,
        [onAccepted = std::move(onAccepted)](const std::optional<ProfileChangeNameDataRes>&) {
            ActionExtension::SafeCall(onAccepted);
        },
        [onRefused = std::move(onRefused)](const Solvane::Http::DorroResError& error,
                                           const std::optional<ProfileChangeNameDataRes>&) {
            ActionExtension::SafeCall(onRefused, error.reason);
        });
}

// The empty string for other steps tells ExectionTutorial to log nothing.
const char* stepName(TutorialStep step) {
    switch (step) {
        case TutorialStep::BeginTutorial:
            return "the first draw and the guided play";
        case TutorialStep::InputName:
            return "the name input";
        case TutorialStep::PlayGacha:
            return "the guided draw";
        case TutorialStep::GameCycle:
            return "the return home";
        default:
            return "";
    }
}

}  // namespace

void TutorialManager::ExectionTutorial(SceneLevel level, std::function<void()> onFinish) {
    const TutorialStep step = progress().Tutorialstep();
    if (step == TutorialStep::End) {
        return;
    }
    // Kept before the step runs, because inputName starts the next step on this same screen after
    // the name is taken.
    nowScene = level;
    if (const std::string name = stepName(step); !name.empty()) {
        Engine::Log::Info("The tutorial runs " + name + " on scene " + std::to_string(static_cast<int>(level)));
    }
    // Just BeginTutorial and GameCycle use onFinish: the first hands it to the start dialog, the
    // second calls it at once. The name entry and the guided draw drop it, so a caller must not
    // wait for it there.
    switch (step) {
        case TutorialStep::BeginTutorial:
            beginTutorial(std::move(onFinish));
            break;
        case TutorialStep::InputName:
            inputName();
            break;
        case TutorialStep::PlayGacha:
            playGacha();
            break;
        case TutorialStep::GameCycle:
            ActionExtension::SafeCall(onFinish);
            break;
        default:
            break;
    }
}

void TutorialManager::NotTutorialEndThenIncrementStep(std::function<void()> onEnd,
                                                      std::function<void()> onError) {
    if (progress().Tutorialstep() == TutorialStep::End) {
        ActionExtension::SafeCall(onEnd);
        return;
    }
    // The arrow marks a button of the step being left, so it goes before the request. If the
    // request fails it is not put back; onError has to deal with the screen.
    destroyArrow();
    progress().IncrementTutorialStep(std::move(onEnd), std::move(onError));
}

void TutorialManager::ButtonRestrict() {
    // The list is rebuilt on each call, so buttons from an earlier screen are not touched again.
    buttons.clear();
    for (UI::UIButton* button : Engine::SceneObject::FindComponentsOfType<UI::UIButton>()) {
        buttons.emplace_back(button);
    }
    for (const Engine::Ref<UI::UIButton>& button : buttons) {
        button->SetEnabled(restrict(*button));
    }
}

std::int32_t TutorialManager::GetTutorialGachaMember() {
    // Follows the order of the member list, so with several drawn members the one listed first is
    // returned.
    for (const auto& member : DataManager::Instance().MemberList().List()) {
        const std::int32_t id = member->MemberId();
        if (id != TutorialProgress::InitialMemberID0 && id != TutorialProgress::InitialMemberID1 &&
            id != TutorialProgress::InitialMemberID2) {
            return id;
        }
    }
    return 0;
}

void TutorialManager::OnDestroy() {
    // The arrow hangs under a button, not under this manager, so it would otherwise stay behind on
    // the screen.
    destroyArrow();
}

void TutorialManager::beginTutorial(std::function<void()> onFinish) {
    // Shared by both paths below, so the start dialog opens with the same onFinish whether or not
    // a draw was needed.
    auto showStart = [onFinish = std::move(onFinish)] {
        progress().OpenTutorialDialog(TutorialPopup::Start, onFinish);
    };
    const auto owned = DataManager::Instance().MemberList().List().size();
    // Owning more than the starting members means the draw was already made, so a resumed step
    // must not draw and pay again. With a starting number of 3, for example, 3 members lead to the
    // draw and 4 go straight to the dialog.
    if (owned > static_cast<std::size_t>(TutorialProgress::InitialMemberNum)) {
        showStart();
        return;
    }
    const auto listTime = static_cast<std::int32_t>(
        Extensions::DateTimeExtension::ToUnixTime(Common::Utility::DateUtil::Now()));
    Data::Service::Gacha::GachaPlayGachaDataService::PlayGachaData(
        TutorialProgress::TutorialGachaID, Define::GameDefine::GachaType::Gold, listTime,
        [showStart](const std::optional<PlayAnswer>& answer) {
            // The member and the gold are settled before the dialog opens, so what follows already
            // sees the drawn member.
            addDrawnMember(answer);
            showStart();
        },
        [](const auto&, const auto&) { endAtLogoutNotice(); });
}

void TutorialManager::inputName() {
    ButtonRestrict();
    Engine::Ref<TutorialManager> self(this);
    UI::UIDialogInputName::Open(
        [self] {
            if (!self) {
                return;
            }
            // Runs once the name is accepted. After the step has advanced, ExectionTutorial reads
            // the new step and carries on here without the player changing screens; onFinish is
            // null because no caller is waiting.
            self->NotTutorialEndThenIncrementStep(
                [self] {
                    if (self) {
                        self->ExectionTutorial(self->nowScene, nullptr);
                    }
                },
                endAtLogoutNotice);
        },
        sendNameToGameServer);
}

void TutorialManager::playGacha() {
    // ButtonRestrict matches markers against the current sub-step, so it has to run before the
    // increment below. The first run shows Gacha1 with the markers of sub-step 0; a later run at
    // another sub-step restricts the buttons anew and shows Gacha2.
    ButtonRestrict();
    if (progress().TutorialSubStep == 0) {
        progress().OpenTutorialDialog(TutorialPopup::Gacha1, nullptr);
        progress().IncrementTutorialSubStep();
        return;
    }
    progress().OpenTutorialDialog(TutorialPopup::Gacha2, nullptr);
}

void TutorialManager::addDrawnMember(const std::optional<PlayAnswer>& answer) {
    DataManager& data = DataManager::Instance();
    if (answer) {
        const std::int32_t drawn = answer->playGacha.memberId;
        // An id without a master row is logged and not added to the list. The price is taken all
        // the same, as it is when the answer is empty.
        if (Data::TypeMap::MasterData::MemberMasterTables::Current().members.GetSingleData(drawn)) {
            data.MemberList().AddNew(drawn);
        } else {
            Debug::LogWarning("[TutorialManager] no member row for " + std::to_string(drawn));
        }
    }
    // The server took the price; an account holding less must not wrap round to a huge balance.
    std::uint64_t& gold = data.User().Gold;
    // Takes at most what is held: 50 gold against a price of 80 would lose 50 and end at 0.
    gold -= std::min(gold, TutorialProgress::GachaPrice);
}

bool TutorialManager::restrict(UI::UIButton& button) {
    const TutorialStep step = progress().Tutorialstep();
    const std::int32_t subStep = progress().TutorialSubStep;
    // One matching marker is enough, and returning at once places the arrow a single time for a
    // button with several.
    for (const UI::TutorialMarker* marker : button.GetSceneObject()->GetComponents<UI::TutorialMarker>()) {
        if (marker->IsMatch(step, subStep)) {
            placeArrow(button);
            return true;
        }
    }
    return false;
}

void TutorialManager::placeArrow(UI::UIButton& button) {
    // The old arrow goes first, so at most one exists. If the template then fails to load, there
    // is no arrow, but restrict still returns true and the button keeps working.
    destroyArrow();
    auto arrow = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ArrowPath);
    if (!arrow) {
        Debug::LogWarning(std::string("[TutorialManager] ") + ArrowPath + " is not registered");
        return;
    }
    Engine::SceneObject* made = arrow->Instantiate();
    Engine::Transform* transform = made->GetTransform();
    transform->SetParent(button.GetTransform(), false);
    // Set after SetParent because these values are relative to the parent: they centre the arrow
    // on the button's origin, whatever the template held.
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    transform->SetLocalRotation(Engine::Quaternion::Identity());
    arrowObject = made;
}

void TutorialManager::destroyArrow() {
    if (Engine::SceneObject* arrow = arrowObject.Get()) {
        Engine::Destroy(arrow);
    }
    // Cleared as well, so Arrow() returns null and a repeated call does nothing.
    arrowObject.Reset();
}

}  // namespace Brevant::Scenes::Tutorial
