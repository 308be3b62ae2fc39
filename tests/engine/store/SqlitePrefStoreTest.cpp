// What only the file-backed store does: durability against a killed process, and recovery from
// files that cannot serve as a store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/store/SqlitePrefStore.h"
#include "tests/engine/store/TempDir.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

/** Collects the log lines written while it lives. */
class LogCapture {
  public:
    // The sink keeps this object's address, so it must be removed before lines is destroyed. The
    // destructor body runs ahead of the members' destruction, which gives that order.
    LogCapture()
        : id(rb::Log::AddSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { rb::Log::RemoveSink(id); }
    std::vector<std::string> lines;

  private:
    int id;
};

// Returns the whole file unchanged, or an empty string if it cannot be opened.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed by the end of the statement, and the
// bytes are in the file when this returns.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/** Runs SQL on the file through a connection of its own, as another program would. */
void ExecSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    // The message stays null when the SQL succeeds; sqlite3_free accepts null.
    sqlite3_free(message);
    sqlite3_close(db);
}

/** The names in dir of the form `<file>.corrupt-<digits>`: copies of file moved aside. */
std::vector<std::string> AsideFiles(const std::string& dir, const std::string& file) {
    const std::string prefix = file + ".corrupt-";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // For prefs.db, the name prefs.db.corrupt-17 leaves "17" and counts. The name
        // prefs.db.corrupt-17-wal leaves "17-wal" and does not, so a journal moved along with its
        // file is not counted as a second copy.
        std::string rest = name.starts_with(prefix) ? name.substr(prefix.size()) : "";
        bool digits = !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
        if (digits) names.push_back(name);
    }
    return names;
}

TEST(SqlitePrefStoreTest, CreatesMissingFoldersAndKeepsValuesInAWalJournal) {
    TempDir dir;
    std::string path = dir.File("a/b/prefs.db");
    auto store = rb::OpenSqlitePrefStore(path);
    store->SetInt("levelAt", 4);
    EXPECT_TRUE(fs::is_regular_file(path));
    // Checked while the store is open, because SQLite normally deletes the WAL when the last
    // connection closes.
    EXPECT_TRUE(fs::is_regular_file(path + "-wal"));
    store.reset();
    EXPECT_EQ(rb::OpenSqlitePrefStore(path)->GetInt("levelAt"), 4);
}

// Compared with the acknowledged index, which starts at 0, so the kill is sent after 301
// acknowledgements.
constexpr int32_t kKillAfterAcks = 300;
// Bounds the child's work: if no kill arrives it ends by itself, and the parent then sees a normal
// exit instead of SIGKILL.
constexpr int32_t kMaxWrites = 1000000;

/** The child: sets values and acknowledges each one once its sets have returned. */
[[noreturn]] void WriteAndAcknowledge(const std::string& path, int ackFd) {
    auto store = rb::OpenSqlitePrefStore(path);
    for (int32_t i = 0; i < kMaxWrites; ++i) {
        store->SetInt("n" + std::to_string(i), i);
        store->SetString("s" + std::to_string(i), "value " + std::to_string(i));
        // The acknowledgement is sent only after both sets have returned, so each index in the
        // pipe stands for two values that must survive. _exit leaves without running destructors
        // or the test framework's exit handlers, which belong to the parent.
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(2);
    }
    _exit(0);
}

