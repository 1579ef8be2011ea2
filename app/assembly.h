#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/pack.h"
#include "platform/core/engine.h"

// What the game is put together from, in a window and in the driver alike. What cannot be had is an exception whose
// text tells the user what to do. An empty `server` means the bundled stand-in.
namespace app {

inline constexpr char kFirstScene[] = "boot";

// The pack lies beside the program, or in ../share/veltran once it is installed. The others are laid over it. A damaged
// one is a PackError that tells a build's user to build it again, and an installed game's user to install it again; a
// damaged pack laid over it, to bake that one again or to start without it.
std::unique_ptr<platform::Pack> openPack(const std::vector<std::string>& extraPacks);
// Refuses a scene that the pack does not hold, or one of `shared`: those are only ever added to others, and are neither
// offered nor opened.
void requireScene(const platform::Resources& resources, const std::string& name,
                  std::span<const std::string_view> shared = {});

platform::BuildSettings buildSettings(std::string server);
std::unique_ptr<platform::Web> makeWeb(const std::string& server, const platform::Resources& resources);

}  // namespace app
