/*
 * Defines a small stage whose spots cover the shared handlers, and the options that start a driver
 * in it. withTrial names the scene, the pack that holds it and the component that runs it; setup
 * then binds the spots, and tapThrough presses them one after another.
 */
#pragma once

#include "platform/system/folders.h"
#include "stages/stage.h"
#include "tools/drive/driver.h"

namespace support {

// A one-room stage with a member of each handler family that the flow meets. Its scene is "st42".
class Trial : public stages::Stage {
 public:
  Trial() : Stage(42, "trial") {}

 private:
  void setup() override {
    room("hall");
    recordStage();
    bindPickUps({{.spot = "透明_key", .item = "key"}});
    // The three keys are pad_1 to pad_3, and the lock opens when they are pressed in the order 2,
    // 3, 1. Tests that press the pad depend on these values.
    bindSequenceLock({.opener = "透明_lock",
                      .closeUp = "lock_pad",
                      .keys = stages::keys(3, "pad_{}"),
                      .answer = {2, 3, 1},
                      .pressWait = 0.2,
                      .errorPicture = "透明_err_red_pad",
                      .flag = "proc_pad入力成功"});
    // The game-over spot named here gets its own handler from bindGameOverSpots below.
    bindTraps({{.spot = "透明_trap", .cuts = {{"up_guard", 0.5}}, .gameOverSpot = "透明_ゲームオーバー"}});
    // This dial closes an open dialogue first and the bare one below does not, so a test can
    // compare the two.
    bindDials({{{"透明_dial"}, stages::numbered("dial_{}", 1, 2)}}, stages::First::CloseDialogue);
    bindDials({{{"透明_bare_dial"}, stages::numbered("bare_dial_{}", 1, 2)}});
    bindToggles({"cell"});
    // Both outcomes play an empty list of beats, so that a tap shows just what the crossroads
    // handler itself does.
    bindCrossroads({.answer = {1, 2},
                    .stepWait = 0.1,
                    .whenRight = [] { return play(stages::Beats{}); },
                    .whenWrong = [] { return play(stages::Beats{}); }});
    bindGameOverSpots({"透明_ゲームオーバー"});
    bind("透明_talk", [this] { say("hall三行"); });
    bind("透明_clear", [this] { 基礎->ジョイント表示(); });
    bindHintButton();
    hint("2001");
  }
};

// The pack is looked for beside the test program, so it has to be built into the same folder.
inline drive::Options withTrial(std::string scene = "st42") {
  return {.scene = std::move(scene),
          .extraPacks = {platform::executableFolder() + "/test.pack"},
          .components = {{"Trial", platform::makeComponent<Trial>}}};
}

// Taps each in turn, and lets it play out.
inline void tapThrough(drive::Driver& game, const stages::Names& buttons) {
  // Whatever is still playing is finished first, so that it cannot get in the way of the first
  // tap.
  game.settle();
  for (const std::string& button : buttons) {
    game.tap(button);
    game.settle();
  }
}

}  // namespace support
