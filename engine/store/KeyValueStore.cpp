#include "engine/store/KeyValueStore.h"

#include "engine/core/Debug.h"
#include "engine/store/detail/StoreFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

using namespace store_files;

// Marks a database as ours ("SHPR"), so a file some other program wrote is not mistaken for a store.
constexpr int kApplicationId = 0x53485052;
constexpr int kSchemaVersion = 1;
// Long enough to ride out a second copy of the game checkpointing, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMilliseconds = 250;
// An error line names at most this many bad keys.
constexpr std::size_t kMostKeysNamed = 20;

// One row per key. kind is a ValueKind; an int row keeps its value in int_value, a float row its bits in
// int_value (exact, -0 and NaN included) and its value in real_value, a string row its text in text_value.
constexpr std::string_view kCreateSchemaSql =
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
// SQLite keeps a table's text as it was written, so an existing store holds exactly this text.
constexpr std::size_t kCreateTableStart = kCreateSchemaSql.find("CREATE");
constexpr std::string_view kCreateTableSql =
    kCreateSchemaSql.substr(kCreateTableStart, kCreateSchemaSql.find(';', kCreateTableStart) - kCreateTableStart);
static_assert(kCreateTableSql.ends_with("WITHOUT ROWID"));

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

// Errors from outside the file: the disk, the folder, the permissions, another process or the machine. The file
// itself may be perfectly good, so it is left where it is.
[[nodiscard]] bool IsErrorOutsideTheFile(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_PROTOCOL:
        case SQLITE_NOLFS: return true;
        default: return false;
    }
}

[[nodiscard]] std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Columns 0..4 of a prefs row: key, kind, int_value, real_value, text_value. Only other programs write rows that
// fail: a value of the wrong type, a number out of range, an unknown kind.
[[nodiscard]] std::optional<std::variant<int, float, std::string>> ReadValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    bool integerValue = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
    sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (kind == static_cast<int>(ValueKind::Int)) {
        if (!integerValue || number < INT_MIN || number > INT_MAX) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (kind == static_cast<int>(ValueKind::Float)) {
        if (!integerValue || number < 0 || number > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
        return std::bit_cast<float>(static_cast<std::uint32_t>(number));
    }
    if (kind == static_cast<int>(ValueKind::Text)) {
        if (sqlite3_column_type(row, 4) != SQLITE_TEXT) {
            return std::nullopt;
        }
        return std::string(ColumnText(row, 4));
    }
    return std::nullopt;
}

// Keys are any text; in a log line their control characters are spelled out so the line stays one line.
[[nodiscard]] std::string ShownKey(std::string_view key) {
    std::string shown = "'";
    for (char c : key) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += fmt::format("\\x{:02x}", byte);
        } else {
            shown += c;
        }
    }
    return shown + "'";
}

[[nodiscard]] std::string ShownKeys(const std::vector<std::string>& keys) {
    std::string shown;
    std::size_t listed = std::min(keys.size(), kMostKeysNamed);
    for (std::size_t i = 0; i < listed; ++i) {
        shown += (i == 0 ? "" : ", ") + ShownKey(keys[i]);
    }
    if (keys.size() > listed) {
        shown += fmt::format(" and {} more", keys.size() - listed);
    }
    return shown;
}

}  // namespace

// The SQLite side of a file store: one connection and the prepared statements of the write path.
class KeyValueStore::Database final {
public:
    struct Opening {
        std::unique_ptr<Database> database;  // null when the file could not be used
        // What the file holds; also filled when the file was read but cannot be written.
        ValueMap values;
        // Rows that hold no valid value: left out of `values`, still in the file.
        std::vector<std::string> invalidKeys;
        OpenProblem problem;
    };

    // Reads and checks the file. Nothing is written to it (unless it is new), so a file found damaged can be
    // moved aside as it was; TryMakeWritable finishes the opening.
    [[nodiscard]] static Opening TryOpen(const std::filesystem::path& file);
    // Switches a checked store to its write-ahead log and prepares the write path. With `replacement`, the rows
    // of the file are replaced by those values, in one transaction.
    [[nodiscard]] OpenProblem TryMakeWritable(const ValueMap* replacement);
    // The store over a valid file, or the in-memory fallback with the file's values when it cannot be written.
    [[nodiscard]] static std::unique_ptr<KeyValueStore> FinishOpening(const std::filesystem::path& file,
                                                                      Opening opening);

