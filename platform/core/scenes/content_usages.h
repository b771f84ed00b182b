#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect/read_context.h"

namespace rim {

class ContentRoot;

// What a content file is, told apart as the game reads it.
enum class ContentKind { Scene, Prefab, DataAsset, BuildList, Other };
const char* contentKindName(ContentKind k);

// One place in a content file that refers to another content file.
struct ContentUsage {
    std::string file;      // the referring file, "scenes/level01.json"
    std::string location;  // JSON pointer of the reference, "/objects/3/components/0/fields/x"
    std::string target;    // the content path referred to, "vars/score"
    std::string context;   // where that is for a designer: object and component, if any
};

// Every content file under the folder with what it refers to: {"asset": ...} and
// {"prefab": ...} entries, the build list's scenes, and strings naming a file of the folder
// (sound clips, textures). Files that cannot be read are left out and their faults kept.
class ContentIndex {
public:
    static ContentIndex scan(const ContentRoot& root);

    struct File {
        std::string logical;  // "vars/score"
        ContentKind kind = ContentKind::Other;
        std::string type;  // a data asset's type
    };
    const std::vector<File>& files() const { return files_; }
    const std::vector<ContentUsage>& usages() const { return usages_; }
    const std::vector<SceneFileError>& faults() const { return faults_; }

    // Every place that refers to `target` (a content path, with or without ".json"),
    // in file order; a prefab's references to its own root are not counted.
    std::vector<ContentUsage> usagesOf(const std::string& target) const;
    // Data assets and prefabs that nothing else refers to, by path.
    std::vector<File> unused() const;
    const File* findFile(const std::string& target) const;

    // `start` and every content file it refers to, directly or through others, by path
    // ("scenes/level01", "prefabs/car"); only these files are read.
    static std::vector<std::string> closure(const ContentRoot& root, const std::string& start);

private:
    // Reads one file into the index; false when it could not be read.
    bool add(const ContentRoot& root, const std::string& logical);

    std::vector<File> files_;
    std::vector<ContentUsage> usages_;
    std::vector<SceneFileError> faults_;
};

// "vars/score.json", "vars/score" and "content/vars/score.json" all name "vars/score".
std::string contentPathOf(const ContentRoot& root, const std::string& given);

}  // namespace rim