// A child process writes and acknowledges values until the parent kills it, then the parent
// reopens the file and looks for each acknowledged pair. Values set after the last acknowledgement
// may or may not be there and are not checked.
TEST(SqlitePrefStoreTest, EveryAcknowledgedSetSurvivesSigkill) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteAndAcknowledge(path, fds[1]);
    }
    // The parent must drop its own copy of the write end, or read would never report end of file
    // after the child dies.
    close(fds[1]);
    int32_t acked = -1;
    int32_t value = 0;
    // Acks written before the kill are still in the pipe, so reading on to EOF sees all of them.
    while (read(fds[0], &value, sizeof value) == sizeof value) {
        acked = value;
        // The test is for equality, so the signal goes out once although later acknowledgements
        // are still read.
        if (acked == kKillAfterAcks) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended in another way would make the checks below prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_GE(acked, kKillAfterAcks);

    // Attached before the open, so a complaint made during recovery would be caught.
    LogCapture log;
    auto store = rb::OpenSqlitePrefStore(path);
    std::vector<int32_t> lost;
    for (int32_t i = 0; i <= acked; ++i) {
        // The default -1 is never written, so for index 0 a missing int cannot look like a kept
        // one.
        bool kept = store->GetInt("n" + std::to_string(i), -1) == i &&
                    store->GetString("s" + std::to_string(i)) == "value " + std::to_string(i);
        if (!kept) lost.push_back(i);
    }
    EXPECT_THAT(lost, IsEmpty()) << "of " << acked + 1 << " acknowledged";
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_THAT(AsideFiles(dir.Path(), "prefs.db"), IsEmpty());
}

// A way to leave a file at path that the store cannot use, with a name for the failure trace.
struct UnusableFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// The store is closed on return, so the caller can read and alter the file without an open
// connection. The first key, old0, is the one the test expects to be missing afterwards.
void MakeStoreWithKeys(const std::string& path, int count) {
    auto store = rb::OpenSqlitePrefStore(path);
    for (int i = 0; i < count; ++i) store->SetString("old" + std::to_string(i), "padding padding");
}

const UnusableFile kUnusableFiles[] = {
    {"garbage bytes",
     [](const std::string& path) {
         // The phrase has 21 characters, so the loop stops at 196 copies, 4116 bytes.
         std::string garbage;
         while (garbage.size() < 4096) garbage += "this is no database; ";
         WriteBytes(path, garbage);
     }},
    {"another program's database",
     [](const std::string& path) { ExecSql(path, "CREATE TABLE scores (name TEXT, points INT)"); }},
    {"prefs table of another shape",
     [](const std::string& path) {
         // The table has the expected name but other columns. Its old0 row must not leak into the
         // fresh store.
         ExecSql(
             path,
             "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('old0', 'x')");
     }},
    {"store with a damaged page",
     [](const std::string& path) {
         // Enough rows to fill several pages, so that one can be damaged in the middle of the
         // file.
         MakeStoreWithKeys(path, 400);
         std::string bytes = ReadBytes(path);
         ASSERT_GT(bytes.size(), 100u);
         // The page size sits big-endian at offset 16 of the header; page 2 is a table page.
         size_t page =
             static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
         // With header bytes 0x10 and 0x00 the page size is 4096, and page 2 covers offsets 4096
         // to 8191. The size check ensures that at least one page follows it.
         ASSERT_GE(bytes.size(), 3 * page);
         // Page 1 with the file header stays intact, so the file still looks like a SQLite
         // database and the damage lies deeper.
         bytes.replace(page, page, std::string(page, '\xab'));
         WriteBytes(path, bytes);
     }},
    {"garbage with a leftover journal",
     [](const std::string& path) {
         WriteBytes(path, std::string(8192, 'Z'));
         WriteBytes(path + "-wal", std::string(4096, 'W'));
     }},
};

// Each kind of unusable file must lead to the same result: one untouched copy under an aside name,
// one log line, and an empty store at the old path that works.
TEST(SqlitePrefStoreTest, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    for (const UnusableFile& kind : kUnusableFiles) {
        SCOPED_TRACE(kind.name);
        TempDir dir;
        std::string path = dir.File("prefs.db");
        kind.make(path);
        // Read after make has finished, so it holds the exact bytes that the aside copy must have.
        std::string original = ReadBytes(path);

        LogCapture log;
        auto store = rb::OpenSqlitePrefStore(path);
        EXPECT_FALSE(store->HasKey("old0"));
        store->SetInt("COINS", 42);

        std::vector<std::string> aside = AsideFiles(dir.Path(), "prefs.db");
        ASSERT_THAT(aside, SizeIs(1));
        // Compares inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(ReadBytes(dir.File(aside[0])) == original) << "the copy differs";
        // ASSERT rather than EXPECT, because the next lines index the first element.
        ASSERT_THAT(log.lines, SizeIs(1));
        EXPECT_THAT(log.lines[0], HasSubstr(path));
        EXPECT_THAT(log.lines[0], HasSubstr(aside[0]));
        EXPECT_THAT(log.lines[0], Not(HasSubstr("\n")));

        // The fresh store is a real file, and a sound one: reopening it moves nothing.
        store.reset();
        store = rb::OpenSqlitePrefStore(path);
        EXPECT_EQ(store->GetInt("COINS"), 42);
        EXPECT_FALSE(store->HasKey("old0"));
        EXPECT_THAT(log.lines, SizeIs(1));
        EXPECT_THAT(AsideFiles(dir.Path(), "prefs.db"), SizeIs(1));
    }
}

