#include "engine/store/KeyValueStore.h"

#include "engine/core/Debug.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Marks a database as ours ("SHPR"), so a file some other program wrote is not mistaken for a store.
constexpr int kApplicationId = 0x53485052;
constexpr int kSchemaVersion = 1;
// Long enough to ride out a second copy of the game checkpointing, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMilliseconds = 250;
constexpr int kMaxDamagedCopies = 10000;

// One row per key. kind is a ValueKind; an int row keeps its value in int_value, a float row its bits in
// int_value (exact, -0 and NaN included) and its value in real_value, a string row its text in text_value.
constexpr const char* kCreateSchemaSql =
    "BEGIN;"
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    " int_value INTEGER,"
    " real_value REAL,"
    " text_value TEXT"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1397248082;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1397248082, "the schema text above spells out kApplicationId");

constexpr const char* kUpsertSql =
    "INSERT OR REPLACE INTO prefs (key, kind, int_value, real_value, text_value) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
constexpr const char* kSelectAllSql = "SELECT key, kind, int_value, real_value, text_value FROM prefs";

struct ColumnShape {
    std::string_view name;
    std::string_view type;
    int primaryKey = 0;
};

constexpr std::array<ColumnShape, 5> kColumns = {{
    {"key", "TEXT", 1},
    {"kind", "INTEGER", 0},
    {"int_value", "INTEGER", 0},
    {"real_value", "REAL", 0},
    {"text_value", "TEXT", 0},
}};

enum class ValueKind { Int = 0, Float = 1, Text = 2 };

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why a file could not be used. Damaged files are moved aside; an unavailable one (another process holds it,
// the disk is full, the folder cannot be written) is left where it is, because it may be perfectly good.
enum class OpenFailure { None, Damaged, Unavailable };

struct OpenProblem {
    OpenFailure failure = OpenFailure::None;
    std::string reason;
};

[[nodiscard]] bool IsTransientError(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

[[nodiscard]] std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

[[nodiscard]] std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

[[nodiscard]] bool PathExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

// Columns 1..4 of a prefs row: kind, int_value, real_value, text_value. Only other programs write rows that fail.
[[nodiscard]] std::optional<std::variant<int, float, std::string>> ReadValue(sqlite3_stmt* row) {
    int kind = sqlite3_column_int(row, 1);
    if (kind == static_cast<int>(ValueKind::Int)) {
        sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (sqlite3_column_type(row, 2) != SQLITE_INTEGER || number < INT_MIN || number > INT_MAX) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (kind == static_cast<int>(ValueKind::Float)) {
        if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
            return std::nullopt;
        }
        return std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(row, 2)));
    }
    if (kind == static_cast<int>(ValueKind::Text)) {
        return std::string(ColumnText(row, 4));
    }
    return std::nullopt;
}

struct MoveResult {
    std::filesystem::path destination;  // empty when the move failed
    std::string error;
};

// Keeps the damaged file, and the write-ahead log and index that belong to it, under a new name next to it.
// The log has to go too: left behind, SQLite would replay it into the fresh store.
[[nodiscard]] MoveResult MoveAside(const std::filesystem::path& file) {
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        std::filesystem::path destination = WithSuffix(file, ".damaged-" + std::to_string(copy));
        if (PathExists(destination)) {
            continue;
        }
        std::error_code error;
        std::filesystem::rename(file, destination, error);
        if (error) {
            return {{}, error.message()};
        }
        for (std::string_view sidecar : {"-wal", "-shm"}) {
            if (PathExists(WithSuffix(file, sidecar))) {
                std::filesystem::rename(WithSuffix(file, sidecar), WithSuffix(destination, sidecar), error);
            }
        }
        return {destination, {}};
    }
    return {{}, "too many damaged copies already"};
}

}  // namespace

// The SQLite side of a file store: one connection and the prepared statements of the write path.
class KeyValueStore::Database final {
public:
    struct Opening {
        std::unique_ptr<Database> database;  // null when the file could not be used
        ValueMap values;
        OpenProblem problem;
    };

    [[nodiscard]] static Opening TryOpen(const std::filesystem::path& file);

    [[nodiscard]] bool TryUpsert(std::string_view key, const Value& value);
    [[nodiscard]] bool TryDelete(std::string_view key);
    [[nodiscard]] bool TryDeleteAll();
    void Checkpoint();
    [[nodiscard]] std::string GetLastError() const;

private:
    explicit Database(ConnectionHandle connection) : connection_(std::move(connection)) {}

