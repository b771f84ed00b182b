#pragma once

#include "platform/core/prefs/prefs_store.h"

namespace app::web {

// The page's preferences file lives on IndexedDB through emscripten's IDBFS, which keeps the
// files in memory until told to copy them out. This observer copies after every change the
// store saved. Copies run one at a time; changes during one are copied by the next.
// window.rimrushPrefsSaved counts completed copies (the page's test waits for it).
class PrefsSync : public rim::PrefsObserver {
public:
    void onSet(std::string_view, rim::PrefsType, std::string_view) override { sync(); }
    void onDelete(std::string_view) override { sync(); }
    void onDeleteAll() override { sync(); }
    static void sync();
};

}  // namespace app::web
