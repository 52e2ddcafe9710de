/*
 * Stands the current team's 3D models on the home page and keeps them moving with a sway and
 * changing faces. SetUIChara starts a chain of loads, loadSlot takes the slots in turn and
 * modelShown places what arrives; loadsDone then sets isCircle, which lets OnUpdate work. The
 * per-slot lists are indexed by the slot number, and loadGeneration tells a callback whether its
 * team is still the wanted one. A tap makes a model jump and change face; a long press opens the
 * member panel, whose closing feeds new levels back through SetUIChara.
 */
#include "scenes/home/PageMainSceneHome3DCharaView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/QuadRenderer.h"
#include "engine/scene/SceneManager.h"
#include "foundation/presentation/RootObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/scene/MemberMstExtension.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIInfomationMainTemplate.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "services/calls/daily/DailyMissionListGetService.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/LongPressEventTrigger.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Home {
namespace {

using Common::Utility::RootObject;
using UI::MemberInfomation::UIMemberInfomationController;

// Where the slots' models stand on the 750 by 1334 page, the leader in the middle a little behind the
// supports either side: above the team's levels (PageMainSceneHomeTemplate's team block, up to 50) and
// below the beginner's comment (from 238), so that they hide none of the page's buttons. A model's
// picture rises from FeetAbove to about ModelTop over its place.
constexpr std::array<Engine::Vec2, PageMainSceneHome3DCharaView::Slots> SlotPlaces{
    Engine::Vec2{0.0f, 62.0f}, Engine::Vec2{-230.0f, 50.0f}, Engine::Vec2{230.0f, 50.0f}};
constexpr float FeetAbove = 15.0f;
constexpr float ModelTop = 165.0f;
// The touch takes the model's own rectangle and no more.
constexpr Engine::Vec2 SensorSize{170.0f, ModelTop - FeetAbove};
constexpr Engine::Vec2 PedestalSize{170.0f, 40.0f};
constexpr Engine::Vec3 ModelScale{75.0f, 75.0f, 1.0f};

// The yaw read in 0° to 360°.
float wrappedYaw(float degrees) {
    // fmod keeps the sign of its first operand, so -10 stays -10 and needs the added 360 to read
    // 350; 370 reads 10.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Builds one slot and appends one entry to the cover, holder, pedestal and animator lists. The
// entry's index has to equal the slot number, so the slots must be built in rising order, starting
// with empty lists.
void buildSlot(PageMainSceneHome3DCharaView& view, Engine::Transform* root, int slot) {
    const Engine::Vec2 at = SlotPlaces[static_cast<std::size_t>(slot)];
    const std::string number = std::to_string(slot);
    Engine::SceneObject* pedestal = Engine::SceneObject::Create("CharaStage" + number, root);
    pedestal->GetTransform()->SetLocalPosition({at.x, at.y + FeetAbove, 0.0f});
    pedestal->GetTransform()->SetLocalScale({PedestalSize.x, PedestalSize.y, 1.0f});
    auto* stage = pedestal->AddComponent<Engine::QuadRenderer>();
    // The costume's stage texture goes into the pedestal's own material.
    stage->SetSharedMaterial(std::make_shared<Engine::Material>());
    // Shown with its model; a slot whose model does not come leaves its pedestal empty.
    pedestal->SetActive(false);
    // The cover is what sways, and the holder under it takes the model. The pedestal is the
    // cover's sibling, so it does not turn along.
    Engine::SceneObject* cover = Engine::SceneObject::Create("CharaCover" + number, root);
    cover->GetTransform()->SetLocalPosition({at.x, at.y, 0.0f});
    cover->SetActive(false);
    Engine::SceneObject* holder = Engine::SceneObject::Create("Chara" + number, cover->GetTransform());
    holder->GetTransform()->SetLocalScale(ModelScale);
    view.transListCharaCover.emplace_back(cover->GetTransform());
    view.transListChara.emplace_back(holder->GetTransform());
    view.renderCharaStage.emplace_back(stage);
    view.animatorChara.emplace_back();

    // Clear, so that only the model shows, but it takes the finger.
    auto* sensor = UI::PopupTemplateParts::Image("CharaTouch" + number, root, {at.x, at.y + (FeetAbove + ModelTop) / 2.0f},
                                                 SensorSize, {1.0f, 1.0f, 1.0f, 0.0f});
    auto* trigger = sensor->GetSceneObject()->AddComponent<UI::LongPressEventTrigger>();
    // The handlers keep a checked reference and not a bare pointer, since a touch may be delivered
    // when the view is gone.
    const Engine::Ref<PageMainSceneHome3DCharaView> self(&view);
    trigger->On(Engine::PointerEventKind::Click, [self, slot](Engine::PointerEventData&) {
        if (self) {
            self->OnClickChara(slot);
        }
    });
    trigger->onLongPress.Connect([self, slot] {
        if (self) {
            self->OnLongClickChara(slot);
        }
    });
}

}  // namespace

PageMainSceneHome3DCharaView* PageMainSceneHome3DCharaView::Build(Engine::SceneObject& page) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Chara3D", page.GetTransform());
    auto* view = root->AddComponent<PageMainSceneHome3DCharaView>();
    // The member panel a long press opens.
    auto* panel = Engine::SceneObject::Create("MemberInfoAssets", root->GetTransform())
                      ->AddComponent<Core::PellamMC::MCSceneAssets>();
    panel->DirectoryName = UI::MemberInfomation::UIInfomationMainTemplate::Directory;
    panel->Assets = UI::MemberInfomation::UIInfomationMainTemplate::Set();
    for (int slot = 0; slot < Slots; ++slot) {
        buildSlot(*view, root->GetTransform(), slot);
    }
    return view;
}

