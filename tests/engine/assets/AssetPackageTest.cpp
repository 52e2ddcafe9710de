/*
 * Opens packages from memory or a file and checks what comes out: textures, sprites, materials,
 * texts and templates that can be instantiated into scene objects. Most tests start from the same
 * sample entries, add or replace one, write them as a package and step frames until the open is
 * done. Entries refer to one another by name, and a broken reference makes the whole open fail
 * instead of surfacing when the asset is used. Assets are shared objects, so many checks compare
 * pointers, and they stay usable after the package is unloaded.
 */
#include "engine/assets/AssetPackage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PackageBytes.h"
#include "engine/assets/TemplateComponents.h"
#include "engine/core/Crc32.h"
#include "engine/core/Settings.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Material.h"
#include "engine/render/ModelStandIn.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "support/allocation/AllocationMeter.h"

namespace {
namespace AssetPackageTests {

using Engine::AssetPackage;
using Engine::AssetPackageRequest;
using PackageBytes::Bytes;
using PackageBytes::Entry;
using PackageBytes::Kind;
using PackageBytes::Text;

// The texture is given by entry name, so this material can be opened only along with a texture
// called "pieces".
const std::string kMaterial =
    R"({"shader":"Sprites/Additive","properties":{"_Color":[1,0.5,0.25,1],"_Strength":2,"_MainTex":{"texture":"pieces"}}})";
// A parent is the index of an earlier object in the list: "Face" hangs below object 0 and "Label"
// below object 1. "Face" draws one sprite of an atlas, while "Label" draws a texture as a whole.
const std::string kTemplate =
    R"({"objects":[)"
    R"({"name":"Piece","parent":null,"layer":5,"tag":"Block","components":[)"
    R"({"kind":"Transform","position":[1,2,3],"scale":[2,2,1]}]},)"
    R"({"name":"Face","parent":0,"components":[)"
    R"({"kind":"SpriteRenderer","sprite":{"atlas":"pieces","index":1},"material":"glow","color":"#ff000080",)"
    R"("sortingLayer":"Background","sortingOrder":3},)"
    R"({"kind":"CircleCollider","radius":0.4,"offset":[0.1,0],"isTrigger":true}]},)"
    R"({"name":"Label","parent":1,"active":false,"components":[)"
    R"({"kind":"SpriteRenderer","sprite":{"texture":"pieces"}},{"kind":"Image","raycastTarget":false},)"
    R"({"kind":"Text","key":"Home_0001","alignment":"Center"},{"kind":"Button","interactable":true}]}]})";

// The template stands before the atlas and the material it names, so opening must not depend on
// the order of the entries. A texture and an atlas share the name "pieces", which is allowed
// because they differ in kind.
std::vector<Entry> sampleEntries() {
    return {{Kind::Texture, "pieces", PackageBytes::Picture(4, 2)},
            {Kind::Template, "Piece", Text(kTemplate)},
            {Kind::Atlas, "pieces", Text(PackageBytes::PiecesAtlas)},
            {Kind::Material, "glow", Text(kMaterial)},
            {Kind::Data, "notes", Text("hello")},
            {Kind::Texture, "badge", PackageBytes::Picture(3, 5)}};
}

// The picture with the size its header states changed: its pixels are those of a picture of 4 x 2.
Bytes claimingSize(std::uint32_t width, std::uint32_t height) {
    Bytes png = PackageBytes::Picture(4, 2);
    // PNG stores its numbers with the highest byte first: 30000, which is 0x7530, is written as 00
    // 00 75 30.
    const auto putBig = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            png[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
        }
    };
    constexpr std::size_t kIhdrType = 12;  // past the signature and the chunk's length
    // Width and height follow the four letters of the chunk type, at bytes 16 and 20 of the file.
    putBig(kIhdrType + 4, width);
    putBig(kIhdrType + 8, height);
    // The chunk's checksum covers its type and 13 bytes of data, 17 in all, and is stored right
    // behind them. It is renewed after both sizes are written, since otherwise the picture could
    // be refused for a bad checksum and not for its size.
    putBig(kIhdrType + 17, Engine::Crc32::Of(std::span<const std::uint8_t>(png).subspan(kIhdrType, 17)));
    return png;
}

class AssetPackageTest : public TestSupport::EngineFixture {
protected:
    // Steps frames until the open is done; the package, or none.
    std::shared_ptr<AssetPackage> finish(const std::shared_ptr<AssetPackageRequest>& request) {
        // Each round waits for the opens and then runs a frame, because the result reaches the
        // request through a frame and not through the wait alone. After 100 rounds the loop gives
        // up, so an open that does not finish fails the test rather than holding it forever.
        for (int frame = 0; frame < 100 && !request->IsDone(); ++frame) {
            AssetPackage::WaitForOpens(1000);
            Frames(1);
        }
        EXPECT_TRUE(request->IsDone());
        // A failed open is done too, with a null package; callers that need the package must check
        // for it.
        return request->Package();
    }
    std::shared_ptr<AssetPackage> open(const Bytes& bytes) {
        return finish(AssetPackage::LoadFromMemoryAsync(bytes));
    }
};

TEST_F(AssetPackageTest, AnOpenedPackageHandsOutItsEntriesByNameAndType) {
    std::shared_ptr<AssetPackageRequest> request =
        AssetPackage::LoadFromMemoryAsync(PackageBytes::Write(sampleEntries()));
    EXPECT_FALSE(request->IsDone()) << "an open never completes inside the call that starts it";
    std::shared_ptr<AssetPackage> package = finish(request);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->Name(), "memory");

