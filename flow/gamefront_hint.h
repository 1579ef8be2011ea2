#pragma once

#include <array>
#include <functional>
#include <string>

#include "flow/framework.h"

class gamefront;

// The hint screen. Each of a hint's three levels is unlocked, in order, by one reward advertisement.
class gamefront_hint : public platform::Component {
 public:
  enum ヒント種類 { ヒント1, ヒント2, ヒント3 };

  void setup(gamefront& front);
  void onFrame() override;

  void ヒント画面表示(const std::string& name);
  static int ヒント状況取得(const std::string& name, ヒント種類 level);
  static std::array<int, 3> ヒント状況取得(const std::string& name);
  static std::array<std::string, 3> ヒント内容取得(const std::string& name);

 private:
  using Job = std::function<void()>;

  void onTapヒントボタン(ヒント種類 level);
  static void ヒント画面描画(const std::string& name, ヒント種類 level);
  static void ヒント開放(const std::string& name, ヒント種類 level);
  void AAA広告報酬(const std::string& name, ヒント種類 level);
  void 動画広告報酬(const std::string& name, ヒント種類 level);
  static void onFinishインセンティブ(const std::string& name, ヒント種類 level);

  template <class Frame>
  void reward(const std::string& tag, Frame frame, Job whenWatched, Job whenSkipped, const std::string& errorText);

  platform::Handle<gamefront> 親;
  std::string 表示中のヒント名;
  // An advertisement's result only leaves a job here, for the next frame.
  Job proc;
  bool 広告報酬実行中 = false;
};
