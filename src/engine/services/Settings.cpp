/*
 * Keeps integers in memory and saves them to an SQLite file. `Settings` locks the folder first,
 * then has `Database` create or check the file and load its rows into `values_`, after which reads
 * no longer touch the disk. Writes change the map and mark the key, and `commit` stores the marked
 * keys in one transaction. A file that is no sound store raises `Damaged`, on which the
 * constructor moves it aside and opens a new one; other failures reach the caller as `Error`.
 */
#include "engine/services/Settings.h"

#include "engine/Error.h"
#include "engine/Handle.h"
#include "engine/services/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The file can be reached, but it is not a settings store.
class Damaged : public Error {
public:
    using Error::Error;
};

std::string cannotSave(const std::string& path, const std::string& reason) {
    return "cannot save progress in " + path + ": " + reason;
}

/// Renames a database, with its journals, to a name that is still free.
std::string moveAside(const std::string& file) {
    // The first damaged file becomes `settings.db.damaged` and the next `settings.db.damaged-2`,
    // so that an earlier one is not overwritten.
    std::string aside = file + ".damaged";
    for (int attempt = 2; fs::exists(aside); ++attempt) {
        aside = file + ".damaged-" + std::to_string(attempt);
    }
    // The journals go along, because SQLite looks for them by name beside the new database. One
    // that does not exist is passed over.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code failure;
        fs::rename(file + suffix, aside + suffix, failure);
        if (failure && failure != std::errc::no_such_file_or_directory) {
            throw Error(cannotSave(file, failure.message()));
        }
    }
    return aside;
}

} // namespace

/// The system lifts the lock when the process ends, however it ends.
class Settings::FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        std::error_code failure;
        fs::create_directories(folder, failure);
        if (failure) {
            throw Error(cannotSave(folder, failure.message()));
        }
        // The lock is on the folder, so moving the database file does not disturb it.
        // Close-on-exec keeps a program started from the game from holding on to the lock.
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0) {
            throw Error(cannotSave(folder, std::strerror(errno)));
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor does not run when the constructor throws.
            close(descriptor_);
            throw Error("another copy of the game is already running on " + folder);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_ = -1;
};

class Settings::Database {
public:
    /// Opens or creates the file and reads all of it into `values`.
    Database(std::string file, std::map<std::string, int>& values) : file_(std::move(file)) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file_.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. It is owned before the
        // check, so that it gets closed and `check` can read the reason from it.
        connection_.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, 1000);

        // With a write-ahead log a commit survives a killed process without making its frame
        // wait for the disk.
        execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; BEGIN IMMEDIATE;"
                "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value INTEGER); COMMIT");
        const Statement verdict = prepare("PRAGMA quick_check(1)");
        if (!step(verdict) || textOf(verdict) != "ok") {
            throw Damaged("it fails its integrity check");
        }
        const Statement rows = prepare("SELECT key, value FROM settings");
        write_ = prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
        while (step(rows)) {
            values[textOf(rows)] = sqlite3_column_int(rows.get(), 1);
        }
    }

    void execute(const char* sql) {
        check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
    }

    void write(const std::string& key, int value) {
        // A statement that has run must be reset before it takes new values. The key is bound
        // without a copy, so it has to outlive the step below.
        sqlite3_reset(write_.get());
        check(sqlite3_bind_text(write_.get(), 1, key.c_str(), -1, SQLITE_STATIC));
        check(sqlite3_bind_int(write_.get(), 2, value));
        step(write_);
    }

private:
    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

    static std::string textOf(const Statement& row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
        return text != nullptr ? text : "";
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    bool step(const Statement& statement) {
        return check(sqlite3_step(statement.get())) == SQLITE_ROW;
    }

    // Lets the three codes of success through, so that `step` can tell a row from the end.
    // `Damaged` leads to a fresh file, so a busy or full disk must not end up there.
    int check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
            return result;
        }
        const char* reason = sqlite3_errmsg(connection_.get());
        // Our own SQL is sound, so a plain error means that the table is not ours.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            throw Damaged(reason);
        }
        throw Error(cannotSave(file_, reason));
    }

    std::string file_;
    Handle<sqlite3, sqlite3_close> connection_;
    // Declared after the connection so that it is finalized first: `sqlite3_close` refuses while a
    // statement is open.
    Statement write_;
};

Settings::Settings(const std::string& folder) : lock_(std::make_unique<FolderLock>(folder)) {
    const std::string file = fs::absolute(folder) / "settings.db";
    try {
        database_ = std::make_unique<Database>(file, values_);
    } catch (const Damaged& damage) {
        const std::string aside = moveAside(file);
        logWarning(file + " is damaged (" + damage.what() + "); it was moved to " + aside +
                   " and the game starts afresh");
        // Loading may have failed halfway and left rows of the damaged file in the map.
        values_.clear();
        database_ = std::make_unique<Database>(file, values_);
    }
}

Settings::~Settings() = default;

int Settings::getInteger(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : 0;
}

void Settings::setInteger(const std::string& key, int value) {
    values_[key] = value;
    // A key set to 3 and then to 5 between commits is written once, as 5.
    unsaved_.insert(key);
}

void Settings::commit() {
    if (unsaved_.empty()) {
        return;
    }
    database_->execute("BEGIN IMMEDIATE");
    for (const std::string& key : unsaved_) {
        database_->write(key, values_[key]);
    }
    database_->execute("COMMIT");
    // Keys stay marked if anything above throws.
    unsaved_.clear();
}

} // namespace engine
