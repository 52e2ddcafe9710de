/*
 * Keeps the device's packages in step with the server's list. Prepare fetches that list, parseCSV
 * turns it into entries over several frames, and onDownloadCRC joins them with the local list,
 * starts deleting files no longer listed and reports the bytes to fetch. DownloadAll then queues
 * the start-up packages; a finished one must pass isWhole before store puts it in place and
 * rewrites the local list. Entries hold views into listText and localListBytes, so these must not
 * change while entries are in use, and download callbacks look their entry up again by name.
 */
#include "assets/contents/ResourceDownloadManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <span>
#include <system_error>

#include "assets/contents/AssetName.h"
#include "assets/contents/DownloadManager.h"
#include "assets/contents/FolderSnapshot.h"
#include "assets/contents/IResourceDownloadHost.h"
#include "assets/contents/LocalAssetList.h"
#include "engine/assets/AssetPackageFormat.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/WholeNumber.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/data/Crypto.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Core::Manager {
namespace {

namespace fs = std::filesystem;
using Extensions::ActionExtension;

constexpr std::size_t kListCapacity = 1000;
constexpr std::size_t kLinesPerFrame = 50;
constexpr std::size_t kFilesPerFrame = 20;
constexpr std::int32_t kWorkers = 3;
// Compared as bare suffixes without a dot, so "x/bgm.acb" and a file called just "shaders_cache"
// both match.
constexpr std::array<std::string_view, 4> kKeptEndings = {"acb", "acf", "awb", "shaders_cache"};
constexpr std::string_view kNotReady = "リソースダウンロードの準備が完了していません";

// Every start-up word has a letter beyond "f", so none occurs in a scrambled file name, which is
// lower-case hexadecimal: for a package only its directory need be searched.
constexpr bool everyWordHasANonHexLetter() {
    return std::none_of(ResourceDownloadManager::AlwaysNeedAssetNameList.begin(),
                        ResourceDownloadManager::AlwaysNeedAssetNameList.end(), AssetName::IsLowerHex);
}
// Stops the build when a word made only of hexadecimal digits is added, because isDelayDLAsset
// would then miss it in a file name.
static_assert(everyWordHasANonHexLetter());

// A word counts wherever it stands, also inside a longer one.
bool holdsStartUpWord(std::string_view text) {
    for (std::string_view word : ResourceDownloadManager::AlwaysNeedAssetNameList) {
        if (text.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool keptByCacheClear(const std::string& path) {
    for (std::string_view ending : kKeptEndings) {
        if (path.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string ResourceDownloadManager::AssetData::LocalFilePath() const {
    return deviceFile(Name);
}

// A query that fails counts as a missing file, since the error is dropped and exists then returns
// false.
bool ResourceDownloadManager::AssetData::IsExist() const {
    std::error_code error;
    return fs::exists(LocalFilePath(), error);
}

ResourceDownloadManager::ResourceDownloadManager() {
    assetList.reserve(kListCapacity);
    assetIndex.reserve(kListCapacity);
}

std::string ResourceDownloadManager::LocalAssetPath() {
    return Solvane::Common::ApplicationVariables::temporaryCachePath();
}

std::string ResourceDownloadManager::LocalDataPath() {
    return Solvane::Common::ApplicationVariables::temporaryCachePath();
}

std::string ResourceDownloadManager::LocalCRCPath() {
    return LocalDataPath() + "/list.bytes";
}

// No word crosses a "/", so the directory and the file part are searched apart.
bool ResourceDownloadManager::isDelayDLAsset(std::string_view assetName) {
    const std::string_view file = AssetName::FilePart(assetName);
    // A word in the directory makes a start-up package whatever the file is called. The
    // hexadecimal test comes before the word search of the file part and spares it for scrambled
    // names.
    return !holdsStartUpWord(AssetName::DirectoryPart(assetName)) &&
           (AssetName::IsLowerHex(file) || !holdsStartUpWord(file));
}

// Starts over from an empty list. onSuccess receives the number of bytes DownloadAll would have to
// fetch for the start-up packages.
void ResourceDownloadManager::Prepare(std::function<void(std::uint64_t)> onSuccess, Action onError) {
    clearList();
    // Marks this call, so that an answer to an earlier one is dropped: if the first call took 5
    // and a second took 6, the answer to 5 finds the count at 6 and calls neither callback.
    const std::uint64_t request = ++prepareCount;
    const std::string url = IResourceDownloadHost::Bound()->GetResourceUrl(ResourceType::AssetBundle) + "v0";
    IResourceDownloadHost::Bound()->RequestDownloadByCdn(
        url,
        [request, onSuccess, onError](const Bytes& body) {
            ResourceDownloadManager& self = Instance();
            if (request != self.prepareCount) {
                return;
            }
            // Copied into the member before the reading starts, because the entries go on pointing
            // into it after this callback has returned.
            self.listText = body;
            self.listReading = Solvane::Common::SolvaneCoroutine::Process(
                self.parseCSV([onSuccess] { Instance().onDownloadCRC(onSuccess); }, onError), nullptr);
        },
        nullptr,
        [request, onError] {
            if (request == Instance().prepareCount) {
                ActionExtension::SafeCall(onError);
            }
        },
        nullptr);
}

void ResourceDownloadManager::clearList() {
    // Both routines are stopped before the data goes: a parseCSV waiting between frames holds a
    // view into listText, and a deletion left running could remove a file that the next list
    // names.
    listReading.Stop();
    listReading = {};
    disusedDeletion.Stop();
    disusedDeletion = {};
    // The entries go together with the two buffers below, which their names and hashes point into.
    assetList.clear();
    assetIndex.clear();
    listText.clear();
    localListBytes.clear();
}

// The entries point into listText, which stays as it is until the next list replaces it.
Engine::Routine ResourceDownloadManager::parseCSV(Action onSuccess, Action onError) {
    std::string_view text = IResourceDownloadHost::AsText(listText);
    if (text.empty()) {
        Debug::LogWarning("サーバーCRCの内容が空です");
        // Here onError waits until the dialog has closed, whereas a malformed line further down
        // calls it at once.
        IResourceDownloadHost::Bound()->OpenOkDialog(Localizer::LocalizeUtil::GetString("Network_0009") + "\n", onError);
        co_return;
    }
    // A last line without a newline is counted by the one added: "a\nb" has one newline and two
    // lines. With a newline at the end, one place stays spare.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    assetList.reserve(lines);
    assetIndex.reserve(lines);
    co_yield nullptr;
    // The lines are taken from the body as they come; the list ends at the first empty one.
    for (std::size_t i = 0; !text.empty(); ++i) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.empty()) {
            break;
        }
        // One bad line gives up the whole list: onDownloadCRC does not run, so no total is
        // reported and no file is deleted.
        if (!addLine(line)) {
            Debug::LogWarning("サーバーCRCの内容が不正です\n" + std::string(line));
            ActionExtension::SafeCall(onError);
            co_return;
        }
        // Without a further newline this was the last line, and the empty view ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (i % kLinesPerFrame == 0) {
            co_yield nullptr;
        }
    }
    co_yield nullptr;
    ActionExtension::SafeCall(onSuccess);
}

// Name, hash and size; fields after the third are ignored.
bool ResourceDownloadManager::addLine(std::string_view line) {
    const std::size_t first = line.find(',');
    const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    const std::string_view name = line.substr(0, first);
    const std::string_view hash = line.substr(first + 1, second - first - 1);
    // In "a/b,12ab,340,x" the commas stand at 3, 8 and 12, so the size is the 12 - 8 - 1 = 3
    // characters "340". With no third comma the count comes out huge and substr cuts it to the end
    // of the line.
    const std::string_view sizeField = line.substr(second + 1, line.find(',', second + 1) - second - 1);
    std::optional<std::uint64_t> size = Engine::WholeNumber<std::uint64_t>(sizeField);
    // The name must pass IsSafe before it becomes an entry, because deviceFile builds a path from
    // it without a check of its own.
    if (!size || !AssetName::IsSafe(name)) {
        return false;
    }
    const AssetData entry(name, hash, *size, isDelayDLAsset(name));
    // A repeated name replaces its entry in place, so the last line wins and the positions held in
    // assetIndex stay right. Sizes 10 and then 20 for one name count as 20 in the total, not 30.
    auto [slot, added] = assetIndex.try_emplace(name, assetList.size());
    if (added) {
        assetList.push_back(entry);
    } else {
        assetList[slot->second] = entry;
    }
    return true;
}

// Whether a start-up package with a current hash still has its file is read from one listing of its
// folder, not asked file by file.
void ResourceDownloadManager::onDownloadCRC(const std::function<void(std::uint64_t)>& onSuccess) {
    // Runs parallel to assetList and tells an entry that the local list does not mention from one
    // recorded with an empty hash.
    std::vector<bool> recorded(assetList.size(), false);
    std::vector<std::string> disusedFiles;
    // A list that cannot be read, or that ends inside a record, counts as no list at all.
    std::optional<std::string> bytes = LocalAssetList::Read(LocalCRCPath());
    // Moved before it is parsed: the local hashes point into it.
    localListBytes = bytes ? std::move(*bytes) : std::string();
    // bytes still tests as present after the move, since moving its string out does not empty the
    // optional.
    const auto records = bytes ? LocalAssetList::Parse(localListBytes) : std::nullopt;
    if (records) {
        for (const LocalAssetList::Record& record : *records) {
            if (auto found = assetIndex.find(record.name); found != assetIndex.end()) {
                assetList[found->second].LocalHash = record.hash;
                recorded[found->second] = true;
            } else if (AssetName::IsSafe(record.name)) {
                // The server no longer lists this name. The path is built as a string of its own,
                // so the deletion does not lean on localListBytes.
                disusedFiles.push_back(deviceFile(record.name));
            }
        }
    }
    FolderSnapshot deviceFiles(LocalAssetPath());
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < assetList.size(); ++i) {
        const AssetData& entry = assetList[i];
        // Counts a start-up package that is unrecorded, differs in its hash or has lost its file.
        // Of 100, 200 and 300 bytes, with the first current and present, the second unrecorded and
        // the third without its file, the total is 500. The folder is asked last, only for
        // packages that the cheaper tests let through.
        if (!entry.IsDelayedDownload && (!recorded[i] || entry.IsDiff() || !deviceFiles.Holds(entry.Name))) {
            total += entry.FileSize;
        }
    }
    // The handle is kept so that clearList can stop the deletion.
    disusedDeletion =
        Solvane::Common::SolvaneCoroutine::Process(deleteDisusedAssets(std::move(disusedFiles)), nullptr);
    // Set before onSuccess runs, so that the callback may call DownloadAll straight away.
    isReady = true;
    ActionExtension::SafeCall(onSuccess, total);
}

// Taken by value, so that the paths live in the suspended routine; a reference would dangle once
// onDownloadCRC has returned. One file is handled per frame.
Engine::Routine ResourceDownloadManager::deleteDisusedAssets(std::vector<std::string> disusedFiles) {
    for (const std::string& file : disusedFiles) {
        std::error_code error;
        if (fs::exists(file, error)) {
            try {
                // A file that cannot be removed is logged and passed over, and the rest are still
                // tried.
                fs::remove(file);
            } catch (const std::exception& failure) {
                Debug::LogException(failure);
            }
        }
        co_yield nullptr;
    }
}

// Before a Prepare has finished the answer is also false, so false alone does not prove that the
// packages are current.
bool ResourceDownloadManager::CheckDownloadAllIsNeeded() const {
    if (!isReady) {
        Debug::LogWarning(kNotReady);
        return false;
    }
    return std::any_of(assetList.begin(), assetList.end(),
                       [](const AssetData& entry) { return !entry.IsDelayedDownload && entry.IsDownload(); });
}

void ResourceDownloadManager::DownloadAll(Action onComplete, std::function<void(float)> onUpdateProgless,
                                          Action onCancel, Action onFailed) {
    // None of the callbacks runs in this case, so a caller waiting for onComplete must have seen
    // Prepare succeed first.
    if (!isReady) {
        Debug::LogWarning(kNotReady);
        return;
    }
    for (const AssetData& entry : assetList) {
        if (!entry.IsDelayedDownload && entry.IsDownload()) {
            addDownloadQueue(entry, onCancel, onFailed, onUpdateProgless);
        }
    }
    // Called even when the loop queued nothing; reporting completion is left to DownloadManager
    // then too.
    DownloadManager::Instance().StartDownload(kWorkers, std::move(onComplete));
}

// The package streams to its device file's temporary file, so that however large it is, it is never
// held in memory; the listed size bounds the transfer.
void ResourceDownloadManager::addDownloadQueue(const AssetData& entry, const Action& onCancel,
                                               const Action& onFailed,
                                               const std::function<void(float)>& onUpdateProgless) {
    const std::string file = entry.LocalFilePath();
    // The job gets its own copies of the name and the path, because entry and the text its name
    // points into may be gone after another Prepare.
    DownloadManager::Instance().Enqueue(
        IResourceDownloadHost::Bound()->GetResourceUrl(ResourceType::AssetBundle) + std::string(entry.Name),
        entry.FileSize,
        [assetName = std::string(entry.Name), file, onFailed](const std::string&, const Bytes&) {
            ResourceDownloadManager& self = Instance();
            // The list may have been replaced while the job ran. A name that is no longer listed
            // has no entry to store under, and saveDownloadedAsset relies on there being one, so
            // the temporary file is dropped instead.
            if (!self.find(assetName)) {
                Engine::AtomicFile::Discard(file);
            } else if (self.saveDownloadedAsset(assetName) == WriteResult::Failed) {
                // Comes before onFailed, so that jobs queued from within onFailed are added after
                // the discarding.
                DownloadManager::Instance().Discard();
                ActionExtension::SafeCall(onFailed);
            }
        },
        [onUpdateProgless](std::uint64_t total, std::uint64_t done) {
            // A total of zero would divide by zero, so nothing is reported for it; 30 of 120 bytes
            // is reported as 0.25.
            if (total != 0) {
                ActionExtension::SafeCall(onUpdateProgless,
                                          static_cast<float>(done) / static_cast<float>(total));
            }
        },
        [onCancel] {
            ActionExtension::SafeCall(onCancel);
            DownloadManager::Instance().Discard();
        },
        file);
}

// A body that is not what the list announced, or a package whose checksum fails, is refused like a
// write that failed: nothing is stored and the old hash stays, so the next Prepare fetches it again.
ResourceDownloadManager::WriteResult ResourceDownloadManager::saveAsset(const std::string& assetName,
                                                                        const Bytes& bytes) {
    // The name must be listed, as the result is used without a null test; Download makes sure of
    // that with find.
    AssetData* entry = find(assetName);
    if (!isWhole(assetName, *entry, bytes.size(),
                 [&bytes] { return Engine::AssetPackageFormat::IsIntact(std::span(bytes)); })) {
        return WriteResult::Failed;
    }
    // The folder is made inside the function handed to store, so that a failure there is caught
    // and turned into Failed just like one of the write.
    return store(*entry, [&] {
        MkDir(LocalAssetPath() + "/" + getDirectoryPath(assetName));
        Engine::AtomicFile::Write(entry->LocalFilePath(), IResourceDownloadHost::AsText(bytes));
    });
}

// The same for a package that a download job has left in its device file's temporary file, which takes
// the device file's place only once it has passed the checks.
ResourceDownloadManager::WriteResult ResourceDownloadManager::saveDownloadedAsset(const std::string& assetName) {
    AssetData* entry = find(assetName);
    const std::string file = entry->LocalFilePath();
    const fs::path downloaded = Engine::AtomicFile::TemporaryPath(file);
    std::error_code error;
    // The size is taken from the disk, since the body of such a job never passes through memory.
    // An error here means there is no file to check.
    const std::uintmax_t size = fs::file_size(downloaded, error);
    if (error) {
        Debug::LogErrorFormat("{0}: the download left no file: {1}", assetName, error.message());
        return WriteResult::Failed;
    }
    if (!isWhole(assetName, *entry, size,
                 [&downloaded] { return Engine::AssetPackageFormat::IsIntactFile(downloaded); })) {
        // A refused body must not stay behind as the temporary file of this package.
        Engine::AtomicFile::Discard(file);
        return WriteResult::Failed;
    }
    // Capturing by reference is enough, because store calls the function before it returns.
    return store(*entry, [&file] { Engine::AtomicFile::Commit(file); });
}

// The size is compared first, and the checksum comes as a function so that it is worked out only
// when the size fits. With 500 bytes listed, a body of 499 is refused unread; a listed size of 0
// accepts any length.
bool ResourceDownloadManager::isWhole(const std::string& assetName, const AssetData& entry, std::uint64_t size,
                                      const std::function<bool()>& packageIntact) {
    if (entry.FileSize > 0 && size != entry.FileSize) {
        Debug::LogErrorFormat("{0}: {1} bytes came where the list has {2}", assetName, size, entry.FileSize);
        return false;
    }
    // Anything that is not a package is judged by its size alone.
    if (AssetName::IsPackage(assetName) && !packageIntact()) {
        Debug::LogErrorFormat("{0}: the package is damaged", assetName);
        return false;
    }
    return true;
}

// Puts the device file in place, then records it as current in the entry and the local list.
ResourceDownloadManager::WriteResult ResourceDownloadManager::store(AssetData& entry,
                                                                    const std::function<void()>& putFile) {
    try {
        // The file goes first: if this throws, hash and list keep their old values. With the list
        // written first, a failure in between would record as current a package that never
        // arrived.
        putFile();
        // From here the local hash points into listText instead of localListBytes.
        entry.LocalHash = entry.ServerHash;
        writeLocalList();
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return WriteResult::Failed;
    }
    return WriteResult::Success;
}

// Writes the whole list anew for each stored package. Only entries of the server's list are
// written, so names it has dropped disappear from the file, and an entry without a device copy
// gets an empty hash.
void ResourceDownloadManager::writeLocalList() const {
    std::string bytes;
    for (const AssetData& entry : assetList) {
        LocalAssetList::AppendRecord(bytes, entry.Name, entry.LocalHash);
    }
    LocalAssetList::Replace(LocalCRCPath(), bytes);
}

// A folder that already exists is no error; any other failure throws, which store catches for
// saveAsset.
void ResourceDownloadManager::MkDir(const std::string& folder) {
    fs::create_directories(folder);
}

std::string ResourceDownloadManager::getDirectoryPath(std::string_view assetName) {
    return std::string(AssetName::DirectoryPart(assetName));
}

std::string ResourceDownloadManager::getLocalFileName(std::string_view assetName) {
    return std::string(AssetName::FilePart(assetName));
}

// Checks nothing, so names must have passed IsSafe first, as they do in addLine, onDownloadCRC and
// IsAssetFileExists.
std::string ResourceDownloadManager::deviceFile(std::string_view assetName) {
    return LocalAssetPath() + "/" + getDirectoryPath(assetName) + "/" + getLocalFileName(assetName);
}

void ResourceDownloadManager::Download(ResourceType type, std::string assetName,
                                       std::function<void(const std::string&, const Bytes&)> onSuccess,
                                       std::function<void(float)> onProgress, Action onError,
                                       Action onRetry) {
    const std::string url = IResourceDownloadHost::Bound()->GetResourceUrl(type) + assetName;
    IResourceDownloadHost::Bound()->RequestDownloadByCdn(
        url,
        [type, assetName, onSuccess, onError](const Bytes& bytes) {
            ResourceDownloadManager& self = Instance();
            // Only a listed asset bundle is stored; other kinds and unlisted names go straight to
            // onSuccess and leave no file. For a stored one, onSuccess runs after the file and the
            // list are written, and a failed save ends in onError instead.
            if (type == ResourceType::AssetBundle && self.find(assetName) &&
                self.saveAsset(assetName, bytes) == WriteResult::Failed) {
                ActionExtension::SafeCall(onError);
                return;
            }
            ActionExtension::SafeCall(onSuccess, assetName, bytes);
        },
        std::move(onProgress), onError, std::move(onRetry));
}

// An unlisted name gives false, just as a current one does; ExistsOnServer tells the two apart.
bool ResourceDownloadManager::IsDownload(const std::string& assetName) const {
    const AssetData* entry = find(assetName);
    return entry && entry->IsDownload();
}

// Asks the disk and not the list, so it also works before Prepare and for names the server does
// not list.
bool ResourceDownloadManager::IsAssetFileExists(const std::string& assetName) {
    if (!AssetName::IsSafe(assetName)) {
        return false;
    }
    std::error_code error;
    return fs::exists(deviceFile(assetName), error);
}

bool ResourceDownloadManager::ExistsOnServer(const std::string& assetName) const {
    return find(assetName) != nullptr;
}

// For "ui" and "menu" this looks up "ui/" followed by the scrambled form of "menu.dat"; the ending
// is added before scrambling, and the directory stays readable.
bool ResourceDownloadManager::ExistsOnServer(std::string_view directory, std::string_view plainName) const {
    return ExistsOnServer(std::string(directory) + "/" +
                          Common::Utility::Crypto::Encrypto(std::string(plainName) + ".dat"));
}

void ResourceDownloadManager::OnWriteFailed() {
    IResourceDownloadHost::Bound()->OpenOkDialog(Localizer::LocalizeUtil::GetString("FileWriteException_000"),
                         [] { IResourceDownloadHost::Bound()->LogoutToTitle(); });
}

// Only the list file goes; packages and loaded entries stay. The next Prepare then finds no
// records and counts every start-up package as still to fetch. A list that is already missing is
// no error.
void ResourceDownloadManager::CleanVersion() {
    std::error_code error;
    fs::remove(LocalCRCPath(), error);
}

void ResourceDownloadManager::DeleteLocalAssetPath(Action OnEnd) {
    Solvane::Common::SolvaneCoroutine::Process(deleteLocalAsset(std::move(OnEnd)), nullptr);
}

Engine::Routine ResourceDownloadManager::deleteLocalAsset(Action OnEnd) {
    // All paths are gathered before the first removal, so the folder tree does not change under
    // the iterator that walks it.
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(LocalAssetPath(), error); !error && it != fs::end(it);
         it.increment(error)) {
        // Folders are left standing, only files are removed. The local list lies in the same
        // folder and has no kept ending, so it is removed as well.
        if (it->is_regular_file(error)) {
            files.push_back(it->path().string());
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (keptByCacheClear(files[i])) {
            continue;
        }
        // The error is ignored: a file that cannot be removed stays, and OnEnd still runs at the
        // end.
        fs::remove(files[i], error);
        if (i % kFilesPerFrame == 0) {
            co_yield nullptr;
        }
    }
    ActionExtension::SafeCall(OnEnd);
}

// Covers delayed packages as well and runs within one call, without spreading over frames. A file
// that is already missing is no error. The emptied hashes are then written, so that the list no
// longer claims the deleted copies.
void ResourceDownloadManager::DeleteAllAsset() {
    for (AssetData& entry : assetList) {
        fs::remove(entry.LocalFilePath());
        entry.LocalHash = {};
    }
    writeLocalList();
}

// Null for an unlisted name. The pointer leads into assetList and holds only until the list is
// cleared or grows, so it must not be kept across frames.
ResourceDownloadManager::AssetData* ResourceDownloadManager::find(std::string_view assetName) {
    auto found = assetIndex.find(assetName);
    return found == assetIndex.end() ? nullptr : &assetList[found->second];
}

const ResourceDownloadManager::AssetData* ResourceDownloadManager::find(std::string_view assetName) const {
    auto found = assetIndex.find(assetName);
    return found == assetIndex.end() ? nullptr : &assetList[found->second];
}

}  // namespace Brevant::Core::Manager
