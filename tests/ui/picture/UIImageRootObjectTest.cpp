/*
 * Tests how a picture slot asks the asset loaders for a sprite by id or by name, keeps the
 * answers, and decides which one to show. The fixture publishes content, builds one slot and
 * counts its end-of-load callbacks; the tests call ReplaceTexture and then step frames until the
 * answers are in. Two signals are read side by side: whether the image widget is enabled, and how
 * often the callback has run. The counter is not reset within a test, so an expected total
 * includes the loads made earlier in it.
 */
#include "ui/picture/UIImageRootObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "assets/AssetManager.h"
#include "assets/ContentFixture.h"
#include "assets/loaders/catalog/HomeBGImage.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "engine/assets/AssetPackage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"

namespace UITests {
namespace {
namespace PictureTests {

using Brevant::Core::Manager::AssetManager;
using Brevant::UI::TextureType;
using Brevant::UI::UIImageRootObject;
using SpritePtr = std::shared_ptr<Engine::Sprite>;

// Both ids belong to icons that SetUp publishes, so both have a picture. The id 99 used further
// down has none.
constexpr std::int32_t kPotion = 1;
constexpr std::int32_t kTicket = 2;

// A picture slot on a screen canvas of the running client, whose content network on the local server
// publishes the two built item icons and the home background atlas.
class UIImageRootObjectTest : public AssetsTests::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        assets = AssetManager::SharedInstance().Get();
        ASSERT_NE(assets, nullptr);
        // The small card is published for the test that destroys the slot while a CardSmall
        // request is still pending.
        publish({builtFile("item", "item00000001"), builtFile("item", "item00000002"),
                 builtFile("homebgimage", "homebgimage00000001"),
                 builtFile("cardsmall", "cardsmall000000001")});
        ASSERT_TRUE(prepare().size);
        Engine::SceneObject* screen = Engine::SceneObject::Create("Screen");
        screen->AddComponent<Engine::Canvas>();
        slot = Engine::SceneObject::Create("Slot", screen->GetTransform())->AddComponent<UIImageRootObject>();
        // Only this slot reports to endLoads. The slots the first test creates for itself have no
        // such callback, so that test waits on IsCached instead.
        slot->SetOnEndLoad([this] { ++endLoads; });
    }