// Two recoveries straight after each other must pick different aside names, or the second would
// replace the first copy.
TEST(SqlitePrefStoreTest, TwoFailuresInOneSecondKeepBothAsideCopies) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    WriteBytes(path, std::string(4096, 'a'));
    // Opening moves the bad file aside, and the reset closes the fresh store so that its file can
    // be overwritten with new garbage.
    rb::OpenSqlitePrefStore(path).reset();
    WriteBytes(path, std::string(4096, 'b'));
    rb::OpenSqlitePrefStore(path).reset();
    std::vector<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        std::string name = entry.path().filename().string();
        // Accepts whatever follows the marker, not only digits, so the check does not depend on
        // how the second name is made distinct.
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal")) {
            // One byte is enough to tell the files apart, as each was filled with a single letter.
            contents.push_back(ReadBytes(entry.path()).substr(0, 1));
        }
    }
    EXPECT_THAT(contents, testing::UnorderedElementsAre("a", "b"));
}

// Nothing can be moved aside here, because the obstacle is a folder at the path or a plain file
// where its parent folder should be. The store then works from memory for the run and says so
// once.
TEST(SqlitePrefStoreTest, PathThatCannotHoldAFileServesNothingAndSavesNothing) {
    TempDir dir;
    fs::create_directory(dir.File("prefs.db"));
    WriteBytes(dir.File("plain"), "a file where a folder should be");
    const std::string consequence = "; progress will not be saved this run";
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("prefs.db"), dir.File("prefs.db") + " is a folder, not a file" + consequence},
        {dir.File("plain/prefs.db"), dir.File("plain/prefs.db") + " has no folder to live in (" +
                                         dir.File("plain") + " is not a folder)" + consequence},
    };
    for (const auto& [path, line] : cases) {
        SCOPED_TRACE(path);
        LogCapture log;
        auto store = rb::OpenSqlitePrefStore(path);
        ASSERT_NE(store, nullptr);
        store->SetInt("COINS", 3);
        EXPECT_EQ(store->GetInt("COINS"), 3);
        EXPECT_THAT(log.lines, testing::ElementsAre("PrefStore: " + line));
        // The notice is the log line with the full path cut down to the file name, for example
        // "prefs.db is a folder, not a file" followed by the consequence.
        EXPECT_EQ(store->TakeNotice(), "prefs.db" + line.substr(path.size()));
        // Taking the notice clears it, so the player is not told twice.
        EXPECT_EQ(store->TakeNotice(), "");
    }
    // The objects in the way must be left as they were, neither renamed nor replaced.
    EXPECT_TRUE(fs::is_directory(dir.File("prefs.db")));
    EXPECT_TRUE(fs::is_regular_file(dir.File("plain")));
    EXPECT_THAT(AsideFiles(dir.Path(), "prefs.db"), IsEmpty());
}

/** Caps the size of the files this process writes, as a full disk would, while it lives. */
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an error that the store can handle.
        oldHandler = signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard
        // limit again.
        rlimit capped = {bytes, saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns, so the default action cannot strike
        // in between.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
    }

  private:
    rlimit saved{};
    sighandler_t oldHandler;
};

