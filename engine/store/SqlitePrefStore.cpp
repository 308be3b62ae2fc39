#include "engine/store/SqlitePrefStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace rb {

namespace {

// Row type codes; a row whose code or value does not fit reads as absent.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

// How long a second instance of the game waits for the file before it keeps its values in memory.
constexpr int kBusyTimeoutMs = 250;

// Compared with the text SQLite keeps in sqlite_schema, so it must stay byte for byte the same.
constexpr const char* kCreateSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

bool IsTransient(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

/** A SQLite report, which may span many lines, cut down to one short log-friendly line. */
std::string OneLine(std::string text) {
    constexpr size_t kMaxLength = 160;
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

std::string ColumnString(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    int size = sqlite3_column_bytes(row, column);
    return text ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

/** The first column of the first row of sql; empty when there is no row. */
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        out = code == SQLITE_ROW ? ColumnString(stmt, 0) : std::string();
        if (code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return code;
}

void CreateParentFolders(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

std::string FreeAsidePath(const std::string& path) {
    std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

/**
 * Renames path to a free `<path>.corrupt-<unix time>`. Journal files that SQLite left behind go
 * along with it, so that nothing of the old file is replayed into the fresh one. Returns the new
 * name, or empty.
 */
std::string MoveAside(const std::string& path, std::string& why) {
    std::string aside = FreeAsidePath(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return "";
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string companion = path + suffix;
        if (!std::filesystem::exists(companion, ec)) continue;
        std::filesystem::rename(companion, aside + suffix, ec);
        if (ec) std::filesystem::remove(companion, ec);
    }
    return aside;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string filePath, sqlite3* handle)
    : path(std::move(filePath)), db(handle) {}

SqlitePrefStore::~SqlitePrefStore() {
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& filePath,
                                                       OpenError& error) {
    sqlite3* handle = nullptr;
    int code =
        sqlite3_open_v2(filePath.c_str(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The store owns the handle from here on, even a failed one, so that it is always closed.
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(filePath, handle));
    if (code != SQLITE_OK) {
        store->Fail(error, code);
        return nullptr;
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // One process owns the file while it runs: the mirror would not see another's writes anyway,
    // and without shared locks and the WAL index in shared memory a set costs half as much. It
    // must come before the first read to keep SQLite off shared memory.
    sqlite3_exec(handle, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    // Everything that could change the file comes after the checks, so that a file that is not
    // ours is moved aside exactly as it was found.
    bool ok = store->CheckIntegrity(error) && store->CheckSchema(error) &&
              store->Configure(error) && store->CreateTableIfEmpty(error) &&
              store->PrepareUpsert(error) && store->LoadRows(error);
    return ok ? std::move(store) : nullptr;
}

bool SqlitePrefStore::Fail(OpenError& error, int code) const {
    error.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    error.fileAtFault = !IsTransient(code);
    return false;
}

bool SqlitePrefStore::CheckIntegrity(OpenError& error) {
    std::string verdict;
    int code = QueryText(db, "PRAGMA quick_check", verdict);
    if (code != SQLITE_OK) return Fail(error, code);
    if (verdict != "ok") {
        error = {"integrity check failed: " + OneLine(verdict), true};
        return false;
    }
    return true;
}

bool SqlitePrefStore::CheckSchema(OpenError& error, bool* empty) {
    std::string objects;
    std::string table;
    int code = QueryText(db, "SELECT count(*) FROM sqlite_schema", objects);
    if (code == SQLITE_OK) {
        code = QueryText(
            db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", table);
    }
    if (code != SQLITE_OK) return Fail(error, code);
    if (empty) *empty = objects == "0";
    if (objects == "0" || table == kCreateSql) return true;
    error = {table.empty() ? "not a store: no prefs table" : "unexpected prefs table", true};
    return false;
}

bool SqlitePrefStore::Configure(OpenError& error) {
    // Applies to a new file only. A set rewrites one page, and a store of a few dozen keys fits
    // in small pages, so they halve the bytes and the time of each commit.
    sqlite3_exec(db, "PRAGMA page_size=1024", nullptr, nullptr, nullptr);
    // In WAL mode with synchronous=NORMAL a commit has reached the operating system (the WAL is
    // written, just not fsynced) when the upsert returns. That survives a killed process, which
    // is what the store promises; only a power cut may lose the last commits, and even then the
    // file stays consistent. FULL would add an fsync to every set for no gain against crashes.
    std::string mode;
    int code = QueryText(db, "PRAGMA journal_mode=WAL", mode);
    if (code == SQLITE_OK) {
        code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) return Fail(error, code);
    // SQLite quietly opens a file it may not write read-only; every set would then fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = {"the file is read-only", true};
        return false;
    }
    return true;
}

bool SqlitePrefStore::CreateTableIfEmpty(OpenError& error) {
    // Checked again inside a write transaction, so that two processes creating the same new
    // file cannot both find it empty.
    int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(error, code);
    bool empty = false;
    bool ok = CheckSchema(error, &empty);
    if (ok && empty) {
        code = sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr);
        ok = code == SQLITE_OK || Fail(error, code);
    }
    code = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return ok && (code == SQLITE_OK || Fail(error, code));
}

bool SqlitePrefStore::PrepareUpsert(OpenError& error) {
    int code = sqlite3_prepare_v3(db, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    return code == SQLITE_OK || Fail(error, code);
}

bool SqlitePrefStore::LoadRows(OpenError& error) {
    sqlite3_stmt* rows = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
        LoadRow(rows);
        code = SQLITE_OK;
    }
    sqlite3_finalize(rows);
    return code == SQLITE_DONE || Fail(error, code);
}

void SqlitePrefStore::LoadRow(sqlite3_stmt* row) {
    std::string key = ColumnString(row, 0);
    int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
        case kIntType: {
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            bool fits = value >= std::numeric_limits<int32_t>::min() &&
                        value <= std::numeric_limits<int32_t>::max();
            if (storage == SQLITE_INTEGER && fits) mirror.SetInt(key, static_cast<int32_t>(value));
            break;
        }
        case kFloatType:
            // SQLite keeps a NaN as NULL.
            if (storage == SQLITE_NULL) {
                mirror.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
            }
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                mirror.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
            }
            break;
        case kStringType:
            if (storage == SQLITE_TEXT) mirror.SetString(key, ColumnString(row, 2));
            break;
        default:
            break;
    }
}

template <class BindValue>
void SqlitePrefStore::Save(const std::string& key, int type, BindValue bindValue) {
    // All three parameters are bound before every step, so static bindings never dangle.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, type);
    bindValue(upsert, 3);
    int code = sqlite3_step(upsert);
    if (code != SQLITE_DONE) {
        Log::Write("PrefStore: could not save \"" + key + "\" to " + path + " (" +
                   sqlite3_errmsg(db) + "); the value is kept in memory for this run only");
    }
    sqlite3_reset(upsert);
}

int32_t SqlitePrefStore::GetInt(const std::string& key, int32_t def) const {
    return mirror.GetInt(key, def);
}

float SqlitePrefStore::GetFloat(const std::string& key, float def) const {
    return mirror.GetFloat(key, def);
}

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& def) const {
    return mirror.GetString(key, def);
}

bool SqlitePrefStore::HasKey(const std::string& key) const {
    return mirror.HasKey(key);
}

void SqlitePrefStore::SetInt(const std::string& key, int32_t value) {
    mirror.SetInt(key, value);
    Save(key, kIntType, [value](sqlite3_stmt* stmt, int i) { sqlite3_bind_int(stmt, i, value); });
}

void SqlitePrefStore::SetFloat(const std::string& key, float value) {
    mirror.SetFloat(key, value);
    Save(key, kFloatType,
         [value](sqlite3_stmt* stmt, int i) { sqlite3_bind_double(stmt, i, value); });
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    mirror.SetString(key, value);
    Save(key, kStringType, [&value](sqlite3_stmt* stmt, int i) {
        sqlite3_bind_text(stmt, i, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path) {
    SqlitePrefStore::OpenError error{"no path given", true};
    if (!path.empty()) {
        CreateParentFolders(path);
        if (auto store = SqlitePrefStore::Open(path, error)) return store;
        std::error_code ec;
        if (error.fileAtFault && std::filesystem::is_regular_file(path, ec)) {
            std::string why;
            std::string aside = MoveAside(path, why);
            if (aside.empty()) {
                error.message += "; could not move it aside: " + why;
            } else {
                Log::Write("PrefStore: " + path + " is unusable (" + error.message +
                           "); moved it to " + aside + " and started a fresh store");
                if (auto store = SqlitePrefStore::Open(path, error)) return store;
            }
        }
    }
    Log::Write("PrefStore: cannot use " + path + " (" + error.message +
               "); values are kept in memory for this run only");
    return MakeMemoryPrefStore();
}

}  // namespace rb
