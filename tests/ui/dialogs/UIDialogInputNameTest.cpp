/*
 * Drives the name entry dialog from typing to closing, with the test playing the server. OpenEntry
 * registers the template, opens the dialog and replaces its request hook, so that a sent name ends
 * up in requests with its two answers. A test then calls accept or refuse when it likes and looks
 * at the dialog, its frame and the popup layer. The close button stays hidden until a name has
 * been accepted, and didOK is reported only when the frame closes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/TextField.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/PopupFixture.h"
#include "ui/dialogs/UIDialogInputName.h"
#include "ui/popup/UIPopupInner.h"

namespace {
namespace NameEntryTests {

using Brevant::UI::UIDialogInputName;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UITests::Mode;
using UITests::UIPopupFramePrefab;

// A scene whose assets hold the name entry's template, and a server stand-in that keeps each request
// for the test to answer.
class UIDialogInputNameTest : public UITests::PopupFixture {
protected:
    // One name sent by the dialog. Keeping both answers lets a test look at the state between
    // sending and answering, such as the close button that is still hidden.
    struct Request {
        std::string name;
        std::function<void()> accept;
        std::function<void(const std::string&)> refuse;
    };

    void SetUp() override {
        PopupFixture::SetUp();
        assets =
            Engine::SceneObject::Create("Assets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = "Tutorial";
    }

    // Kept out of SetUp so that a test can try to open the dialog with no template at all. Passing
    // false builds contents without UIPopupInner, which Open has to turn down.
    void RegisterTemplate(bool withPopupInner = true) {
        assets->Assets.push_back(std::make_shared<Engine::Template>(
            "UIPopUpNameInput", [withPopupInner](Engine::SceneObject& root) {
                if (withPopupInner) {
                    root.AddComponent<Brevant::UI::UIPopupInner>();
                }
                auto* dialog = root.AddComponent<UIDialogInputName>();
                dialog->view = root.AddComponent<Brevant::UI::UIDialogInputNameView>();
                dialog->inputField = Engine::SceneObject::Create("InputField", root.GetTransform())
                                         ->AddComponent<Engine::TextField>();
            }));
    }

    // The request hook is set on the opened instance, so it must be in place before the first edit
    // ends. The result is null when Open fails, and callers assert on it before use.
    UIDialogInputName* OpenEntry() {
        RegisterTemplate();
        UIDialogInputName* dialog = UIDialogInputName::Open(Record("didOK"));
        if (dialog) {
            dialog->requestUpdateName = [this](const std::string& name, std::function<void()> accept,
                                               std::function<void(const std::string&)> refuse) {
                // Tests reach a request by its index and keep no reference to it, since a later
                // push_back may move the elements.
                requests.push_back({name, std::move(accept), std::move(refuse)});
            };
        }
        return dialog;
    }

    // Types the text into the field and ends the edit with Return.
    void Type(UIDialogInputName& dialog, const std::string& text) {
        // Focus comes first because injected text goes to the focused field. The frame that
        // follows lets the field take the text and the closing newline, so a request can be
        // expected on return.
        dialog.inputField->Focus();
        Engine::Input::InjectText(text + "\n");
        Frames(1);
    }

    // Finds the frame by walking up from the dialog, not by a scene-wide search, so it stays right
    // when a second popup, such as the refusal message, is open. The dialog must already sit
    // inside a frame.
    static UIPopupFramePrefab& FrameOf(UIDialogInputName& dialog) {
        return *dialog.GetSceneObject()->GetComponentInParent<UIPopupFramePrefab>();
    }

    Brevant::Core::PellamMC::MCSceneAssets* assets = nullptr;
    std::vector<Request> requests;
};

TEST_F(UIDialogInputNameTest, TheEntryOpensInANameFrameThatCannotBeClosedYet) {
    UIDialogInputName* dialog = OpenEntry();
    ASSERT_NE(dialog, nullptr);
    UIPopupFramePrefab& frame = FrameOf(*dialog);
    EXPECT_EQ(frame.GetData().popupMode, Mode::TopBottomLineMini);
    EXPECT_EQ(frame.GetData().objPopupContents.Get(), dialog->GetSceneObject());
    EXPECT_EQ(frame.TitleText(), "");
    EXPECT_FALSE(frame.BottomClose().GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
}

TEST_F(UIDialogInputNameTest, ABlankNameResetsTheFieldToTheLastAcceptedNameAndSendsNothing) {
    UIDialogInputName* dialog = OpenEntry();
    ASSERT_NE(dialog, nullptr);
    // Runs with no accepted name and with "Mio". Blank covers the empty text, ASCII spaces, the
    // ideographic space U+3000 and a mix of them. With "Mio" accepted, a field holding two spaces
    // goes back to "Mio"; with none accepted it becomes empty.
    for (const char* accepted : {"", "Mio"}) {
        dialog->playerName = accepted;
        for (const char* blank : {"", "  ", "\u3000", " \u3000 "}) {
            dialog->inputField->SetText(blank);
            dialog->OnChangeUserName();
            EXPECT_EQ(dialog->inputField->Text(), accepted) << "[" << blank << "] after [" << accepted << "]";
        }
    }
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(UIDialogInputNameTest, AcceptedNamesLetTheDialogCloseAndTheSameNameSendsNothing) {
    UIDialogInputName* dialog = OpenEntry();
    ASSERT_NE(dialog, nullptr);
    UIPopupFramePrefab& frame = FrameOf(*dialog);
    // The leading space does not make the name blank, and it is not trimmed away either.
    Type(*dialog, " Mio 2");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, " Mio 2") << "sent as typed, spaces included";
    EXPECT_FALSE(frame.BottomClose().GetSceneObject()->ActiveSelf()) << "no answer yet";
    requests[0].accept();
    EXPECT_EQ(dialog->playerName, " Mio 2");
    EXPECT_TRUE(frame.BottomClose().GetSceneObject()->ActiveSelf());

    // The field still holds " Mio 2", equal to playerName, so ending the edit again sends nothing.
    // Only the change to "Ren" brings the count to 2.
    dialog->OnChangeUserName();
    EXPECT_EQ(requests.size(), 1u) << "the accepted name again";
    dialog->inputField->SetText("Ren");
    dialog->OnChangeUserName();
    ASSERT_EQ(requests.size(), 2u);
    requests[1].accept();
    EXPECT_TRUE(frame.BottomClose().GetSceneObject()->ActiveSelf());
    EXPECT_THAT(calls, IsEmpty()) << "didOK waits for the frame to close";

    // No frames are run after the press: the callback and the removal from the stack both happen
    // within the call.
    frame.BottomClose().Press();
    EXPECT_THAT(calls, ElementsAre("didOK"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

TEST_F(UIDialogInputNameTest, ARefusedNameShowsTheReasonAndLeavesTheEntryOpenAndUnclosable) {
    UIDialogInputName* dialog = OpenEntry();
    ASSERT_NE(dialog, nullptr);
    UIPopupFramePrefab& entryFrame = FrameOf(*dialog);
    Type(*dialog, "NG");
    ASSERT_EQ(requests.size(), 1u);
    requests[0].refuse("使用できない名前です");

    // The last child of the layer's grid is the popup in front. After the refusal that has to be
    // the message, not the entry.
    auto* shown = Layer()->Grid().GetChild(Layer()->Grid().ChildCount() - 1)->GetSceneObject();
    auto* reason = shown->GetComponent<UIPopupFramePrefab>();
    ASSERT_NE(reason, &entryFrame) << "an OK dialog stands in front";
    EXPECT_EQ(InnerText(*reason), "使用できない名前です");
    EXPECT_EQ(dialog->playerName, "");
    EXPECT_FALSE(entryFrame.BottomClose().GetSceneObject()->ActiveSelf());

    // Closes only the message in front. The entry below keeps its place on the stack, and didOK is
    // not reported.
    Layer()->ClosePopupFlont();
    EXPECT_TRUE(Layer()->GetIsPopupViewing()) << "the entry stays after the reason is read";
    EXPECT_THAT(calls, IsEmpty());
    Type(*dialog, "OK");
    EXPECT_EQ(requests.size(), 2u) << "the player can type again";
}

TEST_F(UIDialogInputNameTest, CharactersOutsideTheBasicPlaneCannotBeTyped) {
    struct Case {
        char32_t typed;
        bool taken;
    };
    // 0xD83D and 0xDE00 are the two UTF-16 halves of U+1F600, written as numbers because a
    // character escape may not name a surrogate. U+FFFD lies above the surrogate range but still
    // inside the basic plane, so it is taken.
    const Case cases[] = {
        {U'A', true},    {U'\u3042', true}, {U'\u3000', true},      {U'\uFFFD', true},
        {0xD83D, false}, {0xDE00, false},   {U'\U0001F600', false},
    };
    for (const Case& c : cases) {
        // The filter answers with the character itself to keep it, or with zero to drop it.
        EXPECT_EQ(UIDialogInputName::ValidateInput("", 0, c.typed), c.taken ? c.typed : U'\0')
            << static_cast<unsigned>(c.typed);
    }
    UIDialogInputName* dialog = OpenEntry();
    ASSERT_NE(dialog, nullptr);
    // Goes through the real field as well, to show that the filter is connected to it and that the
    // rest of the text survives.
    Type(*dialog, "ミオ\U0001F600");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "ミオ") << "the field drops what the filter refuses";
}

TEST_F(UIDialogInputNameTest, WithoutAUsableTemplateNothingOpens) {
    EXPECT_EQ(UIDialogInputName::Open(Record("didOK")), nullptr) << "not registered";
    // The template is now found, but its contents lack UIPopupInner, so this second failure has
    // another cause than the first.
    RegisterTemplate(false);
    EXPECT_EQ(UIDialogInputName::Open(Record("didOK")), nullptr) << "contents that cannot reach a frame";
    // After a frame no half-built dialog may be left in the scene, which the search by type below
    // confirms.
    Frames(1);
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    EXPECT_EQ(Layer()->FrameCount(), 0);
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<UIDialogInputName>(), nullptr);
}

}  // namespace NameEntryTests
}  // namespace
