/*
 * Validates one content file by running it through the asset database, build-list reader or scene
 * loader and returning the faults they collect. The argument is first brought to a content path,
 * then the file is read and parsed, and its top-level keys choose the reader. A fault in these
 * first steps ends the check at once, because the later ones need a resolved path and a parsed
 * document.
 */
#include "platform/core/scenes/content_check.h"

#include "platform/core/scenes/wiring_check.h"

#include <system_error>

#include "platform/core/runtime.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_json.h"
#include "platform/core/scenes/content_root.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace rim {

std::vector<SceneFileError> checkContentFile(const ContentRoot& root, const std::string& file,
                                             std::vector<std::string>* warnings) {
    std::vector<SceneFileError> errors;
    std::string logical = file;
    std::error_code ec;
    // An argument naming a regular file on disk is mapped back to its content path; anything else
    // goes to resolve() as written.
    if (std::filesystem::is_regular_file(file, ec)) {
        std::optional<std::string> inside = root.logicalPathOf(file);
        if (!inside) {
            errors.emplace_back(
                file, "", "the file is not inside the content folder " + root.folder().string());
            return errors;
        }
        logical = *inside;
    }
    ContentPath p = root.resolve(logical);
    if (!p.ok()) {
        errors.emplace_back(file, "", p.error);
        return errors;
    }
    std::string text, why;
    if (!readTextFile(p.file, text, why)) {
        errors.emplace_back(p.display(), "", "the file content/" + p.display() + " " + why);
        return errors;
    }
    std::optional<Json> doc = parseContentJson(text, p.display(), errors);
    if (!doc) return errors;

    // A runtime of its own, so nothing checked stays loaded anywhere.
    Runtime runtime;
    AssetDatabase& db = AssetDatabase::install(runtime, root);
    // The order of the tests matters: a document with both "scenes" and "type" is checked as a
    // build list only.
    if (doc->is_object() && doc->contains("scenes")) {
        BuildList::fromJson(*doc, root, p.display(), errors);
    } else if (doc->is_object() && doc->contains("type")) {
        // Only the path is passed on; the document parsed above served to pick the branch.
        db.load(p.logical, &errors);
    } else if (doc->is_object() && doc->contains("objects")) {
        // Files under prefabs/ are read as prefabs (one root object), the rest as scenes.
        if (p.logical.rfind("prefabs/", 0) == 0) {
            db.loadPrefab(p.logical, &errors);
        } else {
            // Also taken when "prefabs/" is not at the very start, as in "old/prefabs/door".
            SceneFileLoader loader(runtime, db);
            loader.loadFile(runtime.createScene("check"), p.logical);
            // Replacing the vector loses nothing: parseContentJson() adds errors only when it
            // returns no document, so it is still empty here.
            errors = loader.errors();
            if (warnings && errors.empty()) *warnings = silentWiring(loader.objects());
        }
    } else {
        errors.emplace_back(p.display(), "",
                            "not a scene, prefab, data asset or build list: expected a top-level "
                            "\"objects\", \"type\" or \"scenes\" key");
    }
    return errors;
}

std::vector<SceneFileError> checkContentFile(const std::string& file) {
    std::optional<ContentRoot> root = ContentRoot::find();
    if (!root) return {SceneFileError(file, "", "no content folder found; set RIMRUSH_CONTENT")};
    return checkContentFile(*root, file);
}

}  // namespace rim
