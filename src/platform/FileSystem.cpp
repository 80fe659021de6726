/*
 * Forwards each FileSystem call unchanged to its POSIX system call, so results and errno keep
 * their system meaning. It also keeps the one current implementation, the system calls by default,
 * which setFileSystem can swap.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {
namespace {

std::unique_ptr<FileSystem>& current() {
    // Made on first use, so fileSystem() works before any replacement.
    static std::unique_ptr<FileSystem> calls = std::make_unique<SystemFileSystem>();
    return calls;
}

}  // namespace

int SystemFileSystem::openAt(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}
ssize_t SystemFileSystem::write(int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); }
int SystemFileSystem::truncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int SystemFileSystem::setMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int SystemFileSystem::sync(int fd) { return ::fsync(fd); }
int SystemFileSystem::close(int fd) { return ::close(fd); }
int SystemFileSystem::renameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    return ::renameat(fromFolder, from, toFolder, to);
}
int SystemFileSystem::removeAt(int folder, const char* name, int flags) { return ::unlinkat(folder, name, flags); }
int SystemFileSystem::makeFolderAt(int folder, const char* name, mode_t mode) { return ::mkdirat(folder, name, mode); }

std::unique_ptr<FileSystem> setFileSystem(std::unique_ptr<FileSystem> calls) {
    std::unique_ptr<FileSystem> previous = std::move(current());
    // A null replacement restores the system calls, so fileSystem() never dereferences null.
    current() = calls ? std::move(calls) : std::make_unique<SystemFileSystem>();
    return previous;
}

FileSystem& fileSystem() { return *current(); }

}  // namespace sw
