#pragma once
// The system calls through which the game changes files and folders: opening, writing,
// flushing to the disk, renaming, removing and making folders. The file layer (FileWrite.h,
// FileAccess.h) makes every such call through here and through nothing else, so a test can
// stand between the game and the disk: record what was written and what was flushed, and
// work out what a power cut at any of those calls would have left on the disk.
//
// The calls keep the meaning and the results of their system calls: -1 with errno set on a
// failure. Reading and looking at names (stat, readdir, read) is not here: it changes nothing
// a power cut could lose.
#include <memory>
#include <sys/types.h>

namespace sw {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // openat(2): `folder` is an open folder or AT_FDCWD.
    virtual int openAt(int folder, const char* name, int flags, mode_t mode) = 0;
    // write(2).
    virtual ssize_t write(int fd, const void* bytes, size_t size) = 0;
    // ftruncate(2).
    virtual int truncate(int fd, off_t length) = 0;
    // fchmod(2).
    virtual int setMode(int fd, mode_t mode) = 0;
    // fsync(2), of a file (its data) or of an open folder (its names).
    virtual int sync(int fd) = 0;
    // close(2).
    virtual int close(int fd) = 0;
    // renameat(2).
    virtual int renameAt(int fromFolder, const char* from, int toFolder, const char* to) = 0;
    // unlinkat(2): AT_REMOVEDIR in `flags` removes an empty folder.
    virtual int removeAt(int folder, const char* name, int flags) = 0;
    // mkdirat(2).
    virtual int makeFolderAt(int folder, const char* name, mode_t mode) = 0;
};

// The calls themselves.
class SystemFileSystem : public FileSystem {
public:
    int openAt(int folder, const char* name, int flags, mode_t mode) override;
    ssize_t write(int fd, const void* bytes, size_t size) override;
    int truncate(int fd, off_t length) override;
    int setMode(int fd, mode_t mode) override;
    int sync(int fd) override;
    int close(int fd) override;
    int renameAt(int fromFolder, const char* from, int toFolder, const char* to) override;
    int removeAt(int folder, const char* name, int flags) override;
    int makeFolderAt(int folder, const char* name, mode_t mode) override;
};

// Replaces the calls (tests); returns the previous ones. The game never replaces them.
std::unique_ptr<FileSystem> setFileSystem(std::unique_ptr<FileSystem> calls);
FileSystem& fileSystem();

}  // namespace sw
