/*
 * Reads, writes and finds files. A failed read is an empty optional or, through readFile, an
 * exception; a write goes to a temporary file that then replaces the target in one step.
 */
#include "tools/bake/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const Path& path) {
  // Opened at its end, so that tellg() gives the size to allocate.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || !fs::is_regular_file(path)) return std::nullopt;
  std::string bytes(in.tellg(), '\0');
  if (!in.seekg(0).read(bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

std::string readFile(const Path& path) {
  auto bytes = tryReadFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return std::move(*bytes);
}

void writeFile(const Path& path, std::string_view bytes) {
  fs::create_directories(fs::absolute(path).parent_path());
  // It lies beside the target because a rename cannot cross file systems, and the thread id keeps
  // simultaneous writers of one path apart.
  const Path unfinished = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream out(unfinished, std::ios::binary);
  out.write(bytes.data(), bytes.size());
  // Closing flushes the buffer, so the check below also catches a late failure such as a full
  // disk.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
  fs::rename(unfinished, path);
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const bool wanted = extension.empty() || entry.path().extension() == extension;
    if (wanted && entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