TEST(SqlitePrefStoreTest, FailedWriteIsReportedOnceAndSavedWithTheNextChange) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    auto store = rb::OpenSqlitePrefStore(path);
    // This set puts data in the WAL, whose size then becomes the cap below.
    store->SetInt("COINS", 1);
    {
        // The WAL cannot grow, so the next commits fail.
        FileSizeLimit full(fs::file_size(path + "-wal"));
        LogCapture log;
        store->SetInt("COINS", 2);
        store->SetString("CONTROL", "Left");
        EXPECT_EQ(store->GetInt("COINS"), 2);
        // Two sets fail but only the first is logged, which ElementsAre checks by allowing exactly
        // one line.
        EXPECT_THAT(log.lines,
                    testing::ElementsAre("PrefStore: could not save \"COINS\" to " + path +
                                         " (disk I/O error); it is kept and saved "
                                         "again with the next change"));
        EXPECT_EQ(store->TakeNotice(),
                  "Progress could not be saved; it will be saved again with the next change");
        EXPECT_EQ(store->TakeNotice(), "");
        // What the file holds, read afresh, is still the old value.
        EXPECT_EQ(store->ReadStored()->GetInt("COINS"), 1);
        EXPECT_FALSE(store->ReadStored()->HasKey("CONTROL"));
    }
    store->SetInt("levelAt", 4);  // once there is room, the next set saves what was missed too
    // Only levelAt was set after the limit went, yet COINS is now 2 in the file: a set that
    // succeeds also writes the changes still waiting.
    EXPECT_EQ(store->ReadStored()->GetInt("COINS"), 2);
    store.reset();
    store = rb::OpenSqlitePrefStore(path);
    EXPECT_EQ(store->GetInt("COINS"), 2);
    EXPECT_EQ(store->GetString("CONTROL"), "Left");
    EXPECT_EQ(store->GetInt("levelAt"), 4);
}

// The first store to open the file owns it. A second one starts from the stored values and keeps
// its own changes in memory, while the owner goes on writing.
TEST(SqlitePrefStoreTest, SecondCopyReadsTheOwnersValuesAndSavesNothing) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    auto owner = rb::OpenSqlitePrefStore(path);
    owner->SetInt("COINS", 7);

    LogCapture log;
    auto second = rb::OpenSqlitePrefStore(path);
    EXPECT_EQ(second->GetInt("COINS"), 7);
    second->SetInt("COINS", 99);
    EXPECT_EQ(second->GetInt("COINS"), 99);
    EXPECT_THAT(log.lines, testing::ElementsAre("PrefStore: " + path +
                                                " is in use by another copy of the game; "
                                                "progress will not be saved this run"));
    EXPECT_EQ(second->TakeNotice(),
              "prefs.db is in use by another copy of the game; progress will not be saved this "
              "run");

    // A busy file is not a damaged one: it stays where it is, with the owner's values.
    EXPECT_THAT(AsideFiles(dir.Path(), "prefs.db"), IsEmpty());
    // The owner can still save while the second copy is open.
    owner->SetInt("levelAt", 5);
    owner.reset();
    // Closing the second copy must not write its 99 over the owner's 7.
    second.reset();
    auto reopened = rb::OpenSqlitePrefStore(path);
    EXPECT_EQ(reopened->GetInt("COINS"), 7);
    EXPECT_EQ(reopened->GetInt("levelAt"), 5);
    // With the owner gone, the next copy writes again.
    reopened->SetInt("COINS", 8);
    EXPECT_EQ(reopened->ReadStored()->GetInt("COINS"), 8);
}

/**
 * Runs body in a child process and returns what it returns. As root, the child drops to the
 * user nobody first, so that file modes bind as they do for a player.
 */