    auto texture = package->LoadAsset<Engine::Texture>("pieces");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    // Column 3 of row 1 is the last pixel of the second row, so a picture decoded with its rows or
    // columns swapped would not match.
    EXPECT_EQ(texture->GetPixel(3, 1), (Engine::Color32{30, 10, 7, 255}));
    EXPECT_EQ(package->LoadAsset<Engine::Texture>("pieces"), texture)
        << "one object while the package is open";
    // The name exists, as a texture and as an atlas, yet asking for it as a template gives null
    // and not an object of the wrong type.
    EXPECT_FALSE(package->LoadAsset<Engine::Template>("pieces")) << "an asset of another type is none";
    EXPECT_FALSE(package->LoadAsset<Engine::Texture>("missing"));
    auto badge = package->LoadAsset<Engine::Texture>("badge");
    ASSERT_TRUE(badge) << "each picture is decoded on its own";
    EXPECT_EQ(badge->Height(), 5);

    std::vector<std::shared_ptr<Engine::Sprite>> sprites = package->LoadSprites("pieces");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "left");
    EXPECT_EQ(sprites[1]->Name(), "right");
    // The sprite covers the right half of the 4 x 2 picture: it starts at column 2 and is 2 wide.
    // Its pivot is at 0 across and 1 up, a corner and not the centre.
    EXPECT_EQ(sprites[1]->PixelRect(), (Engine::Rect{2, 0, 2, 2}));
    EXPECT_EQ(sprites[1]->Pivot().x, 0.0f);
    EXPECT_EQ(sprites[1]->Pivot().y, 1.0f);
    // The atlas's sprites point at the very texture object handed out above, so the picture is not
    // decoded again for them.
    EXPECT_EQ(sprites[1]->GetTexture(), texture);
    EXPECT_TRUE(package->LoadSprites("glow").empty()) << "a material has no sprites";

    auto material = package->LoadAsset<Engine::Material>("glow");
    ASSERT_TRUE(material);
    // The name in the file, "Sprites/Additive", is mapped to the engine's own shader name when the
    // material is opened.
    EXPECT_EQ(material->GetShader()->Name(), "additive");
    EXPECT_EQ(material->GetColor(), (Engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(material->GetFloat("_Strength"), 2.0f);
    EXPECT_EQ(material->MainTexture(), texture);

    auto notes = package->LoadAsset<Engine::TextAsset>("notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->Text(), "hello");
}

TEST_F(AssetPackageTest, ATemplateIsInstantiatedFromItsData) {
    std::shared_ptr<AssetPackage> package = open(PackageBytes::Write(sampleEntries()));
    ASSERT_TRUE(package);
    auto piece = package->LoadAsset<Engine::Template>("Piece");
    ASSERT_TRUE(piece);
    // "Label" names no material, so "glow" from "Face" is the only one listed.
    ASSERT_EQ(piece->SharedMaterials().size(), 1u) << "the one material its renderers draw with";
    EXPECT_EQ(piece->SharedMaterials()[0], package->LoadAsset<Engine::Material>("glow"));

    Engine::SceneObject* root = piece->Instantiate();
    EXPECT_EQ(root->Name(), "Piece");
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->Tag(), "Block");
    EXPECT_EQ(root->GetTransform()->LocalPosition().z, 3.0f);
    EXPECT_EQ(root->GetTransform()->LocalScale().x, 2.0f);
    ASSERT_EQ(root->GetTransform()->ChildCount(), 1);

    Engine::SceneObject* face = root->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_EQ(face->Name(), "Face");
    auto* drawn = face->GetComponent<Engine::WorldSprite>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetSprite(), package->LoadSprites("pieces")[1]);
    EXPECT_EQ(drawn->SharedMaterial(), package->LoadAsset<Engine::Material>("glow"))
        << "materials are shared";
    // The last two digits of #ff000080 are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(drawn->GetColor().a, 128.0f / 255.0f);
    EXPECT_EQ(drawn->SortingLayerName(), "Background");
    EXPECT_EQ(drawn->SortingOrder(), 3);
    auto* circle = face->GetComponent<Engine::CircleShape>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius(), 0.4f);
    EXPECT_TRUE(circle->IsTrigger());

    Engine::SceneObject* label = face->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_FALSE(label->ActiveSelf());
    auto* whole = label->GetComponent<Engine::WorldSprite>();
    ASSERT_NE(whole, nullptr);
    // A sprite given by a texture alone covers the whole picture, here 4 x 2.
    EXPECT_EQ(whole->GetSprite()->GetTexture(), package->LoadAsset<Engine::Texture>("pieces"));
    EXPECT_EQ(whole->GetSprite()->PixelRect(), (Engine::Rect{0, 0, 4, 2}));
    // The record lists four kinds, of which Image, Text and Button make nothing. They are accepted
    // and skipped, unlike a kind outside the format's list, which fails the open.
    EXPECT_EQ(label->ComponentCount(), 2u) << "the kinds without an engine component are left out";
}

