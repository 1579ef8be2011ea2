/*
 * Builds the table that turns a component name in the scene data into a new object. components()
 * first sets GameEnv's advertising hook, then lists the fixed factories, and last adds one factory
 * for each quiz row. The caller gets the table by value and hands it on to the engine.
 */
#include "app/components.h"

#include "ads/ad.h"
#include "flow/boot.h"
#include "flow/common_items.h"
#include "flow/gamefront.h"
#include "flow/hint.h"
#include "flow/kyakuhon_manager.h"
#include "flow/picture_by_path.h"
#include "flow/select.h"
#include "flow/title.h"
#include "framework/game_canvas.h"
#include "framework/game_env.h"
#include "framework/game_stat.h"
#include "framework/game_views.h"
#include "framework/many_item_box.h"
#include "framework/scene_object.h"
#include "framework/tap_effect.h"
#include "framework/text_area.h"
#include "platform/audio/audio.h"
#include "platform/ui/particle_emitter.h"
#include "stages/quiz/quiz.h"
#include "stages/st0/st0.h"
#include "stages/st1/st1.h"
#include "stages/st2/st2.h"
#include "stages/st3/st3.h"
#include "stages/st4/st4.h"
#include "stages/st5/st5.h"
#include "stages/template/echo.h"

namespace app {

// Besides returning a table, this sets a static member of GameEnv, so the call matters even before
// any component is made.
platform::ComponentTable components() {
  using namespace com::quorbel;
  using platform::makeComponent;
  // The one call that runs against the layers.
  GameEnv::configureAdvertising = &ad::Ad::takeSettings;
  // The keys are what the scene data spells, and need not repeat the C++ name in full: "select"
  // makes a flow::select. A class can be renamed freely as long as its key stays, but a changed
  // key must be changed in the scenes too.
  platform::ComponentTable table{
      // platform
      {"AudioController", makeComponent<platform::AudioController>},
      {"ParticleEmitter", makeComponent<platform::ParticleEmitter>},

      // framework
      {"GameCanvas", makeComponent<adv::GameCanvas>},
      {"GameEnv", makeComponent<GameEnv>},
      {"GameStat", makeComponent<adv::GameStat>},
      {"GameView", makeComponent<adv::GameView>},
      {"GameViews", makeComponent<adv::GameViews>},
      {"GameViewsForFront", makeComponent<adv::GameViewsForFront>},
      {"ItemBox", makeComponent<adv::ui::ItemBox>},
      {"ItemBoxCell", makeComponent<adv::ui::ItemBoxCell>},
      {"SceneObject", makeComponent<adv::SceneObject>},
      {"TextArea", makeComponent<TextArea>},
      {"manyItemBox", makeComponent<manyItemBox>},
      {"tapeffect", makeComponent<tapeffect>},

      // ads
      {"Ad", makeComponent<ad::Ad>},

      // flow
      {"PictureByPath", makeComponent<flow::PictureByPath>},
      {"boot", makeComponent<boot>},
      {"commonItems", makeComponent<commonItems>},
      {"gamefront", makeComponent<gamefront>},
      {"hint", makeComponent<hint>},
      {"kyakuhonManager", makeComponent<kyakuhonManager>},
      {"select", makeComponent<flow::select>},
      {"select2", makeComponent<flow::select2>},
      {"title", makeComponent<title>},
      {"title2", makeComponent<title2>},

      // stages
      {"Echo", makeComponent<stages::Echo>},
      {"st0", makeComponent<stages::st0>},
      {"st1", makeComponent<stages::st1>},
      {"st2", makeComponent<stages::st2>},
      {"st3", makeComponent<stages::st3>},
      {"st4", makeComponent<stages::st4>},
      {"st5", makeComponent<stages::st5>},
  };
  // Quiz stages share one class and differ only in their row; a row with stage 7 is entered as
  // "st7". This runs after the fixed entries and assigns, so a row numbered 0 to 5 would replace
  // the stage class listed above.
  for (const stages::QuizRow& row : stages::kQuizzes) {
    // The row is captured by value, so each factory carries its own data and can make the same
    // stage again.
    table["st" + std::to_string(row.stage)] = [row] { return std::make_unique<stages::Quiz>(row); };
  }
  return table;
}

}  // namespace app
