/*
 * Answers the two questions about references between content files from a single scan of the
 * content folder. runUsages builds the index, prints the files it had to skip to stderr and hands
 * the index to each listing that was asked for. The listings go to stdout and are printed even
 * when the scan had faults, but the exit code is then 1.
 */
#include "app/usage_commands.h"

#include <cstdio>
#include <optional>

#include "platform/core/scenes/content_root.h"
#include "platform/core/scenes/content_usages.h"

namespace app {

namespace {

void printFaults(const rim::ContentIndex& index) {
    for (const rim::SceneFileError& e : index.faults())
        std::fprintf(stderr, "rimrush: skipped %s\n", e.what());
}

int listUsages(const rim::ContentRoot& root, const rim::ContentIndex& index,
               const std::string& given) {
    // The name is first brought to the form the index uses, and both lookups below share it.
    std::string target = rim::contentPathOf(root, given);
    const rim::ContentIndex::File* file = index.findFile(target);
    if (!file) {
        std::fprintf(stderr,
                     "rimrush: --usages %s: no such file in %s (name it as scenes and "
                     "fields do: \"vars/score\")\n",
                     given.c_str(), root.folder().string().c_str());
        return 1;
    }
    std::vector<rim::ContentUsage> found = index.usagesOf(target);
    for (const rim::ContentUsage& u : found)
        std::printf("%s: %s%s%s\n", u.file.c_str(), u.location.c_str(),
                    u.context.empty() ? "" : ": ", u.context.c_str());
    size_t files = 0;
    // Adds one whenever the file name changes, so usages in a, a, b count as 2 files. This needs
    // the usages of one file to stand next to each other.
    for (size_t i = 0; i < found.size(); ++i) files += i == 0 || found[i].file != found[i - 1].file;
    // A file without a type name is described by its kind.
    std::printf("%s (%s): %zu usage(s) in %zu file(s)\n", target.c_str(),
                file->type.empty() ? rim::contentKindName(file->kind) : file->type.c_str(),
                found.size(), files);
    return index.faults().empty() ? 0 : 1;
}

int listUnused(const rim::ContentIndex& index) {
    std::vector<rim::ContentIndex::File> unused = index.unused();
    for (const rim::ContentIndex::File& f : unused)
        std::printf("%s.json: %s%s%s\n", f.logical.c_str(), rim::contentKindName(f.kind),
                    f.type.empty() ? "" : " ", f.type.c_str());
    std::printf("%zu unused of %zu file(s)\n", unused.size(), index.files().size());
    return index.faults().empty() ? 0 : 1;
}

}  // namespace

int runUsages(const CheckOptions& o) {
    std::optional<rim::ContentRoot> root = rim::ContentRoot::find();
    if (!root) {
        std::fprintf(
            stderr,
            "rimrush: the content folder was not found (set RIMRUSH_CONTENT to its path)\n");
        return 1;
    }
    rim::ContentIndex index = rim::ContentIndex::scan(*root);
    printFaults(index);
    int code = 0;
    // The worse result is kept: a 1 from this listing survives a 0 from the next.
    if (!o.usages.empty()) code = std::max(code, listUsages(*root, index, o.usages));
    if (o.unused) code = std::max(code, listUnused(index));
    return code;
}

}  // namespace app
