#pragma once
// Files in memory for tests of the rules, with the failures a real disk can have, on demand.
#include "core/persistence/storage.h"

#include <map>
#include <set>
#include <string>

namespace vexmoor {

class MemoryStorage final : public Storage {
public:
    std::map<std::string, std::string> files; // path -> bytes

    bool fullDisk = false;             // every write fails and changes nothing
    std::set<std::string> readOnly;    // write-protected files, until MakeWritable
    std::set<std::string> unreadable;  // there, but reading them fails
    std::set<std::string> notFiles;    // a folder, a pipe or a device: never read, never replaced
    std::set<std::string> vanished;    // seen by Exists, gone for everything else (until written)
    std::set<std::string> closedFolders; // missing or write-protected ("/game/saves"): no file is written in them

    ReadResult Read(const std::string& path, std::size_t limit) override;
    WriteStatus Write(const std::string& path, const std::string& content) override;
    bool Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool MakeWritable(const std::string& path) override;
    int RemoveUnfinishedWrites(const std::string& path) override;

    // The bytes at path, or "<missing>".
    std::string at(const std::string& path) const;
};

} // namespace vexmoor
