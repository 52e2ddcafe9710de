#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/FolderFixture.h"
#include "assets/contents/FileManager.h"
#include "assets/sound/BuiltInSound.h"
#include "assets/sound/SoundPlayer.h"
#include "engine/cues/CueFixture.h"
#include "engine/scene/SceneObject.h"

namespace AssetsTests {

// A started sound player: the application carries the built content's configuration and built-in
// banks, and the device's sound folder lies in the test's own folders.
class SoundPlayerFixture : public FolderFixture {
protected:
    using SoundPlayer = Brevant::Core::Manager::SoundPlayer;
    using FileManager = Brevant::Core::Manager::FileManager;

    void SetUp() override {
        FolderFixture::SetUp();
        CarryBuiltIns();
    }

    static std::filesystem::path Carried() {
        return std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "Viz";
    }
    static void CarryBuiltIns() {
        std::filesystem::create_directories(Carried());
        std::filesystem::copy(
            std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" / "Viz", Carried(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Starts the player and steps frames until its start-up has ended; the number of onEnd calls.
    int StartUp(SoundPlayer& player) {
        int ended = 0;
        player.StartUp(parent, soundObject, [&ended] { ++ended; });
        for (int i = 0; i < 10 && ended == 0; ++i) {
            Frames(1);
        }
        return ended;
    }
    static std::filesystem::path DeviceBank(const std::string& name) {
        return std::filesystem::path(FileManager::GetVizSoundDataPath()) / "Acb" / name;
    }
    // A bank of sine cues in the device's sound folder, as a download leaves it.
    static void PutBank(const std::string& name, const std::vector<CueTests::CueSpec>& cues) {
        const std::vector<std::uint8_t> bytes = CueTests::BankBytes(cues);
        std::filesystem::create_directories(DeviceBank(name).parent_path());
        std::ofstream(DeviceBank(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Sources on the sound object, one per registered bank.
    int Sources() const { return static_cast<int>(soundObject->GetComponents<Engine::CuePlayer>().size()); }

    Engine::SceneObject* parent = Engine::SceneObject::Create("sound manager");
    Engine::SceneObject* soundObject = Engine::SceneObject::Create("sound");
};

}  // namespace AssetsTests
