#pragma once
#include <memory>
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
    /** Why an open failed, and whether the file is to blame (not merely busy or out of memory). */
    struct OpenError {
        std::string message;
        bool fileAtFault = true;
    };

    /** Opens or creates the store at path; null, with the reason in error, if it cannot serve. */
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& filePath, OpenError& error);

    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int32_t GetInt(const std::string& key, int32_t def = 0) const override;
    float GetFloat(const std::string& key, float def = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;
    /** A write that fails is logged once and the value lives on in memory for this run. */
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;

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

    /** Runs the upsert for key with the type code and the value bound by bindValue. */
    template <class BindValue>
    void Save(const std::string& key, int type, BindValue bindValue);

    std::string path;
    sqlite3* db;
    sqlite3_stmt* upsert = nullptr;
    MemoryPrefStore mirror;
};

/**
 * The real store: SQLite in WAL mode at path. A file that cannot be opened or is corrupt is
 * moved aside (logged) and a fresh store is started in its place.
 */
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path);

}  // namespace rb
