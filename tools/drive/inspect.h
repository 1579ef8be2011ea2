#pragma once

#include <optional>
#include <string>

#include "framework/item_box.h"

// Finding things in the running game.
namespace drive {

// A Failure where there is none.
platform::Object& namedObject(const std::string& name);
// Several objects may share a name; any that a touch reaches will do.
std::optional<platform::Vec2> pointReaching(const std::string& name);
// Empty outside the stages.
com::quorbel::adv::ui::ItemBox* itemBox();

}  // namespace drive
