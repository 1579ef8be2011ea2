/*
 * Plays the opening and the ending, which frame the stage. Both are lists of pages that turnPage()
 * steps through, one per tap, with a counter kept in the class. The opening's last page starts the
 * music, sets its flag and enters the locker room. The all-clear tap stops the music and leads to
 * the ending, whose last page records the stage as cleared.
 */
#include "stages/st0/st0.h"

namespace stages {

void st0::bindStory() {
  bind("btn_op", &st0::onTapbtn_op);
  bind("透明_オールクリアー", &st0::onTap透明_オールクリアー);
  bind("btn_ed", &st0::onTapbtn_ed);
}

// True on the one tap that turns the last page.
bool st0::turnPage(const std::vector<Page>& pages, int& counter) {
  sound("ok");
  // The page number starts at 1 and the counter moves on even past the end. With seven pages, tap
  // 1 uses pages[0], tap 7 returns true, and tap 8 changes no picture and returns false, so the
  // closing steps cannot run twice.
  const int page = counter++;
  if (page > std::ssize(pages)) return false;
  hide(pages[page - 1].hides);
  show(pages[page - 1].shows);
  return page == std::ssize(pages);
}

void st0::onTapbtn_op() {
  // Each page hides what an earlier one showed, so the order of the entries matters. The last only
  // hides.
  const std::vector<Page> pages{{names("txt01"), names("txt02")},
                                {names("op_1", "txt02"), names("op_2", "txt03")},
                                {names("txt03"), names("txt04")},
                                {names("op_2", "txt04"), names("op_3", "txt05")},
                                {names("op_3", "txt05"), names("op_4", "txt06")},
                                {names("op_4", "txt06"), names("op_5", "txt07")},
                                {names("op_5", "txt07")}};
  if (!turnPage(pages, 選択中のST0入力1)) return;
  music("bgm");
  flag("オープニング終了");
  room("bg_locker_01");
}

Routine st0::onTap透明_オールクリアー() {
  closeDialogue();
  // Turned off before the wait, or a second tap during the jingle would start the routine again
  // and close more screens.
  off("透明_オールクリアー");
  stopMusic("bgm");
  sound("clear");
  co_await wait(3);

  // The back door lies three close-ups deep.
  for (int depth = 0; depth < 3; ++depth) close();
  room("bg_ed");
}

void st0::onTapbtn_ed() {
  const std::vector<Page> pages{{names("ttxt01"), names("ttxt02")},
                                {names("ed_0", "ttxt02"), names("ed_1", "ttxt03")},
                                {names("ttxt03"), names("ttxt04")},
                                {names("ttxt04"), names("ttxt05")},
                                {names("ttxt05"), names("ttxt06")},
                                {names("ttxt06"), names("ttxt07")},
                                {names("ed_1", "ttxt07"), names("ed_2", "ttxt08")},
                                {names("ttxt08")}};
  // The lines below run on the eighth tap alone, so the clear is recorded once per run of the
  // ending.
  if (!turnPage(pages, 選択中のST00入力1)) return;
  // The bathhouse counts as stage 3, which opens the stages up to 4.
  com::quorbel::adv::GameStat::set値("ステージ", "3");
  基礎->クリア記録();
  基礎->オールクリア表示();
}

}  // namespace stages
