/*
 * Helpers around the Storage interface that recognise leftover temporaries by name and move
 * unusable files out of the way. KeepAsideAndTell has KeepFileAside rename the file, then picks
 * its message by the reason and by whether a new name came back. The file operations themselves
 * stay with the Storage passed in.
 */
#include "core/persistence/storage.h"

#include "core/persistence/prompts.h"

namespace vexmoor {

bool IsUnfinishedWriteOf(const std::string& name, const std::string& file, bool marked)
{
    constexpr std::size_t RandomPart = 6;
    // The length is compared first, so indexing the dot is in range. For "Slot1.save" (10
    // characters) a name must have 10 + 1 + 6 = 17.
    if (name.size() != file.size() + 1 + RandomPart || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.')
        return false;
    bool lower = false;
    bool upper = false;
    bool digit = false;
    for (std::size_t i = file.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (c >= 'a' && c <= 'z')
            lower = true;
        else if (c >= 'A' && c <= 'Z')
            upper = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return false;
    }
    // Each flag adds 0 or 1: "aB3xYz" gives 3 and passes unmarked, while "backup" gives 1 and
    // needs the mark.
    return marked || lower + upper + digit >= 2;
}

std::string KeepFileAside(Storage& storage, const std::string& path, const std::string& suffix)
{
    // Tries the bare suffix, then the numbers 2 to 99; if all of these names are taken, the file
    // stays where it is.
    for (int i = 1; i < 100; ++i) {
        const std::string kept = path + suffix + (i == 1 ? std::string() : std::to_string(i));
        if (storage.Exists(kept))
            continue;
        if (storage.Rename(path, kept))
            return kept;
        // Only a taken name leads to the next number; a failed rename ends the search at once.
        break;
    }
    return {};
}

void KeepAsideAndTell(Storage& storage, const std::string& path, Unusable why, const Prompts& prompts,
                      const char* goingOn, const char* notKept)
{
    const std::string kept = KeepFileAside(storage, path, why == Unusable::Unreadable ? ".unreadable" : ".damaged");
    // An empty name means the file still stands at its old path, so the player gets notKept
    // instead of goingOn.
    if (kept.empty()) {
        const char* text =
            why == Unusable::Unreadable
                ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load \"%1\"! The file cannot be read and could not be "
                                                          "kept under another name. %2")
            : why == Unusable::NotAFile
                ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load \"%1\"! It is not a file and could not be kept "
                                                          "under another name. %2")
                : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load \"%1\"! The file is damaged and could not be kept "
                                                          "under another name. %2");
        prompts.Tell({text, {FileNameOf(path), Text(notKept)}});
        return;
    }
    const char* text =
        why == Unusable::Unreadable
            ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load \"%1\"! The file cannot be read; it was kept as \"%2\". %3")
        : why == Unusable::NotAFile
            ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load \"%1\"! It is not a file; it was kept as \"%2\". %3")
            : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load \"%1\"! The file is damaged; it was kept as \"%2\". %3");
    prompts.Tell({text, {FileNameOf(path), FileNameOf(kept), Text(goingOn)}});
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // Without a slash the whole path is the name; a path ending in one gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace vexmoor
