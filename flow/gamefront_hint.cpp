/*
 * Shows a hint's three levels and unlocks them through reward advertisements. A tap either shows
 * an unlocked text, names the level that must come first, or starts one of two kinds of
 * advertisement through reward. The advertisement's callbacks only leave a job, which onFrame
 * runs; the job stores the unlock and redraws the screen. One flag keeps a second advertisement
 * from starting until that job has run.
 */
#include "flow/gamefront_hint.h"

#include "ads/ad.h"
#include "flow/gamefront.h"
#include "flow/hint.h"

using com::quorbel::ad::Ad;
using namespace platform;
using Level = gamefront_hint::ヒント種類;

namespace {

constexpr Level kLevels[] = {Level::ヒント1, Level::ヒント2, Level::ヒント3};
// Indexed by level, so the order must match the enumeration, which starts at 0.
constexpr const char* kButtons[] = {"ヒントボタン", "ヒントボタン2", "ヒントボタン3"};

// Levels count from 0 and keys from 1: name "a" with ヒント2 gives "aヒント2". Changing this form would
// lose the unlocks already stored.
std::string unlockKey(const std::string& name, Level level) { return name + "ヒント" + std::to_string(level + 1); }

void showText(const std::string& text) { TextArea::Find("ヒントテキスト")->settext(text); }

}  // namespace

void gamefront_hint::setup(gamefront& front) {
  親 = &front;
  flow::bindTap("閉じるボタンinヒント", &front, &gamefront::onTap閉じるボタンinメニュー);
  for (const Level level : kLevels) {
    SceneObject::Get(kButtons[level]).onClick([this, level](SceneObject&) { onTapヒントボタン(level); });
  }
}

void gamefront_hint::onFrame() {
  // The slot is emptied before the job runs, so a job runs once and one left during the call is
  // kept for the next frame.
  if (const Job job = std::exchange(proc, nullptr)) job();
}

void gamefront_hint::ヒント画面表示(const std::string& name) {
  親->UIViews->show("ヒントview");
  // Taps on the level buttons act on this name.
  表示中のヒント名 = name;
  ヒント画面描画(name, ヒント1);
}

int gamefront_hint::ヒント状況取得(const std::string& name, Level level) {
  return engine().preferences().getInt(unlockKey(name, level));
}

std::array<int, 3> gamefront_hint::ヒント状況取得(const std::string& name) {
  return {ヒント状況取得(name, ヒント1), ヒント状況取得(name, ヒント2), ヒント状況取得(name, ヒント3)};
}

std::array<std::string, 3> gamefront_hint::ヒント内容取得(const std::string& name) {
  return {hint::getヒント1(name), hint::getヒント2(name), hint::getヒント3(name)};
}

void gamefront_hint::ヒント画面描画(const std::string& name, Level level) {
  const auto states = ヒント状況取得(name);
  for (const Level each : kLevels) {
    const std::string picture = "Images/Stage/ui/btn_hint_" + std::to_string(each + 1);
    SceneObject::Get(kButtons[each]).set画像(states[each] == 0 ? picture : picture + "_free");
  }
  // A locked level blanks the text, so nothing of the previously shown hint remains.
  showText(states[level] == 1 ? ヒント内容取得(name)[level] : "");
}

void gamefront_hint::onTapヒントボタン(Level level) {
  GameEnv::se再生("ok");
  const std::string& name = 表示中のヒント名;
  const auto states = ヒント状況取得(name);
  if (states[level] == 1) {
    ヒント画面描画(name, level);
  } else if (level == ヒント2 && states[ヒント1] == 0) {
    showText("ヒント1を開放してください");
  } else if (level == ヒント3 && (states[ヒント1] == 0 || states[ヒント2] == 0)) {
    showText("ヒント1及び、ヒント2を開放してください");
  } else if (engine().randomRange(0, 100) < integerSetting("広告報酬AAA比率", 100)) {
    AAA広告報酬(name, level);
  } else {
    動画広告報酬(name, level);
  }
}

// The frames keep their callbacks after this screen has gone with its stage.
template <class Frame>
void gamefront_hint::reward(const std::string& tag, Frame frame, Job whenWatched, Job whenSkipped,
                            const std::string& errorText) {
  // Both early returns come before the flag is set; otherwise it would stay set with no callback
  // to clear it.
  if (!frame) return log::info(tag + " ad=null");
  if (広告報酬実行中) return log::info(tag + " 広告報酬実行中でキャンセル");
  広告報酬実行中 = true;
  log::info(tag + " 広告報酬実行中 = true");

  // The handle is tested when the callback arrives. The inner job needs no test, since it is run
  // by this component's own onFrame. The flag is cleared there, just before the job's own work.
  const auto conclude = [self = Handle(this)](Job job) {
    if (!self) return;
    self->proc = [self, job] {
      self->広告報酬実行中 = false;
      job();
    };
  };
  frame->setOnFinish([=](bool skiped) { conclude(skiped ? whenSkipped : whenWatched); });
  // Captures by value: tag and errorText are references here, and their strings must outlive this
  // call.
  frame->setOnError([=] {
    conclude([=] {
      log::info(tag + " 広告報酬実行中 = false");
      showText(errorText);
    });
  });
  engine().preferences().setString("広告報酬発生", "yes");
  log::info(tag + " ad.show");
  frame->show();
}

void gamefront_hint::AAA広告報酬(const std::string& name, Level level) {
  log::info("AAA広告報酬開始");
  // Holds its own copy of the name, so the reward goes to the hint that was tapped even if another
  // one is opened meanwhile.
  const Job watched = [name, level] {
    log::info("AAA広告DEBUG setOnFinish");
    onFinishインセンティブ(name, level);
    log::info("AAA広告DEBUG 広告報酬実行中 = false");
  };
  const Job skipped = [] {
    log::info("AAA広告DEBUG setOnFinish");
    log::info("スキップされました");
  };
  reward("AAA広告DEBUG", Ad::getインセンティブ広告(), watched, skipped,
         "AAA広告でエラーが発生しました。\nネット環境が良いところで再起動後お試しください");
}

void gamefront_hint::動画広告報酬(const std::string& name, Level level) {
  log::info("動画広告報酬開始");
  const Job watched = [name, level] {
    log::info("動画DEBUG setOnFinish");
    onFinishインセンティブ(name, level);
    log::info("動画DEBUG 広告報酬実行中 = false");
  };
  // Unlike the AAA advertisement, a skipped video also tells the player on screen.
  const Job skipped = [] {
    log::info("スキップされました");
    showText("再生がキャンセルされました");
  };
  reward("動画DEBUG", Ad::get動画広告("ヒント動画"), watched, skipped,
         "キャンセルされたか、動画再生でエラーが発生しました。\nネット環境が良いところで再起動後お試しください");
}

void gamefront_hint::onFinishインセンティブ(const std::string& name, Level level) {
  // Must come before the drawing, which reads the unlock state back from the preferences.
  ヒント開放(name, level);
  ヒント画面描画(name, level);
}

void gamefront_hint::ヒント開放(const std::string& name, Level level) {
  const std::string key = unlockKey(name, level);
  log::info("動画DEBUG ヒント開放=" + name);
  log::info("動画DEBUG ヒント開放=" + key);
  engine().preferences().setInt(key, 1);
  engine().preferences().save();
}