// A game component of the test's own, with what its maker was given.
class Marker : public Engine::Component {
public:
    Engine::TemplateFields fields;
    Engine::Transform* face = nullptr;
};

// "Marker" belongs to the first object but names "Face", which is listed after it. The fields mix
// numbers, a flag, a colour, sprites and materials, with single values beside lists, so that the
// readers can be tried on both shapes.
const std::string kPhysicsTemplate =
    R"({"objects":[)"
    R"({"name":"Piece","components":[)"
    R"({"kind":"Rigidbody2D","bodyType":"Dynamic","mass":2.5,"drag":0.3,"angularDrag":0.7,"gravityScale":4,)"
    R"("fixedRotation":true},)"
    R"({"kind":"CircleCollider","radius":50},)"
    R"({"kind":"Component","type":"Marker","fields":{"wait":1.5,"shown":true,"tint":"#80808080",)"
    R"("face":"Face","range":[1,2,3],"pictures":[{"atlas":"pieces","index":1},{"texture":"badge"}],)"
    R"("picture":{"atlas":"pieces"},"fonts":[{"material":"glow"},{"material":"glow"}],"font":{"material":"glow"}}}]},)"
    R"({"name":"Face","parent":0},)"
    R"({"name":"Wall","parent":0,"components":[)"
    R"({"kind":"Transform","position":[-500,0,0]},{"kind":"Rigidbody2D","bodyType":"Kinematic"},)"
    R"({"kind":"BoxCollider","size":[100,1600],"offset":[0,250],"isTrigger":true}]}]})";

