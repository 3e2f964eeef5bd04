#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests of the languages read Qt's own translations, and the check of the
# .ts files is a Python script.
bash scripts/install-deps.sh googletest libgtest-dev fonts-liberation qt6-translations-l10n \
    python3
bash scripts/build.sh -DTESSOMIR_TESTS=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
