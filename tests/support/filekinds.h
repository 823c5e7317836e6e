#pragma once
// What a player may find under a data file's name besides a file: a folder, a named pipe, a
// device, a link to one of them or to nowhere, a file he may not read. Made for a test, and
// named back, so a test can say what is left under the name after the program had its go.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vexmoor {

// Root reads and writes every file whatever its mode. While this lives, the calling thread does
// without that right (its effective capabilities to override file modes), as a player does.
// For anyone else it changes nothing.
class AsPlayer {
public:
    AsPlayer()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~AsPlayer()
    {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

    // Whether a file of mode 000 is now closed to this thread.
    bool Works() const { return ::geteuid() != 0 || dropped_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// A named pipe that a writer opens and closes again whenever a reader opens it: a reader that
// opens it sees an empty pipe instead of waiting for ever, so a program that should never have
// opened it fails a test instead of hanging it. The pipe lives in a folder of its own, so that
// the writer still finds it when the program has renamed or replaced the name it was given.
class PipeWithWriter {
public:
    explicit PipeWithWriter(const QString& folder)
        : path_(QFile::encodeName(folder + QStringLiteral("/pipe")))
    {
        made_ = ::mkfifo(path_.constData(), 0644) == 0;
        if (made_)
            writer_ = std::thread([this] {
                while (!stop_) {
                    const int fd = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);
                    if (fd >= 0)
                        ::close(fd);
                }
            });
    }
    ~PipeWithWriter()
    {
        if (!made_)
            return;
        stop_ = true;
        // a reader lets the writer's open return; held until the writer has seen the stop
        const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (reader >= 0)
            ::close(reader);
    }
    PipeWithWriter(const PipeWithWriter&) = delete;
    PipeWithWriter& operator=(const PipeWithWriter&) = delete;

    bool Made() const { return made_; }
    const QByteArray& Path() const { return path_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

class FileKinds {
public:
    // Puts kind at path: "file" (content), "unreadable" (content, mode 000), "folder", "pipe",
    // "link to a pipe", "device", "link to a device" or "link to nowhere". False when this
    // system cannot make it (a device node needs root).
    bool Make(const QString& path, const QString& kind, const QByteArray& content = {})
    {
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        if (kind == QLatin1String("file") || kind == QLatin1String("unreadable")) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return false;
            file.close();
            return kind == QLatin1String("file") || ::chmod(name.constData(), 0) == 0;
        }
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(path);
        if (kind == QLatin1String("pipe") || kind == QLatin1String("link to a pipe")) {
            auto pipe = std::make_unique<PipeWithWriter>(Folder());
            const bool made = pipe->Made() && (kind == QLatin1String("pipe")
                                                   ? ::link(pipe->Path().constData(), name.constData()) == 0
                                                   : ::symlink(pipe->Path().constData(), name.constData()) == 0);
            pipes_.push_back(std::move(pipe));
            return made;
        }
        if (kind == QLatin1String("device"))
            return nullDevice(name);
        if (kind == QLatin1String("link to a device")) {
            // a device of our own for root, whom a mistaken write could let replace /dev/null itself
            QByteArray device = "/dev/null";
            if (::geteuid() == 0) {
                device = QFile::encodeName(Folder() + QStringLiteral("/null"));
                if (!nullDevice(device))
                    return false;
            }
            return ::symlink(device.constData(), name.constData()) == 0;
        }
        if (kind == QLatin1String("link to nowhere"))
            return ::symlink(QFile::encodeName(Folder() + QStringLiteral("/nothing")).constData(), name.constData()) == 0;
        return false;
    }

    // What is at path: "none", "file", "folder", "pipe", "device" or "other", and "link to " one of them.
    static QString At(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        struct stat seen {};
        if (::lstat(name.constData(), &seen) != 0)
            return QStringLiteral("none");
        const bool link = S_ISLNK(seen.st_mode);
        if (link && ::stat(name.constData(), &seen) != 0)
            return QStringLiteral("link to none");
        const QString kind = S_ISREG(seen.st_mode)   ? QStringLiteral("file")
                             : S_ISDIR(seen.st_mode) ? QStringLiteral("folder")
                             : S_ISFIFO(seen.st_mode) ? QStringLiteral("pipe")
                             : S_ISCHR(seen.st_mode)  ? QStringLiteral("device")
                                                      : QStringLiteral("other");
        return link ? QStringLiteral("link to ") + kind : kind;
    }

private:
    // a folder of its own for every pipe and device
    QString Folder()
    {
        folders_.push_back(std::make_unique<QTemporaryDir>());
        return folders_.back()->path();
    }
    static bool nullDevice(const QByteArray& name)
    {
        return ::geteuid() == 0 && ::mknod(name.constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    }

    std::vector<std::unique_ptr<QTemporaryDir>> folders_;
    std::vector<std::unique_ptr<PipeWithWriter>> pipes_; // after the folders: gone before them
};

} // namespace vexmoor