TEST_F(AssetPackageTest, ATemplateMakesBodiesBoxesAndTheGamesOwnComponents) {
    // The type must be registered before the package is opened, since a template naming an unknown
    // type does not open. The maker runs during Instantiate, with the object and the fields from
    // the template.
    Engine::TemplateComponents::Register("Marker", [](Engine::SceneObject& object,
                                                      const Engine::TemplateFields& fields) {
        auto* marker = object.AddComponent<Marker>();
        marker->fields = fields;
        // The search works only if the children exist by now, so an object's game components have
        // to be made after the objects below it.
        marker->face = object.GetTransform()->Find(fields.Text("face"));
    });
    std::vector<Entry> entries = sampleEntries();
    entries.push_back({Kind::Template, "Physics", Text(kPhysicsTemplate)});
    std::shared_ptr<AssetPackage> package = open(PackageBytes::Write(entries));
    ASSERT_TRUE(package);
    Engine::SceneObject* root = package->LoadAsset<Engine::Template>("Physics")->Instantiate();

    auto* body = root->GetComponent<Engine::PhysicsBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Type(), Engine::BodyType::Dynamic);
    EXPECT_FLOAT_EQ(body->Mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->LinearDrag(), 0.3f);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 0.7f);
    EXPECT_FLOAT_EQ(body->GravityScale(), 4.0f);
    EXPECT_TRUE(body->FixedRotation());

    auto* marker = root->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->face, root->GetTransform()->GetChild(0)) << "made once its children were there";
    EXPECT_FLOAT_EQ(marker->fields.Number("wait", 0.0f), 1.5f);
    EXPECT_TRUE(marker->fields.Flag("shown", false));
    EXPECT_EQ(marker->fields.Colour("tint", Engine::Color::White()).a, 128.0f / 255.0f);
    EXPECT_EQ(marker->fields.Numbers("range"), (std::vector<float>{1.0f, 2.0f, 3.0f}));
    // An entry of the list may be a sprite of an atlas or a whole texture; both come back as
    // sprites, in the order they were written.
    const Engine::TemplateFields::Sprites pictures = marker->fields.SpriteList("pictures");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], package->LoadSprites("pieces")[1]);
    EXPECT_EQ(pictures[1]->GetTexture(), package->LoadAsset<Engine::Texture>("badge"));
    // A single sprite reads as a list of one, and an atlas without an index means its first
    // sprite.
    EXPECT_EQ(marker->fields.SpriteList("picture"),
              (Engine::TemplateFields::Sprites{package->LoadSprites("pieces")[0]}));
    const auto glow = package->LoadAsset<Engine::Material>("glow");
    // The field's list keeps a material that is named twice, while the template's own list of
    // shared materials below holds it once.
    EXPECT_EQ(marker->fields.MaterialList("fonts"), (Engine::TemplateFields::Materials{glow, glow}));
    EXPECT_EQ(marker->fields.MaterialList("font"), (Engine::TemplateFields::Materials{glow}));
    EXPECT_EQ(package->LoadAsset<Engine::Template>("Physics")->SharedMaterials(),
              (std::vector<std::shared_ptr<Engine::Material>>{glow}))
        << "a component's materials are bound again with the renderers'";
    // "tint" exists but is a colour in text, so reading it as a number gives the fallback of 7 and
    // no error.
    EXPECT_FLOAT_EQ(marker->fields.Number("tint", 7.0f), 7.0f) << "another shape reads as the fallback";
    EXPECT_FALSE(marker->fields.Flag("missing", false));

    // "Face" and "Wall" both have object 0 as parent, and children keep the order of the list, so
    // the wall is child 1.
    Engine::SceneObject* wallObject = root->GetTransform()->GetChild(1)->GetSceneObject();
    ASSERT_NE(wallObject->GetComponent<Engine::PhysicsBody>(), nullptr);
    EXPECT_EQ(wallObject->GetComponent<Engine::PhysicsBody>()->Type(), Engine::BodyType::Kinematic);
    auto* wall = wallObject->GetComponent<Engine::BoxShape>();
    ASSERT_NE(wall, nullptr);
    // Size and offset keep the template's numbers. The wall's own position of -500 stays in its
    // Transform and is not added to the offset.
    EXPECT_EQ(wall->Size(), (Engine::Vec2{100.0f, 1600.0f}));
    EXPECT_EQ(wall->Offset(), (Engine::Vec2{0.0f, 250.0f}));
    EXPECT_TRUE(wall->IsTrigger());
}

// A model with a face material (integer "_Type" 0) and a body one, as a game changes a model's face.
const std::string kModelTemplate =
    R"({"objects":[)"
    R"({"name":"Model","components":[{"kind":"Transform","position":[0,1,0]}]},)"
    R"({"name":"Body","parent":0,"components":[)"
    R"({"kind":"ModelStandIn","poster":{"atlas":"pieces","index":1},"materials":["face","skin"],)"
    R"("sortingLayer":"Background","sortingOrder":4}]}]})";

