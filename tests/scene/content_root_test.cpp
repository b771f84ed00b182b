/*
 * Checks the translation between content paths and files on disk, in both directions, and how the
 * content folder is found. Paths are refused for their text, such as a ".." part, and also for
 * where a symbolic link on disk leads. The last case changes a process-wide environment variable
 * and puts it back at the end.
 */
#include <cstdlib>

#include "scene_test_support.h"

namespace scenetest {
namespace {

namespace fs = std::filesystem;

struct PathCase {
    const char* path;
    const char* logical;  // null when refused
    // Part of the expected error, matched as a substring; not looked at for accepted paths.
    const char* why;
};

// A ".." part is refused even where the result would stay inside: "vars/../score" would come to
// "score", yet it counts as leading outside.
const PathCase kPaths[] = {
    {"vars/score", "vars/score", ""},
    {"vars/score.json", "vars/score", ""},
    {"build", "build", ""},
    {"", nullptr, "expected a content path"},
    {"/etc/passwd", nullptr, "is absolute"},
    {"../secret", nullptr, "leads outside content/"},
    {"vars/../../secret", nullptr, "leads outside content/"},
    {"vars/../score", nullptr, "leads outside content/"},
    {"./vars/score", nullptr, "\".\" part"},
    {"vars//score", nullptr, "empty part"},
    {"vars/", nullptr, "empty part"},
    {"vars\\score", nullptr, "'\\'"},
    {"C:/x", nullptr, "':'"},
    {"vars/sc\nore", nullptr, "control character"},
};

TEST(ContentRoot, ResolvesPathsInsideAndRefusesTheRest) {
    TempContent content;
    rim::ContentRoot root = content.root();
    for (const PathCase& c : kPaths) {
        rim::ContentPath p = root.resolve(c.path);
        if (c.logical) {
            EXPECT_TRUE(p.ok()) << c.path << ": " << p.error;
            EXPECT_EQ(p.logical, c.logical);
            // The suffix is added exactly once: "vars/score" and "vars/score.json" both give
            // vars/score.json under the folder.
            EXPECT_EQ(p.file, root.folder() / (std::string(c.logical) + ".json"));
        } else {
            EXPECT_FALSE(p.ok()) << c.path;
            EXPECT_NE(p.error.find(c.why), std::string::npos) << c.path << ": " << p.error;
        }
    }
}

TEST(ContentRoot, RefusesASymbolicLinkThatLeadsOutside) {
    TempContent content;
    fs::create_directories(content.outside() / "elsewhere");
    std::ofstream(content.outside() / "elsewhere" / "secret.json") << "{}";
    // The text "linked/secret" looks harmless, so only following the link on disk can show that it
    // leaves the folder.
    fs::create_directory_symlink(content.outside() / "elsewhere", content.folder() / "linked");
    fs::create_directories(content.folder() / "real");
    fs::create_directory_symlink(content.folder() / "real", content.folder() / "alias");
    rim::ContentRoot root = content.root();
    rim::ContentPath out = root.resolve("linked/secret");
    EXPECT_FALSE(out.ok());
    EXPECT_NE(out.error.find("symbolic link"), std::string::npos) << out.error;
    // No file "thing" was written: resolving decides where a path leads, not whether a file is
    // there.
    EXPECT_TRUE(root.resolve("alias/thing").ok());  // a link that stays inside is fine
}

TEST(ContentRoot, MapsFilesOnDiskToContentPaths) {
    TempContent content;
    rim::ContentRoot root = content.root();
    // Neither file is created here; the answer comes from the path alone, with the suffix dropped.
    EXPECT_EQ(root.logicalPathOf(content.folder() / "scenes" / "a.json"), "scenes/a");
    EXPECT_EQ(root.logicalPathOf(content.outside() / "a.json"), std::nullopt);
}

TEST(ContentRoot, FoundThroughTheEnvironment) {
    TempContent content;
    const char* old = std::getenv("RIMRUSH_CONTENT");
    // The text is copied because the next setenv may invalidate the pointer from getenv. After
    // this, old only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("RIMRUSH_CONTENT", content.folder().c_str(), 1);
    auto found = rim::ContentRoot::find();
    ASSERT_TRUE(found.has_value());
    // The folder found is in canonical form, so the temporary folder, which may itself be reached
    // through a link, is made canonical for the comparison.
    EXPECT_EQ(found->folder(), fs::canonical(content.folder()));
    setenv("RIMRUSH_CONTENT", (content.outside() / "missing").c_str(), 1);
    rim::LogCapture log;
    EXPECT_FALSE(rim::ContentRoot::find().has_value());
    EXPECT_TRUE(log.contains("RIMRUSH_CONTENT"));
    // A variable that was not set before is removed, not left behind as an empty string.
    if (old)
        setenv("RIMRUSH_CONTENT", saved.c_str(), 1);
    else
        unsetenv("RIMRUSH_CONTENT");
}

}  // namespace
}  // namespace scenetest