// Maps a draw to a face by two widths. The first bound is inclusive and the second is not: with
// widths of 60 and 30, 0 to 60 gives Face1, 61 to 89 Face2, and 90 upwards Face3.
PageMainSceneHome3DCharaView::FaceType PageMainSceneHome3DCharaView::FaceForDraw(int r) const {
    if (r <= iCharaFaceChangeRange1) {
        return FaceType::Face1;
    }
    if (r < iCharaFaceChangeRange1 + iCharaFaceChangeRange2) {
        return FaceType::Face2;
    }
    return FaceType::Face3;
}

// Null for a slot outside the list and for one that has no model, because it has not loaded yet or
// has failed. Callers use this as the test of whether a slot can show a face.
Engine::Renderer* PageMainSceneHome3DCharaView::Model(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < renderChara.size()
               ? renderChara[static_cast<std::size_t>(slot)].Get()
               : nullptr;
}

float PageMainSceneHome3DCharaView::drawFloat(float min, float max) {
    return ownDraws ? ownDraws->Float(min, max) : Engine::Random::Float(min, max);
}

int PageMainSceneHome3DCharaView::drawInt(int min, int max) {
    return ownDraws ? ownDraws->Int(min, max) : Engine::Random::Int(min, max);
}

void PageMainSceneHome3DCharaView::clearModels() {
    for (const Engine::Ref<Engine::Transform>& model : models) {
        if (Engine::Transform* placed = model.Get()) {
            // Out of its holder at once, so that nothing finds it before it is gone.
            placed->SetParent(nullptr);
            Engine::Destroy(placed->GetSceneObject());
        }
    }
    // Refilled with empty entries rather than cleared: modelShown writes by index, and Model and
    // countFace read by index, before some slots have a model.
    models.assign(transListChara.size(), {});
    renderChara.assign(transListChara.size(), {});
}

