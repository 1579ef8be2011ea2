#pragma once

#include <string>

#include "framework/constans.h"
#include "framework/game_env.h"
#include "framework/game_stat.h"
#include "framework/game_views.h"
#include "framework/integers.h"
#include "framework/many_item_box.h"
#include "framework/scene_object.h"
#include "framework/text_area.h"
#include "platform/core/engine.h"

// The framework as the game's own classes use it.
using com::quorbel::GameEnv;
using com::quorbel::integerSetting;
using com::quorbel::adv::GameStat;
using com::quorbel::adv::GameViews;
using com::quorbel::adv::GameViewsForFront;
using com::quorbel::adv::SceneObject;
using com::quorbel::adv::ui::ItemBox;

namespace flow {

inline int integerState(const std::string& key, int fallback) {
  return com::quorbel::integerOr(GameStat::get値(key, std::to_string(fallback)), fallback);
}

// The control may belong to another scene than the handler's component, and so outlive it.
template <class Owner, class Base>
void bindTap(const std::string& control, Owner* owner, void (Base::*handler)()) {
  SceneObject::Get(control).onClick([owner = platform::Handle(owner), handler](SceneObject&) { (*owner.*handler)(); });
}

}  // namespace flow