    static AssetsTests::Published builtFile(const std::string& directory, const std::string& plain) {
        const std::string assetName = name(directory, plain);
        return {.name = assetName, .body = readBuilt(assetName)};
    }
    static std::string readBuilt(const std::string& assetName) {
        std::ifstream file(std::filesystem::path(BREVANT_CONTENT_DIR) / "cdn/v1.0.0.0/Android" / assetName,
                           std::ios::binary);
        // A missing file fails the test by name but still gives an empty body, because EXPECT does
        // not leave the function.
        EXPECT_TRUE(file) << assetName;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The item icon as the loader hands it out, loaded now when it is not yet.
    SpritePtr itemIcon(std::int32_t id) {
        // The callback owns its two result cells through shared pointers. If the wait below gives
        // up and this function returns, a late answer still writes to live memory.
        auto answer = std::make_shared<SpritePtr>();
        auto answered = std::make_shared<bool>(false);
        assets->ItemIcon()->LoadSprite(id, [answer, answered](const SpritePtr& sprite) {
            *answer = sprite;
            *answered = true;
        });
        EXPECT_TRUE(settled([&] { return *answered; }));
        return *answer;
    }
    // Steps frames until the condition holds, letting each package open on the thread pool finish
    // before the next frame takes it.
    static bool settled(const std::function<bool()>& condition) {
        return until([&] {
            Engine::AssetPackage::WaitForOpens(1000);
            return condition();
        });
    }
    const SpritePtr& shown() { return slot->Image()->GetSprite(); }
    // The count stays above zero after the first load, so this recognises the first load of a
    // test. A test that waits for a second one has to compare endLoads itself.
    bool loaded() { return endLoads > 0 && !assets->IsAnyLoading(); }

    AssetManager* assets = nullptr;
    Engine::Ref<UIImageRootObject> slot;
    int endLoads = 0;
};

TEST_F(UIImageRootObjectTest, TheIdAskedForLastIsShownWhateverOrderTheAnswersComeIn) {
    struct Case {
        const char* order;
        // The ticket's sprite is already in the loader's cache, so its answer comes within the call, long
        // before the potion's package has been downloaded.
        bool ticketAnswersFirst;
    };
    for (const Case& c : {Case{"potion answers first", false}, Case{"ticket answers first", true}}) {
        SCOPED_TRACE(c.order);
        // The comparisons at the end of each round load both icons into the loader's caches.
        // Without clearing them, the next round's potion would be answered within the call too.
        assets->RemoveAllCaches();
        const SpritePtr ticket = c.ticketAnswersFirst ? itemIcon(kTicket) : nullptr;
        // Each round needs a new slot, because a slot keeps the answers it has received and would
        // show a held id at once.
        auto* fresh = Engine::SceneObject::Create("Slot")->AddComponent<UIImageRootObject>();
        fresh->ReplaceTexture(TextureType::ItemIcon, kPotion);
        fresh->ReplaceTexture(TextureType::ItemIcon, kTicket);
        // The ticket was asked for last, so an answer within the call shows at once. With neither
        // icon cached, the image is still hidden here.
        EXPECT_EQ(fresh->Image()->Enabled(), c.ticketAnswersFirst);
        // Waiting for both answers matters: the potion's late answer is the one that could wrongly
        // replace the ticket.
        ASSERT_TRUE(settled([&] { return fresh->IsCached(kPotion) && fresh->IsCached(kTicket); }));
        Frames(1);
        EXPECT_TRUE(fresh->Image()->Enabled());
        EXPECT_EQ(fresh->Image()->GetSprite(), itemIcon(kTicket));
        EXPECT_NE(fresh->Image()->GetSprite(), itemIcon(kPotion)) << "the potion is kept, not shown";
        EXPECT_EQ(fresh->CurrentObjectId(), kTicket);
        Engine::Destroy(fresh->GetSceneObject());
    }
}

TEST_F(UIImageRootObjectTest, AnIdTheSlotHoldsShowsWithinTheCallWithoutAskingTheLoader) {
    slot->ReplaceTexture(TextureType::ItemIcon, kPotion);
    ASSERT_TRUE(settled([&] { return loaded(); }));
    // This copy keeps the sprite alive through the cache clearing below, so the pointer comparison
    // at the end is against the same object.
    const SpritePtr potion = shown();
    ASSERT_TRUE(potion);
    slot->ReplaceTexture(TextureType::ItemIcon, kTicket);
    ASSERT_TRUE(settled([&] { return endLoads == 2; }));

    // Nothing the loader could answer from is left: neither its caches nor the downloaded package.
    assets->RemoveAllCaches();
    std::filesystem::remove_all(deviceFile(name("item", "item00000001")));
    slot->ReplaceTexture(TextureType::ItemIcon, kPotion);
    // The count is potion 1, ticket 2, potion again 3, and no frame has been stepped since the
    // last call.
    EXPECT_EQ(endLoads, 3) << "shown within the call";
    EXPECT_TRUE(slot->Image()->Enabled());
    EXPECT_EQ(shown(), potion);
    EXPECT_FALSE(assets->IsAnyLoading());
}

TEST_F(UIImageRootObjectTest, AnIdWithoutAPictureIsKeptEmptyAndTheImageStaysHidden) {
    slot->ReplaceTexture(TextureType::ItemIcon, kPotion);
    ASSERT_TRUE(settled([&] { return loaded(); }));
    slot->ReplaceTexture(TextureType::ItemIcon, 99);
    EXPECT_FALSE(slot->Image()->Enabled()) << "the old picture goes at once";
    // IsCached tells that an answer is stored for the id, not that there is a picture: here the
    // stored answer is empty.
    ASSERT_TRUE(settled([&] { return slot->IsCached(99); }));
    EXPECT_FALSE(slot->Image()->Enabled());
    EXPECT_FALSE(shown());
}

TEST_F(UIImageRootObjectTest, ATypeWithoutALoaderForTheFormHidesTheImageAndCallsNothing) {
    slot->ReplaceTexture(TextureType::ItemIcon, kPotion);
    ASSERT_TRUE(settled([&] { return loaded(); }));
    // Three mismatches of type and argument follow: a number for a background, a name for
    // Personal, and a 64-bit id with its own callback for an item icon. That callback also raises
    // endLoads, so the final count of 1 covers both ways of reporting.
    slot->ReplaceTexture(TextureType::HomeBGImage, 5);
    slot->ReplaceTexture(TextureType::Personal, std::string("item00000001"));
    slot->ReplaceTexture(TextureType::ItemIcon, std::int64_t{2}, [this](const SpritePtr&) { ++endLoads; });
    Frames(5);
    EXPECT_EQ(endLoads, 1);
    EXPECT_FALSE(slot->Image()->Enabled());
    EXPECT_FALSE(assets->IsAnyLoading());
}

TEST_F(UIImageRootObjectTest, AHomeBackgroundByNameShowsItsAtlassFirstSprite) {
    slot->ReplaceTexture(TextureType::HomeBGImage, std::string("homebgimage00000001"));
    ASSERT_TRUE(settled([&] { return loaded(); }));
    EXPECT_TRUE(slot->Image()->Enabled());
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->Name(), "sky");
}

TEST_F(UIImageRootObjectTest, ASlotDestroyedBeforeItsAnswerCallsNobodyBack) {
    int finished = 0;
    // Two requests are left pending, one reporting to its own callback and one to the slot's
    // end-of-load callback, so both paths are checked after the destruction.
    slot->ReplaceTexture(TextureType::CardSmall, std::int64_t{1},
                         [&finished](const SpritePtr&) { ++finished; });
    slot->ReplaceTexture(TextureType::ItemIcon, kPotion);
    Engine::Destroy(slot->GetSceneObject());
    // The loader has to run dry first. Checking the counters any earlier would pass merely because
    // no answer had arrived yet.
    ASSERT_TRUE(settled([&] { return !assets->IsAnyLoading(); }));
    Frames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(endLoads, 0);
}

TEST_F(UIImageRootObjectTest, AnEnabledSlotHoldsItsPictureBackUntilTheScreenReleasesIt) {
    slot->ReplaceTexture(TextureType::ItemIcon, kPotion);
    slot->SetEnabled(true);
    // The wait is on the stored answer and an idle loader, since loaded() would not come true: the
    // callback is held back together with the picture.
    ASSERT_TRUE(settled([&] { return slot->IsCached(kPotion) && !assets->IsAnyLoading(); }));
    Frames(2);
    EXPECT_EQ(endLoads, 0);
    EXPECT_FALSE(slot->Image()->Enabled());
    slot->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(endLoads, 1);
    EXPECT_TRUE(slot->Image()->Enabled());
}

}  // namespace PictureTests
}  // namespace
}  // namespace UITests
