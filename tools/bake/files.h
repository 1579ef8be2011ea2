#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::optional<std::string> tryReadFile(const Path& path);
std::string readFile(const Path& path);

// Readers, and other bakers that share a cache, see the old file or the whole new one.
void writeFile(const Path& path, std::string_view bytes);

// The files at any depth, sorted. An empty extension takes all; a missing folder holds none.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = {});

}  // namespace bake
