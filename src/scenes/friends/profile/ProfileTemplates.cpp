/*
 * Builds the profile popups in code: each builder sizes the root, adds a view and a controller,
 * joins them, then creates the widgets and stores them in the view's fields. The widgets start
 * with captions and placeholders; live values are written later through the view or the list rows.
 * Buttons call controller methods through guarded references. The two title lists share one row
 * template and differ in the cell function passed to it. Set gathers the builders as named
 * templates, and AddTo hangs that set under a scene root.
 */
#include "scenes/friends/profile/ProfileTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/ToggleWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "scenes/friends/profile/ProfileTwitterSettingTemplate.h"
#include "scenes/friends/profile/ProfileUserTitleController.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/NameInputTemplate.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIToggleSound.h"

namespace Brevant::Scenes::Profile {
namespace {

using P = UI::PopupTemplateParts;
using ProfileSelf::ProfileSelfController;
using ProfileSelf::ProfileSelfView;
using ProfileUserTitle::ProfileUserTitleController;
using ProfileUserTitle::ProfileUserTitleIcon;
using ProfileUserTitle::ProfileUserTitleView;
using ProfileUserTitle::ScrollListItemProfileUserTitle;
using Friends::ProfileGetTitleController;
using Friends::ProfileGetTitleIcon;
using Friends::ProfileGetTitleView;
using Friends::ScrollListItemProfileGetTitle;

constexpr float kProfileWidth = ProfileTemplates::Width;
constexpr float kProfileHeight = 900.0f;
constexpr float kProfileCellSide = 150.0f;
constexpr float kProfileLineHeight = 170.0f;
// Three lines of 170 give a list 510 high.
constexpr float kProfileTitleListHeight = 3 * kProfileLineHeight;
// Two lines of 170 give a list 340 high.
constexpr float kProfileGotListHeight = 2 * kProfileLineHeight;
constexpr Engine::Color kProfileButtonColor{0.33f, 0.67f, 0.93f, 1.0f};
constexpr Engine::Color kProfileTwitterColor{0.11f, 0.63f, 0.95f, 1.0f};
constexpr Engine::Color kProfileFieldColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kProfileSlotColor{0.88f, 0.85f, 0.80f, 1.0f};
constexpr Engine::Color kProfileLockColor{0.55f, 0.55f, 0.60f, 1.0f};
constexpr Engine::Color kProfileCursorColor{0.98f, 0.62f, 0.20f, 1.0f};

// Shared start of the popups built here. It must run before anything looks up UIPopupInner on the
// root, as the title selection does, and the transform it returns is the parent for the popup's
// widgets.
Engine::Transform* profilePopupRoot(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({kProfileWidth, height});
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    return root.GetTransform();
}

// Makes a labelled button whose click runs a member function of the controller. The method pointer
// is typed on Controller, so a handler must take no arguments and return nothing.
template <class Controller>
UI::UIButton* profileButton(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                     Engine::Color color, const std::string& text, Controller* controller,
                     void (Controller::*onClick)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, offset, size, color, text, 24);
    // The closure keeps a Ref and tests it on each click, so a click that comes after the
    // controller has gone does nothing.
    made->Clicked.Connect([self = Engine::Ref<Controller>(controller), onClick] {
        if (self) {
            (self.Get()->*onClick)();
        }
    });
    return made;
}

// A caption on the left of a row and its value on the right.
Engine::TextWidget* profileRecord(const char* name, const char* caption, Engine::Transform* at, Engine::Vec2 offset) {
    // The caption's object name is the value's name plus "Caption", which keeps the two apart
    // under the same parent.
    P::Label(std::string(name) + "Caption", at, offset, {140, 34}, 20, Engine::TextAlignment::MiddleLeft)
        ->SetText(caption);
    // The value sits 140 to the right of the caption: a row at x 90 has its value at x 230. Only
    // the value label is returned, since the caption is not changed again.
    return P::Label(name, at, {offset.x + 140, offset.y}, {120, 34}, 20, Engine::TextAlignment::MiddleRight);
}

// Here top is the popup's upper edge and rows are measured down from it: with a top of 450 the
// name field and title icon lie at y 410 and the star count at y 350.
void profileNameBlock(ProfileSelfView& view, Engine::Transform* at, float top) {
    Engine::SceneObject* field = P::Image("UserName", at, {-60, top - 40}, {360, 60}, kProfileFieldColor)->GetSceneObject();
    auto* input = field->AddComponent<Engine::TextField>();
    // The limit is the one the name input template defines, so both places accept names of the
    // same length.
    input->SetCharacterLimit(UI::NameInputTemplate::NameLengthMax);
    Engine::TextWidget* shown = P::Text("Text", field->GetTransform(), {}, {340, 54}, 28);
    // The text lies over the field and would otherwise take the taps meant for it.
    shown->SetHitTarget(false);
    input->SetTextDisplay(shown);
    view.userName = input;
    view.titleIcon = P::Picture("TitleIcon", at, {200, top - 40}, {60, 60});
    P::Label("StarCaption", at, {-200, top - 100}, {100, 34}, 22, Engine::TextAlignment::MiddleLeft)->SetText("★");
    view.userStar = P::Label("UserStar", at, {-110, top - 100}, {120, 34}, 22, Engine::TextAlignment::MiddleLeft);
}

// Here top is the first row's own height, not the popup's edge. The caller passes 450 - 230 = 220,
// and rows go down in steps of 40, so the seventh and last lies at y -20.
void profileRecordsBlock(ProfileSelfView& view, Engine::Transform* at, float top) {
    const float left = -kProfileWidth / 2 + 80;
    const float right = 90;
    view.weeklyScore = profileRecord("WeeklyScore", "週間スコア", at, {left, top});
    view.Score = profileRecord("Score", "ハイスコア", at, {right, top});
    view.chain = profileRecord("Chain", "最大チェイン", at, {left, top - 40});
    view.combo = profileRecord("Combo", "最大コンボ", at, {right, top - 40});
    view.deleteCount = profileRecord("Delete", "最大消去数", at, {left, top - 80});
    view.showTime = profileRecord("ShowTime", "ショータイム", at, {right, top - 80});
    view.skill = profileRecord("Skill", "スキル発動", at, {left, top - 120});
    view.bomb = profileRecord("Bomb", "ボム", at, {right, top - 120});
    view.totalPlay = profileRecord("TotalPlay", "プレイ回数", at, {left, top - 160});
    view.textMissionNum = profileRecord("MissionNum", "ミッション", at, {right, top - 160});
    view.textMissionSecretNum = profileRecord("MissionSecretNum", "シークレット", at, {left, top - 200});
    // The extra row has a parent of its own so that the view can hide caption and value together
    // through extraObj. The parent is moved 70 right and the row inside it 70 left, which puts the
    // caption back at x 90, in line with the right column.
    Engine::SceneObject* extra = P::Rect("Extra", at, {right + 70, top - 200}, {260, 34})->GetSceneObject();
    view.textMissionExNum = profileRecord("MissionExNum", "エクストラ", extra->GetTransform(), {-70, 0});
    view.extraObj = extra;
    view.collection = profileRecord("Collection", "メンバー", at, {left, top - 240});
    // This text is the format that the view's Init reads before writing the counts, so both
    // placeholders must stay: {0} takes the owned count and {1} the total.
    view.collection->SetText("{0}/{1}");
    view.textCollection = profileRecord("CardCollection", "カード図鑑", at, {right, top - 240});
}

// Builds both states of the social block at the same height. They overlap until the view's
// SetTwitterLinked picks one, so that call has to come before the block is shown.
void profileTwitterBlock(ProfileSelfView& view, ProfileSelfController* controller, Engine::Transform* at, float y) {
    Engine::SceneObject* linked = P::Rect("TwitterRoot", at, {-60, y}, {400, 80})->GetSceneObject();
    view.twitterRoot = linked;
    view.twitterIcon = P::Image("TwitterIcon", linked->GetTransform(), {-160, 0}, {64, 64}, Engine::Color::White());
    view.twitterIcon->SetHitTarget(false);
    view.twitterName = P::Label("TwitterName", linked->GetTransform(), {20, 0}, {260, 40}, 24,
                                Engine::TextAlignment::MiddleLeft);
    // The two visibility labels share one spot, and SetTwitterPublic shows one and hides the
    // other. The view keeps their scene objects, not the text widgets, because they are only
    // switched on and off.
    view.twitterOpenImage = P::Label("TwitterOpenImage", linked->GetTransform(), {170, 0}, {80, 34}, 20,
                                     Engine::TextAlignment::MiddleCenter)->GetSceneObject();
    view.twitterOpenImage->GetComponent<Engine::TextWidget>()->SetText("公開");
    view.twitterCloseImage = P::Label("TwitterCloseImage", linked->GetTransform(), {170, 0}, {80, 34}, 20,
                                      Engine::TextAlignment::MiddleCenter)->GetSceneObject();
    view.twitterCloseImage->GetComponent<Engine::TextWidget>()->SetText("非公開");
    // The link button hangs under this root, so hiding the root takes the button away with it.
    Engine::SceneObject* link = P::Rect("TwitterLinkButtonRoot", at, {0, y}, {kProfileWidth, 80})->GetSceneObject();
    view.twitterLinkButtonRoot = link;
    profileButton("TwitterLinkButton", link->GetTransform(), {0, 0}, {320, 64}, kProfileTwitterColor, "Twitter連携", controller,
           &ProfileSelfController::OnClickTwitterLinkButton);
    // A separate root, beside the account part instead of inside it; the view therefore has to
    // switch it on its own.
    Engine::SceneObject* setting = P::Rect("TwitterSettingButtonRoot", at, {215, y}, {110, 56})->GetSceneObject();
    view.twitterSettingButtonRoot = setting;
    profileButton("TwitterSettingButton", setting->GetTransform(), {0, 0}, {110, 56}, kProfileTwitterColor, "設定",
                  controller, &ProfileSelfController::OnClickTwitterSettingButton);
}

void buildProfilePopup(Engine::SceneObject& root) {
    Engine::Transform* at = profilePopupRoot(root, kProfileHeight);
    auto* view = root.AddComponent<ProfileSelfView>();
    auto* controller = root.AddComponent<ProfileSelfController>();
    // The controller reaches the widgets through this pointer, and the blocks below fill in the
    // fields of the same view.
    controller->view = view;
    // Positions are counted from the popup's centre, so a height of 900 puts the upper edge at 450
    // and the lower one at -450.
    const float top = kProfileHeight / 2;
    profileNameBlock(*view, at, top);
    profileButton("ChangeTitleButton", at, {200, top - 100}, {160, 48}, kProfileButtonColor, "称号変更", controller,
           &ProfileSelfController::OnClickChangeTitleButton);
    P::Label("SearchIdCaption", at, {-200, top - 160}, {120, 34}, 22, Engine::TextAlignment::MiddleLeft)->SetText("ID");
    view->userSearchId = P::Label("UserSearchId", at, {-40, top - 160}, {200, 34}, 22, Engine::TextAlignment::MiddleLeft);
    profileButton("CopyButton", at, {200, top - 160}, {160, 48}, kProfileButtonColor, "コピー", controller,
           &ProfileSelfController::OnClickCopy);
    profileRecordsBlock(*view, at, top - 230);
    P::Label("FavoriteCaption", at, {0, top - 520}, {kProfileWidth - 40, 34}, 22, Engine::TextAlignment::MiddleLeft)
        ->SetText("お気に入りカード");
    // The slots 0, 1 and 2 land at x -170, 0 and 170, all at y -190. Each ground is 150 wide,
    // which leaves a gap of 20.
    for (int slot = 0; slot < ProfileSelfView::FavoriteSlots; ++slot) {
        Engine::ImageWidget* ground = P::Image("CardSlot" + std::to_string(slot + 1), at,
                                               {static_cast<float>(slot - 1) * 170.0f, top - 640}, {150, 190}, kProfileSlotColor);
        // Only the transform is kept, as the parent for a card that the controller makes later.
        view->transGridCard[static_cast<std::size_t>(slot)] = ground->GetTransform();
    }
    // 60 above the lower edge, which is y -390.
    profileTwitterBlock(*view, controller, at, -kProfileHeight / 2 + 60);
}

// Builds one selectable title cell and returns its object. Ground, icon component and toggle share
// that object, while the owned picture, the lock and the new mark are children that can be shown
// or hidden separately. The signature has to match the makeCell parameter of profileLine.
Engine::SceneObject* profileTitleCell(const char* name, Engine::Transform* at, float x, Engine::Ref<ProfileUserTitleIcon>& slot) {
    Engine::ImageWidget* ground = P::Image(name, at, {x, 0}, {kProfileCellSide, kProfileCellSide}, P::RowColor);
    Engine::SceneObject* object = ground->GetSceneObject();
    auto* icon = object->AddComponent<ProfileUserTitleIcon>();
    auto* toggle = object->AddComponent<Engine::ToggleWidget>();
    // The cursor is handed over as the toggle's mark, so it follows the toggle's state without
    // code in the icon.
    toggle->SetMark(P::Image("Cursor", ground->GetTransform(), {0, 0}, {kProfileCellSide, kProfileCellSide}, kProfileCursorColor));
    icon->selectToggle = toggle;
    icon->toggleSound = object->AddComponent<UI::UIToggleSound>();
    Engine::SceneObject* owned = P::Rect("IconRoot", ground->GetTransform(), {0, 0}, {kProfileCellSide, kProfileCellSide})->GetSceneObject();
    // The picture is wrapped in its own root, apart from the lock, because both take the middle of
    // the cell.
    icon->iconRoot = owned;
    icon->icon = P::Picture("Icon", owned->GetTransform(), {0, 0}, {kProfileCellSide - 30, kProfileCellSide - 30});
    // The picture, the lock and the new mark all give up taps, so a tap anywhere on the cell falls
    // to the ground, where the toggle is.
    icon->icon->templateImage->SetHitTarget(false);
    Engine::ImageWidget* lock = P::Image("LockRoot", ground->GetTransform(), {0, 0}, {kProfileCellSide - 30, kProfileCellSide - 30}, kProfileLockColor);
    lock->SetHitTarget(false);
    P::Centred(P::Text("Lock", lock->GetTransform(), {0, 0}, {kProfileCellSide - 30, 40}, 28, Engine::Color::White()))->SetText("?");
    icon->lockRoot = lock->GetSceneObject();
    // Near the cell's upper left corner: with a side of 150 the mark lies at x -45, y 59.
    Engine::TextWidget* mark = P::Text("NewImage", ground->GetTransform(), {-kProfileCellSide / 2 + 30, kProfileCellSide / 2 - 16},
                                       {60, 28}, 20, P::NowColor);
    mark->SetText("NEW");
    mark->SetHitTarget(false);
    icon->newImage = mark->GetSceneObject();
    const Engine::Ref<ProfileUserTitleIcon> self(icon);
    // Both switching on and switching off are passed on, so OnClickIcon has to tell them apart by
    // its argument.
    toggle->ValueChanged.Connect([self](bool on) {
        if (self) {
            self->OnClickIcon(on);
        }
    });
    // Hands the icon to the row's field, through which the row's filler reaches this cell.
    slot = icon;
    return object;
}

// A line of three cells that makeCell lays out; the row is filled whenever the list gives it another line.
template <class Row, class Icon>
std::shared_ptr<Engine::Template> profileLine(const char* name,
                                              Engine::SceneObject* (*makeCell)(const char*, Engine::Transform*, float,
                                                                               Engine::Ref<Icon>&)) {
    // The builder is stored in the template and runs after this function has returned, so
    // makeCell, a plain function pointer, is captured by copy. Row must offer leftIcon,
    // centerIcon, rightIcon and OnUpdateNumber, with icon fields of the type makeCell takes.
    return std::make_shared<Engine::Template>(name, [makeCell](Engine::SceneObject& root) {
        UI::RecyclingListTemplate::RowRoot(root, {kProfileWidth - 20, kProfileLineHeight});
        auto* row = root.AddComponent<Row>();
        // The centres are 170 apart, so cells 150 wide leave 20 between them.
        makeCell("LeftIcon", root.GetTransform(), -170, row->leftIcon);
        makeCell("CenterIcon", root.GetTransform(), 0, row->centerIcon);
        makeCell("RightIcon", root.GetTransform(), 170, row->rightIcon);
        const Engine::Ref<Row> self(row);
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int line) {
            // OnUpdateNumber is read at the time of the call, so it can be set after the row is
            // built; until then a change of line leaves the cells as they are.
            if (self && self->OnUpdateNumber) {
                self->OnUpdateNumber(line, *self);
            }
        });
    });
}

