#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Builds the Windows installer from packaging/windows/tessomir.wxs with
# msitools' wixl (Debian's wixl and msitools packages):
#
#   bash scripts/build-msi.sh FOLDER VERSION OUTPUT.msi
#
# FOLDER holds what the package installs and shows: tessomir.exe, planets.dta,
# LICENSE.txt, README.txt, and tessomir.ico for Settings, Apps.
# scripts/build-windows.sh makes the folder and calls this; the installer's
# test calls it again with an older VERSION.
set -euo pipefail
folder=$1
version=$2
output=$(realpath -m "$3")
wxs=$(realpath "$(dirname "$0")/../packaging/windows/tessomir.wxs")

rm -f "$output"
# wixl looks for the files in the folder it runs in. It says "unimplemented"
# of a shortcut that is not advertised, and the Start menu's is meant not to be.
(cd "$folder" && wixl --arch x64 -D Version="$version" -o "$output" "$wxs" 2>&1 |
    { grep -v 'unimplemented$' || true; } >&2)
test -f "$output"

# What wixl 0.101 leaves out or gets wrong, set in its tables:
# - HKMU (the user's hive, or the machine's with ALLUSERS=1) is -1 in the
#   Registry table; wixl writes 4, which Windows Installer ignores;
# - the example table is read-only (1) besides vital (512), as wixl has no
#   such attribute;
# - Tessomir is the default for .dta files only where none is set, or its own
#   (wixl has no component conditions).
msibuild "$output" \
    -q "UPDATE Registry SET Root = -1 WHERE Root = 4" \
    -q "UPDATE File SET Attributes = 513 WHERE File = 'ExampleTable'" \
    -q "UPDATE Component SET Condition = 'NOT DTAHANDLER OR DTAHANDLER = \"Tessomir.Table\"' WHERE Component = 'DtaDefault'"