    [[nodiscard]] bool TryUpsert(std::string_view key, const Value& value);
    [[nodiscard]] bool TryDelete(std::string_view key);
    [[nodiscard]] bool TryDeleteAll();
    void Checkpoint();
    [[nodiscard]] std::string GetLastError() const;

private:
    explicit Database(ConnectionHandle connection) : connection_(std::move(connection)) {}

    [[nodiscard]] OpenProblem CreateOrCheckSchema(bool missingOrEmpty);
    [[nodiscard]] OpenProblem CheckSchema();
    [[nodiscard]] OpenProblem CheckColumns();
    [[nodiscard]] OpenProblem CheckDefinition();
    [[nodiscard]] OpenProblem CheckIntegrity();
    [[nodiscard]] OpenProblem CheckWritable();
    [[nodiscard]] OpenProblem Configure();
    [[nodiscard]] OpenProblem PrepareStatements();
    [[nodiscard]] OpenProblem ReplaceAll(const ValueMap& values);
    struct Loading {
        ValueMap values;
        std::vector<std::string> invalidKeys;
        OpenProblem problem;
    };
    [[nodiscard]] Loading LoadValues();
    [[nodiscard]] std::optional<long long> QueryInteger(const char* sql);
    [[nodiscard]] bool TryExecute(const char* sql);
    [[nodiscard]] OpenProblem ProblemFromLastError() const;
    [[nodiscard]] bool TryStep(sqlite3_stmt* statement);

    ConnectionHandle connection_;
    StatementHandle upsert_;
    StatementHandle delete_;
    StatementHandle deleteAll_;
};

KeyValueStore::Database::Opening KeyValueStore::Database::TryOpen(const std::filesystem::path& file) {
    Opening opening;
    bool missingOrEmpty = IsMissingOrEmpty(file);
    // SQLite deletes the log of an empty file on opening; that log is all there is of the store.
    if (missingOrEmpty && PathExists(file) && IsNonEmptyFile(WithSuffix(file, kSidecars[0]))) {
        opening.problem = {OpenFailure::Damaged, "the file is empty but its write-ahead log is not"};
        return opening;
    }

    sqlite3* rawConnection = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &rawConnection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a connection even when opening fails; it still has to be closed.
    std::unique_ptr<Database> database(new Database(ConnectionHandle(rawConnection)));
    if (code != SQLITE_OK) {
        opening.problem = database->ProblemFromLastError();
        return opening;
    }
    // Closing would fold the log into the file and delete it: a file found damaged, or one that cannot be used
    // now, must stay as it was. TryMakeWritable turns this back off.
    sqlite3_db_config(rawConnection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(rawConnection, kBusyTimeoutMilliseconds);

    opening.problem = database->CreateOrCheckSchema(missingOrEmpty);
    if (opening.problem.failure != OpenFailure::None) {
        return opening;
    }
    Loading loading = database->LoadValues();
    if (loading.problem.failure != OpenFailure::None) {
        opening.problem = std::move(loading.problem);
        return opening;
    }
    opening.values = std::move(loading.values);
    opening.invalidKeys = std::move(loading.invalidKeys);
    opening.problem = database->CheckWritable();
    if (opening.problem.failure == OpenFailure::None) {
        opening.database = std::move(database);
    }
    return opening;
}

OpenProblem KeyValueStore::Database::TryMakeWritable(const ValueMap* replacement) {
    OpenProblem problem = Configure();
    if (problem.failure == OpenFailure::None) {
        problem = PrepareStatements();
    }
    if (problem.failure == OpenFailure::None && replacement != nullptr) {
        problem = ReplaceAll(*replacement);
    }
    if (problem.failure == OpenFailure::None) {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    return problem;
}

OpenProblem KeyValueStore::Database::CreateOrCheckSchema(bool missingOrEmpty) {
    std::optional<long long> objectCount = QueryInteger("SELECT count(*) FROM sqlite_schema");
    if (!objectCount) {
        return ProblemFromLastError();
    }
    if (*objectCount != 0) {
        return CheckSchema();
    }
    // A schema that reads as empty in a file with bytes in it is a damaged store, not a new one.
    if (!missingOrEmpty) {
        return {OpenFailure::Damaged, "the file holds no preferences table"};
    }
    OpenProblem writable = CheckWritable();
    if (writable.failure != OpenFailure::None) {
        return writable;
    }
    if (!TryExecute(kCreateSchemaSql.data())) {
        OpenProblem problem = ProblemFromLastError();
        (void)TryExecute("ROLLBACK");
        return problem;
    }
    return {};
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
    OpenProblem definition = CheckDefinition();
    if (definition.failure != OpenFailure::None) {
        return definition;
    }
    return CheckIntegrity();
}

// The right columns are not enough: a damaged CHECK (one changed byte in the schema) can refuse every write, and
// the store would never save again. The table must read exactly as this game makes it. Other objects beside it
// (a trigger, say) are another program's business and stay.
OpenProblem KeyValueStore::Database::CheckDefinition() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                           -1, &rawStatement, nullptr) != SQLITE_OK) {
        return ProblemFromLastError();
    }
    StatementHandle statement(rawStatement);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return ProblemFromLastError();
    }
    if (ColumnText(statement.get(), 0) != kCreateTableSql) {
        return {OpenFailure::Damaged, "the prefs table is not defined the way this game defines it"};
    }
    return {};
}