void buildProfileTitleSelect(Engine::SceneObject& root) {
    // The list's 510 plus 220 for the toggle above and the two text lines below make 730.
    const float height = kProfileTitleListHeight + 220;
    Engine::Transform* at = profilePopupRoot(root, height);
    auto* view = root.AddComponent<ProfileUserTitleView>();
    auto* controller = root.AddComponent<ProfileUserTitleController>();
    controller->view = view;
    // Found because profilePopupRoot has already added it to this root.
    controller->popup = root.GetComponent<UI::UIPopupInner>();
    const float top = height / 2;
    // The box is both the toggle's ground and its tap area; the label beside it is a separate
    // widget under the popup.
    Engine::ImageWidget* box = P::Image("GotTitleToggle", at, {-kProfileWidth / 2 + 50, top - 30}, {40, 40}, kProfileSlotColor);
    auto* gotOnly = box->GetSceneObject()->AddComponent<Engine::ToggleWidget>();
    gotOnly->SetMark(P::Image("Mark", box->GetTransform(), {0, 0}, {28, 28}, kProfileCursorColor));
    view->gotTitleToggle = gotOnly;
    P::Label("GotTitleLabel", at, {-kProfileWidth / 2 + 170, top - 30}, {180, 40}, 22, Engine::TextAlignment::MiddleLeft)
        ->SetText("獲得済みのみ");
    // The position is the list's centre, hence the half height: 365 - 60 - 255 = 50. The list then
    // runs from y 305 down to -205, clear of the toggle at 335 and the explanation at -265.
    view->commonUIList = UI::RecyclingListTemplate::List(at, {0, top - 60 - kProfileTitleListHeight / 2}, {kProfileWidth, kProfileTitleListHeight},
                                                         profileLine<ScrollListItemProfileUserTitle>("ScrollListItemProfileUserTitle", profileTitleCell), 5);
    view->explanation = P::Label("Explanation", at, {0, -height / 2 + 100}, {kProfileWidth - 40, 60}, 24,
                                 Engine::TextAlignment::MiddleCenter);
    view->progress = P::Label("Progress", at, {0, -height / 2 + 50}, {kProfileWidth - 40, 36}, 22, Engine::TextAlignment::MiddleCenter);
}