    [[nodiscard]] OpenProblem Validate();
    [[nodiscard]] OpenProblem CheckSchema();
    [[nodiscard]] OpenProblem CheckColumns();
    [[nodiscard]] OpenProblem CheckIntegrity();
    [[nodiscard]] OpenProblem Configure();
    [[nodiscard]] OpenProblem PrepareStatements();
    struct Loading {
        ValueMap values;
        OpenProblem problem;
    };
    [[nodiscard]] Loading LoadValues();
    [[nodiscard]] std::optional<long long> QueryInteger(const char* sql);
    [[nodiscard]] OpenProblem ProblemFromLastError() const;
    [[nodiscard]] bool TryStep(sqlite3_stmt* statement);

    ConnectionHandle connection_;
    StatementHandle upsert_;
    StatementHandle delete_;
    StatementHandle deleteAll_;
};

KeyValueStore::Database::Opening KeyValueStore::Database::TryOpen(const std::filesystem::path& file) {
    sqlite3* rawConnection = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &rawConnection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a connection even when opening fails; it still has to be closed.
    std::unique_ptr<Database> database(new Database(ConnectionHandle(rawConnection)));
    Opening opening;
    if (code != SQLITE_OK) {
        opening.problem = database->ProblemFromLastError();
        return opening;
    }

    opening.problem = database->Validate();
    if (opening.problem.failure == OpenFailure::None) {
        opening.problem = database->Configure();
    }
    if (opening.problem.failure == OpenFailure::None) {
        opening.problem = database->PrepareStatements();
    }
    if (opening.problem.failure != OpenFailure::None) {
        return opening;
    }
    Loading loading = database->LoadValues();
    opening.problem = std::move(loading.problem);
    if (opening.problem.failure == OpenFailure::None) {
        opening.values = std::move(loading.values);
        opening.database = std::move(database);
    }
    return opening;
}

// Checks run before anything is written, so a damaged file is moved aside as it was found.
OpenProblem KeyValueStore::Database::Validate() {
    sqlite3_busy_timeout(connection_.get(), kBusyTimeoutMilliseconds);
    std::optional<long long> objectCount = QueryInteger("SELECT count(*) FROM sqlite_schema");
    if (!objectCount) {
        return ProblemFromLastError();
    }
    if (sqlite3_db_readonly(connection_.get(), "main") == 1) {
        return {OpenFailure::Damaged, "the file cannot be written"};
    }
    if (*objectCount == 0) {
        // A new or empty file: make it a store.
        if (sqlite3_exec(connection_.get(), kCreateSchemaSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return ProblemFromLastError();
        }
        return {};
    }
    return CheckSchema();
}

OpenProblem KeyValueStore::Database::CheckSchema() {
    std::optional<long long> applicationId = QueryInteger("PRAGMA application_id");
    if (!applicationId) {
        return ProblemFromLastError();
    }
    if (*applicationId != kApplicationId) {
        return {OpenFailure::Damaged, "it is an SQLite database, but not a preferences store"};
    }
    std::optional<long long> version = QueryInteger("PRAGMA user_version");
    if (!version) {
        return ProblemFromLastError();
    }
    if (*version != kSchemaVersion) {
        return {OpenFailure::Damaged, fmt::format("unknown store version {}", *version)};
    }
    OpenProblem columns = CheckColumns();
    if (columns.failure != OpenFailure::None) {
        return columns;
    }
    return CheckIntegrity();
}

OpenProblem KeyValueStore::Database::CheckColumns() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid",
                           -1, &rawStatement, nullptr) != SQLITE_OK) {
        return ProblemFromLastError();
    }
    StatementHandle statement(rawStatement);
    std::size_t column = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (column >= kColumns.size() || ColumnText(statement.get(), 0) != kColumns[column].name ||
            ColumnText(statement.get(), 1) != kColumns[column].type ||
            sqlite3_column_int(statement.get(), 2) != kColumns[column].primaryKey) {
            return {OpenFailure::Damaged, "the prefs table has the wrong columns"};
        }
        ++column;
    }
    if (code != SQLITE_DONE) {
        return ProblemFromLastError();
    }
    if (column != kColumns.size()) {
        return {OpenFailure::Damaged, "the prefs table is missing or incomplete"};
    }
    return {};
}

