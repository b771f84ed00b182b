/*
 * Checks which folder is chosen for saved data from three environment variables: RIMRUSH_DATA_DIR
 * first, then XDG_DATA_HOME, then HOME. Each case gives values relative to a temp folder, which
 * the test makes absolute and sets through a helper that restores the environment on destruction,
 * so later tests in the process see the old values.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/core/prefs/data_dir.h"
#include "temp_folder.h"

namespace rim {
namespace {

// Sets or clears environment variables for one test and puts them back after.
class EnvOverride {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copies the old text, because the pointer from `getenv` may not survive the `setenv`
        // below. `nullopt` records that the variable was unset, which is different from set but
        // empty.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        // Goes backwards so that a name set twice ends at its first saved value: after setting "a"
        // then "b" over "x", it restores "a", then "x".
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct DirCase {
    const char* name;
    const char* rimrush;  // relative to the temp folder; nullptr unsets
    const char* xdg;
    // Also relative to the temp folder. The own variable is used as it stands, while the other two
    // get a "rimrush" folder added.
    const char* expected;
};

const DirCase kDirs[] = {
    {"OwnVariableWins", "own", "xdg", "own"},
    {"XdgDataHome", nullptr, "xdg", "xdg/rimrush"},
    {"EmptyOwnVariableIsUnset", "", "xdg", "xdg/rimrush"},
    {"HomeLastly", nullptr, nullptr, "home/.local/share/rimrush"},
};

void PrintTo(const DirCase& c, std::ostream* os) {
    *os << c.name;
}

class DataDirTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(DataDirTest, PicksTheFolderAndCreatesIt) {
    TempFolder dir;
    // Gives an empty string for both nullptr and "", so the calls below test the case's pointer
    // again to tell unset from empty.
    auto under = [&](const char* rel) -> std::string {
        if (!rel) return {};
        return *rel ? (dir.path() / rel).string() : std::string();
    };
    const DirCase& c = GetParam();
    std::string own = under(c.rimrush), xdg = under(c.xdg), home = under("home");
    EnvOverride env;
    env.set("RIMRUSH_DATA_DIR", c.rimrush ? own.c_str() : nullptr);
    env.set("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
    // Set in each case, so a fall-through lands in the temp folder and not in the real home.
    env.set("HOME", home.c_str());

    std::filesystem::path got = defaultDataDir();
    EXPECT_EQ(got, dir.path() / c.expected);
    // The test never creates this folder itself, so finding it shows that the call did.
    EXPECT_TRUE(std::filesystem::is_directory(got));
    EXPECT_EQ(defaultPrefsPath().parent_path(), got);
}

INSTANTIATE_TEST_SUITE_P(Env, DataDirTest, ::testing::ValuesIn(kDirs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataDir, RelativeXdgDataHomeIsIgnored) {
    TempFolder dir;
    std::string home = (dir.path() / "home").string();
    EnvOverride env;
    env.set("RIMRUSH_DATA_DIR", nullptr);
    // The XDG specification requires absolute paths here, so the choice must pass on to HOME.
    env.set("XDG_DATA_HOME", "relative/place");
    env.set("HOME", home.c_str());
    EXPECT_EQ(defaultDataDir(), dir.path() / "home/.local/share/rimrush");
}

}  // namespace
}  // namespace rim
