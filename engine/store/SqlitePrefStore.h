#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/core/MemoryPrefStore.h"
#include "engine/core/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rb {

/**
 * The store over one SQLite file, table `prefs` (key, value type, value). All rows are mirrored
 * in memory at open, so gets never touch the file; each set is one committed upsert.
 * OpenSqlitePrefStore wraps this with the recovery from unusable files.
 */
class SqlitePrefStore final : public PrefStore {
  public:
    /** Why an open failed, and whether the file itself is to blame (SQLite found it damaged). */
    struct OpenError {
        std::string message;
        bool fileAtFault = false;
    };

    /** Opens or creates the store at path for writing; null, with the reason, if it cannot. */
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& filePath, OpenError& error);
    /**
     * Serves what can be read of the file at path, read-only, for a run in which it cannot be
     * written; why says what is wrong. Never fails: with nothing readable it serves no values.
     */
    static std::unique_ptr<SqlitePrefStore> OpenReadOnly(const std::string& filePath,
                                                         const std::string& why);

    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int32_t GetInt(const std::string& key, int32_t def = 0) const override;
    float GetFloat(const std::string& key, float def = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;
    /**
     * A write that fails is logged and noticed once; the value lives on in memory and is
     * written again with the next set, until a write succeeds.
     */
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    std::string TakeNotice() override;
    std::unique_ptr<PrefStore> ReadStored() const override;

    bool IsReadOnly() const { return readOnly_; }
    /** Keeps fd (the lock that marks this process as the file's writer) until the store goes. */
    void HoldLock(int fd) { lockFd_ = fd; }

  private:
    SqlitePrefStore(std::string filePath, sqlite3* handle);

    bool CheckIntegrity(OpenError& error);
    /** Accepts an empty database or one with our table; tells which through empty. */
    bool CheckSchema(OpenError& error, bool* empty = nullptr);
    bool Configure(OpenError& error);
    bool CreateTableIfEmpty(OpenError& error);
    bool PrepareUpsert(OpenError& error);
    bool LoadRows(OpenError& error);
    void LoadRow(sqlite3_stmt* row);
    bool Fail(OpenError& error, int code) const;

    /** Writes key with the keys whose last write failed; logs the first failure of a run. */
    void Save(const std::string& key);
    /** Writes every unsaved key in one transaction; SQLite's error code, or 0. */
    int WriteUnsaved();
    int WriteOne(const std::string& key);

    std::string path;
    sqlite3* db;
    sqlite3_stmt* upsert = nullptr;
    MemoryPrefStore mirror;
    bool readOnly_ = false;
    bool failing_ = false;           // the last write failed (reported once until one succeeds)
    std::set<std::string> unsaved_;  // keys whose newest value is not yet in the file
    std::string notice_;             // for the player, taken once
    int lockFd_ = -1;
};

/**
 * The real store: SQLite in WAL mode at path. Only a file that SQLite finds damaged or foreign is
 * moved aside (logged; earlier copies kept) and a fresh store started in its place. A file that
 * merely cannot be written (read-only, a read-only folder, another copy of the game using it) or
 * opened is kept: what can be read of it is served read-only for the run, with one log line.
 */
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path);

}  // namespace rb
