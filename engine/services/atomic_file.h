// Whole-file reads and atomic, durable whole-file writes for the stand-ins' small files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

// Replaces `file` with `contents` so that a reader, or the next start after a power cut, sees
// either the old file or the whole new one: the bytes go to a temporary file in the same
// directory, are flushed to disk, renamed over `file`, and the directory is flushed. The
// directory is created when missing. On failure the old file is left as it was, the temporary
// file is removed, `error` (when given) says which step failed, and false is returned.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error = nullptr);

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Whether `name` can name a file directly inside a directory: 1 to 64 letters, digits, '_',
// '-' or '.', not starting with '.'. Keeps names that come from callers inside their directory.
bool IsPlainFileName(std::string_view name);

}  // namespace engine::services
