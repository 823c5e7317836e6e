/*
 * Connects the line codec with the storage and offers two strict text helpers for the files'
 * contents. Reading goes from the storage through SplitFileLines to ReadScrambledLines, with each
 * way to fail mapped to a status; writing runs the same chain backwards.
 */
#include "core/persistence/datafile.h"

#include "core/persistence/codec.h"

#include <charconv>

namespace vexmoor {

DataFileValues ReadDataFile(Storage& storage, const std::string& path, int count, int decoys)
{
    DataFileValues result;
    const ReadResult file = storage.Read(path, DataFileLimit);
    if (file.status == ReadStatus::Missing)
        return result;
    if (file.status == ReadStatus::Unreadable) {
        result.status = DataFileStatus::Unreadable;
        return result;
    }
    if (file.status == ReadStatus::NotAFile) {
        result.status = DataFileStatus::NotAFile;
        return result;
    }
    // Set ahead of the remaining checks, so that a read that is not Ok and lines that cannot hold
    // the values both come back as Damaged.
    result.status = DataFileStatus::Damaged;
    if (file.status != ReadStatus::Ok)
        return result;
    auto values = ReadScrambledLines(SplitFileLines(file.bytes), count, decoys);
    if (!values)
        return result;
    result.status = DataFileStatus::Read;
    result.values = std::move(*values);
    return result;
}

WriteStatus WriteDataFile(Storage& storage, const std::string& path, const std::vector<std::string>& values,
                          int decoys, RandomSource& random)
{
    return storage.Write(path, JoinFileLines(WriteScrambledLines(values, decoys, random)));
}

bool ParseDecimal(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first; // from_chars takes a minus sign only
        // Rules out a lone "+" and also "+-5", which from_chars would otherwise accept as -5.
        if (first == last || *first < '0' || *first > '9')
            return false;
    }
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || parsed < low || parsed > high)
        return false;
    // Assigned once all checks have passed; on failure the caller's value is unchanged.
    value = parsed;
    return true;
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator)
{
    // The parts point into the caller's text, which has to outlive them. An empty text gives one
    // empty part, so the result is never empty and front() may be called on it.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace vexmoor
