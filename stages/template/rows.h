#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"
#include "stages/template/names.h"

// One row type for each family of handlers that differ only in their data.
namespace stages {

using Action = std::function<void()>;
using Condition = std::function<bool()>;
// Calls a routine of the stage. It must not be a coroutine itself.
using Sequel = std::function<platform::Routine()>;

// What every handler of a table does before its own steps.
enum class First { Nothing, CloseDialogue, CloseCloseUp };

struct Move {
  Name spot, room;
  Action then;
};

struct Opener {
  Name spot, closeUp;
  bool replaces = false;  // Empties the close-up stack instead of pushing.
  Action then;
};

struct PickUp {
  Name spot, item;
  Names hides, shows;
  Names alsoOff, turnsOn;
  bool replaces = false;  // The item's close-up empties the stack.
  Action then;            // As a rule the hint update.
};

struct Dial {
  Names spots;
  Names states;  // In the order of turning.
};

// dials(3, "透明_input_15_{}", "input_15_{}_{}", 0, 5): dials 1 to 3, each with the states 0 to 5.
std::vector<Dial> dials(int count, std::string_view spotPattern, std::string_view statePattern, int first, int last);

// What follows a right answer: the lock's close-up closes, what it guarded opens, and that can be tapped.
struct Reveal {
  double after = 1.3;  // Seconds until the close-up closes.
  Names hides, shows;
  Names turnsOn;
  Action then;
  Sequel instead;  // Plays, from the moment at which the close-up has closed, in place of the pictures and hot-spots.
};

struct DialLock {
  Name opener, button;
  Names answer;        // The pictures that must be shown.
  Names answerHidden;  // The toggle cells that must not.
  Name flag;           // May be empty.
  Names alsoOff;
  Reveal reveal;
};

struct Key {
  Names spots;  // Only the first is off while the key is down.
  Name highlight;
};

// keys(4, "input_16_{}"): the hot-spots "透明_input_16_1"… with the highlights "半透明_input_16_1"….
std::vector<Key> keys(int count, std::string_view pattern);

// Its opener is bound with it, and starts the code afresh.
struct SequenceLock {
  Name opener, closeUp;
  std::vector<Key> keys;
  std::vector<int> answer;  // Keys count from 1.
  double pressWait = 0.05;
  Name errorPicture;
  Name flag;
  bool lastKeyStaysOff = false;
  bool keysStayOnWhenRight = false;
  bool closeButtonStaysOn = false;
  Reveal reveal;
};

// The final lock of room "ex42", whose keys are the way to the left (1) and the way to the right (2).
struct Crossroads {
  std::vector<int> answer;
  double stepWait;
  bool keysStayOffAtTheEnd = false;
  Sequel whenRight, whenWrong;
};

// One step of an animation: the picture and the sound, either of which may be empty, and then the wait.
struct Beat {
  Name picture;
  double wait;
  Name sound;
  Names hides;  // Earlier frames that go as this one comes.
};
using Beats = std::vector<Beat>;

// A close-up that replaces the stack, a wait, and its animation.
struct Cut {
  Name closeUp;
  double wait;
  Beats beats;
};

// The flags "exN_err" that a death writes, in ascending order. Room 0 sets none.
struct Checkpoint {
  int room = 0;
  std::vector<int> clears;  // May include `room`, which is set all the same.
};

struct Trap {
  Name spot;
  First first = First::CloseDialogue;  // Before the safe condition is read.
  Condition safe;                      // Empty: always deadly.
  Action whenSafe;                     // Empty: pushes the close-up of the first cut.
  bool staysOn = false;                // Its hot-spot is not switched off.
  std::vector<Cut> cuts;
  Name gameOverSpot;
  Checkpoint checkpoint;
  Names disarms;  // Hot-spots of its close-up that must not be used while the death plays.
};

struct Restart {
  Name flag, room;
};

}  // namespace stages
