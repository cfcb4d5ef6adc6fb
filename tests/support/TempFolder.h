/*
 * Ties a directory under the system's temporary path to an object's lifetime, deleting it with all
 * its contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace plovix {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X's in place, so path then holds the real name.
        if (mkdtemp(path.data()) == nullptr) {
            throw std::runtime_error("cannot make the folder " + path);
        }
    }
    // A copy's destructor would delete the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / "plovix-XXXXXX";
};

} // namespace plovix