// The simpler cell for titles just received: a picture of 130 by 130 with no toggle, lock or mark.
// It keeps the signature of profileTitleCell, so profileLine can take either.
Engine::SceneObject* profileGotCell(const char* name, Engine::Transform* at, float x, Engine::Ref<ProfileGetTitleIcon>& slot) {
    UI::UIImageRootObject* picture = P::Picture(name, at, {x, 0}, {kProfileCellSide - 20, kProfileCellSide - 20});
    auto* icon = picture->GetSceneObject()->AddComponent<ProfileGetTitleIcon>();
    icon->icon = picture;
    slot = icon;
    return picture->GetSceneObject();
}

void buildProfileAchievementGet(Engine::SceneObject& root) {
    // 340 for the list plus 140 for the margin and the button make 480, so the upper edge is at
    // 240.
    const float height = kProfileGotListHeight + 140;
    Engine::Transform* at = profilePopupRoot(root, height);
    auto* view = root.AddComponent<ProfileGetTitleView>();
    auto* controller = root.AddComponent<ProfileGetTitleController>();
    controller->view = view;
    const float top = height / 2;
    // Centred at 240 - 20 - 170 = 50, the list ends at y -120 and leaves room for the button at
    // -190.
    view->commonUIList = UI::RecyclingListTemplate::List(at, {0, top - 20 - kProfileGotListHeight / 2}, {kProfileWidth, kProfileGotListHeight},
                                                         profileLine<ScrollListItemProfileGetTitle>("ScrollListItemProfileGetTitle", profileGotCell), 4);
    profileButton("SetTitleButton", at, {0, -height / 2 + 50}, {320, 64}, kProfileButtonColor, "称号を設定する", controller,
           &ProfileGetTitleController::OnClickSetTitle);
}

}  // namespace

// Each call makes new template objects; the builders run only when a template is instantiated. The
// first name is also the last part of ProfileSelfController::PrefabPath, so the two should change
// together.
std::vector<std::shared_ptr<Engine::Asset>> ProfileTemplates::Set() {
    return {std::make_shared<Engine::Template>("UIPopupProfile", buildProfilePopup),
            std::make_shared<Engine::Template>("UIPopupTitleSelect", buildProfileTitleSelect),
            std::make_shared<Engine::Template>("UIPopUpAchievementGet", buildProfileAchievementGet),
            ProfileTwitterSetting::ProfileTwitterSettingTemplate::Make()};
}

// The assets sit on a child object made for them, so the scene root itself gets no extra
// component. Each call adds another such child, so one call per scene root is enough.
void ProfileTemplates::AddTo(Engine::SceneObject& sceneRoot) {
    auto* set = Engine::SceneObject::Create("ProfileAssets", sceneRoot.GetTransform())
                    ->AddComponent<Core::PellamMC::MCSceneAssets>();
    set->DirectoryName = Directory;
    set->Assets = Set();
}

}  // namespace Brevant::Scenes::Profile
