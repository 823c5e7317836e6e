#include "ui/qtstorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace vexmoor {

namespace {

QString fileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// QSaveFile syncs the new file but not the folder that now names it: without this, a crash
// right after the rename may bring back the old name's old file.
void syncFolderOf(const QString& name)
{
    const QString folder = QFileInfo(QFileInfo(name).canonicalFilePath()).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // the file is in place either way; only its durability is less certain
    ::fsync(fd);
    ::close(fd);
}

} // namespace

ReadResult QtStorage::Read(const std::string& path, std::size_t limit)
{
    ReadResult result;
    const QString name = fileName(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = QFileInfo::exists(name) ? ReadStatus::Unreadable : ReadStatus::Missing;
        return result;
    }
    // the size before the content: an oversized file never comes into memory
    const auto cap = static_cast<qint64>(limit);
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
    const QString name = fileName(path);
    const QFileInfo target(name); // through a link: the target's permissions
    if (target.exists() && !target.isDir() &&
        (!target.isWritable() || !target.permissions().testFlag(QFileDevice::WriteOwner)))
        return WriteStatus::ReadOnly;

    QSaveFile file(name);
    // Unbuffered: with a buffer, a write that fails on a full disk only fails while committing,
    // and QSaveFile then still renames the short file over the old one and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteStatus::Failed;
    const auto size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size)
        return WriteStatus::Failed; // the destructor throws the unfinished file away
    if (!file.commit())
        return WriteStatus::Failed;
    syncFolderOf(name);
    return WriteStatus::Written;
}

bool QtStorage::Remove(const std::string& path)
{
    return QFile::remove(fileName(path));
}

bool QtStorage::Exists(const std::string& path)
{
    return QFileInfo::exists(fileName(path));
}

bool QtStorage::Rename(const std::string& from, const std::string& to)
{
    return QFile::rename(fileName(from), fileName(to)); // refuses when "to" exists
}

bool QtStorage::MakeWritable(const std::string& path)
{
    const QString name = fileName(path);
    if (!QFileInfo::exists(name))
        return false;
    return QFile::setPermissions(name, QFile::permissions(name) | QFileDevice::WriteOwner);
}

int QtStorage::RemoveUnfinishedWrites(const std::string& path)
{
    // QSaveFile writes into "<file>.XXXXXX" (named when it replaces an existing file, or on
    // file systems without unnamed temporary files); a crash at the wrong moment leaves it.
    const QFileInfo target(fileName(path));
    const std::string file = QFile::encodeName(target.fileName()).toStdString();
    QDir folder = target.absoluteDir();
    int removed = 0;
    const QStringList candidates =
        folder.entryList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        if (IsUnfinishedWriteOf(QFile::encodeName(candidate).toStdString(), file) && folder.remove(candidate))
            ++removed;
    }
    return removed;
}

} // namespace vexmoor