TEST_F(AssetPackageTest, AModelStandInKeepsItsMaterialsByNameAndDrawsItsPoster) {
    std::vector<Entry> entries = sampleEntries();
    // An integer property is written as an object with "int", which tells it from a plain number
    // that is kept as a float.
    entries.push_back({Kind::Material, "face",
                       Text(R"({"shader":"Sprites/Default","properties":{"_Type":{"int":0},"_FaceId":{"int":2}}})")});
    entries.push_back({Kind::Material, "skin", Text(R"({"shader":"Sprites/Default","properties":{"_Type":{"int":1}}})")});
    entries.push_back({Kind::Template, "Model", Text(kModelTemplate)});
    std::shared_ptr<AssetPackage> package = open(PackageBytes::Write(entries));
    ASSERT_TRUE(package);
    const auto face = package->LoadAsset<Engine::Material>("face");
    const auto skin = package->LoadAsset<Engine::Material>("skin");
    ASSERT_TRUE(face && skin);
    EXPECT_EQ(face->GetInt("_FaceId"), 2) << "an integer property stays an integer";
    EXPECT_EQ(skin->GetInt("_Type"), 1);
    // The value 1 was stored as an integer, so the float of the same name is not set and reads as
    // 0. A caller has to ask by the type the property was given.
    EXPECT_EQ(skin->GetFloat("_Type"), 0.0f);
    auto model = package->LoadAsset<Engine::Template>("Model");
    EXPECT_EQ(model->SharedMaterials(), (Engine::Template::Materials{face, skin}))
        << "the model's materials are bound again with the renderers'";

    Engine::SceneObject* root = model->Instantiate();
    auto* standIn = root->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Engine::ModelStandIn>();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->Poster(), package->LoadSprites("pieces")[1]);
    EXPECT_EQ(standIn->SharedMaterials(), (std::vector<std::shared_ptr<Engine::Material>>{face, skin}));
    EXPECT_EQ(standIn->SortingLayerName(), "Background");
    EXPECT_EQ(standIn->SortingOrder(), 4);
    // FindMaterial gives this instance's own copy. Changing its "_Type" to 5 therefore leaves the
    // package's "skin" at 1, and other models built from it unchanged.
    Engine::Material* own = standIn->FindMaterial("skin");
    ASSERT_NE(own, nullptr);
    own->SetInt("_Type", 5);
    EXPECT_EQ(skin->GetInt("_Type"), 1) << "an instance changes its own copies, not the package's";
    // A name the model does not have gives null, so the result must be checked before it is used.
    EXPECT_EQ(standIn->FindMaterial("hair"), nullptr);
}

TEST_F(AssetPackageTest, AMeshDrawsItsMaterialsMainTextureOnAQuad) {
    std::vector<Entry> entries = sampleEntries();
    entries.push_back({Kind::Template, "Dome",
                       Text(R"({"objects":[{"name":"Dome","components":[)"
                            R"({"kind":"MeshRenderer","material":"glow","sortingLayer":"Background","sortingOrder":2}]}]})")});
    std::shared_ptr<AssetPackage> package = open(PackageBytes::Write(entries));
    ASSERT_TRUE(package);
    Engine::SceneObject* root = package->LoadAsset<Engine::Template>("Dome")->Instantiate();
    // A MeshRenderer becomes a quad and not a sprite, so code looking for a WorldSprite on such an
    // object finds none.
    EXPECT_EQ(root->GetComponent<Engine::WorldSprite>(), nullptr);
    auto* quad = root->GetComponent<Engine::QuadRenderer>();
    ASSERT_NE(quad, nullptr);
    // The quad holds the package's own material object. It takes its picture from there, as the
    // template names no sprite or texture for it.
    EXPECT_EQ(quad->SharedMaterial(), package->LoadAsset<Engine::Material>("glow"));
    EXPECT_EQ(quad->SharedMaterial()->MainTexture(), package->LoadAsset<Engine::Texture>("pieces"))
        << "what the game swaps on the material is what the quad shows";
    EXPECT_EQ(quad->SortingLayerName(), "Background");
    EXPECT_EQ(quad->SortingOrder(), 2);
}

