#include "persistence/atomicfile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Plain system calls throughout: these run at every start-up, and the standard library's file
// streams and filesystem layer would pull far more of it into memory than the work needs.

namespace vexmoor {

namespace {
// The folder part of a path, "." for a bare file name.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, const std::string& content)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content)
{
    // the temporary name is hidden and unique to this process and call
    static unsigned counter = 0;
    const std::string temp = folderOf(path) + "/." + fileNameOf(path) + ".tmp" + std::to_string(::getpid()) +
                             "-" + std::to_string(++counter);

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok) {
        // keep the permissions of the file being replaced
        struct stat old {};
        if (::stat(path.c_str(), &old) == 0)
            ::chmod(temp.c_str(), old.st_mode & 07777);
        ok = std::rename(temp.c_str(), path.c_str()) == 0;
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

void MakeWritable(const std::string& path)
{
    struct stat now {};
    if (::stat(path.c_str(), &now) == 0)
        ::chmod(path.c_str(), (now.st_mode & 07777) | S_IWUSR);
}

bool PathExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string bytes;
    char chunk[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (ok)
        content = std::move(bytes);
    return ok;
}

} // namespace vexmoor
