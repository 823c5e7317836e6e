#include "persistence/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace vexmoor {

namespace fs = std::filesystem;

bool WriteFileAtomically(const std::string& path, const std::string& content)
{
    const fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // the temporary name is hidden and unique to this process and call
    static unsigned counter = 0;
    const fs::path temp = folder / ("." + target.filename().string() + ".tmp" +
                                    std::to_string(::getpid()) + "-" + std::to_string(++counter));

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok) {
        // keep the permissions of the file being replaced
        std::error_code ec;
        const auto status = fs::status(target, ec);
        if (!ec && fs::exists(status))
            fs::permissions(temp, status.permissions(), ec);
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

void MakeWritable(const std::string& path)
{
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    std::ifstream in(fs::path(path), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    content = buffer.str();
    return true;
}

} // namespace vexmoor
