#!/usr/bin/env bash
# Fails when a C++ file differs from the layout .clang-format gives it.
# Mend a drift with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "Layout: every C++ file matches .clang-format"
