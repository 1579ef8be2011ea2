/*
 * Checks that progress survives a process killed at a random moment and a disk that takes no more
 * data. A forked child plays and reports keys through a pipe; the parent kills it, opens the same
 * folder and looks for every key that was reported. The full disk is imitated by a file size limit
 * on the test's own process.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/system/folders.h"
#include "tests/campaigns/campaign.h"
#include "tests/playthrough/player.h"

namespace campaign {
namespace {

using namespace playthrough;

// Plays on from the save in another process, which names each key once a frame has shown its step.
class OtherProcess {
 public:
  OtherProcess(const Route& route, const std::string& folder) {
    int ends[2];
    if (pipe(ends) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) play(route, folder, ends[1]);
    // The parent must close its writing end, or reading would never reach the end of the pipe
    // after the child has died.
    close(ends[1]);
    shown_.reset(fdopen(ends[0], "r"));
  }
  // Collects the child so that no zombie remains; a child that was not killed is waited for until
  // it has finished playing.
  ~OtherProcess() { waitpid(id_, nullptr, 0); }

  void kill() const { ::kill(id_, SIGKILL); }

  // Empty once the process has ended.
  Name nextKey() {
    char line[256];
    if (!std::fgets(line, sizeof line, shown_.get())) return "";
    return Name(line, std::strlen(line) - 1);
  }

 private:
  [[noreturn]] static void play(const Route& route, const std::string& folder, int out) {
    try {
      Game game(route, {.dataDir = folder});
      // Starts from the loaded state, so only later entries are reported. Keys are compared with
      // their values, so a changed value reports its key again.
      auto known = game.driver.state();
      game.player.afterFrame = [&] {
        for (const auto& entry : game.driver.state()) {
          if (known.insert(entry).second) dprintf(out, "%s\n", entry.first.c_str());
        }
      };
      game.player.finish();
    } catch (const std::exception& failure) {
      // The message travels as if it were a key. No save contains it, so the parent's check fails
      // and prints it.
      dprintf(out, "failed: %.200s\n", failure.what());
    }
    // Leaves without the exit handlers and buffers that the fork copied from the parent.
    _exit(0);
  }

  pid_t id_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> shown_{nullptr, std::fclose};
};

TEST(Saving, AKillLosesNoStepThatWasShown) {
  const int wanted = size(25, 1'000);
  int kills = 0;
  for (int round = 0; kills < wanted; ++round) {
    Dice dice(round);
    const Route& route = routeOf(round % 6);
    const platform::TemporaryFolder folder;
    std::set<Name> shown;
    // The same folder is opened again after each kill, so the stage moves on until its clear is
    // stored.
    while (kills < wanted && !shown.contains("最終クリア")) {
      OtherProcess game(route, folder.path());
      Name key = game.nextKey();
      if (key.empty()) break;
      // Up to eight milliseconds let the kill land at different points of playing and saving.
      std::this_thread::sleep_for(std::chrono::microseconds(dice.below(8'000)));
      game.kill();
      ++kills;
      // Keys written before the kill are still in the pipe. They had been shown too, so they are
      // read to the end before the check.
      for (; !key.empty(); key = game.nextKey()) shown.insert(key);

      // Opening throws on the line that an unreadable save or a damaged file would write.
      const auto state = Game(route, {.dataDir = folder.path()}).driver.state();
      for (const Name& each : shown) ASSERT_TRUE(state.contains(each)) << each << " after kill " << kills;
    }
  }
}

// While it lives no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Just the soft limit drops to zero; the hard one stays, so that the destructor may raise it
    // again.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  // Initialised before the constructor's body sets the limit. Otherwise the signal for a write
  // beyond the limit would end the process instead of letting the write fail.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit before_{};
};

TEST(Saving, AFullDiskLosesNoEarlierProgress) {
  const platform::TemporaryFolder folder;
  std::optional<Game> game(std::in_place, routeOf(1), drive::Options{.dataDir = folder.path()});
  game->player.playUntil("proc_Ex_2入力成功");
  const auto before = game->driver.state();
  Names warnings;
  {
    const FullDisk full;
    game->driver.set("itm_hasami", "true");
    warnings = game->driver.texts(drive::Event::Kind::Warning);
    // The game is closed while the disk is still full, so a save on closing cannot make up for the
    // failed one.
    game.reset();
  }
  EXPECT_EQ(warnings.size(), 1u);

  game.emplace(routeOf(1), drive::Options{.dataDir = folder.path()});
  EXPECT_EQ(game->driver.state(), before);
  game->player.finish();
}

}  // namespace
}  // namespace campaign
