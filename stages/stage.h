#pragma once

#include <concepts>
#include <list>
#include <map>
#include <type_traits>

#include "flow/gamebase.h"
#include "platform/core/object.h"
#include "stages/template/names.h"
#include "stages/template/press_code.h"
#include "stages/template/rows.h"

namespace stages {

using platform::Routine;
using platform::wait;

// The skeleton and the vocabulary of every stage script. Verbs take any mix of names and lists of names.
class Stage : public platform::Component {
 public:
  void onCreate() final;

  int number() const { return number_; }
  const Names& boundSpots() const { return bound_; }
  // Whether a tap on the hot-spot would do nothing but open a close-up just now.
  bool onlyOpensCloseUp(const Name& spot) const;

  platform::Handle<gamebase> 基礎;
  std::string help_str;

 protected:
  explicit Stage(int number, std::string itemFolder = "") : number_(number), itemFolder_(std::move(itemFolder)) {}

  virtual void setup() = 0;
  // An item is known by its name, such as "fire"; "z_itm_fire" is its id and the name of its close-up.
  virtual Name pictureName(const Name& item) const { return item; }
  virtual Name itemFlag(const Name& item) const { return "itm_" + item; }
  // What the player hears or reads when the item in hand is not the one that a thing takes.
  virtual void refuse() { sound("false"); }

  // Pictures and hot-spots.
  static void show(const auto&... each) { setShown(names(each...), true); }
  static void hide(const auto&... each) { setShown(names(each...), false); }
  static void on(const auto&... each) { setOn(names(each...), true); }
  static void off(const auto&... each) { setOn(names(each...), false); }
  static bool shown(const auto&... each) { return allShown(names(each...)); }

  // Animation. Each picture is shown over the one before and followed by its wait.
  static Routine frames(double seconds, const auto&... each) { return play(beats(seconds, each...)); }
  // The same, but each picture is hidden again after its wait.
  static Routine flip(double seconds, const auto&... each) { return flipThrough(seconds, names(each...)); }
  static Routine play(Beats beats);
  static Beats beats(double seconds, const auto&... each) {
    Beats all;
    for (const Name& picture : names(each...)) all.push_back({picture, seconds});
    return all;
  }

  static void sound(const Name& name);
  static void music(const Name& name);
  static void stopMusic(const Name& name);

  // Stored progress.
  void recordStage() const;
  void flag(const Name& key, bool value = true) const;
  bool done(const auto&... keys) const { return (isSet(keys) && ...); }

  // Items.
  static Name itemId(const Name& item) { return "z_itm_" + item; }
  bool holding(const Name& item) const;  // It is the selected one.
  // Whether the thing that takes the item is handed it. Another item in hand is refused; an empty hand is not.
  bool accepts(const Name& item);
  bool holdingAny() const;
  void add(const Name& item);
  void give(const Name& item);  // The sound, the item and its flag.
  void consume(const Name& item);

  // Views. Showing a close-up switches the close button on; the `…Held` verbs switch it off again.
  void room(const Name& name);
  void push(const Name& closeUp);
  void replace(const Name& closeUp);
  void close();
  void pushHeld(const Name& closeUp);
  void replaceHeld(const Name& closeUp);
  void closeHeld();

  void say(const Name& scriptKey);
  void closeDialogue();
  void hint(const Name& name, int levels = 3);

  // Dying and starting again.
  Routine play(Cut cut);
  void gameOver(const Name& spot, const Checkpoint& checkpoint);
  // Opens the room of the first flag that is set; false when none is.
  bool restartAt(const std::vector<Restart>& order);

  // Binds a method of the stage, or a lambda, that takes nothing. One that returns a Routine is a timed handler.
  template <class Script, class Result>
  void bind(const Name& spot, Result (Script::*handler)()) {
    bind(spot, [this, handler] { return (static_cast<Script*>(this)->*handler)(); });
  }
  template <std::invocable Handler>
  void bind(const Name& spot, Handler handler) {
    if constexpr (std::is_void_v<std::invoke_result_t<Handler>>) {
      bindPlain(spot, std::move(handler));
    } else {
      bindTimed(spot, std::move(handler));
    }
  }
  // Declares that a handler of the stage's own only opens a close-up while the condition holds.
  void opensCloseUpWhile(const Name& spot, Condition condition) { closeUpOpeners_[spot] = std::move(condition); }

  // The handler families.
  void bindMoves(const std::vector<Move>& rows, First first = First::Nothing);
  void bindOpeners(const std::vector<Opener>& rows, First first = First::Nothing);
  void bindPickUps(const std::vector<PickUp>& rows, First first = First::Nothing);
  void bindDials(const std::vector<Dial>& rows, First first = First::Nothing);
  // The picture "lock_c_1" is flipped by "透明_lock_c_1", which first closes the dialogue.
  void bindToggles(const Names& cells);
  void bindDialLocks(const std::vector<DialLock>& rows);
  PressCode& bindSequenceLock(SequenceLock row);
  PressCode& bindCrossroads(Crossroads row);
  void bindTraps(const std::vector<Trap>& rows);
  void bindGameOverSpots(const Names& spots);
  void bindHintButton();

  // The families' steps, for handlers that add steps of their own.
  void pickUp(const PickUp& row);
  Routine reveal(Reveal row);
  Routine spring(Trap row);
  // Wraps a step that the stage starts by itself; those of timed handlers are counted already.
  Routine counted(Routine step);

 private:
  struct KeyedLock {
    SequenceLock row;
    PressCode code;
    Names keySpots;
  };
  struct ForkedLock {
    Crossroads row;
    PressCode code;
  };

  static void setShown(const Names& objects, bool shown);
  static void setOn(const Names& objects, bool on);
  static bool allShown(const Names& objects);
  static Routine flipThrough(double seconds, Names pictures);
  bool isSet(const Name& key) const;
  void bindPlain(const Name& spot, Action handler);
  void bindTimed(const Name& spot, Sequel handler);
  void begin(First first);
  void keepItemsShutDuringAnimations();

  static void turn(const Dial& dial);
  Routine checkDials(DialLock row);
  Routine pressKey(KeyedLock* lock, int key);
  Routine checkCode(KeyedLock* lock);
  Routine takeWay(ForkedLock* lock, int key);

  int number_;
  std::string itemFolder_;
  Names bound_;
  // Each timed step under way holds a copy.
  std::shared_ptr<void> stepsUnderWay_ = std::make_shared<char>();
  std::map<Name, Condition> closeUpOpeners_;
  // Routines point into these, so their elements must not move.
  std::list<KeyedLock> keyedLocks_;
  std::list<ForkedLock> forkedLocks_;
};

}  // namespace stages
