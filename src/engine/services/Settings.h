#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

/// Integers and booleans that outlive a run, kept in `settings.db`. A missing key reads as 0 or
/// false. Reads come from memory, and writes reach the disk together, at `commit`.
class Settings {
public:
    /// Fails if the folder cannot be written or another copy of the game is using it. A damaged
    /// file is moved aside and the store starts empty.
    explicit Settings(const std::string& folder);
    ~Settings();

    int getInteger(const std::string& key) const;
    bool getBool(const std::string& key) const { return getInteger(key) != 0; }
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInteger(key, value ? 1 : 0); }

    /// Saves everything written since the last commit, or nothing of it.
    void commit();

private:
    class FolderLock;
    class Database;

    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_;
    std::map<std::string, int> values_;
    std::set<std::string> unsaved_;
};

} // namespace engine
