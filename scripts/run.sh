#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
# Faces with the widths of the window's design fonts, as the package depends on,
# and Qt's own translations for the standard buttons, as it recommends.
bash scripts/install-deps.sh fonts-liberation qt6-translations-l10n
# The window alone: the tests need GoogleTest, which scripts/test.sh installs.
bash scripts/build.sh -DTESSOMIR_TESTS=OFF
# The program reads planets.dta from the folder it starts in; examples/ holds
# an example table to replace with one's own known planets.
cd examples
exec ../build/window/tessomir
