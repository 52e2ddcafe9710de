/*
 * Checks that labels on scene objects are replaced by catalog text, and that template factories
 * are found, filled and asked to localise. LocalizeComponent does its work while it is being
 * added, so tests read the text straight afterwards without running a frame. The factory by
 * contrast starts with a frame, and its tests use Frames to let that happen. A recording subclass
 * notes the language and the number of templates it is handed.
 */
#include "foundation/text/LocalizeComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "foundation/LocalizationFixture.h"
#include "foundation/text/LocalizedTemplateFactory.h"
#include "support/LogCapture.h"

namespace {
namespace LocalizeComponentTests {

using Brevant::Localizer::LocalizeComponent;
using Brevant::Localizer::LocalizedTemplateFactory;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TemplateList = std::vector<std::shared_ptr<const Engine::Template>>;

class LocalizeComponentTest : public TestSupport::LocalizationFixture {
protected:
    // The text starts as "placeholder", so a test can tell a label that was left alone from one
    // that was set.
    static Engine::TextWidget* Label(const std::string& name) {
        auto* text = Engine::SceneObject::Create(name)->AddComponent<Engine::TextWidget>();
        text->SetText("placeholder");
        return text;
    }
};

TEST_F(LocalizeComponentTest, TheLabelsCatalogTextIsSetOnceAsItStands) {
    Engine::TextWidget* text = Label("Caption");
    auto* localize = text->GetSceneObject()->AddComponent<LocalizeComponent>("Test_0001");
    EXPECT_EQ(text->Text(), "一行目\\n二行目") << "backslash-n stays as the catalog has it";
    EXPECT_FALSE(localize->Enabled()) << "its work is done once";

    Engine::TextWidget* unlabelled = Label("Unlabelled");
    // Without a label the component still switches itself off, but does not touch the text.
    EXPECT_FALSE(unlabelled->GetSceneObject()->AddComponent<LocalizeComponent>()->Enabled());
    EXPECT_EQ(unlabelled->Text(), "placeholder");

    Engine::TextWidget* unknown = Label("Unknown");
    unknown->GetSceneObject()->AddComponent<LocalizeComponent>("Test_9999");
    EXPECT_EQ(unknown->Text(), "Test_9999") << "a label missing from the catalog shows itself";
}

TEST_F(LocalizeComponentTest, AnObjectWithoutATextIsNamedInTheErrorLog) {
    TestSupport::LogCapture log;
    // Adding the component to an object that has no text widget logs one error with the object's
    // name, so the faulty object can be found.
    Engine::SceneObject::Create("Bare")->AddComponent<LocalizeComponent>("Test_0001");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("Bare has no text component"));
}

// A template's labels are localised when an instance is made, in whichever scene that happens.
TEST_F(LocalizeComponentTest, AnInstanceOfATemplateShowsTheTextOfItsScene) {
    const Engine::Template dialog("Dialog", [](Engine::SceneObject& root) {
        // The text widget is added first because the component looks for it while being added.
        root.AddComponent<Engine::TextWidget>();
        root.AddComponent<LocalizeComponent>("Network_0013");
    });
    EXPECT_EQ(dialog.Instantiate()->GetComponent<Engine::TextWidget>()->Text(), kShippedText);
    // The catalogs are dropped before the scene changes, so the second instance needs a fresh
    // lookup. The same template then shows another text, which proves the template does not keep
    // the first one.
    Solvane::Localize::T::ClearAllCatalogs();
    EnterScene("SceneHome");
    EXPECT_EQ(dialog.Instantiate()->GetComponent<Engine::TextWidget>()->Text(), kDownloadedText);
}

// What a game's own factory is asked to do.
class RecordingFactory : public LocalizedTemplateFactory {
public:
    // One entry per request, made of the language code and the number of templates, such as "ja_JP
    // 1".
    std::vector<std::string> calls;

protected:
    void LocalizeReplaceSprite(const std::string& languageCode, const TemplateList& targetObjects) override {
        calls.push_back(languageCode + " " + std::to_string(targetObjects.size()));
    }
};

TEST_F(LocalizeComponentTest, TheSharedFactoryIsFoundOrMadeOnItsObject) {
    // The object carries the name that Instance also gives to an object it makes itself. With a
    // factory already on it, Instance returns that one, here the subclass, instead of making
    // another.
    Engine::SceneObject* holder = Engine::SceneObject::Create("LocalizedTemplateFactory");
    auto* game = holder->AddComponent<RecordingFactory>();
    EXPECT_EQ(LocalizedTemplateFactory::Instance().Get(), game);
    game->AddTemplate(std::make_shared<Engine::Template>("Icon", [](Engine::SceneObject&) {}));
    // A null template is dropped without an error, so the count stays at 1.
    game->AddTemplate(nullptr);
    EXPECT_EQ(game->TargetTemplates.size(), 1u);
    Frames(1);
    EXPECT_THAT(game->calls, ElementsAre("ja_JP 1")) << "started, it localises by itself";

    Engine::Destroy(holder);
    // Lets a frame pass after the destruction before Instance is asked again. With no holder left
    // it makes a new one, and the call after that returns the same factory.
    Frames(1);
    Engine::Ref<LocalizedTemplateFactory> made = LocalizedTemplateFactory::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetSceneObject()->Name(), "LocalizedTemplateFactory");
    EXPECT_EQ(LocalizedTemplateFactory::Instance(), made);
}

TEST_F(LocalizeComponentTest, AFactoryWithoutAutoLocalizeWaitsToBeAsked) {
    auto* game = Engine::SceneObject::Create("Factory")->AddComponent<RecordingFactory>();
    // Has to be switched off before the first frame, because the factory localises by itself when
    // it starts.
    game->IsAutoLocalize = false;
    Frames(2);
    EXPECT_THAT(game->calls, IsEmpty());
    game->LocalizeTemplates();
    // An explicit request goes through even with no templates, hence the count of 0.
    EXPECT_THAT(game->calls, ElementsAre("ja_JP 0"));
}

}  // namespace LocalizeComponentTests
}  // namespace
