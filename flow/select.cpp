/*
 * Sets up the stage buttons from the stored number of the last cleared stage, and moves to the
 * stage that is tapped.
 */
#include "flow/select.h"

#include "flow/framework.h"

namespace flow {

void StageSelect::onCreate() {
  const int cleared = integerState(clearedKey_, 0);
  for (int stage = 1; stage <= stages_; ++stage) {
    const std::string number = std::to_string(stage);
    // With 3 cleared, stages 1 to 4 are open; with 0, only stage 1. Subtracting here avoids
    // overflow for a very large stored value.
    const bool open = stage - 1 <= cleared;
    SceneObject::Get("st" + number + "clear").setアクティブ(stage <= cleared);
    SceneObject& button = SceneObject::Get("st" + number);
    button.setタップ可(open);
    button.setアルファ(open ? 1.0f : 0.5f);
    button.onClick([number](SceneObject&) { onTapst(number); });
  }
  SceneObject::Get("戻る").onClick([](SceneObject&) { onTap戻る(); });
}

void StageSelect::onTapst(const std::string& number) {
  GameEnv::se再生("ok");
  GameEnv::シーン移動("st" + number);
}

void StageSelect::onTap戻る() {
  GameEnv::シーン削除("select");
  GameEnv::se再生("cancel");
}

}  // namespace flow