void PageMainSceneHome3DCharaView::SetUIChara(const PageMainSceneHomeView::ClassDataChara& data) {
    chara = data;
    clearModels();
    // Stops the sway and the face counting until loadsDone has drawn new waiting times.
    isCircle = false;
    loadCounter = 0;
    faces.fill(FaceType::Normal);
    faceBack.fill(std::nullopt);
    // The raised number makes the callbacks of an older chain stale, so a new team may be set
    // while the last one still loads.
    loadSlot(0, ++loadGeneration);
}

// One slot after the other, each once the one before has reported; a newer team drops the older loads.
void PageMainSceneHome3DCharaView::loadSlot(int slot, std::uint64_t generation) {
    // Checked on entry as well as in the success callback, because the failure callback comes here
    // without comparing the numbers itself.
    if (generation != loadGeneration) {
        return;
    }
    if (slot >= static_cast<int>(transListChara.size())) {
        loadsDone();
        return;
    }
    const auto index = static_cast<std::size_t>(slot);
    // Speeds are drawn once per slot and kept for later teams. One push is enough, since a chain
    // starts at slot 0 and goes up by one.
    if (v3CircleSpeed.size() <= index) {
        v3CircleSpeed.push_back({0.0f, drawFloat(fCircleSpeedMin, fCircleSpeedMax), 0.0f});
    }
    Engine::Transform* holder = transListChara[index].Get();
    // A team smaller than the number of slots still walks through the rest, so that loadsDone is
    // reached.
    if (index >= chara.ListMemberId.size() || !holder) {
        if (holder) {
            holder->GetSceneObject()->SetActive(false);
        }
        loadSlot(slot + 1, generation);
        return;
    }
    Data::TypeMap::MasterData::MemberMst member;
    member.memberMstId = chara.ListMemberId[index];
    member.costumeMstId = index < chara.ListCostumeMstid.size() ? chara.ListCostumeMstid[index] : 0;
    const Engine::Ref<PageMainSceneHome3DCharaView> self(this);
    Data::TypeMap::MasterData::MemberMstExtension::Load3DModelAssetBandle(
        member, holder, renderCharaStage[index],
        [self, slot, generation](Engine::SceneObject* model) {
            if (self && generation == self->loadGeneration) {
                self->modelShown(slot, model);
                self->loadSlot(slot + 1, generation);
            } else if (model) {
                // A model for a team no longer wanted, or for a view that is gone, has no list to
                // hold it and would stay in the scene.
                Engine::Destroy(model);
            }
        },
        [self, slot, generation] {
            if (self) {
                if (Engine::Transform* missing = self->transListChara[static_cast<std::size_t>(slot)].Get()) {
                    missing->GetSceneObject()->SetActive(false);
                }
                self->loadSlot(slot + 1, generation);
            }
        });
}

// Expects a model that is not null and lists already sized by clearModels. The model's own place,
// turn and scale are reset because the cover supplies place and sway, and the holder the size.
void PageMainSceneHome3DCharaView::modelShown(int slot, Engine::SceneObject* model) {
    const auto index = static_cast<std::size_t>(slot);
    Engine::Transform* placed = model->GetTransform();
    placed->SetLocalPosition({});
    placed->SetLocalRotation(Engine::Quaternion::Identity());
    placed->SetLocalScale({1.0f, 1.0f, 1.0f});
    models[index] = placed;
    renderChara[index] = model->GetComponentInChildren<Engine::Renderer>(true);
    // The pedestal sorts just under its model: over the page it stands on, as the model does.
    if (Engine::Renderer* shown = renderChara[index].Get(); shown && renderCharaStage[index]) {
        renderCharaStage[index]->SetSortingLayerName(shown->SortingLayerName());
        renderCharaStage[index]->SetSortingOrder(shown->SortingOrder() - 1);
    }
    if (!animatorChara[index]) {
        animatorChara[index] = model->GetComponentInChildren<Engine::StateAnimator>(true);
    }
    if (Engine::Transform* cover = transListCharaCover[index].Get()) {
        cover->GetSceneObject()->SetActive(true);
    }
    // The entrance waits for the models of all slots but one: with three slots it starts at the
    // second. The third passes the test too, so StartViewAnim goes out a second time for a full
    // team.
    ++loadCounter;
    if (loadCounter >= static_cast<int>(transListChara.size()) - 1) {
        StartViewAnim.Emit();
    }
}

