#pragma once
// The program's files: reads through QFile, atomic replacement through QSaveFile.
#include "core/persistence/storage.h"

namespace vexmoor {

class QtStorage final : public Storage {
public:
    ReadResult Read(const std::string& path, std::size_t limit) override;
    // A file without write permission for its owner counts as write-protected even for the
    // superuser, who could otherwise write anywhere.
    WriteStatus Write(const std::string& path, const std::string& content) override;
    bool Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool MakeWritable(const std::string& path) override;
    // Also clears the mark such a write may have left on the file itself.
    int RemoveUnfinishedWrites(const std::string& path) override;

    // Whether the file at path is what a write of the file named file, in the same folder, left
    // when it was cut short: a temporary by its name, and by the mark the write gave it unless
    // its name alone tells (as for the unmarked ones older versions left).
    static bool IsUnfinishedWrite(const std::string& path, const std::string& file);
};

} // namespace vexmoor