std::string InChild(const std::function<std::string()>& body) {
    // The result travels back through a pipe as text, since a failed expectation inside the child
    // would not reach the parent's test results.
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The group goes first, because after giving up root the process may no longer change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        std::string out = body();
        if (write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    // The pipe is emptied before waitpid. The other order could hang, with the child blocked on a
    // full pipe and the parent waiting for it to exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The prefix makes a crashed or failed child differ from the expected text, even if its output
    // arrived.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "child failed: " + out;
}

/** A run of the game over a store it may not write: what it logs, serves and keeps. */
std::string RunThatCannotWrite(const std::string& path, const std::function<void()>& limit) {
    // The capture starts before the limit and the open, so the line written while opening is part
    // of the result. The limit is not undone here, so this must run in a child process.
    LogCapture log;
    limit();
    auto store = rb::OpenSqlitePrefStore(path);
    std::string out =
        std::to_string(store->GetInt("COINS")) + " " + std::to_string(store->GetInt("levelAt"));
    store->SetInt("COINS", 130);
    out += " then " + std::to_string(store->GetInt("COINS"));
    for (const std::string& line : log.lines) out += "\n" + line;
    return out;
}

// Each case writes a store normally, reruns it in a child under one restriction, then lifts the
// restriction and checks that the values from the first run are unchanged.
TEST(SqlitePrefStoreTest, StoreThatCannotBeWrittenIsServedReadOnlyAndKept) {
    const std::string consequence = "; progress will not be saved this run";
    struct Case {
        const char* label;
        fs::perms folder;
        fs::perms file;
        std::function<void()> limit;
        std::string served;  // what the run reads; the run's line follows
        std::string why;
    };
    const auto all = fs::perms::all;
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // A folder needs the execute bit before files in it can be reached; without it the case would
    // test an unreachable file.
    const auto enterable =
        readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const Case cases[] = {
        {"read-only file", all, readable, [] {}, "120 7 then 130", " is read-only"},
        {"read-only folder", enterable, all, [] {}, "120 7 then 130", " is in a read-only folder"},
        {"no file descriptors left", all, all,
         [] {
             // dup returns the lowest free descriptor number. With 0 to 4 open it gives 5, and a
             // limit of 5 allows only numbers below 5, so the next open fails.
             int next = dup(0);
             close(next);
             rlimit none = {static_cast<rlim_t>(next), static_cast<rlim_t>(next)};
             setrlimit(RLIMIT_NOFILE, &none);
         },
         "0 0 then 130", " cannot be opened for writing (unable to open database file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        std::string path = dir.File("prefs.db");
        {
            // The inner scope closes the store before the modes change, so the child finds a
            // finished file that nobody holds.
            auto store = rb::OpenSqlitePrefStore(path);
            store->SetInt("COINS", 120);
            store->SetInt("levelAt", 7);
        }
        fs::permissions(path, c.file);
        // The modes cover group and others too, because a child that dropped from root no longer
        // owns the folder, which mkdtemp makes private to its owner.
        fs::permissions(dir.Path(), c.folder);
        std::string out = InChild([&] { return RunThatCannotWrite(path, c.limit); });
        EXPECT_EQ(out, c.served + "\nPrefStore: " + path + c.why + consequence);
        // Write access must return before the reopen below and before TempDir deletes the folder's
        // contents.
        fs::permissions(dir.Path(), all);
        fs::permissions(path, all);
        // Nothing was moved or lost: the next normal run has every value.
        EXPECT_THAT(AsideFiles(dir.Path(), "prefs.db"), IsEmpty());
        auto next = rb::OpenSqlitePrefStore(path);
        EXPECT_EQ(next->GetInt("COINS"), 120);
        EXPECT_EQ(next->GetInt("levelAt"), 7);
    }
}

TEST(SqlitePrefStoreTest, RowsThatNoSetWritesReadAsAbsent) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    // The temporary store closes at the end of this statement, so the file is free for the
    // separate connection that follows.
    rb::OpenSqlitePrefStore(path)->SetInt("good", 1);
    // The first row holds 2^32, which does not fit in an int32_t and would turn into 0 if cut to
    // 32 bits. The others hold a value of the wrong kind or a type number that is not known.
    ExecSql(path,
            "INSERT INTO prefs VALUES ('too big', 0, 4294967296), ('text as int', 0, 'x'), "
            "('blob as string', 2, x'00'), ('unknown type', 9, 1)");
    LogCapture log;
    auto store = rb::OpenSqlitePrefStore(path);
    EXPECT_EQ(store->GetInt("good"), 1);
    for (const char* key : {"too big", "text as int", "blob as string", "unknown type"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
    // Odd rows are skipped silently, and the file is not treated as damaged because of them.
    EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
