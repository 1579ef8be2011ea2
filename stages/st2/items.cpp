#include "stages/st2/st2.h"

namespace stages {

namespace {

PickUp from(const Name& box, const Name& item, Action then, Names shows = {}) {
  return {.spot = "透明_" + box + "_itm",
          .item = item,
          .hides = {box + "_itm"},
          .shows = std::move(shows),
          .then = std::move(then)};
}

}  // namespace

// The four guns look alike, and so do the three hammers.
Name st2::pictureName(const Name& item) const {
  if (item.starts_with("gun_")) return "gun";
  if (item.starts_with("hammer_")) return "hammer";
  return item;
}

void st2::bindItems() {
  bindPickUps({
      from("ex_01_box", "gun_1", [this] { hint("3002", 2); }),
      from("ex_02_room_box", "gun_2", [this] { hint("3004"); }),
      from("ex_02_room_box2", "hammer_1", [this] { hint("3005", 2); }),
      from("ex_04_box", "gun_3", [this] { hint("3007", 2); }),
      from("ex_03_a_box", "hammer_2", [this] { hint("3009", 2); }),
      from("ex_05_a_box", "gun_4", nullptr, {"05_a_obj_01"}),
      from("ex_06_a_box", "hammer_3", nullptr, {"ex_06_a_obj_01"}),
      from("ex_06_a_bath", "bin", [this] { hint(done("itm_cloth") ? "3012" : "3011"); }),
      from("ex_05_a_ward", "cloth", [this] { hintAfterCloth(); }),
  });
  bindCombination("bin", "cloth_oil", "proc66_1入力成功", "bin_oil");
  bindCombination("lighter", "bin_oil", "proc67_1入力成功", "bin_oil_fire");
}

// The bottle and the cloth can be found in either order.
void st2::hintAfterCloth() { hint(done("itm_bin") ? "3012" : "3010"); }

// Either item may be the one in the close-up while the other is in hand.
void st2::bindCombination(const Name& first, const Name& second, const Name& step, const Name& result) {
  const auto combineWith = [=, this](const Name& partner) {
    if (!accepts(partner)) return;
    consume(first);
    consume(second);
    off("透明_" + itemId(first), "透明_" + itemId(second));
    flag(step);
    sound("get");
    add(result);
    replace(itemId(result));
  };
  bind("透明_" + itemId(first), [=] { combineWith(second); });
  bind("透明_" + itemId(second), [=] { combineWith(first); });
}

}  // namespace stages
