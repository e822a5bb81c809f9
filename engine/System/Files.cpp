/*
 * Reads and writes whole files through POSIX descriptors and leaves path work to std::filesystem.
 * OpenFile owns a descriptor and turns failed calls into std::system_error. WriteSafely builds on
 * it: the contents go to a temporary file beside the target, are synced, and are then renamed over
 * it, after which the folder is synced.
 */
#include "engine/System/Files.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr mode_t NewFileMode = 0666;
constexpr size_t ReadChunkSize = 16384;

/// An open file or folder, closed when it goes out of scope.
class OpenFile {
public:
    // When this throws, the destructor does not run, so an invalid descriptor is never closed.
    OpenFile(const std::string& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {
        if (_descriptor < 0) Fail("open");
    }
    ~OpenFile() { ::close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string contents;
        std::array<char, ReadChunkSize> chunk{};
        // Zero means the end of the file. A read interrupted by a signal gives -1 with EINTR and
        // is simply tried again.
        while (const ssize_t count = ::read(_descriptor, chunk.data(), chunk.size())) {
            if (count > 0) contents.append(chunk.data(), static_cast<size_t>(count));
            if (count < 0 && errno != EINTR) Fail("read");
        }
        return contents;
    }

    void WriteAll(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = ::write(_descriptor, contents.data(), contents.size());
            // A write may take only part of the data; the loop goes on with what is left.
            if (count > 0) contents.remove_prefix(static_cast<size_t>(count));
            if (count < 0 && errno != EINTR) Fail("write");
        }
    }

    void Sync() const {
        if (::fsync(_descriptor) != 0) Fail("sync");
    }

private:
    [[noreturn]] static void Fail(const char* step) { throw std::system_error(errno, std::generic_category(), step); }

    int _descriptor;
};

void WriteAndSync(const std::string& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(contents);
    // The data must be on the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    file.Sync();
}

void SyncFolderOf(const std::string& path) {
    try {
        // Made absolute first, because a bare file name has an empty parent path.
        OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error&) {
        // Some file systems cannot sync a folder. The new file is in place all the same.
        return;
    }
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
    return std::filesystem::path(folder) / name;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    // An error counts as absent, and so does a folder.
    return std::filesystem::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteSafely(const std::string& path, std::string_view contents) {
    const std::string temporary = path + std::string(TemporarySuffix);
    try {
        WriteAndSync(temporary, contents);
        // The temporary file is in the same folder, so the rename replaces the target in one step.
        // Its filesystem_error is a system_error and is caught below too.
        Rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void Rename(const std::string& from, const std::string& to) {
    std::filesystem::rename(from, to);
}

void Remove(const std::string& path) {
    // A file that is already gone is not an error.
    std::filesystem::remove(path);
}

void CreateFolder(const std::string& path) {
    std::filesystem::create_directories(path);
}

}  // namespace Engine::Files
