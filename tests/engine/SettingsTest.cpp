/*
 * Checks that saved settings survive a killed process, a second opener and a damaged file. Tests
 * open Settings on a temporary folder, harm the process or the file, and open the folder again to
 * see what was kept. Only one Settings may be open on a folder at a time, so scopes decide when
 * the next can start.
 */
#include "GameTest.h"

#include <sqlite3.h>

#include <csignal>
#include <fstream>

namespace plovix {
namespace {

namespace fs = std::filesystem;

class Store : public testing::Test {
protected:
    // Must stay declared before `file`, whose initializer uses it.
    const TempFolder folder;
    const std::string file = folder.Path() + "/settings.db";
};

TEST_F(Store, AKilledProcessKeepsWholeCommitsAndNothingElse) {
    const auto dieAfterWriting = [&] {
        Settings store(folder.Path());
        store.setInteger("balance", 50);
        store.setBool("unlocked", true);
        store.commit();
        store.setInteger("balance", 0);
        // SIGKILL runs no destructors, so the 0 written after the commit has no chance to be saved
        // and 50 remains.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieAfterWriting(), testing::KilledBySignal(SIGKILL), "");

    const Settings store(folder.Path());
    EXPECT_EQ(store.getInteger("balance"), 50);
    EXPECT_TRUE(store.getBool("unlocked"));
    EXPECT_EQ(store.getInteger("missing"), 0);
}

TEST_F(Store, RefusesASecondCopyAndAFolderItCannotWrite) {
    const Settings first(folder.Path());
    EXPECT_THAT([&] { const Settings second(folder.Path()); },
                testing::ThrowsMessage<Error>(HasSubstr("already running")));
    // The first path lies below a file and the second in a file system that takes no new files.
    for (const std::string& bad : {file + "/below", std::string("/proc")}) {
        EXPECT_THAT([&] { const Settings store(bad); },
                    testing::ThrowsMessage<Error>(HasSubstr("cannot save progress in " + bad)));
    }
}

TEST_F(Store, MovesEveryKindOfDamagedFileAsideAndStartsAfresh) {
    // In turn: a file of junk, junk from offset 4096 on with the start left intact, and a sound
    // database whose table has the wrong columns. The last two need the file that the round before
    // left.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { std::fstream(file).seekp(4096) << std::string(100, 'x'); },
        [&] {
            sqlite3* other = nullptr;
            sqlite3_open(file.c_str(), &other);
            sqlite3_exec(other, "DROP TABLE settings; CREATE TABLE settings(x)", nullptr, nullptr,
                         nullptr);
            sqlite3_close(other);
        }};
    const Names asides{".damaged", ".damaged-2", ".damaged-3"};

    for (std::size_t i = 0; i < asides.size(); ++i) {
        damages[i]();
        testing::internal::CaptureStderr();
        Settings store(folder.Path());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file + asides[i]));
        EXPECT_GT(fs::file_size(file + asides[i]), 0U);
        EXPECT_EQ(store.getInteger("balance"), 0);
        // Gives the next round a value to lose: reading 0 there proves a fresh start.
        store.setInteger("balance", 7);
        store.commit();
    }
    EXPECT_EQ(Settings(folder.Path()).getInteger("balance"), 7);
}

} // namespace
} // namespace plovix