OpenProblem KeyValueStore::Database::CheckColumns() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                           &rawStatement, nullptr) != SQLITE_OK) {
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

// The structure only: a row that breaks the kind check is one bad row, which LoadValues leaves out, not a damaged
// file. The check pragma only skips CHECK constraints for this connection, and nothing is written meanwhile.
OpenProblem KeyValueStore::Database::CheckIntegrity() {
    if (!TryExecute("PRAGMA ignore_check_constraints = ON")) {
        return ProblemFromLastError();
    }
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), "PRAGMA integrity_check(1)", -1, &rawStatement, nullptr) != SQLITE_OK) {
        return ProblemFromLastError();
    }
    StatementHandle statement(rawStatement);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return ProblemFromLastError();
    }
    std::string verdict(ColumnText(statement.get(), 0));
    statement.reset();
    if (!TryExecute("PRAGMA ignore_check_constraints = OFF")) {
        return ProblemFromLastError();
    }
    if (verdict != "ok") {
        // The report spans lines; the log gets one.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        return {OpenFailure::Damaged, fmt::format("integrity check failed: {}", verdict)};
    }
    return {};
}

// A read-only file or file system: SQLite quietly opens such a file for reading only.
OpenProblem KeyValueStore::Database::CheckWritable() {
    if (sqlite3_db_readonly(connection_.get(), "main") == 1) {
        return {OpenFailure::Unavailable, "the file cannot be written"};
    }
    return {};
}

