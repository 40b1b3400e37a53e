#include "platform/data_folder_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/printable.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int kMostAsideCopies = 999;
constexpr int kTemporaryDigits = 12;
constexpr int kTemporaryTries = 100;

std::string reason(int error) {
    return std::string(" (") + std::strerror(error) + ")";
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string temporaryName(const std::string& name) {
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        (static_cast<std::uint64_t>(::getpid()) << 32)};
    char digits[kTemporaryDigits + 1];
    std::snprintf(digits, sizeof digits, "%012llx",
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFULL));
    return name + ".tmp-" + digits;
}

// What a writer killed between creating and renaming left behind: our own temporaries, and
// the fixed name older versions used. Only regular files go; anything else planted under
// such a name (a link, a FIFO) is left alone and never opened.
void removeStaleTemporaries(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (candidate != name + ".tmp" && !isTemporaryOf(name, candidate)) continue;
        std::error_code statusError;
        if (fs::symlink_status(it->path(), statusError).type() == fs::file_type::regular)
            ::unlink(it->path().c_str());
    }
}

// Creates a new file at `path` with exactly `mode`, never through a link; -1 with errno.
int createNew(const fs::path& path, unsigned mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

// Gives the first free NAME.badN to `place`, which returns 0, EEXIST or another errno.
template <class Place>
FileWrite toFreeAsideName(DataFolderLock& lock, const std::string& name, Place place) {
    FileWrite out;
    if (!lock.writer()) {
        out.why = lock.why();
        return out;
    }
    for (int n = 1; n <= kMostAsideCopies; ++n) {
        const std::string aside = name + (n == 1 ? ".bad" : ".bad" + std::to_string(n));
        const int error = place(lock.folder() / aside);
        if (error == EEXIST) continue;
        if (error != 0) {
            out.why = "cannot set it aside as " + printable(aside) + reason(error);
            return out;
        }
        out.ok = true;
        out.name = aside;
        return out;
    }
    out.why = "cannot set it aside: " + printable(name) + ".bad to .bad" +
              std::to_string(kMostAsideCopies) + " all exist";
    return out;
}

}  // namespace

bool isTemporaryOf(const std::string& name, const std::string& candidate) {
    const std::string prefix = name + ".tmp-";
    if (candidate.size() != prefix.size() + kTemporaryDigits || candidate.rfind(prefix, 0) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < candidate.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(candidate[i]))) return false;
    return true;
}

FileRead readFileBounded(const fs::path& path, std::uintmax_t limit) {
    FileRead out;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        out.error = errno;
        // A file in a folder's place means no folder yet, so no file either.
        out.status = errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing
                                                         : FileRead::Status::Unreadable;
        return out;
    }
    if (S_ISLNK(info.st_mode)) {
        out.status = FileRead::Status::Link;
        return out;
    }
    if (!S_ISREG(info.st_mode)) {
        out.status = FileRead::Status::NotRegular;
        return out;
    }
    // The checks above are made again on what was opened: the name may change in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.error = errno;
        out.status = errno == ELOOP ? FileRead::Status::Link : FileRead::Status::Unreadable;
        return out;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        out.status = FileRead::Status::NotRegular;
        return out;
    }
    out.size = static_cast<std::uintmax_t>(info.st_size);
    out.mode = info.st_mode & 07777;
    if (out.size > limit) {
        ::close(fd);
        out.status = FileRead::Status::TooLarge;
        return out;
    }
    // Room for the size fstat gave and one byte more, grown only if the file grew since: a
    // buffer of the whole limit at every read kept a megabyte of heap resident for good.
    // One byte past the limit tells a file that grew past it.
    const std::size_t most = static_cast<std::size_t>(limit) + 1;
    std::string bytes(std::min(static_cast<std::size_t>(out.size) + 1, most), '\0');
    std::size_t got = 0;
    while (got < most) {
        if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, most));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = errno;
            ::close(fd);
            out.status = FileRead::Status::Unreadable;
            return out;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > limit) {
        out.status = FileRead::Status::TooLarge;
        return out;
    }
    bytes.resize(got);
    bytes.shrink_to_fit();
    out.bytes = std::move(bytes);
    out.size = got;
    out.status = FileRead::Status::Read;
    return out;
}

void flushFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

std::optional<struct stat> heldFileNamed(const fs::path& path, int fd) {
    struct stat named {};
    struct stat opened {};
    if (fd < 0 || ::lstat(path.c_str(), &named) != 0 || ::fstat(fd, &opened) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return std::nullopt;
    return opened;
}

namespace {

// A writable descriptor of the spare when the name still is the file held open (so no other
// file can have taken its inode), of one link, given `mode`; -1 otherwise.
int reuseSpare(const fs::path& path, int held, unsigned mode) {
    const auto opened = heldFileNamed(path, held);
    if (!opened || !S_ISREG(opened->st_mode) || opened->st_nlink != 1) return -1;
    if ((opened->st_mode & 07777) != mode && ::fchmod(held, static_cast<mode_t>(mode)) != 0)
        return -1;
    return ::fcntl(held, F_DUPFD_CLOEXEC, 0);
}

// The file at `path` held open for writing when it is the regular file `named` described.
int holdFile(const fs::path& path, const struct stat& named) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes `bytes` over the file from its start and cuts it to their length: its blocks stay
// allocated, so the flush writes the data and little else.
bool overwriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // Cut only when the length changes: a truncation to the same length still costs its work.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size == static_cast<off_t>(bytes.size())) return true;
    return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
}

// Two names swapped in one step (renameat2's RENAME_EXCHANGE): Linux's, not the browser's file
// system.
#if defined(__linux__) && defined(RENAME_EXCHANGE) && !defined(__EMSCRIPTEN__)
#define KENO_CAN_SWAP_NAMES 1
#else
#define KENO_CAN_SWAP_NAMES 0
#endif
constexpr bool kCanSwap = KENO_CAN_SWAP_NAMES;

}  // namespace

