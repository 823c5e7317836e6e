/*
 * Keeps files as a map from path to bytes and plays disk failures from the marks a test puts in
 * the sets beside it. Paths are compared as plain strings, so a mark works only when spelled
 * exactly like the path in the call. A refused write or rename leaves files and marks as they
 * were.
 */
#include "support/memorystorage.h"

namespace vexmoor {

ReadResult MemoryStorage::Read(const std::string& path, std::size_t limit)
{
    ReadResult result;
    const auto file = files.find(path);
    if (vanished.count(path) || file == files.end())
        return result;
    // These marks count only for a path that also has an entry in files. The first that fits
    // decides, and a size equal to limit is still read.
    if (notFiles.count(path))
        result.status = ReadStatus::NotAFile;
    else if (unreadable.count(path))
        result.status = ReadStatus::Unreadable;
    else if (file->second.size() > limit)
        result.status = ReadStatus::TooLarge;
    else {
        result.status = ReadStatus::Ok;
        result.bytes = file->second;
    }
    return result;
}

WriteStatus MemoryStorage::Write(const std::string& path, const std::string& content)
{
    // Only the direct folder counts: "/game/saves/a.dat" is looked up as "/game/saves".
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && closedFolders.count(path.substr(0, slash)))
        return WriteStatus::Failed;
    if (notFiles.count(path))
        return WriteStatus::Failed;
    // A mark on a path without a file does not stop its creation, but the next write then meets
    // it.
    if (files.count(path) && readOnly.count(path))
        return WriteStatus::ReadOnly;
    if (fullDisk)
        return WriteStatus::Failed;
    files[path] = content;
    vanished.erase(path);
    unreadable.erase(path);
    return WriteStatus::Written;
}

bool MemoryStorage::Remove(const std::string& path)
{
    if (vanished.count(path))
        return false;
    readOnly.erase(path);
    unreadable.erase(path);
    notFiles.erase(path);
    return files.erase(path) > 0;
}

bool MemoryStorage::Exists(const std::string& path)
{
    return files.count(path) > 0 || vanished.count(path) > 0;
}

bool MemoryStorage::Rename(const std::string& from, const std::string& to)
{
    const auto file = files.find(from);
    if (vanished.count(from) || file == files.end() || Exists(to))
        return false;
    files[to] = file->second;
    files.erase(file);
    // The marks move with the bytes, so a protected file stays protected under its new name.
    if (readOnly.erase(from))
        readOnly.insert(to);
    if (unreadable.erase(from))
        unreadable.insert(to);
    if (notFiles.erase(from))
        notFiles.insert(to);
    return true;
}

bool MemoryStorage::MakeWritable(const std::string& path)
{
    if (!files.count(path) || vanished.count(path))
        return false;
    readOnly.erase(path);
    return true;
}

int MemoryStorage::RemoveUnfinishedWrites(const std::string& path)
{
    int removed = 0;
    for (auto file = files.begin(); file != files.end();) {
        if (IsUnfinishedWriteOf(file->first, path, false)) {
            // erase() hands back the next entry; the erased iterator itself may not be advanced.
            file = files.erase(file);
            ++removed;
        } else {
            ++file;
        }
    }
    return removed;
}

std::string MemoryStorage::at(const std::string& path) const
{
    // Looks past the marks, so a test also sees the bytes of an unreadable file.
    const auto file = files.find(path);
    return file == files.end() ? std::string("<missing>") : file->second;
}

} // namespace vexmoor