// WAL with synchronous=NORMAL: a commit is in the operating system's hands once the setter returns, which
// survives the game being killed; only a power cut can lose the last commits. FULL would add an fsync to every
// setter for that case alone.
OpenProblem KeyValueStore::Database::Configure() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), "PRAGMA journal_mode = WAL", -1, &rawStatement, nullptr) != SQLITE_OK) {
        return ProblemFromLastError();
    }
    StatementHandle statement(rawStatement);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return ProblemFromLastError();
    }
    // A file system without shared memory keeps the rollback journal; commits still reach the file before the
    // setter returns, so the store stays usable.
    if (!TryExecute("PRAGMA synchronous = NORMAL")) {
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

// Rewriting every row drops the bad ones whatever their key is made of; a store is small enough for that.
OpenProblem KeyValueStore::Database::ReplaceAll(const ValueMap& values) {
    if (!TryExecute("BEGIN IMMEDIATE")) {
        return ProblemFromLastError();
    }
    bool written = TryDeleteAll();
    for (auto entry = values.begin(); written && entry != values.end(); ++entry) {
        written = TryUpsert(entry->first, entry->second);
    }
    if (!written || !TryExecute("COMMIT")) {
        OpenProblem problem = ProblemFromLastError();
        (void)TryExecute("ROLLBACK");
        return problem;
    }
    return {};
}

KeyValueStore::Database::Loading KeyValueStore::Database::LoadValues() {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), kSelectAllSql, -1, &rawStatement, nullptr) != SQLITE_OK) {
        return {{}, {}, ProblemFromLastError()};
    }
    StatementHandle statement(rawStatement);
    Loading loading;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string key(ColumnText(statement.get(), 0));
        std::optional<Value> value = ReadValue(statement.get());
        if (!value) {
            loading.invalidKeys.push_back(std::move(key));
            continue;
        }
        loading.values.insert_or_assign(std::move(key), std::move(*value));
    }
    if (code != SQLITE_DONE) {
        return {{}, {}, ProblemFromLastError()};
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

bool KeyValueStore::Database::TryExecute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

OpenProblem KeyValueStore::Database::ProblemFromLastError() const {
    int code = sqlite3_errcode(connection_.get());
    OpenFailure failure = IsErrorOutsideTheFile(code) ? OpenFailure::Unavailable : OpenFailure::Damaged;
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
        return Database::FinishOpening(file, std::move(first));
    }
    if (first.problem.failure == OpenFailure::Unavailable || !PathExists(file)) {
        Debug::LogError(
            "KeyValueStore: cannot use '{}' ({}); it is left as it is, and preferences are kept in "
            "memory and will not be saved",
            shownFile, first.problem.reason);
        return std::unique_ptr<KeyValueStore>(new KeyValueStore({}, nullptr, std::move(first.values)));
    }

    SetAsideResult moved = MoveAside(file);
    if (moved.destination.empty()) {
        Debug::LogError(
            "KeyValueStore: '{}' is not a valid store ({}) and could not be moved aside ({}); "
            "preferences are kept in memory and will not be saved",
            shownFile, first.problem.reason, moved.error);
        return CreateInMemory();
    }
    Database::Opening fresh = Database::TryOpen(file);
    OpenProblem ready = fresh.database != nullptr ? fresh.database->TryMakeWritable(nullptr) : fresh.problem;
    if (ready.failure != OpenFailure::None) {
        Debug::LogError(
            "KeyValueStore: '{}' is not a valid store ({}); moved it to '{}', but a fresh store could "
            "not be created ({}); preferences are kept in memory and will not be saved",
            shownFile, first.problem.reason, moved.destination.string(), ready.reason);
        return CreateInMemory();
    }
    Debug::LogError("KeyValueStore: '{}' is not a valid store ({}); moved it to '{}' and started a fresh store",
                    shownFile, first.problem.reason, moved.destination.string());
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(file, std::move(fresh.database), {}));
}

// The file is a valid store. Rows that hold no valid value are dropped from it only once a copy of the file as
// found is kept; without a copy they stay in the file, and the game plays on without them.
std::unique_ptr<KeyValueStore> KeyValueStore::Database::FinishOpening(const std::filesystem::path& file,
                                                                      Opening opening) {
    std::string shownFile = file.string();
    SetAsideResult copy;
    if (!opening.invalidKeys.empty()) {
        copy = CopyAside(file);
        if (copy.destination.empty()) {
            Debug::LogError(
                "KeyValueStore: '{}' holds rows with no valid value, left out: {}; a copy of the file "
                "could not be kept ({}), so they stay in it",
                shownFile, ShownKeys(opening.invalidKeys), copy.error);
        } else {
            Debug::LogError(
                "KeyValueStore: '{}' holds rows with no valid value, left out: {}; the other values "
                "are kept, and a copy of the file as found is in '{}'",
                shownFile, ShownKeys(opening.invalidKeys), copy.destination.string());
        }
    }

    OpenProblem ready = opening.database->TryMakeWritable(copy.destination.empty() ? nullptr : &opening.values);
    if (ready.failure != OpenFailure::None) {
        Debug::LogError(
            "KeyValueStore: cannot use '{}' ({}); it is left as it is, and preferences are kept in "
            "memory and will not be saved",
            shownFile, ready.reason);
        return std::unique_ptr<KeyValueStore>(new KeyValueStore({}, nullptr, std::move(opening.values)));
    }
    return std::unique_ptr<KeyValueStore>(
        new KeyValueStore(file, std::move(opening.database), std::move(opening.values)));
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
    Debug::LogError(
        "KeyValueStore: could not save to '{}' ({}); changes are kept in memory and saved once "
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
