#include "platform/folder_write_group.h"

#include <unistd.h>

namespace platform {

FolderWriteGroup::~FolderWriteGroup() {
    make();
    // What was renamed since the folder's last flush reaches the device as the game ends; and
    // before the spares go, so that no power cut finds a file under a spare's name.
    if (owed_) flushFolder(folder_);
    for (auto& [name, kept] : spares_) {
        const std::filesystem::path path = kept.lock->folder() / kept.spare.name;
        if (kept.lock->writer() && heldFileNamed(path, kept.spare.fd)) ::unlink(path.c_str());
        ::close(kept.spare.fd);
    }
}

void FolderWriteGroup::drop(const std::string& name) {
    const auto spare = spares_.find(name);
    if (spare == spares_.end()) return;
    ::close(spare->second.spare.fd);
    spares_.erase(spare);
}

void FolderWriteGroup::replace(const std::shared_ptr<DataFolderLock>& lock, Replacement r) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->r.name != r.name) continue;
        if (r.keepsEach || it->r.keepsEach)
            make();
        else
            waiting_.erase(it);
        break;
    }
    waiting_.push_back({lock, std::move(r)});
    if (!open_) make();
}

void FolderWriteGroup::make() {
    if (waiting_.empty()) return;
    std::vector<Waiting> batch;
    batch.swap(waiting_);
    const std::filesystem::path folder = batch.front().lock->folder();
    folder_ = folder;

    // A spare whose swap the folder has not flushed yet may still be the file itself on the
    // device: it is left alone, and a new temporary renamed over the file this once.
    std::vector<StagedFile> staged;
    staged.reserve(batch.size());
    for (auto& w : batch) {
        if (w.r.begins) w.r.begins();
        const auto spare = spares_.find(w.r.name);
        const bool held = spare != spares_.end();
        const bool unflushed = held && w.r.durable && spare->second.flushes == flushes_;
        const Spare* reuse = held && !unflushed ? &spare->second.spare : nullptr;
        staged.push_back(stageFile(*w.lock, w.r.name, w.r.bytes, w.r.durable, reuse, !unflushed));
        // A spare not written over now is no longer one: gone, changed, or not ours.
        if (reuse && !staged.back().reused) drop(w.r.name);
    }

    std::vector<FileWrite> results;
    results.reserve(batch.size());
    bool flush = false;
    bool renamed = false;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        results.push_back(putInPlace(staged[i]));
        const Replacement& r = batch[i].r;
        // The spare written over is the file now (or gone): the file it replaced is the spare.
        if (staged[i].reused || staged[i].kept) drop(r.name);
        if (staged[i].kept)
            spares_[r.name] = {
                batch[i].lock, {staged[i].temp.filename().string(), staged[i].replaced}, flushes_};
        if (!results.back().ok || !r.durable) continue;
        renamed = true;
        flush = flush || r.flushesFolder;
    }
    if (flush) {
        flushFolder(folder);
        ++flushes_;
        owed_ = false;
    } else if (renamed) {
        owed_ = true;
    }
    for (std::size_t i = 0; i < batch.size(); ++i)
        if (batch[i].r.done) batch[i].r.done(results[i]);
}

}  // namespace platform