TEST_F(AssetPackageTest, UnloadingKeepsEveryAssetTakenOut) {
    TestSupport::TempDir folder;
    const Bytes bytes = PackageBytes::Write(sampleEntries());
    TestSupport::WriteFile(folder / "piece.dat", std::string(bytes.begin(), bytes.end()));
    std::shared_ptr<AssetPackage> package = finish(AssetPackage::LoadFromFileAsync(folder / "piece.dat"));
    ASSERT_TRUE(package);
    // A package opened from a file is named by its path, where one opened from bytes is called
    // "memory".
    EXPECT_EQ(package->Name(), (folder / "piece.dat").string());
    // Both are taken out before the unload, because the package gives out nothing afterwards.
    auto texture = package->LoadAsset<Engine::Texture>("pieces");
    auto piece = package->LoadAsset<Engine::Template>("Piece");

    package->Unload();
    EXPECT_TRUE(package->IsUnloaded());
    EXPECT_FALSE(package->LoadAsset<Engine::Texture>("pieces"));
    EXPECT_TRUE(package->LoadSprites("pieces").empty());
    // The pixels can still be read: the texture belongs to whoever holds it and does not point
    // back into the package's bytes.
    EXPECT_EQ(texture->GetPixel(1, 1), (Engine::Color32{10, 10, 7, 255}));

    // Instantiating after the unload works because the template holds its sprites and materials
    // itself and does not look them up by name at this point.
    Engine::SceneObject* root = piece->Instantiate();
    auto* drawn = root->GetComponentInChildren<Engine::WorldSprite>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetSprite()->GetTexture(), texture) << "the template still draws the package's texture";
    EXPECT_EQ(drawn->SharedMaterial()->MainTexture(), texture);
}

TEST_F(AssetPackageTest, ADamagedPackageOpensAsNothing) {
    // Swaps the bytes of the one entry with this kind and name and writes the package anew. The
    // container is then intact, so the refusal has to come from reading the entry.
    const auto replaced = [](Kind kind, std::string name, std::string text) {
        std::vector<Entry> entries = sampleEntries();
        for (Entry& entry : entries) {
            if (entry.kind == kind && entry.name == name) {
                entry.bytes = Text(text);
            }
        }
        return PackageBytes::Write(entries);
    };
    // These two damage the finished package instead: one bit in the middle, then the last byte cut
    // off. They fail as a whole, whatever entry they hit.
    Bytes flipped = PackageBytes::Write(sampleEntries());
    flipped[flipped.size() / 2] ^= 0x01;
    Bytes truncated = PackageBytes::Write(sampleEntries());
    truncated.resize(truncated.size() - 1);
    // The list goes from the container to single fields. Among the templates, object 1 naming
    // object 2 as parent is refused because parents must come first, object 0 may have no parent
    // at all, and index 2 lies past an atlas whose two sprites are 0 and 1.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"a byte changed", flipped},
        {"a byte missing", truncated},
        {"no bytes", {}},
        {"a picture that is none", replaced(Kind::Texture, "pieces", "not a png")},
        {"an atlas of a missing texture",
         replaced(Kind::Atlas, "pieces", R"({"texture":"other","sprites":[]})")},
        {"a shader the format does not name", replaced(Kind::Material, "glow", R"({"shader":"Toon"})")},
        {"a template that is no JSON", replaced(Kind::Template, "Piece", "{objects")},
        {"a template without objects", replaced(Kind::Template, "Piece", R"({"objects":[]})")},
        {"a root with a parent",
         replaced(Kind::Template, "Piece", R"({"objects":[{"name":"a","parent":0}]})")},
        {"a parent that comes later",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a"},{"name":"b","parent":2},{"name":"c","parent":0}]})")},
        {"a component kind outside the list",
         replaced(Kind::Template, "Piece", R"({"objects":[{"name":"a","components":[{"kind":"Light"}]}]})")},
        {"a sprite of a missing atlas",
         replaced(
             Kind::Template, "Piece",
             R"({"objects":[{"name":"a","components":[{"kind":"SpriteRenderer","sprite":{"atlas":"none"}}]}]})")},
        {"a mesh without its material",
         replaced(Kind::Template, "Piece", R"({"objects":[{"name":"a","components":[{"kind":"MeshRenderer"}]}]})")},
        {"an atlas sprite past its end",
         replaced(
             Kind::Template, "Piece",
             R"({"objects":[{"name":"a","components":[{"kind":"SpriteRenderer","sprite":{"atlas":"pieces","index":2}}]}]})")},
        {"a game component type no one registered",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"Component","type":"Ghost"}]}]})")},
        {"a body type outside the list",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"Rigidbody2D","bodyType":"Floating"}]}]})")},
        {"a box of three numbers",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"BoxCollider","size":[1,2,3]}]}]})")},
        {"a field of another type",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"Transform","position":"up"}]}]})")},
        {"a game component's material the package lacks",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"Component","type":"Marker",)"
                  R"("fields":{"fonts":[{"material":"glow"},{"material":"none"}]}}]}]})")},
        {"a model's material the package lacks",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"ModelStandIn","materials":["glow","none"]}]}]})")},
        {"a model's materials not as a list of names",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"ModelStandIn","materials":[{"material":"glow"}]}]}]})")},
        {"a model's poster of a missing texture",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"ModelStandIn","poster":{"texture":"none"}}]}]})")},
        {"a list of materials with a number in it",
         replaced(Kind::Template, "Piece",
                  R"({"objects":[{"name":"a","components":[{"kind":"Component","type":"Marker",)"
                  R"("fields":{"fonts":[{"material":"glow"},2]}}]}]})")},
    };
    // Registered with a maker that does nothing, so the cases that use "Marker" get past the check
    // of the type and fail on their materials. "Ghost" is left unregistered on purpose of its own
    // case.
    Engine::TemplateComponents::Register("Marker", [](Engine::SceneObject&, const Engine::TemplateFields&) {});
    for (const auto& c : cases) {
        // The request is kept apart from its result, since a null package says that the open
        // failed and the request says that there was an error.
        std::shared_ptr<AssetPackageRequest> request = AssetPackage::LoadFromMemoryAsync(c.bytes);
        EXPECT_FALSE(finish(request)) << c.what;
        EXPECT_TRUE(request->HasError()) << c.what;
    }
    TestSupport::TempDir folder;
    // A file that cannot be read ends the same way as a damaged package: the request completes
    // with an error, and nothing is thrown at the caller.
    std::shared_ptr<AssetPackageRequest> missing = AssetPackage::LoadFromFileAsync(folder / "missing.dat");
    EXPECT_FALSE(finish(missing));
    EXPECT_TRUE(missing->HasError());
    EXPECT_FALSE(finish(AssetPackage::LoadFromFileAsync(folder.Path()))) << "a folder is no package";
}

