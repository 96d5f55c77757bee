#!/usr/bin/env bash
# A window saves and deletes in the name of its user: only a run or an import, which live in the core, may call a
# road as a run. Prints each place of the windows that does, and fails if there is one.
set -euo pipefail
cd "$1"
if grep -rn --include='*.cpp' --include='*.h' 'SavedBy::run()' src/desktop src/modules; then
    echo "A window names no user where it saves or deletes (above): it passes documentUser()."
    exit 1
fi
