#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Lists every tracked source, script and build file that does not say
# "SPDX-License-Identifier: MIT" in its first lines (the REUSE convention),
# and fails if there is any. Documentation, the licence itself and data
# (tables, fuzz corpora, images and their pixels) carry no such line.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! files=$(git ls-files 2>/dev/null); then
    echo "check-licence.sh needs a git checkout to know which files are tracked." >&2
    exit 1
fi

missing=()
while IFS= read -r file; do
    case "$file" in
    LICENSE | *.md | *.png | *.rgba | *.ico | *.dta | fuzz/corpus/*) continue ;;
    # lupdate writes the translations anew each time, keeping no comment:
    # they are under the project's licence, as its LICENSE says.
    translations/*.ts) continue ;;
    esac
    if ! head -n 5 -- "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
        missing+=("$file")
    fi
done <<<"$files"

if ((${#missing[@]})); then
    echo "No SPDX-License-Identifier: MIT line at the top of ${#missing[@]} files:"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "Every source, script and build file carries SPDX-License-Identifier: MIT."
