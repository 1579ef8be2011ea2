/*
 * Supplies the script of the test scene "probe", which ties buttons to small effects that can be
 * observed from outside: a stored flag, log lines, a web request, an opened link and items in the
 * box. onFirstFrame restores the lamp and binds the clicks, and everything after that happens in
 * the bound handlers. probeComponents adds the script to the game's own components, so the scene
 * can use both.
 */
#include "tests/support/probe.h"

#include "app/components.h"
#include "framework/game_stat.h"
#include "framework/game_views.h"
#include "framework/many_item_box.h"
#include "framework/scene_object.h"

namespace support {
namespace {

using namespace com::quorbel::adv;
using namespace platform;

class Probe : public Component {
 public:
  void onFirstFrame() override {
    engine().setTargetFrameRate(24);
    GameViews::Find("Views")->show("room", true);
    // The lamp takes its state from the stored flag, so a switch made in an earlier run is still
    // visible.
    SceneObject::Get("lamp").set表示可(GameStat::get状態("lit"));
    SceneObject::Get("switch").onClickCoroutine([](SceneObject&) { return flick(); });
    SceneObject::Get("treadmill").onClickCoroutine([](SceneObject&) { return runForEver(); });
    SceneObject::Get("chest").onClick([](SceneObject&) { GameViewsForFront::Find("UpViews")->showTop("up_chest"); });
    SceneObject::Get("hoard").onClick([](SceneObject&) { takeCoins(); });
    auto* box = engine().findComponent<manyItemBox>("アイテムボックス");
    SceneObject::Get("アイテム左ボタン").onClick([box](SceneObject&) { box->アイテム左スライド(); });
    SceneObject::Get("アイテム右ボタン").onClick([box](SceneObject&) { box->アイテム右スライド(); });
  }

  void onPause(bool paused) override { log::info(paused ? "paused" : "resumed"); }

 private:
  // Logs a random number at once, and half a second later flips the flag, shows the lamp by its
  // new value and sends a request. With "lit" false before the click, the lamp is on afterwards.
  static Routine flick() {
    log::info("flick " + std::to_string(engine().randomRange(0, 1'000'000)));
    co_await wait(0.5);
    GameStat::set状態("lit", !GameStat::get状態("lit"));
    SceneObject::Get("lamp").set表示可(GameStat::get状態("lit"));
    engine().web().get(engine().settings().serverAddress + "/lamp");
  }

  // Does not end, but gives control back in every frame, so the engine keeps running while the
  // click's routine stays unfinished.
  static Routine runForEver() {
    while (true) co_await nextFrame();
  }

  static void takeCoins() {
    // The names coin1 to coin14 make fourteen separate items although they share one picture.
    for (int i = 1; i <= 14; ++i)
      ui::ItemBox::Find("アイテムボックス")->setitem("coin" + std::to_string(i), "Images/probe/coin");
    engine().openUrl("https://example.com/coins");
  }
};

}  // namespace

ComponentTable probeComponents() {
  ComponentTable table = app::components();
  table.emplace("Probe", makeComponent<Probe>);
  return table;
}

}  // namespace support