// A team whose models did not come, all but one or every one, has started no entrance: the page would
// stay collapsed behind empty slots. It enters now.
void PageMainSceneHome3DCharaView::loadsDone() {
    // The complement of modelShown's test, so a finished chain has had its signal from one place
    // or the other: with three slots, 0 or 1 model leads here.
    if (loadCounter < static_cast<int>(transListChara.size()) - 1) {
        StartViewAnim.Emit();
    }
    for (float& next : fCharaFaceChangeCounters) {
        next = drawFloat(fCharaFaceChangeTimeMin, fCharaFaceChangeTimeMax);
    }
    fCharaFaceCounters.fill(0.0f);
    isCircle = true;
}

void PageMainSceneHome3DCharaView::OnUpdate() {
    if (!isCircle) {
        return;
    }
    for (int slot = 0; slot < static_cast<int>(transListCharaCover.size()); ++slot) {
        sway(slot);
    }
    for (int slot = 0; slot < std::min<int>(Slots, static_cast<int>(renderChara.size())); ++slot) {
        countFace(slot);
    }
}

// The step that crosses an end of the sway stops at that end and turns the swing toward the other, so
// that the yaw never leaves ±fRotationMax; the turn goes by the side it crossed, not by a sign flip,
// since the yaw read back at an end may lie a hair beyond it.
void PageMainSceneHome3DCharaView::sway(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    Engine::Transform* cover = transListCharaCover[index].Get();
    if (!cover || index >= v3CircleSpeed.size()) {
        return;
    }
    // A reference, so that turning the swing round below lasts into the next frame. The step is
    // added once per update and not scaled by the frame time, so it is in degrees per frame.
    Engine::Vec3& step = v3CircleSpeed[index];
    const Engine::Vec3 was = cover->LocalEulerAngles();
    Engine::Vec3 angles{was.x + step.x, was.y + step.y, was.z + step.z};
    const float yaw = wrappedYaw(angles.y);
    // With a limit of 20, a yaw of 19.5 and a step of 1 give 20.5: the yaw is set to 20 and the
    // step to -1. On the other side -20.5 reads 339.5: the yaw is set to -20 and the step to 1.
    if (yaw > fRotationMax && yaw < 360.0f - fRotationMax) {
        const bool pastLeft = yaw < 180.0f;
        angles.y = pastLeft ? fRotationMax : -fRotationMax;
        const float speed = std::fabs(step.y);
        step = {0.0f, pastLeft ? -speed : speed, 0.0f};
    }
    cover->SetLocalEulerAngles(angles);
    // The holder keeps only its yaw and its depth; one already so is left as it is, rather than read
    // back into angles and made again every frame.
    if (Engine::Transform* holder = transListChara[index].Get()) {
        const Engine::Quaternion turn = holder->LocalRotation();
        if (turn.x != 0.0f || turn.z != 0.0f) {
            holder->SetLocalEulerAngles({0.0f, holder->LocalEulerAngles().y, 0.0f});
        }
        const Engine::Vec3 place = holder->LocalPosition();
        if (place.x != 0.0f || place.y != 0.0f) {
            holder->SetLocalPosition({0.0f, 0.0f, place.z});
        }
    }
}

