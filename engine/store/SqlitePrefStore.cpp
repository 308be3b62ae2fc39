#include "engine/store/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/Log.h"

namespace rb {

namespace {

// Row type codes; a row whose code or value does not fit reads as absent.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

// How long a connection waits for another one's lock on the file (a reader checkpointing, say).
constexpr int kBusyTimeoutMs = 250;

// Compared with the text SQLite keeps in sqlite_schema, so it must stay byte for byte the same.
constexpr const char* kCreateSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

/** SQLite found the file damaged or not a database at all; anything else is no fault of it. */
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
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

/** A path as a SQLite URI ("file:..."), so that ?, # and % in folder names stay literal. */
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + query;
}

/** Opens path read-only; immutable skips locks and the WAL index, for read-only folders. */
sqlite3* OpenForReading(const std::string& path, bool immutable) {
    sqlite3* handle = nullptr;
    std::string uri = FileUri(path, immutable ? "?mode=ro&immutable=1" : "?mode=ro");
    int code =
        sqlite3_open_v2(uri.c_str(), &handle,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) return handle;
    sqlite3_close(handle);
    return nullptr;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    return ColumnString(row, column);
}

void LoadRowInto(sqlite3_stmt* row, MemoryPrefStore& into) {
    std::string key = ColumnText(row, 0);
    int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
        case kIntType: {
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            bool fits = value >= std::numeric_limits<int32_t>::min() &&
                        value <= std::numeric_limits<int32_t>::max();
            if (storage == SQLITE_INTEGER && fits) into.SetInt(key, static_cast<int32_t>(value));
            break;
        }
        case kFloatType:
            // SQLite keeps a NaN as NULL.
            if (storage == SQLITE_NULL) into.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
                into.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
            break;
        case kStringType:
            if (storage == SQLITE_TEXT) into.SetString(key, ColumnText(row, 2));
            break;
        default:
            break;
    }
}

/** Reads every row of the prefs table into into; SQLITE_DONE when all were read. */
int LoadRowsInto(sqlite3* db, MemoryPrefStore& into) {
    sqlite3_stmt* rows = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
        LoadRowInto(rows, into);
        code = SQLITE_OK;
    }
    sqlite3_finalize(rows);
    return code;
}

/** Reads what it can of the store at path; false when not even the table could be read. */
bool ReadFile(const std::string& path, MemoryPrefStore& into) {
    for (bool immutable : {false, true}) {
        sqlite3* handle = OpenForReading(path, immutable);
        int code = handle ? LoadRowsInto(handle, into) : SQLITE_CANTOPEN;
        sqlite3_close(handle);
        if (code == SQLITE_DONE) return true;
    }
    return false;
}

enum class WriterLock { Held, Busy, Unavailable };

/**
 * Marks this process as the one writer of path through an flock on `<path>.lock`, so that a
 * second copy of the game on the same folder knows to only read. The lock dies with the process,
 * however it ends. SQLite's own (POSIX) locks are left alone: they cannot tell two processes
 * apart from two connections of one, and closing any descriptor of the file would drop them.
 */
WriterLock TakeWriterLock(const std::string& path, int& fd) {
    std::string lockPath = path + ".lock";
    fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return WriterLock::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return WriterLock::Held;
    bool busy = errno == EWOULDBLOCK;
    close(fd);
    fd = -1;
    return busy ? WriterLock::Busy : WriterLock::Unavailable;
}

bool FolderWritable(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return access(parent.empty() ? "." : parent.c_str(), W_OK | X_OK) == 0;
}

/** Why a store file cannot be written this run, or empty when nothing speaks against it. */
std::string WhyNotWritable(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    bool exists = std::filesystem::exists(status);
    if (exists && std::filesystem::is_directory(status)) return "is a folder, not a file";
    if (exists && !std::filesystem::is_regular_file(status)) return "is not a file";
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
        return "has no folder to live in (" + parent.string() + " is not a folder)";
    if (!FolderWritable(path)) return "is in a read-only folder";
    if (exists && access(path.c_str(), W_OK) != 0) return "is read-only";
    return {};
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string filePath, sqlite3* handle)
    : path(std::move(filePath)), db(handle) {}

