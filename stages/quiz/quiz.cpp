/*
 * Sets up a riddle from its table row and judges the number dialled in. setup() gives each digit
 * of the answer a dial, and the ok handler checks the dials against that answer. A right one
 * replaces the dials with two choices; declining, which 透明_閉じる3 is bound to as well, turns on the
 * spot that ends the stage.
 */
#include "stages/quiz/quiz.h"

namespace stages {

void Quiz::setup() {
  room("bg01");
  recordStage();

  bind("透明_オールクリア", &Quiz::onTap透明_オールクリア);
  bind("透明_閉じる3", &Quiz::onTap透明_見ない);
  bindOpeners({{.spot = "透明_問題up", .closeUp = "up_qest", .replaces = true}}, First::CloseDialogue);
  std::vector<Dial> rows;
  for (const Name& spot : dialSpots()) {
    // The size is read before emplace_back() grows the list, so numbering starts at 1: the answer
    // "13" gives qest1_0 to qest1_9, then qest2_0 to qest2_9.
    const Name prefix = "qest" + std::to_string(rows.size() + 1) + "_";
    Dial& dial = rows.emplace_back(Dial{.spots = names(spot)});
    for (const char digit : row_.states) dial.states.push_back(prefix + digit);
  }
  bindDials(rows, First::CloseDialogue);
  bind("透明_ok", &Quiz::onTap透明_ok);
  off("アイテムボックス");
  bind("透明_見ない", &Quiz::onTap透明_見ない);
  bind("透明_見る", &Quiz::onTap透明_見る);
  // A quiz has no hints, and a button that did nothing would look broken.
  off("HELPTESTボタン");

  画面描画();
}

void Quiz::画面描画() { music("bgm_grandpa"); }

Routine Quiz::onTap透明_ok() {
  closeDialogue();
  if (!shown(spelled("qest{}_{}", row_.answer))) {
    sound("false");
    co_return;
  }
  off("閉じるボタン", "透明_ok", "透明_問題up");
  co_await wait(0.1);

  sound("true");
  show("seikai");
  off(dialSpots());
  on("透明_見る", "透明_見ない");
}

void Quiz::onTap透明_見る() {
  closeDialogue();
  close();
  replaceHeld("up_answer");
}

Routine Quiz::onTap透明_見ない() {
  closeDialogue();
  close();
  co_await wait(0.5);
  on("透明_オールクリア");
}

void Quiz::onTap透明_オールクリア() {
  sound("clear");
  number() == kQuizzes.back().stage ? 基礎->オールクリア表示() : 基礎->ジョイント表示();
}

}  // namespace stages
