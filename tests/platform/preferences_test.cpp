/*
 * Checks how SqlitePreferences stores values and what it does with damaged files, failing writes
 * and folders it may not write. Most tests write through one instance and read through a second on
 * the same folder, so they see what reached the disk and not what the first holds in memory. An
 * instance also saves when it is destroyed, which is why many of them live in an inner scope or a
 * single statement. The protected cases compare digests of the whole folder from before and after.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/owned.h"
#include "platform/prefs/sqlite_preferences.h"
#include "platform/system/folders.h"
#include "tests/support/bench.h"

namespace {

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Copies the raw stream buffer, so zero bytes and line breaks survive. A file that cannot be
// opened gives an empty string.
std::string contents(const std::string& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

// Every file of a folder by name, with a digest of what it holds.
std::map<std::string, size_t> everything(const std::string& folder) {
  std::map<std::string, size_t> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Comparing two such maps shows files that were added, removed or changed, journals included.
    found[entry.path().filename()] = std::hash<std::string>()(contents(entry.path()));
  }
  return found;
}

// What a game killed after saving leaves: "a" in the file, and "b" still only in the journal beside it.
void leaveAsAfterAKill(const std::string& folder) {
  const std::string file = folder + "/" + SqlitePreferences::kFileName;
  // This instance is gone at the end of the statement, so the file and its table exist before the
  // raw connection below uses them.
  SqlitePreferences(folder).setInt("a", 1);
  const TemporaryFolder image;
  {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    const Owned<sqlite3, sqlite3_close> game(opened);
    // Without automatic checkpoints the new row stays in the -wal file and is not copied into the
    // database.
    sqlite3_exec(opened, "PRAGMA wal_autocheckpoint = 0; INSERT INTO preferences VALUES ('b', 2)", nullptr, nullptr,
                 nullptr);
    // The copies must be made while the connection is open, since closing the last one checkpoints
    // the journal and deletes -wal and -shm.
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::copy_file(file + part, image.path() + "/p" + part);
  }
  // By now the connection is closed and has tidied up, so the copies restore the state from before
  // the close.
  for (const char* part : {"", "-wal", "-shm"}) {
    std::filesystem::copy_file(image.path() + "/p" + part, file + part,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Guards the premise: with an empty journal, "b" would not be waiting there. A failed ASSERT
  // leaves just this helper, not the calling test.
  ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0);
}

class StoredPreferences : public testing::Test {
 protected:
  support::Bench bench;
  TemporaryFolder temporary;
  // Several levels are missing, so the first save has to create them. The initialisers build on
  // the members above them, so the order of declaration matters.
  std::string folder = temporary.path() + "/not/yet/there";
  std::string file = folder + "/" + SqlitePreferences::kFileName;
};

TEST_F(StoredPreferences, SavedValuesAreOnDiskAtOnceAndKeepTheirTypes) {
  // The explicit length keeps what follows the embedded zero: 30 ASCII characters, the zero and
  // the three UTF-8 bytes of the last character make 34.
  const std::string awkward("'); DROP TABLE preferences; --\0後", 34);
  {
    SqlitePreferences running(folder);
    running.setString("場所", awkward);
    // Stored as a number this would come back as "7".
    running.setString("digits", "007");
    running.setString("empty", "");
    running.setInt("number", -7);
    running.save();
    // Set after save(), so the second instance must not see it yet. It reaches the disk when
    // `running` is destroyed at the end of the scope.
    running.setInt("late", 1);

    const SqlitePreferences other(folder);
    EXPECT_EQ(other.getString("場所"), awkward);
    EXPECT_EQ(other.getString("digits"), "007");
    // The default would show up here if an empty string were taken for a missing value.
    EXPECT_EQ(other.getString("empty", "absent"), "");
    EXPECT_EQ(other.getInt("number"), -7);
    EXPECT_FALSE(other.has("late"));
  }
  EXPECT_EQ(SqlitePreferences(folder).getInt("late"), 1);
  EXPECT_THAT(bench.warnings, IsEmpty());
}

TEST_F(StoredPreferences, AFailedSaveWritesNothingAndIsMadeUpByTheNext) {
  SqlitePreferences running(folder);
  running.setInt("a", 1);
  // The table has to exist before the trigger can be attached to it.
  running.save();
  sqlite3* opened = nullptr;
  sqlite3_open(file.c_str(), &opened);
  const Owned<sqlite3, sqlite3_close> meddler(opened);
  // FAIL stops the statement but neither undoes earlier changes nor ends the transaction. "a" can
  // therefore keep its old value only if the save itself rolls back.
  sqlite3_exec(
      opened,
      "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END",
      nullptr, nullptr, nullptr);

  running.setInt("a", 2);
  running.setInt("b", 2);
  running.save();
  // A repeated failure must not warn a second time.
  running.save();
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr("cannot save")));
  EXPECT_EQ(SqlitePreferences(folder).getInt("a"), 1);

  sqlite3_exec(opened, "DROP TRIGGER full", nullptr, nullptr, nullptr);
  // Nothing is set again here, so the values of the failed saves must still be pending.
  running.save();
  EXPECT_EQ(SqlitePreferences(folder).getInt("a"), 2);
  EXPECT_EQ(SqlitePreferences(folder).getInt("b"), 2);
}

TEST_F(StoredPreferences, EachDamagedFileIsMovedAsideUntouched) {
  SqlitePreferences(folder).setString("long", std::string(20'000, 'x'));
  // The long value makes the file larger than 20,000 bytes, so the cut at 10,000 keeps a genuine
  // beginning and loses later pages. The garbage has no valid header at all.
  const std::string cutShort = contents(file).substr(0, 10'000), garbage(5000, '?');

  for (const std::string& damaged : {cutShort, garbage}) {
    // Opening for output truncates, so the second round replaces the good file that the first
    // round left behind. Its damaged copy then finds the name ".damaged" taken and becomes
    // ".damaged-2".
    std::ofstream(file) << damaged;
    SqlitePreferences(folder).setInt("fresh", 1);
    EXPECT_EQ(SqlitePreferences(folder).getInt("fresh"), 1);
  }
  // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both contents in full on a failure.
  EXPECT_TRUE(contents(file + ".damaged") == cutShort);
  EXPECT_TRUE(contents(file + ".damaged-2") == garbage);
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr(".damaged"), HasSubstr(".damaged-2")));
}

TEST_F(StoredPreferences, AnUnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
  // A plain file named "not" stands where "not/yet/there" needs a folder, so creating it fails
  // even for a user whom permissions do not stop.
  std::ofstream(temporary.path() + "/not") << "a file where the folder should be";
  SqlitePreferences preferences(folder);
  preferences.setInt("a", 1);
  preferences.save();
  EXPECT_EQ(preferences.getInt("a"), 1);
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr("without saving")));
}

// Write checks that refuse the save's folder, named `folder`, or the file in it, whatever the permissions say.
std::vector<std::pair<const char*, SqlitePreferences::WriteCheck>> refusals(const std::string& folder) {
  // Compares just the last part of the path and accepts every other name. The name is captured by
  // value because the check is used after this function has returned.
  const auto refusing = [](std::string refused) -> SqlitePreferences::WriteCheck {
    return [refused](const std::string& path) { return std::filesystem::path(path).filename() != refused; };
  };
  return {{"the folder", refusing(folder)}, {"the file", refusing(SqlitePreferences::kFileName)}};
}

TEST_F(StoredPreferences, ASaveThatMayNotBeWrittenIsShownAndLeftAsItWas) {
  // A name that a careless URI would cut at '?' or '#', or read as "A"; and a path that begins with two slashes, which
  // a careless URI reads as a host.
  const std::string name = "セーブ #1?%41";
  const std::string plain = temporary.path() + "/" + name;
  // The temporary path is absolute, so one more slash in front gives the path with two. With both
  // refusals this makes six rounds.
  const std::pair<bool, std::string> cases[] = {{false, plain}, {true, plain}, {false, "/" + plain}};
  for (const auto& [killed, protectedFolder] : cases) {
    for (const auto& [what, writable] : refusals(name)) {
      SCOPED_TRACE(std::string(killed ? "killed, " : "closed, ") + what + " refused, in " + protectedFolder);
      // Rounds share a folder, so each starts by removing what the one before has left.
      std::filesystem::remove_all(protectedFolder);
      if (killed) {
        leaveAsAfterAKill(protectedFolder);
      } else {
        SqlitePreferences saved(protectedFolder);
        saved.setInt("a", 1);
        saved.setInt("b", 2);
      }
      const auto before = everything(protectedFolder);
      bench.warnings.clear();
      {
        // After a kill, "b" has to be read out of the journal without folding it into the file or
        // leaving new files behind.
        SqlitePreferences shown(protectedFolder, writable);
        EXPECT_EQ(shown.getInt("a"), 1);
        EXPECT_EQ(shown.getInt("b"), 2);
        EXPECT_TRUE(shown.setInt("c", 3));
        shown.save();
        EXPECT_EQ(shown.getInt("c"), 3);
      }
      // Compared after `shown` is destroyed, so a write during destruction would be noticed too.
      EXPECT_EQ(everything(protectedFolder), before);
      EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr("nothing will be saved")));
    }
  }
}

TEST_F(StoredPreferences, ADamagedSaveThatMayNotBeWrittenIsLeftAsItIs) {
  // "there" is the last part of the fixture's folder, which is what the check compares.
  for (const auto& [what, writable] : refusals("there")) {
    SCOPED_TRACE(std::string(what) + " refused");
    std::filesystem::create_directories(folder);
    std::ofstream(file) << "no save at all";
    const auto before = everything(folder);
    bench.warnings.clear();
    {
      SqlitePreferences fresh(folder, writable);
      EXPECT_FALSE(fresh.has("a"));
      fresh.setInt("a", 1);
      fresh.save();
      EXPECT_EQ(fresh.getInt("a"), 1);
    }
    EXPECT_EQ(everything(folder), before);
    // One warning has to say both things; two separate ones would fail.
    EXPECT_THAT(bench.warnings, ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr("nothing will be saved"))));
  }
}

TEST_F(StoredPreferences, AFolderThatMayNotBeWrittenGetsNoNewSave) {
  std::filesystem::create_directories(folder);
  {
    SqlitePreferences preferences(folder, [](const std::string&) { return false; });
    preferences.setInt("a", 1);
    preferences.save();
    EXPECT_EQ(preferences.getInt("a"), 1);
  }
  // The folder was made by the test and must still be empty after the destructor has run.
  EXPECT_THAT(everything(folder), IsEmpty());
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr("without saving")));
}

TEST_F(StoredPreferences, ADamagedFileTakesItsJournalAlong) {
  leaveAsAfterAKill(folder);
  // Opening for both reading and writing keeps the rest of the file. Bytes 100 to 299 are
  // overwritten, which spares the 100-byte SQLite header and hits the page content right behind
  // it.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(100) << std::string(200, '\xff');
  // Both are read before the next instance opens the folder and moves them.
  const std::string damaged = contents(file), journal = contents(file + "-wal");
  {
    SqlitePreferences fresh(folder);
    EXPECT_FALSE(fresh.has("a") || fresh.has("b"));
    fresh.setInt("fresh", 1);
  }
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr(".damaged")));
  EXPECT_TRUE(contents(file + ".damaged") == damaged);
  EXPECT_TRUE(contents(file + ".damaged-wal") == journal);
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged-shm"));
  const SqlitePreferences reopened(folder);
  EXPECT_EQ(reopened.getInt("fresh"), 1);
  // A journal left beside the new file could have brought "b" back.
  EXPECT_FALSE(reopened.has("b"));
}

}  // namespace