TEST_F(AssetPackageTest, APictureOverTheLargestIsRefusedBeforeItsPixelsAreMade) {
    const auto package = [](Bytes picture) {
        return PackageBytes::Write({{Kind::Texture, "bomb", std::move(picture)}});
    };
    {
        // The meter lives in a block of its own, so it covers this one open and not the smaller
        // ones further down.
        TestSupport::AllocationMeter meter;
        // At four bytes a pixel, 30000 x 30000 would take 3.6 GB. The header alone must be enough
        // to refuse it.
        std::shared_ptr<AssetPackageRequest> request = AssetPackage::LoadFromMemoryAsync(package(claimingSize(30000, 30000)));
        EXPECT_FALSE(finish(request));
        EXPECT_NE(request->Error().find("30000 x 30000 pixels is over the largest, 4096 x 4096"), std::string::npos)
            << request->Error();
        // The limit is one MiB, far below what the claimed picture needs but with room for the
        // package and the request.
        EXPECT_LT(meter.PeakBytes(), 1u << 20) << "no pixel of it was made";
    }
    // One past the limit of 4096 in width and then in height, with the other side small, shows
    // that the sides are checked separately and not by their product.
    EXPECT_FALSE(open(package(claimingSize(4097, 2))));
    EXPECT_FALSE(open(package(claimingSize(4, 4097))));

    // The settings are read when a package is opened, so a change applies to the opens that follow
    // it.
    Engine::Settings::Override("pictures.max_width", "4");
    Engine::Settings::Override("pictures.max_height", "2");
    // A picture of exactly 4 x 2 still opens, so the limits are inclusive; one more column or one
    // more row is refused.
    EXPECT_TRUE(open(package(PackageBytes::Picture(4, 2))));
    EXPECT_FALSE(open(package(PackageBytes::Picture(5, 2))));
    EXPECT_FALSE(open(package(PackageBytes::Picture(4, 3))));
}

}  // namespace AssetPackageTests
}  // namespace
