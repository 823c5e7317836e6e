/*
 * Recognises leftover temporary files by name: the file's own name, a dot and six letters or
 * digits.
 */
#include "persistence/storage.h"

namespace vexmoor {

bool IsUnfinishedWriteOf(const std::string& name, const std::string& file)
{
    constexpr std::size_t RandomPart = 6;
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
    // Two kinds of character are required, so for "x.dat" the name "x.dat.aB3dE9" matches but
    // "x.dat.backup", all lower case, does not.
    return lower + upper + digit >= 2;
}

} // namespace vexmoor