SqlitePrefStore::~SqlitePrefStore() {
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    if (lockFd_ >= 0) close(lockFd_);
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
    // Normal locking with the WAL index in shared memory: readers (a second copy of the game,
    // a check of what reached the file) can read while this connection writes. Only one
    // process writes (TakeWriterLock), so the mirror never misses a change.
    // Everything that could change the file comes after the checks, so that a file that is not
    // ours is moved aside exactly as it was found.
    bool ok = store->CheckIntegrity(error) && store->CheckSchema(error) &&
              store->Configure(error) && store->CreateTableIfEmpty(error) &&
              store->PrepareUpsert(error) && store->LoadRows(error);
    return ok ? std::move(store) : nullptr;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenReadOnly(const std::string& filePath,
                                                               const std::string& why) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(filePath, nullptr));
    store->readOnly_ = true;
    std::error_code ec;
    if (std::filesystem::is_regular_file(filePath, ec)) ReadFile(filePath, store->mirror);
    const std::string consequence = "; progress will not be saved this run";
    Log::Write("PrefStore: " + filePath + " " + why + consequence);
    store->notice_ = FileName(filePath) + " " + why + consequence;
    return store;
}

bool SqlitePrefStore::Fail(OpenError& error, int code) const {
    error.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    error.fileAtFault = IsDamage(code);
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
    // Another program's database: no store of ours can ever be kept in it.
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
        error = {"the file is read-only", false};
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
    int code = LoadRowsInto(db, mirror);
    return code == SQLITE_DONE || Fail(error, code);
}

int SqlitePrefStore::WriteOne(const std::string& key) {
    const MemoryPrefStore::Value* value = mirror.Lookup(key);
    if (!value) return SQLITE_OK;
    // All three parameters are bound before every step, so static bindings never dangle.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<int32_t>(value)) {
        sqlite3_bind_int(upsert, 2, kIntType);
        sqlite3_bind_int(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(value)) {
        sqlite3_bind_int(upsert, 2, kFloatType);
        sqlite3_bind_double(upsert, 3, *f);
    } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_int(upsert, 2, kStringType);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    int code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int SqlitePrefStore::WriteUnsaved() {
    // Usually one key: a plain committed upsert. After a failure, the keys it left unsaved go
    // into the file together with the new one, all or none.
    bool batch = unsaved_.size() > 1;
    int code = batch ? sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
    for (auto it = unsaved_.begin(); code == SQLITE_OK && it != unsaved_.end(); ++it)
        code = WriteOne(*it);
    if (batch && code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (batch && code != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

void SqlitePrefStore::Save(const std::string& key) {
    if (readOnly_) return;
    unsaved_.insert(key);
    int code = WriteUnsaved();
    if (code == SQLITE_OK) {
        unsaved_.clear();
        failing_ = false;
        return;
    }
    if (failing_) return;
    failing_ = true;
    Log::Write("PrefStore: could not save \"" + key + "\" to " + path + " (" +
               sqlite3_errstr(code) + "); it is kept and saved again with the next change");
    notice_ = "Progress could not be saved; it will be saved again with the next change";
}

std::string SqlitePrefStore::TakeNotice() {
    return std::exchange(notice_, std::string());
}

std::unique_ptr<PrefStore> SqlitePrefStore::ReadStored() const {
    auto stored = std::make_unique<MemoryPrefStore>();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || !ReadFile(path, *stored)) return nullptr;
    return stored;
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
    Save(key);
}

void SqlitePrefStore::SetFloat(const std::string& key, float value) {
    mirror.SetFloat(key, value);
    Save(key);
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    mirror.SetString(key, value);
    Save(key);
}

namespace {

/** Opens the store for writing, moving a damaged file aside once. */
std::unique_ptr<SqlitePrefStore> OpenOrRecover(const std::string& path,
                                               SqlitePrefStore::OpenError& error) {
    if (auto store = SqlitePrefStore::Open(path, error)) return store;
    std::error_code ec;
    if (!error.fileAtFault || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::string why;
    std::string aside = MoveAside(path, why);
    if (aside.empty()) {
        error.message += "; could not move it aside: " + why;
        return nullptr;
    }
    Log::Write("PrefStore: " + path + " is unusable (" + error.message + "); moved it to " + aside +
               " and started a fresh store");
    return SqlitePrefStore::Open(path, error);
}

}  // namespace

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path) {
    if (path.empty()) {
        Log::Write("PrefStore: no path given; values are kept in memory for this run only");
        return MakeMemoryPrefStore();
    }
    CreateParentFolders(path);
    int lock = -1;
    if (TakeWriterLock(path, lock) == WriterLock::Busy)
        return SqlitePrefStore::OpenReadOnly(path, "is in use by another copy of the game");
    std::string why = WhyNotWritable(path);
    SqlitePrefStore::OpenError error;
    std::unique_ptr<SqlitePrefStore> store;
    if (why.empty()) store = OpenOrRecover(path, error);
    if (!store) {
        if (lock >= 0) close(lock);
        if (why.empty()) why = "cannot be opened for writing (" + error.message + ")";
        return SqlitePrefStore::OpenReadOnly(path, why);
    }
    store->HoldLock(lock);
    return store;
}

}  // namespace rb
