#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh googletest libgtest-dev fonts-liberation
bash scripts/build.sh -DTESSOMIR_TESTS=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
