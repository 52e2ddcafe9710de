/*
 * Drives the item, title and home background loaders by stepping frames, and checks when an answer
 * arrives, which object it carries and what the cache keeps. Requests carry a recorder as their
 * callback, and the answers collect in its got list while frames run. A package has to be
 * installed before a request that is meant to succeed. The sprite cache is shared between loaders,
 * so a load through one of them can push out a sprite made by another. Identity is checked by
 * comparing shared pointers, which tells a cached object from one made again.
 */
#include "assets/loaders/ResourceLoadBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/loaders/LoaderFixture.h"
#include "assets/loaders/catalog/HomeBGImage.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "assets/loaders/catalog/TitleIconTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/text/CompositeFormat.h"

namespace AssetsTests {
namespace ResourceLoadTests {

using SpritePtr = std::shared_ptr<Engine::Sprite>;
using TexturePtr = std::shared_ptr<Engine::Texture>;

// Adds nothing to LoaderFixture; it only gives these tests a suite of their own.
class ResourceLoadBaseTest : public LoaderFixture {};

TEST_F(ResourceLoadBaseTest, ARequestForAnOpenPackageBehindAnUnopenedOneWaitsAStep) {
    installed("item", "item00000001");
    installed("item", "item00000002");
    Answers<TexturePtr> opened;
    assets->ItemIcon()->loadAsset(2, opened.recorder());
    // Loading id 2 to its end leaves that package open while package 1 stays unopened, which is
    // the state the later steps need.
    ASSERT_TRUE(until([&] { return opened.got.size() == 1; }));

    Answers<TexturePtr> alone;
    assets->ItemIcon()->loadAsset(2, alone.recorder());
    EXPECT_TRUE(alone.got.empty()) << "nothing before the pump";
    Frames(1);
    ASSERT_EQ(alone.got.size(), 1u) << "an open package serves within the step";
    EXPECT_EQ(alone.got[0], opened.got[0]);

    Answers<TexturePtr> first, behind;
    // The order of these two requests is the point: the unopened package 1 is queued ahead of the
    // open package 2, so the step meets it first.
    assets->ItemIcon()->loadAsset(1, first.recorder());
    assets->ItemIcon()->loadAsset(2, behind.recorder());
    Frames(1);
    EXPECT_TRUE(behind.got.empty()) << "the step stopped at the unopened package";
    Frames(1);
    ASSERT_EQ(behind.got.size(), 1u);
    EXPECT_EQ(behind.got[0], opened.got[0]);
    // Only the first request waits an unstated number of frames, because its package still has to
    // be opened.
    ASSERT_TRUE(until([&] { return first.got.size() == 1; }));
    EXPECT_TRUE(first.got[0]);
}

TEST_F(ResourceLoadBaseTest, TwoRequestsForOneIdBeforeAStepMakeOneSprite) {
    installed("item", "item00000001");
    Answers<SpritePtr> answers;
    assets->ItemIcon()->LoadSprite(1, answers.recorder());
    // Both requests are made before a frame runs, so the second cannot be a cache hit. Equal
    // pointers below therefore show that the two requests shared one load.
    assets->ItemIcon()->LoadSprite(1, answers.recorder());
    EXPECT_TRUE(assets->IsAnyLoading());
    ASSERT_TRUE(until([&] { return answers.got.size() == 2; }));
    ASSERT_TRUE(answers.got[0]);
    EXPECT_EQ(answers.got[0], answers.got[1]);
    // The sprite made from a plain texture has its pivot in the middle, 0.5 on both axes.
    EXPECT_EQ(answers.got[0]->Pivot().x, 0.5f);
    EXPECT_EQ(answers.got[0]->Pivot().y, 0.5f);
    EXPECT_EQ(answers.got[0]->PixelRect().width, 64.0f) << "the whole texture";
    EXPECT_FALSE(assets->IsAnyLoading());

    Answers<SpritePtr> hit;
    assets->ItemIcon()->LoadSprite(1, hit.recorder());
    ASSERT_EQ(hit.got.size(), 1u) << "a cached sprite answers before the call returns";
    EXPECT_EQ(hit.got[0], answers.got[0]);
}

TEST_F(ResourceLoadBaseTest, ASeventeenthSharedSpriteEvictsTheFirst) {
    std::vector<SpritePtr> made;
    auto keep = [&](const SpritePtr& sprite) { made.push_back(sprite); };
    for (int id = 1; id <= 16; ++id) {
        installed("achievement", Solvane::CompositeFormat::Format("achievement{0:00000000}", id));
        assets->TitleIcon()->LoadSprite(id, keep);
        // Waiting for each load before the next one fixes the order of entry into the cache, and
        // makes made[id - 1] the sprite of that id.
        ASSERT_TRUE(until([&] { return made.size() == static_cast<std::size_t>(id); }));
    }
    installed("item", "item00000001");
    // Sixteen title icons and this item icon make 17 sprites, one more than the cache keeps, so
    // the oldest, title icon 1, has to go.
    assets->ItemIcon()->LoadSprite(1, keep);
    ASSERT_TRUE(until([&] { return made.size() == 17; }));

    Answers<SpritePtr> second, first;
    // Id 2 is looked up before id 1 because loading 1 again adds an entry, which could push 2 out
    // before it was checked.
    assets->TitleIcon()->LoadSprite(2, second.recorder());
    ASSERT_EQ(second.got.size(), 1u) << "still cached";
    EXPECT_EQ(second.got[0], made[1]);
    assets->TitleIcon()->LoadSprite(1, first.recorder());
    EXPECT_TRUE(first.got.empty()) << "evicted by the item icon of another loader";
    ASSERT_TRUE(until([&] { return first.got.size() == 1; }));
    ASSERT_TRUE(first.got[0]);
    // The vector still owns the old sprite, so its address cannot have been reused and different
    // pointers really mean different sprites.
    EXPECT_NE(first.got[0], made[0]) << "made anew from the reloaded texture";
    EXPECT_TRUE(made[0]->GetTexture()) << "the evicted sprite still works";
}

TEST_F(ResourceLoadBaseTest, AFailedPictureAnswersNothingUntilItsEntryIsCleared) {
    Answers<SpritePtr> failed;
    // No package is installed for id 99, so the load ends with a null sprite, and that null result
    // is kept as an entry.
    assets->ItemIcon()->LoadSprite(99, failed.recorder());
    ASSERT_TRUE(until([&] { return failed.got.size() == 1; }));
    EXPECT_FALSE(failed.got[0]);

    Answers<SpritePtr> again;
    assets->ItemIcon()->LoadSprite(99, again.recorder());
    ASSERT_EQ(again.got.size(), 1u) << "the empty entry answers at once";
    EXPECT_FALSE(again.got[0]);

    assets->ItemIcon()->CacheClear();
    Answers<SpritePtr> retried;
    assets->ItemIcon()->LoadSprite(99, retried.recorder());
    // An empty list right after the call shows that the null entry is gone: a kept entry would
    // have answered before the call returned.
    EXPECT_TRUE(retried.got.empty()) << "tried again";
    ASSERT_TRUE(until([&] { return retried.got.size() == 1; }));
    EXPECT_FALSE(retried.got[0]);
}

TEST_F(ResourceLoadBaseTest, AnAtlasHandsOutItsSpritesByOrderAndByName) {
    installed("homebgimage", "homebgimage00000001");
    auto* home = assets->HomeBGImage();
    Answers<std::vector<SpritePtr>> whole;
    Answers<SpritePtr> firstSprite, hill, none;
    home->LoadSprites(1, whole.recorder());
    home->LoadSprite(1, firstSprite.recorder());
    home->LoadSprite("homebgimage00000001", "hill", hill.recorder());
    home->LoadSprite("homebgimage00000001", "Hill", none.recorder());
    // Only the last of the four requests is waited for. The checks below rely on the three earlier
    // ones having been answered by then, and at(0) throws if one was not.
    ASSERT_TRUE(until([&] { return none.got.size() == 1; }));
    ASSERT_EQ(whole.got.size(), 1u);
    ASSERT_EQ(whole.got[0].size(), 2u);
    EXPECT_EQ(whole.got[0][0]->Name(), "sky");
    // A load by number alone gives the first sprite of the atlas, here "sky" at index 0, while
    // "hill" is found by name at index 1.
    EXPECT_EQ(firstSprite.got.at(0), whole.got[0][0]);
    EXPECT_EQ(hill.got.at(0), whole.got[0][1]);
    EXPECT_FALSE(none.got[0]) << "names compare exactly";
    EXPECT_TRUE(home->IsExists(1));
    EXPECT_FALSE(home->IsExists(2));
}

TEST_F(ResourceLoadBaseTest, StoppingWhileAPackageOpensCallsNothingBack) {
    installed("item", "item00000001");
    Answers<TexturePtr> stopped;
    assets->ItemIcon()->loadAsset(1, stopped.recorder());
    assets->ItemIcon()->loadAsset(1, stopped.recorder());
    // One frame gets the opening under way without finishing it. The assertion after it makes sure
    // the stop really lands in the middle of a load.
    Frames(1);
    ASSERT_TRUE(assets->IsAnyLoading());
    assets->StopAllLoadProcess();
    EXPECT_FALSE(assets->IsAnyLoading());
    EXPECT_EQ(assets->GetLoadProcessCount(), 0);
    // Ten further frames give a late completion the chance to call a dropped callback.
    Frames(10);
    EXPECT_TRUE(stopped.got.empty());

    Answers<TexturePtr> later;
    // The same id is asked for again to show that the stopped load left nothing behind that would
    // block it.
    assets->ItemIcon()->loadAsset(1, later.recorder());
    ASSERT_TRUE(until([&] { return later.got.size() == 1; }));
    EXPECT_TRUE(later.got[0]) << "opened afresh";
    // The recorders of the stopped requests must stay silent even now that their package has
    // opened for someone else.
    Frames(5);
    EXPECT_TRUE(stopped.got.empty());
}

}  // namespace ResourceLoadTests
}  // namespace AssetsTests
