/*
 * Joins the release number and commit, or "unknown", into one string.
 */
#include "app/build_version.h"

#ifndef RIMRUSH_COMMIT
#define RIMRUSH_COMMIT "unknown"
#endif

namespace app {

const char* buildVersion() {
    return "0.1.0+" RIMRUSH_COMMIT;
}

}  // namespace app
