/*
 * Exercises the handlers that stages share, using the trial stage from tests/support/trial.h. The
 * flag tests call writeFlag and readFlag directly, and the others press spots and look at sounds,
 * close-ups and objects. soundsOfQuickly presses without waiting, whereas tapThrough lets each
 * press play out, so a test can mix finished presses with overlapping ones.
 */
#include <gmock/gmock.h>

#include "stages/template/stage_flags.h"
#include "tests/support/trial.h"

namespace stages {
namespace {

using Kind = drive::Event::Kind;
using testing::ElementsAre;

struct StageTemplate : testing::Test {
  StageTemplate() { game.settle(); }

  // One press in each frame, so that their waits overlap.
  Names soundsOfQuickly(const Names& taps) {
    // Drops the events of earlier presses, so that the sounds returned belong to this run alone.
    game.takeEvents();
    for (const Name& spot : taps) game.tap(spot);
    game.settle();
    Names sounds = game.texts(Kind::Sound);
    // With the sound of the presses removed, what remains in the lock tests is one "true" or
    // "false" for each time the code was checked.
    std::erase(sounds, "push");
    return sounds;
  }

  drive::Driver game{support::withTrial()};
};

// The first flag gets a copy under "st1/" beside its plain key, the second is stored plain alone.
// Stage 3 reads the first as false although the plain key says true, because a stage's own copy
// now exists.
TEST_F(StageTemplate, ASharedFlagIsStoredPlainAndAsTheStagesOwnCopy) {
  writeFlag(1, "proc_Ex_2入力成功", true);
  writeFlag(1, "proc_Ex_16入力成功", true);
  EXPECT_EQ(game.state(), (std::map<Name, Name>{{"ステージ", "42"},
                                                {"proc_Ex_2入力成功", "true"},
                                                {"st1/proc_Ex_2入力成功", "true"},
                                                {"proc_Ex_16入力成功", "true"}}));
  EXPECT_TRUE(readFlag(1, "proc_Ex_2入力成功"));
  EXPECT_FALSE(readFlag(3, "proc_Ex_2入力成功"));
}

// A plain key by itself counts for stages 1 and 2 alike. After the writes, stage 1 keeps its true
// although stage 5 wrote false later, and stage 2, which wrote nothing, no longer gets the old
// value.
TEST_F(StageTemplate, AnOldSaveIsBelievedUntilAStageWritesTheKey) {
  game.set("ex3_err", "true");
  EXPECT_TRUE(readFlag(1, "ex3_err"));
  EXPECT_TRUE(readFlag(2, "ex3_err"));
  writeFlag(1, "ex3_err", true);
  writeFlag(5, "ex3_err", false);
  EXPECT_TRUE(readFlag(1, "ex3_err"));
  EXPECT_FALSE(readFlag(2, "ex3_err"));
}

// The answer is 2, 3, 1. The presses come a frame apart, so the waits of the first two are still
// running when the last arrives, and the single "true" shows that this does not lead to several
// checks.
TEST_F(StageTemplate, AQuickRightCodeIsCheckedOnceAndOpens) {
  EXPECT_THAT(soundsOfQuickly({"透明_lock", "透明_pad_2", "透明_pad_3", "透明_pad_1"}), ElementsAre("true"));
  EXPECT_EQ(game.state()["proc_pad入力成功"], "true");
  EXPECT_EQ(game.situation().closeup, "");
}

// Two presses are already in, so the first quick one completes 1, 1, 1 and brings the only
// "false". The 2 and 3 after it must not count towards the next try, or the right code that
// follows would be refused.
TEST_F(StageTemplate, PressesBeyondAWrongCodeDoNotJamTheLock) {
  support::tapThrough(game, {"透明_lock", "透明_pad_1", "透明_pad_1"});
  EXPECT_THAT(soundsOfQuickly({"透明_pad_1", "透明_pad_2", "透明_pad_3"}), ElementsAre("false"));
  EXPECT_THAT(soundsOfQuickly({"透明_pad_2", "透明_pad_3", "透明_pad_1"}), ElementsAre("true"));
}

// The last 1 would complete the code, but the pad is closed and opened again before the check, so
// no verdict may sound. The full code then has to work from an empty start.
TEST_F(StageTemplate, OpeningTheLockAgainForgetsPressesThatAreStillPlayingOut) {
  support::tapThrough(game, {"透明_lock", "透明_pad_2", "透明_pad_3"});
  EXPECT_THAT(soundsOfQuickly({"透明_pad_1", "閉じるボタン", "透明_lock"}), testing::IsEmpty());
  EXPECT_THAT(soundsOfQuickly({"透明_pad_2", "透明_pad_3", "透明_pad_1"}), ElementsAre("true"));
}

// Stage 0's dials leave a remark open; the dials, cells, crossroads and traps of the later stages close it.
TEST_F(StageTemplate, HandlersThatBeginByClosingTheDialogueDoSoAndTheOthersLeaveIt) {
  for (const auto& [spot, closes] : {std::pair{"透明_bare_dial", false},
                                     {"透明_dial", true},
                                     {"透明_cell", true},
                                     {"透明_ex42_左", true},
                                     {"透明_trap", true}}) {
    // A remark that the previous row left open is closed first, so that every row starts from the
    // same state.
    if (game.object("セリフ").shown) support::tapThrough(game, {"セリフ閉じるボタン"});
    support::tapThrough(game, {"透明_talk", "セリフ送りボタン", "セリフ送りボタン"});
    ASSERT_TRUE(game.object("セリフ").shown);
    // The dialogue is looked at without settling first, because the question is what the handler
    // does at its beginning.
    game.tap(spot);
    EXPECT_EQ(game.object("セリフ").shown, !closes) << spot;
  }
}

TEST_F(StageTemplate, AnItemsCloseUpStaysShutWhileAStepHoldsTheCloseButton) {
  support::tapThrough(game, {"透明_key", "閉じるボタン", "透明_lock", "透明_pad_2", "透明_pad_3"});
  game.item("z_itm_key");
  game.tap("透明_pad_1");
  // Twelve frames on, the opening of the lock is still playing, and the item must not replace the
  // pad. The same tap after settle() does open the item, so the block ends with the step.
  game.step(12);
  game.item("z_itm_key");
  EXPECT_EQ(game.situation().closeup, "lock_pad");
  game.settle();
  game.item("z_itm_key");
  EXPECT_EQ(game.situation().closeup, "z_itm_key");
}

TEST_F(StageTemplate, AnEchoFollowsThePicturesOfAnotherView) {
  EXPECT_FALSE(game.object("far_glow").shown);
  for (const auto& [picture, echoed] : {std::pair{"半透明_pad_1", true}, {"半透明_pad_2", false}}) {
    SceneObject::Get(picture).set表示可(true);
    // The echo needs a frame to follow. The first picture is still shown when the second one
    // appears, so the second row checks that far_glow goes out again.
    game.step();
    EXPECT_EQ(game.object("far_glow").shown, echoed);
  }
}

}  // namespace
}  // namespace stages
