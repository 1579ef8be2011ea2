#pragma once

#include <string>
#include <vector>

#include "tools/bake/cache.h"
#include "tools/bake/pack_writer.h"
#include "tools/bake/project.h"

namespace bake {

// The scenes in those folders, in their build order, and their pictures by path.
PackContents bakeScenes(const Project& project, const std::vector<Path>& folders, const Cache& cache,
                        Problems& problems);

// The text resources and the sounds.
Files plainFiles(const Project& project, Problems& problems);

// What the server sends enciphered, as plain text by URL path.
Files serverDocuments(const Project& project, const std::vector<Path>& sceneFolders, Problems& problems);

// All that the server answers, by URL path.
Files serverAnswers(const Files& documents, const std::string& key, const std::string& iv);

}  // namespace bake
