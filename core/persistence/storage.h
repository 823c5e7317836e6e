#pragma once
// The one way the rules reach files: whole reads with a size limit, atomic writes, and the
// few other file operations the data files need. The program stands it on the system's files;
// tests hand in one that fails on demand.
#include <cstddef>
#include <string>

namespace vexmoor {

struct Prompts;

enum class ReadStatus {
    Ok,
    Missing,    // nothing at the path
    TooLarge,   // more bytes than the limit; found out before the file was read
    NotAFile,   // a folder, a pipe, a device: refused without being opened
    Unreadable, // a file, but it could not be read (no permission, an I/O error)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes; // the whole file when Ok
};

enum class WriteStatus {
    Written,
    ReadOnly, // the file is write-protected; it was left as it was
    Failed,   // anything else (folder missing or locked, disk full); any old file is as it was
};

// Paths are the system's 8-bit file names.
class Storage {
public:
    virtual ~Storage() = default;

    // The whole file, if it holds at most limit bytes.
    virtual ReadResult Read(const std::string& path, std::size_t limit) = 0;
    // Replaces the file as a whole or not at all: a crash or a full disk leaves the old file.
    // A symbolic link stays a link and its target gets the content. Only a file (or a link to one)
    // is replaced, with the mode it had; a folder, pipe or device under the name fails untouched.
    virtual WriteStatus Write(const std::string& path, const std::string& content) = 0;
    // Deletes the file; false when it is not there or cannot be deleted.
    virtual bool Remove(const std::string& path) = 0;
    // Whether a file (or anything else) is at the path.
    virtual bool Exists(const std::string& path) = 0;
    // Gives the file a new name in the same folder; never replaces a file that has that name.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Clears the file's write protection, so that the next write may replace it.
    virtual bool MakeWritable(const std::string& path) = 0;
    // Removes what a write of the file that was cut short (the program killed, the power gone)
    // left beside it; the file keeps its content and name. Returns how many were removed.
    virtual int RemoveUnfinishedWrites(const std::string& path) = 0;
};

// Whether name is a temporary that an atomic write of the file named file leaves behind when it
// is cut short: file, a dot and six random letters and digits. A temporary that the write marked
// as its own (marked) is one whatever its six characters; an unmarked one, as older versions left
// them, only when they are of more than one kind, so that a player's own "Slot1.save.backup" or
// "Slot1.save.BACKUP" is never taken for one.
bool IsUnfinishedWriteOf(const std::string& name, const std::string& file, bool marked);

// Keeps a file that cannot be used beside it, under a free name "<path><suffix>", then
// "<path><suffix>2", ..., so that nothing written later replaces it. The new path, or empty when
// it could not be renamed.
std::string KeepFileAside(Storage& storage, const std::string& path, const std::string& suffix);

// Why a file that is there cannot be used.
enum class Unusable {
    Damaged,    // not one of ours
    NotAFile,   // a folder, a pipe or a device
    Unreadable, // the player may not read it
};

// Keeps a file that could not be used aside (".unreadable" when the player may not read it,
// ".damaged" otherwise, a folder, pipe or device too, as they always were) and tells the player: "Could not load "<name>"! <why>; it was kept as
// "<kept name>". <goingOn>", or, when it could not be renamed, "... <why> and could not be kept
// under another name. <notKept>". goingOn and notKept are marked texts.
void KeepAsideAndTell(Storage& storage, const std::string& path, Unusable why, const Prompts& prompts,
                      const char* goingOn, const char* notKept);

// Reads a file the game keeps of its own: what parse (bytes -> std::optional of a value) makes of
// it, or nothing when it is missing. One that is there and cannot be used is kept aside under
// another name, so that what is written next cannot replace it, and the player is told, with
// startingOver (a marked text) as what happens now.
template <class Parse>
auto ReadOwnFile(Storage& storage, const std::string& path, std::size_t limit, Parse parse, const Prompts& prompts,
                 const char* startingOver) -> decltype(parse(std::string()))
{
    ReadResult read = storage.Read(path, limit);
    Unusable why = Unusable::Damaged;
    switch (read.status) {
    case ReadStatus::Missing: return {};
    case ReadStatus::Ok:
        if (auto parsed = parse(read.bytes))
            return parsed;
        break;
    case ReadStatus::TooLarge: break;
    case ReadStatus::NotAFile: why = Unusable::NotAFile; break;
    case ReadStatus::Unreadable: why = Unusable::Unreadable; break;
    }
    KeepAsideAndTell(storage, path, why, prompts, startingOver, startingOver);
    return {};
}

// The last part of a path: the name a message shows.
std::string FileNameOf(const std::string& path);

} // namespace vexmoor
