/*
 * Copies the in-memory files out to IndexedDB, keeping the busy and again flags on Module so that
 * they last from one sync() call to the next.
 */
#include "app/web/prefs_sync.h"

#include <emscripten.h>

namespace app::web {

void PrefsSync::sync() {
    // clang-format off
    EM_ASM({
        var s = Module.rimrushSync || (Module.rimrushSync = {busy: false, again: false});
        if (s.busy) { s.again = true; return; }
        var run = function() {
            // Clearing again before the copy starts lets a change made during it set the flag
            // anew; three such changes lead to one more copy.
            s.busy = true; s.again = false;
            FS.syncfs(false, function(err) {
                if (err) console.warn('rimrush: preferences not saved to IndexedDB: ' + err);
                else window.rimrushPrefsSaved = (window.rimrushPrefsSaved || 0) + 1;
                // Cleared after a failed copy too, or no later change would be copied.
                s.busy = false;
                if (s.again) run();
            });
        };
        run();
    });
    // clang-format on
}

}  // namespace app::web
