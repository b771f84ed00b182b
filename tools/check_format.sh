#!/usr/bin/env bash
# Every tracked C++ source is as clang-format (the repository's .clang-format) writes it.
# Usage: check_format.sh [ROOT]. `make format` rewrites them so.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
command -v clang-format >/dev/null || { echo "clang-format is missing: run scripts/deps.sh" >&2; exit 2; }
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
echo "format kept: $(git ls-files '*.cpp' '*.h' | wc -l) files checked"
