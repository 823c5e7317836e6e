#include "platform/qtstorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexmoor {

namespace {

QString FileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// QSaveFile syncs the new file but not the folder that now names it: without this, a crash
// right after the rename may bring back the old name's old file.
void SyncFolderOf(const QString& name)
{
    const QString folder = QFileInfo(QFileInfo(name).canonicalFilePath()).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // the file is in place either way; only its durability is less certain
    ::fsync(fd);
    ::close(fd);
}

// What marks a temporary as a write's own while it is written: QSaveFile names it "<file>.XXXXXX"
// with six letters at random, which may all be capitals or all small letters like a player's own
// "Slot1.save.BACKUP", and only the mark tells the two apart at the next start. The sticky bit: any
// file system with Unix modes keeps it, its owner may set it on a file without privilege, and Linux
// gives it no meaning on a file. It goes with the file through every name QSaveFile gives it.
constexpr mode_t UnfinishedMark = S_ISVTX;

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

ReadResult QtStorage::Read(const std::string& path, std::size_t limit)
{
    ReadResult result;
    const auto cap = static_cast<qint64>(limit);
    // what is there, before anything opens it: opening a pipe waits for a writer, and opening a
    // device may do anything
    struct stat seen {};
    if (::stat(path.c_str(), &seen) != 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    if (!S_ISREG(seen.st_mode)) {
        result.status = ReadStatus::NotAFile;
        return result;
    }
    // the size before the content: an oversized file never comes into memory
    if (seen.st_size > cap) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // Something else may take the file's name in between: never waiting in open() and looking
    // again at what was opened keeps a pipe from stopping the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        result.status = ReadStatus::NotAFile;
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (file.size() > cap) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    const QByteArray bytes = file.read(cap + 1); // one byte more shows a file that grew meanwhile
    if (file.error() != QFileDevice::NoError) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (bytes.size() > cap) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.bytes = bytes.toStdString();
    return result;
}

WriteStatus QtStorage::Write(const std::string& path, const std::string& content)
{
    const QString name = FileName(path);
    // Only a file is replaced: QSaveFile would put a new file in place of a pipe or a device (or, through
    // a link, of the device it points to). A link that points nowhere is no file either.
    struct stat seen {};
    const bool existing = ::stat(path.c_str(), &seen) == 0;
    if (existing && !S_ISREG(seen.st_mode))
        return WriteStatus::Failed;
    if (!existing && (errno != ENOENT || ::lstat(path.c_str(), &seen) == 0))
        return WriteStatus::Failed;
    const QFileInfo target(name); // through a link: the target's permissions
    if (existing && (!target.isWritable() || !target.permissions().testFlag(QFileDevice::WriteOwner)))
        return WriteStatus::ReadOnly;

    QSaveFile file(name);
    // Unbuffered: with a buffer, a write that fails on a full disk only fails while committing,
    // and QSaveFile then still renames the short file over the old one and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteStatus::Failed;
    // QSaveFile gives the new file the old one's permissions as Qt sees them, and Qt counts what
    // the running user may do as the owner's (for root, everything): the old mode, exactly, but
    // for a mark that a write cut short after its rename left on the old file.
    struct stat opened {};
    if (!existing && ::fstat(file.handle(), &opened) != 0)
        return WriteStatus::Failed;
    const mode_t mode = (existing ? seen.st_mode : opened.st_mode) & 07777 & ~UnfinishedMark;
    // The temporary carries the mark until it has the file's name; QSaveFile closes its own
    // descriptor as it renames, this one clears the mark afterwards. Where the mark cannot be
    // set, the temporary goes without, as before.
    const Descriptor kept(::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0));
    const bool marked = kept.get() >= 0 && ::fchmod(file.handle(), mode | UnfinishedMark) == 0;
    if (!marked && existing && ::fchmod(file.handle(), mode) != 0)
        return WriteStatus::Failed;
    const auto size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size)
        return WriteStatus::Failed; // the destructor throws the unfinished file away
    if (!file.commit())
        return WriteStatus::Failed;
    if (marked)
        ::fchmod(kept.get(), mode); // should this fail, the next start clears the mark
    SyncFolderOf(name);
    return WriteStatus::Written;
}

bool QtStorage::Remove(const std::string& path)
{
    return QFile::remove(FileName(path));
}

bool QtStorage::Exists(const std::string& path)
{
    return QFileInfo::exists(FileName(path));
}

bool QtStorage::Rename(const std::string& from, const std::string& to)
{
    return QFile::rename(FileName(from), FileName(to)); // refuses when "to" exists
}

bool QtStorage::MakeWritable(const std::string& path)
{
    const QString name = FileName(path);
    if (!QFileInfo::exists(name))
        return false;
    return QFile::setPermissions(name, QFile::permissions(name) | QFileDevice::WriteOwner);
}

int QtStorage::RemoveUnfinishedWrites(const std::string& path)
{
    // QSaveFile writes into "<file>.XXXXXX" (named when it replaces an existing file, or on
    // file systems without unnamed temporary files); a crash at the wrong moment leaves it.
    const QFileInfo target(FileName(path));
    const std::string file = QFile::encodeName(target.fileName()).toStdString();
    QDir folder = target.absoluteDir();
    int removed = 0;
    // the folder is small, and a name filter would compile a regular expression at every start
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        if (IsUnfinishedWrite(QFile::encodeName(folder.filePath(candidate)).toStdString(), file) &&
            folder.remove(candidate))
            ++removed;
    }
    // A write cut short right after its rename leaves its mark on the file itself: a copy the
    // player makes of it with its mode kept, as "Slot1.save.BACKUP", must not look unfinished.
    struct stat seen {};
    if (::stat(path.c_str(), &seen) == 0 && S_ISREG(seen.st_mode) && (seen.st_mode & UnfinishedMark) != 0)
        ::chmod(path.c_str(), seen.st_mode & 07777 & ~UnfinishedMark);
    return removed;
}

bool QtStorage::IsUnfinishedWrite(const std::string& path, const std::string& file)
{
    const std::string name = FileNameOf(path);
    if (!IsUnfinishedWriteOf(name, file, true))
        return false; // not even its name
    if (IsUnfinishedWriteOf(name, file, false))
        return true;
    struct stat seen {};
    return ::lstat(path.c_str(), &seen) == 0 && S_ISREG(seen.st_mode) && (seen.st_mode & UnfinishedMark) != 0;
}

} // namespace vexmoor
