/*
 * Splits the decoding of one package into work items that share a Decoding through a shared
 * pointer. Start queues the first, which fetches the bytes, reads the index and calls decodeAll;
 * that queues an item per picture and checks the checksum itself. Every piece ends in finishPiece,
 * and the one that brings the count to zero collects the result and calls `done`. When the bytes
 * or the index cannot be read, the first item calls `done` with a failed package instead.
 */
#include "engine/assets/PackageDecoding.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <span>
#include <system_error>
#include <utility>

#include "engine/thread/ThreadPool.h"

namespace Engine {
namespace {

using Kind = AssetPackageFormat::EntryKind;

// What the work items of one package share. Each picture's work item writes only its own slot; the
// count of unfinished work items orders every write before the last item's read.
struct Decoding {
    PackageDecoding::Bytes bytes;
    // Read from `bytes`, which therefore has to be in its final place first and stay unchanged
    // until collect has copied from the entries.
    std::vector<AssetPackageFormat::Entry> index;
    // Runs parallel to `index`, as does `failures`; the slot of an entry that is no texture stays
    // empty.
    std::vector<std::optional<DecodedPicture>> pictures;
    std::vector<std::string> failures;
    bool intact = false;
    DecodedPicture::Limit limit;
    std::atomic<int> unfinished{0};
    PackageDecoding::Done done;
};

DecodedPackage failed(std::string error) {
    DecodedPackage package;
    package.error = std::move(error);
    return package;
}

// Runs once, after the last piece, and moves names and pictures out of the decoding. It goes in
// index order, so with several bad pictures the first in the package is reported, whichever
// finished first.
DecodedPackage collect(Decoding& decoding) {
    if (!decoding.intact) {
        return failed("not an intact asset package");
    }
    DecodedPackage package;
    package.entries.reserve(decoding.index.size());
    for (std::size_t i = 0; i < decoding.index.size(); ++i) {
        AssetPackageFormat::Entry& entry = decoding.index[i];
        if (entry.kind == Kind::Texture && !decoding.pictures[i]) {
            return failed("cannot read the picture " + entry.name + ": " + decoding.failures[i]);
        }
        DecodedPackage::Entry decoded{entry.kind, std::move(entry.name), std::move(decoding.pictures[i]), {}};
        if (entry.kind != Kind::Texture) {
            decoded.bytes.assign(entry.bytes.begin(), entry.bytes.end());
        }
        package.entries.push_back(std::move(decoded));
    }
    return package;
}

void finishPiece(const std::shared_ptr<Decoding>& decoding) {
    // fetch_sub returns the count before the subtraction: three pieces see 3, 2 and 1 in some
    // order, and the one that sees 1 is last.
    if (decoding->unfinished.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        decoding->done(collect(*decoding));
    }
}

// On the pool when it still takes work, else here.
void run(ThreadPool::WorkItem item) {
    // Passed without a move, so that the item can still be called here when the pool refuses it.
    // Skipping it would leave the count above zero and `done` uncalled.
    if (!ThreadPool::Shared().Enqueue(item)) {
        item();
    }
}

void decodeAll(const std::shared_ptr<Decoding>& decoding) {
    const std::size_t count = decoding->index.size();
    // Sized before an item is queued, since a later resize would move slots that items are
    // writing.
    decoding->pictures.resize(count);
    decoding->failures.resize(count);
    // Starts at one for the checksum piece, which also keeps the count above zero while pictures
    // are still being queued. Two textures and a material make 3.
    int pieces = 1;
    for (const AssetPackageFormat::Entry& entry : decoding->index) {
        pieces += entry.kind == Kind::Texture ? 1 : 0;
    }
    decoding->unfinished.store(pieces, std::memory_order_relaxed);
    for (std::size_t i = 0; i < count; ++i) {
        if (decoding->index[i].kind == Kind::Texture) {
            run([decoding, i] {
                decoding->pictures[i] =
                    DecodedPicture::Decode(decoding->index[i].bytes, decoding->limit, &decoding->failures[i]);
                finishPiece(decoding);
            });
        }
    }
    // Pictures may already be decoding from bytes that fail this check; collect looks at `intact`
    // first and then discards them.
    decoding->intact = AssetPackageFormat::IsIntact(decoding->bytes);
    finishPiece(decoding);
}

}  // namespace

PackageDecoding::Source PackageDecoding::FromFile(std::filesystem::path path) {
    return [path = std::move(path)](std::string& error) -> std::optional<Bytes> {
        std::error_code ignored;
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        if (!std::filesystem::is_regular_file(path, ignored) || !file) {
            error = "cannot open " + path.string();
            return std::nullopt;
        }
        const std::streamoff size = file.tellg();
        Bytes bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
        file.seekg(0);
        if (size < 0 || !file.read(reinterpret_cast<char*>(bytes.data()), size)) {
            error = "cannot read " + path.string();
            return std::nullopt;
        }
        return bytes;
    };
}

PackageDecoding::Source PackageDecoding::FromMemory(Bytes bytes) {
    // std::function needs a copyable callable; the shared pointer lets its copies share one
    // buffer. The bytes are moved out, so the source serves a single call.
    return [bytes = std::make_shared<Bytes>(std::move(bytes))](std::string&) -> std::optional<Bytes> {
        return std::move(*bytes);
    };
}

bool PackageDecoding::Start(Source source, Done done) {
    const DecodedPicture::Limit limit = DecodedPicture::Limit::FromSettings();
    return ThreadPool::Shared().Enqueue([source = std::move(source), done = std::move(done), limit]() mutable {
        std::string error;
        std::optional<Bytes> bytes = source(error);
        if (!bytes) {
            done(failed(std::move(error)));
            return;
        }
        auto decoding = std::make_shared<Decoding>();
        decoding->bytes = std::move(*bytes);
        decoding->limit = limit;
        std::optional<std::vector<AssetPackageFormat::Entry>> index =
            AssetPackageFormat::ReadIndex(decoding->bytes);
        if (!index) {
            done(failed("not an intact asset package"));
            return;
        }
        decoding->index = std::move(*index);
        decoding->done = std::move(done);
        decodeAll(decoding);
    });
}

}  // namespace Engine
