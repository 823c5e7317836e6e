#pragma once
// Whole-file writes that never leave half a file behind.
#include <string>

namespace vexmoor {

// Writes content to a temporary file in the same folder, flushes it and renames it
// over path. Returns false (and leaves any old file untouched) when any step fails.
bool WriteFileAtomically(const std::string& path, const std::string& content);

// Clears a read-only flag, so that the next write may replace the file; failures are ignored.
void MakeWritable(const std::string& path);

// Whether anything exists at path.
bool PathExists(const std::string& path);

// Reads a whole file as bytes; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& content);

} // namespace vexmoor