void PageMainSceneHome3DCharaView::countFace(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    const float delta = Engine::Time::DeltaTime();
    // Counted before the model is looked for, so a pending return to Normal ends even in a slot
    // without a model.
    if (faceBack[index]) {
        *faceBack[index] -= delta;
        if (*faceBack[index] <= 0.0f) {
            faceBack[index].reset();
            putFace(slot, FaceType::Normal, 0.0f);
        }
    }
    if (!renderChara[index]) {
        return;
    }
    fCharaFaceCounters[index] += delta;
    const float due = fCharaFaceChangeCounters[index];
    // A waiting time of 0 or less switches the draws off for this slot, whatever the counter says.
    if (due <= 0.0f || due > fCharaFaceCounters[index]) {
        return;
    }
    const FaceType face = FaceForDraw(drawInt(0, 100));
    fCharaFaceCounters[index] = 0.0f;
    // Face2 is held: no return is set, and the -1 stops further draws until a tap or a newly
    // loaded team brings a new time. The other faces go back to Normal after fCharaFaceBackTime,
    // while the wait for the next draw already runs.
    if (face == FaceType::Face2) {
        putFace(slot, face, 0.0f);
        fCharaFaceChangeCounters[index] = -1.0f;
    } else {
        putFace(slot, face, fCharaFaceBackTime);
        fCharaFaceChangeCounters[index] = drawFloat(fCharaFaceChangeTimeMin, fCharaFaceChangeTimeMax);
    }
}

// A face that is to end goes back to Normal after backAfter seconds; none held (0) stays.
void PageMainSceneHome3DCharaView::putFace(int slot, FaceType face, float backAfter) {
    const auto index = static_cast<std::size_t>(slot);
    if (Engine::Renderer* model = Model(slot)) {
        RootObject::ModelChangeFace(model->GetMaterials(), static_cast<int>(face));
    }
    faces[index] = face;
    if (face == FaceType::Normal || backAfter <= 0.0f) {
        faceBack[index].reset();
    } else {
        faceBack[index] = backAfter;
    }
}

void PageMainSceneHome3DCharaView::OnClickChara(int slot) {
    if (slot < 0 || slot >= Slots || !Model(slot)) {
        return;
    }
    const auto index = static_cast<std::size_t>(slot);
    if (Engine::StateAnimator* animator = animatorChara[index].Get()) {
        animator->SetBool("Jump", true);
    }
    putFace(slot, FaceType::Face3, ChangeCharaFaceWait);
    // Restarting the wait keeps a drawn face from replacing this one at once, and brings a slot
    // held at Face2 back into the draws.
    fCharaFaceCounters[index] = 0.0f;
    fCharaFaceChangeCounters[index] = drawFloat(fCharaFaceChangeTimeMin, fCharaFaceChangeTimeMax);
}

void PageMainSceneHome3DCharaView::OnLongClickChara(int slot) {
    if (slot < 0 || slot >= Slots || Core::Manager::DataManager::Instance().Units.Contents->empty()) {
        return;
    }
    App::ClientData::Member* member =
        Core::Manager::DataManager::Instance().Units.Current().Members[static_cast<std::size_t>(slot)];
    if (!member) {
        return;
    }
    // Off before the curtain starts, so that the back key does not leave the page in the middle of
    // the change. The branch for a missing panel and panelClosed turn it on again.
    if (pageController) {
        pageController->SetEnableBackToTitle(false);
    }
    const Engine::Ref<PageMainSceneHome3DCharaView> self(this);
    UI::SceneChange::Fade(true, [self, slot, member] {
        UIMemberInfomationController* panel =
            UIMemberInfomationController::Create(member, true, UIMemberInfomationController::Mode::Normal, false);
        if (!panel) {
            // No panel to close: the curtain and the back key come back at once.
            UI::SceneChange::Fade(false, nullptr);
            if (self && self->pageController) {
                self->pageController->SetEnableBackToTitle(true);
            }
            return;
        }
        const Engine::Ref<UIMemberInfomationController> opened(panel);
        panel->EventOnEnd = [self, slot, opened](const UIMemberInfomationController::MemberPtr& shown) {
            // Taken from the panel before it is destroyed, since the flag lives on it and
            // panelClosed needs it afterwards.
            const bool isLvUp = opened && opened->IsLvUp;
            if (opened) {
                Engine::Destroy(opened->GetSceneObject());
            }
            if (self && shown) {
                self->panelClosed(slot, isLvUp, *shown);
            }
        };
    });
}