OpenProblem KeyValueStore::Database::CheckIntegrity() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), "PRAGMA integrity_check(1)", -1, &rawStatement, nullptr) !=
        SQLITE_OK) {
        return ProblemFromLastError();
    }
    StatementHandle statement(rawStatement);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return ProblemFromLastError();
    }
    std::string verdict(ColumnText(statement.get(), 0));
    if (verdict != "ok") {
        // The report spans lines; the log gets one.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        return {OpenFailure::Damaged, fmt::format("integrity check failed: {}", verdict)};
    }
    return {};
}

// WAL with synchronous=NORMAL: a commit is in the operating system's hands once the setter returns, which
// survives the game being killed; only a power cut can lose the last commits. FULL would add an fsync to every
// setter for that case alone.
OpenProblem KeyValueStore::Database::Configure() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), "PRAGMA journal_mode = WAL", -1, &rawStatement, nullptr) !=
        SQLITE_OK) {
        return ProblemFromLastError();
    }
    StatementHandle statement(rawStatement);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return ProblemFromLastError();
    }
    // A file system without shared memory keeps the rollback journal; commits still reach the file before the
    // setter returns, so the store stays usable.
    if (sqlite3_exec(connection_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return ProblemFromLastError();
    }
    return {};
}

OpenProblem KeyValueStore::Database::PrepareStatements() {
    const std::array<std::pair<const char*, StatementHandle*>, 3> statements = {{
        {kUpsertSql, &upsert_},
        {kDeleteSql, &delete_},
        {kDeleteAllSql, &deleteAll_},
    }};
    for (const auto& [sql, handle] : statements) {
        sqlite3_stmt* rawStatement = nullptr;
        if (sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &rawStatement, nullptr) !=
            SQLITE_OK) {
            return ProblemFromLastError();
        }
        handle->reset(rawStatement);
    }
    return {};
}

KeyValueStore::Database::Loading KeyValueStore::Database::LoadValues() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), kSelectAllSql, -1, &rawStatement, nullptr) != SQLITE_OK) {
        return {{}, ProblemFromLastError()};
    }
    StatementHandle statement(rawStatement);
    Loading loading;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string key(ColumnText(statement.get(), 0));
        std::optional<Value> value = ReadValue(statement.get());
        if (!value) {
            return {{}, {OpenFailure::Damaged, fmt::format("key '{}' holds no valid value", key)}};
        }
        loading.values.insert_or_assign(std::move(key), std::move(*value));
    }
    if (code != SQLITE_DONE) {
        return {{}, ProblemFromLastError()};
    }
    return loading;
}

bool KeyValueStore::Database::TryUpsert(std::string_view key, const Value& value) {
    sqlite3_stmt* statement = upsert_.get();
    // SQLITE_STATIC is safe: the text outlives the step, and every parameter is bound again next time.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The variant's alternatives are in ValueKind order: int, float, string.
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    sqlite3_bind_null(statement, 3);
    sqlite3_bind_null(statement, 4);
    sqlite3_bind_null(statement, 5);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        // The bits are what is read back: SQLite turns -0.0 into 0 and NaN into NULL. The real column is only
        // there for people looking at the file with other tools.
        sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real));
        sqlite3_bind_double(statement, 4, static_cast<double>(*real));
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, 5, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    return TryStep(statement);
}

bool KeyValueStore::Database::TryDelete(std::string_view key) {
    sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return TryStep(delete_.get());
}

bool KeyValueStore::Database::TryDeleteAll() {
    return TryStep(deleteAll_.get());
}

void KeyValueStore::Database::Checkpoint() {
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::string KeyValueStore::Database::GetLastError() const {
    return sqlite3_errmsg(connection_.get());
}

std::optional<long long> KeyValueStore::Database::QueryInteger(const char* sql) {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &rawStatement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    StatementHandle statement(rawStatement);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement.get(), 0);
}

OpenProblem KeyValueStore::Database::ProblemFromLastError() const {
    int code = sqlite3_errcode(connection_.get());
    OpenFailure failure = IsTransientError(code) ? OpenFailure::Unavailable : OpenFailure::Damaged;
    return {failure, sqlite3_errmsg(connection_.get())};
}