void StagedFile::release() {
    if (replaced >= 0) ::close(replaced);
    replaced = -1;
}

StagedFile stageFile(DataFolderLock& lock, const std::string& name, std::string_view bytes,
                     bool durable, const Spare* spare, bool keepReplaced) {
    StagedFile out;
    if (!lock.writer()) {
        out.why = lock.why();
        return out;
    }
    const fs::path folder = lock.folder();
    out.path = folder / name;
    if (lock.firstWriteOf(name)) removeStaleTemporaries(folder, name);

    unsigned mode = 0600;
    struct stat info {};
    if (::lstat(out.path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            out.why = printable(out.path.string()) + " is not a regular file";
            return out;
        }
        // The mode bits, not access(): a player's read-only mark holds even for root.
        if ((info.st_mode & S_IWUSR) == 0) {
            out.why = printable(out.path.string()) + " is read-only";
            return out;
        }
        mode = info.st_mode & 07777;
        if (keepReplaced && kCanSwap) out.replaced = holdFile(out.path, info);
    }

    int fd = -1;
    out.reused = false;
    if (spare) {
        out.temp = folder / spare->name;
        fd = reuseSpare(out.temp, spare->fd, mode);
        out.reused = fd >= 0;
    }
    for (int attempt = 0; attempt < kTemporaryTries && fd < 0; ++attempt) {
        out.temp = folder / temporaryName(name);
        fd = createNew(out.temp, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        out.release();
        out.why = "cannot write in " + printable(folder.string()) + reason(errno);
        return out;
    }
    bool ok = out.reused ? overwriteAll(fd, bytes) : writeAll(fd, bytes);
    if (ok && durable) ok = ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(out.temp.c_str());
        out.release();
        out.why = "cannot save " + printable(out.path.string()) + reason(error);
        return out;
    }
    out.ok = true;
    return out;
}

FileWrite putInPlace(StagedFile& staged) {
    FileWrite out;
    if (!staged.ok) {
        out.why = staged.why;
        return out;
    }
    staged.kept = false;
#if KENO_CAN_SWAP_NAMES
    // Swapped rather than renamed over: the file replaced lives on under the temporary's
    // name as the next replacement's spare, so no file is made or freed.
    if (staged.replaced >= 0) {
        if (::renameat2(AT_FDCWD, staged.temp.c_str(), AT_FDCWD, staged.path.c_str(),
                        RENAME_EXCHANGE) == 0) {
            staged.kept = true;
            out.ok = true;
            return out;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            const int error = errno;
            ::unlink(staged.temp.c_str());
            staged.release();
            out.why = "cannot save " + printable(staged.path.string()) + reason(error);
            return out;
        }
    }
#endif
    staged.release();
    if (::rename(staged.temp.c_str(), staged.path.c_str()) != 0) {
        const int error = errno;
        ::unlink(staged.temp.c_str());
        out.why = "cannot save " + printable(staged.path.string()) + reason(error);
        return out;
    }
    out.ok = true;
    return out;
}

FileWrite replaceFile(DataFolderLock& lock, const std::string& name, std::string_view bytes,
                      bool durable) {
    StagedFile staged = stageFile(lock, name, bytes, durable);
    FileWrite out = putInPlace(staged);
    if (out.ok && durable) flushFolder(lock.folder());
    return out;
}

FileWrite moveAside(DataFolderLock& lock, const std::string& name, bool durable) {
    const fs::path from = lock.folder() / name;
    FileWrite out = toFreeAsideName(lock, name, [&](const fs::path& to) {
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
        // Without RENAME_NOREPLACE: a hard link never replaces either.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());  // if it stays, the next save replaces it: the copy is kept
            return 0;
        }
        if (errno == EEXIST) return EEXIST;
        // Nor hard links (the browser's file system): only this writer adds files here, so a
        // look before the rename is enough.
        struct stat info {};
        if (::lstat(to.c_str(), &info) == 0) return EEXIST;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    });
    if (out.ok && durable) flushFolder(lock.folder());
    return out;
}

FileWrite copyAside(DataFolderLock& lock, const std::string& name, std::string_view bytes,
                    unsigned mode, bool durable) {
    FileWrite out = toFreeAsideName(lock, name, [&](const fs::path& to) {
        // A copy of these very bytes kept before (a start that saved nothing since) is the
        // copy: a game started again and again on the same file keeps it once.
        if (const FileRead kept = readFileBounded(to, bytes.size());
            kept.status == FileRead::Status::Read && kept.bytes == bytes)
            return 0;
        const int fd = createNew(to, mode);
        if (fd < 0) return errno;
        bool ok = writeAll(fd, bytes) && (!durable || ::fsync(fd) == 0);
        int error = errno;
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        // The copy counts only once it reads back whole.
        if (ok) {
            const FileRead back = readFileBounded(to, bytes.size());
            ok = back.status == FileRead::Status::Read && back.bytes == bytes;
            error = back.error != 0 ? back.error : EIO;
        }
        if (!ok) {
            ::unlink(to.c_str());
            return error == EEXIST ? EIO : error;
        }
        return 0;
    });
    if (out.ok && durable) flushFolder(lock.folder());
    return out;
}

}  // namespace platform