// The slot is refreshed in either case; the daily missions are asked for only after a level-up,
// since that may have cleared one about strengthening a member.
void PageMainSceneHome3DCharaView::panelClosed(int slot, bool isLvUp, const App::ClientData::Member& member) {
    UpdateClassDataChara(slot, member);
    if (pageController) {
        pageController->SetEnableBackToTitle(true);
    }
    if (!isLvUp) {
        return;
    }
    // The handler holds a reference to homeView and nothing of this object, so the answer can
    // still be used when this view is gone.
    Data::Service::DailyMission::DailyMissionListGetService::GetDailyMissionDataList(
        [view = homeView](const auto& answer) {
            if (answer) {
                lookForClearedStrengthening(view, *answer);
            }
        },
        nullptr);
}

// Works on a copy of the record, the home view's if there is one, and hands it back to both views.
// SetUIChara starts the whole team's load again, so the other slots' models are rebuilt as well.
void PageMainSceneHome3DCharaView::UpdateClassDataChara(int slot, const App::ClientData::Member& member) {
    const auto index = static_cast<std::size_t>(slot);
    PageMainSceneHomeView::ClassDataChara record = homeView ? homeView->Chara() : chara;
    if (index < record.ListExpProgress.size()) {
        record.ListExpProgress[index] = member.Growth().Ratio();
    }
    if (index < record.ListExpText.size()) {
        record.ListExpText[index] = member.Growth().GetMessage();
    }
    if (index < record.ListLv.size()) {
        record.ListLv[index] = member.Growth().Level;
    }
    if (homeView) {
        homeView->SetUIChara(record);
    }
    SetUIChara(record);
}

void PageMainSceneHome3DCharaView::lookForClearedStrengthening(
    Engine::Ref<PageMainSceneHomeView> view,
    const Data::TypeMap::DailyMission::DailyMissionDataListRes& answer) {
    if (!answer.getUserDailyMissionDataList) {
        return;
    }
    const auto& records = *answer.getUserDailyMissionDataList;
    // Comes before the search and does not depend on the view, so the player's data is brought up
    // to date even when there is nothing left to mark.
    Core::Manager::DataManager::Instance().GetMissions().UpdateDailyList(records);
    const std::string memberWord = Localizer::LocalizeUtil::GetString(MemberWordKey);
    const std::string strengthening = Localizer::LocalizeUtil::GetString(StrengtheningWordKey);
    const auto& rows = Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::DailyMissionMstTable>();
    for (const auto& record : records) {
        const auto row = rows.GetSingleData(record.dailyMissionMstId);
        // The mission is recognised by its text: the two localised words must both occur in the
        // master row, in whatever order. A record without a row is passed over, and the first
        // match ends the search.
        if (row && row->content.find(memberWord) != std::string::npos &&
            row->content.find(strengthening) != std::string::npos && record.IsClear()) {
            if (view) {
                view->SetActiveDailyAttntion(true);
            }
            return;
        }
    }
}

// Order matters here: the renderers let go of their materials, the lists let go of the renderers,
// and the unused assets are unloaded last, when these references no longer hold them.
void PageMainSceneHome3DCharaView::OnDestroy() {
    ++loadGeneration;
    for (const Engine::Ref<Engine::Renderer>& renderer : renderChara) {
        if (Engine::Renderer* model = renderer.Get()) {
            model->SetSharedMaterials({});
        }
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : renderCharaStage) {
        if (Engine::Renderer* stage = renderer.Get()) {
            stage->SetSharedMaterials({});
        }
    }
    renderChara.clear();
    models.clear();
    renderCharaStage.clear();
    Engine::SceneManager::UnloadUnusedAssets();
}

}  // namespace Brevant::Scenes::Home