bool KeyValueStore::Database::TryStep(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

std::unique_ptr<KeyValueStore> KeyValueStore::CreateInMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore({}, nullptr, {}));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::filesystem::path& file) {
    std::string shownFile = file.string();
    if (file.has_parent_path()) {
        std::error_code ignored;  // an unusable folder shows up as a failed open below
        std::filesystem::create_directories(file.parent_path(), ignored);
    }

    Database::Opening first = Database::TryOpen(file);
    if (first.database != nullptr) {
        return std::unique_ptr<KeyValueStore>(
            new KeyValueStore(file, std::move(first.database), std::move(first.values)));
    }
    if (first.problem.failure == OpenFailure::Unavailable || !PathExists(file)) {
        Debug::LogError("KeyValueStore: cannot use '{}' ({}); preferences are kept in memory and will not be saved",
                        shownFile, first.problem.reason);
        return CreateInMemory();
    }

    MoveResult moved = MoveAside(file);
    if (moved.destination.empty()) {
        Debug::LogError("KeyValueStore: '{}' is not a valid store ({}) and could not be moved aside ({}); "
                        "preferences are kept in memory and will not be saved",
                        shownFile, first.problem.reason, moved.error);
        return CreateInMemory();
    }
    Database::Opening fresh = Database::TryOpen(file);
    if (fresh.database == nullptr) {
        Debug::LogError("KeyValueStore: '{}' is not a valid store ({}); moved it to '{}', but a fresh store could "
                        "not be created ({}); preferences are kept in memory and will not be saved",
                        shownFile, first.problem.reason, moved.destination.string(), fresh.problem.reason);
        return CreateInMemory();
    }
    Debug::LogError("KeyValueStore: '{}' is not a valid store ({}); moved it to '{}' and started a fresh store",
                    shownFile, first.problem.reason, moved.destination.string());
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(file, std::move(fresh.database), {}));
}

KeyValueStore::KeyValueStore(std::filesystem::path file, std::unique_ptr<Database> database, ValueMap values)
    : file_(std::move(file)), database_(std::move(database)), values_(std::move(values)) {}

KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = FindValueAs<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = FindValueAs<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = FindValueAs<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    StoreValue(key, Value{value});
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    StoreValue(key, Value{value});
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    StoreValue(key, Value{std::string(value)});
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return;
    }
    values_.erase(found);
    WriteThrough(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    if (database_ == nullptr) {
        return;
    }
    unsavedKeys_.clear();
    unsavedDeleteAll_ = true;
    FlushUnsaved();
}

void KeyValueStore::Save() {
    if (database_ == nullptr) {
        return;
    }
    FlushUnsaved();
    database_->Checkpoint();
}

bool KeyValueStore::IsPersistent() const {
    return database_ != nullptr;
}

const std::filesystem::path& KeyValueStore::GetFilePath() const {
    return file_;
}

template <typename T>
const T* KeyValueStore::FindValueAs(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return nullptr;
    }
    return std::get_if<T>(&found->second);
}

void KeyValueStore::StoreValue(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    WriteThrough(key);
}

// The memory copy is already updated, so play goes on with the new value whether or not the disk takes it.
void KeyValueStore::WriteThrough(std::string_view key) {
    if (database_ == nullptr) {
        return;
    }
    if (unsavedKeys_.empty() && !unsavedDeleteAll_) {
        if (TryWriteKey(key)) {
            return;
        }
        unsavedKeys_.emplace(key);
        ReportWriteFailure();
        return;
    }
    unsavedKeys_.emplace(key);
    FlushUnsaved();
}

bool KeyValueStore::TryWriteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return database_->TryDelete(key);
    }
    return database_->TryUpsert(key, found->second);
}

void KeyValueStore::FlushUnsaved() {
    if (unsavedDeleteAll_) {
        if (!database_->TryDeleteAll()) {
            ReportWriteFailure();
            return;
        }
        unsavedDeleteAll_ = false;
    }
    for (auto key = unsavedKeys_.begin(); key != unsavedKeys_.end();) {
        if (!TryWriteKey(*key)) {
            ReportWriteFailure();
            return;
        }
        key = unsavedKeys_.erase(key);
    }
    ReportWriteRecovered();
}

// One line per outage, not one per setter: a full disk would otherwise flood the log every frame.
void KeyValueStore::ReportWriteFailure() {
    if (writeFailing_) {
        return;
    }
    writeFailing_ = true;
    Debug::LogError("KeyValueStore: could not save to '{}' ({}); changes are kept in memory and saved once "
                    "writing works again",
                    file_.string(), database_->GetLastError());
}

void KeyValueStore::ReportWriteRecovered() {
    if (!writeFailing_) {
        return;
    }
    writeFailing_ = false;
    Debug::Log("KeyValueStore: saving to '{}' works again", file_.string());
}

}  // namespace engine
