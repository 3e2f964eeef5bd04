#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Tests the Windows installer under wine:
#
#   bash scripts/test-windows-installer.sh INSTALLER.msi FILES
#
# FILES is the folder the installer was built from (scripts/build-msi.sh);
# an older installer is built from it for the upgrade. Its tables are checked
# first (msiinfo); then the cases run in wine folders (prefixes) that nothing
# had used before, one for the user's and then all users' install, one for
# the upgrade, with wine's menu builder off (it would copy the shortcut and
# the file type into the desktop of the machine running the tests), and
# wine's windows drawn nowhere, so that no display is needed:
#
# - for the user: a silent install puts the program, the Start menu shortcut,
#   the file type, its Open verb and the uninstall entry where they belong;
#   the Open verb's command opens a table (the program remembers the table it
#   opened in its settings: the check waits for that); a silent uninstall
#   leaves nothing of the installer's, and the user's table and settings;
# - for all users (ALLUSERS=1): into Program Files, and a double click on a
#   .dta file (wine start) opens it through the file type;
# - upgrade: over an older version, one entry of the new version, settings
#   kept; the older refused over the newer; another program's file type and
#   the user's own choice for .dta files untouched throughout.
#
# Each failed check says what it found; the script fails at the end if any did.
set -euo pipefail
msi=$(realpath "$1")
files=$(realpath "$2")
cd "$(dirname "$0")/.."
work=$(dirname "$msi")/installer-test
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Each part's time, as build-windows.sh tells its own.
part=
part_start=$SECONDS
part() {
    [ -z "$part" ] || echo "== Installer test, $part: $((SECONDS - part_start)) s" >&2
    part=$1
    part_start=$SECONDS
}

# The package's tables: each one readable, every row pointing at rows that
# exist, and the properties the behaviour above rests on.
check_tables() {
    # In the test's folder: msiinfo writes out a table's binary data as files.
    (cd "$work" && python3 - "$1") <<'EOF' || fail "the tables of $1"
import re, subprocess, sys
msi = sys.argv[1]
def run(command, *args):
    return subprocess.run(["msiinfo", command, msi, *args], check=True, capture_output=True,
                          text=True).stdout
tables = {}
for name in run("tables").split():
    if name.startswith("_"):
        continue
    # Column names, types, then the table's name and keys: then the rows.
    lines = run("export", name).splitlines()
    header = lines[0].split("\t")
    tables[name] = [dict(zip(header, line.split("\t"))) for line in lines[3:] if line]
def column(table, name):
    return {row[name] for row in tables.get(table, [])}
errors = []
def expect(ok, what):
    if not ok:
        errors.append(what)
components = column("Component", "Component")
files = column("File", "File")
registry = column("Registry", "Registry")
directories = column("Directory", "Directory")
properties = {row["Property"]: row["Value"] for row in tables["Property"]}
for row in tables["Component"]:
    expect(row["KeyPath"] in files | registry, f"component {row['Component']}: key path {row['KeyPath']}")
    expect(row["Directory_"] in directories, f"component {row['Component']}: folder {row['Directory_']}")
    expect(int(row["Attributes"]) & 256, f"component {row['Component']} is not 64-bit")
for row in tables["Directory"]:
    expect(not row["Directory_Parent"] or row["Directory_Parent"] in directories,
           f"folder {row['Directory']}: parent {row['Directory_Parent']}")
for table in ("File", "Registry", "Shortcut", "RemoveFile", "FeatureComponents"):
    for row in tables.get(table, []):
        expect(row["Component_"] in components, f"{table}: component {row['Component_']}")
expect(components == column("FeatureComponents", "Component_"), "a component in no feature")
for row in tables["Registry"]:
    # -1: the user's hive, or the machine's for all users.
    expect(row["Root"] == "-1", f"registry {row['Key']}: root {row['Root']}")
    for file in re.findall(r"\[#(\w+)\]", row["Value"]):
        expect(file in files, f"registry {row['Key']}: file {file}")
for row in tables["Shortcut"]:
    expect(row["Target"] == "[#TessomirExe]", f"shortcut target {row['Target']}")
    expect(row["Directory_"] in directories, f"shortcut folder {row['Directory_']}")
expect(properties.get("ARPPRODUCTICON") in column("Icon", "Name"), "ARPPRODUCTICON")
# An older installer stops over a newer one, and says why.
expect(any(row["Condition"] == "NOT NEWERINSTALLED" and "A newer version of Tessomir" in row["Description"]
           for row in tables["LaunchCondition"]), "no refusal over a newer version")
expect("ALLUSERS" not in properties, "ALLUSERS set: not for the user by default")
for name in ("ProductCode", "UpgradeCode"):
    expect(re.fullmatch(r"\{[0-9A-F-]{36}\}", properties.get(name, "")), f"{name} {properties.get(name)}")
for row in tables["Upgrade"]:
    expect(row["ActionProperty"] in properties["SecureCustomProperties"].split(";"),
           f"upgrade property {row['ActionProperty']} not secure")
example = [row for row in tables["File"] if row["FileName"] == "planets.dta"]
expect(example and int(example[0]["Attributes"]) & 1, "the example table is not read-only")
streams = run("streams").split()
for row in tables["Media"]:
    expect(row["Cabinet"].lstrip("#") in streams, f"cabinet {row['Cabinet']} not in the package")
# No elevation asked for (8), compressed (2).
expect(re.search(r"^Source: 10 ", run("suminfo"), re.M), "summary: not per-user and compressed")
for error in errors:
    print(f"  {error}", file=sys.stderr)
sys.exit(1 if errors else 0)
EOF
}

# The wine server of the wine folder in use, started here, ended by its id:
# ending it with SIGINT ends the programs it serves and saves the registry,
# which the checks then read from its files (each wine program takes seconds
# to start; a registry file takes none to read).
server=
start_server() {
    if [ -z "$server" ]; then
        wineserver -f -p &
        server=$!
    fi
}
stop_server() {
    if [ -n "$server" ]; then
        kill -INT "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=
    fi
}
trap stop_server EXIT
run_wine() {
    start_server
    wine "$@"
}

part "a wine folder"
export WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# A wine folder made once, and copied for each case before any use. Its
# windows are drawn nowhere (wine's null driver): no display needed.
export WINEPREFIX=$work/fresh
mkdir -p "$WINEPREFIX"
run_wine wineboot --init >/dev/null 2>&1 || fail "wineboot: status $?"
run_wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
stop_server
for folder in "$WINEPREFIX"/drive_c/users/*; do
    [ "${folder##*/}" = Public ] || user=${folder##*/}
done

use_prefix() {
    stop_server
    export WINEPREFIX=$work/$1
    cp -a "$work/fresh" "$WINEPREFIX"
    profile=$WINEPREFIX/drive_c/users/$user
    appdata=$profile/AppData/Roaming
    named_in_registry >"$WINEPREFIX.before"
}
# Whatever names Tessomir in the registry (the folders of the wine folder
# may: their own paths are left out of it).
named_in_registry() {
    local work_path
    work_path=$(windows_path "$work")
    grep -hi tessomir "$WINEPREFIX"/*.reg | grep -viF "${work_path//\\/\\\\}" | sort || true
}
# The Windows path of a file: on drive C: in the wine folder, Z: elsewhere.
windows_path() {
    local path=$1 drive=Z:
    case $path in "$WINEPREFIX/drive_c/"*) path=${path#"$WINEPREFIX/drive_c"} drive=C: ;; esac
    printf '%s%s\n' "$drive" "${path//\//\\}"
}

# What the registry holds, as the server saved it: HKCU is user.reg, HKLM
# system.reg (its 64-bit view; HKCR is HKLM\Software\Classes there).
#   registry value KEY NAME      the string value's data (NAME empty: the
#                                key's own), or failure when there is none
#   registry entries KEY NAME DATA   the subkeys of KEY whose NAME is DATA
#   registry key KEY             success when KEY is there
registry() {
    python3 - "$WINEPREFIX" "$@" <<'EOF'
import re, sys
prefix, what, path, *rest = sys.argv[1:]
hive, _, key = path.partition("\\")
file = {"HKCU": "user.reg", "HKLM": "system.reg"}[hive]
values = {}  # lower-case key -> {lower-case name: data}
current = None
entry = re.compile(r'^(@|"((?:[^"\\]|\\.)*)")=(?:str\(\d\):)?"((?:[^"\\]|\\.)*)"$')
unescape = lambda text: re.sub(r"\\(.)", r"\1", text)
with open(f"{prefix}/{file}", encoding="utf-8", errors="replace") as lines:
    for line in lines:
        line = line.rstrip("\n")
        if line.startswith("["):
            current = unescape(line[1:line.rindex("]")]).lower()
            values[current] = {}
        elif current is not None and (match := entry.match(line)):
            name = "" if match[1] == "@" else unescape(match[2])
            values[current][name.lower()] = unescape(match[3])
key = key.lower()
if what == "key":
    sys.exit(0 if key in values else 1)
if what == "value":
    data = values.get(key, {}).get(rest[0].lower())
    if data is None:
        sys.exit(1)
    print(data)
if what == "entries":
    for sub, named in values.items():
        if sub.startswith(key + "\\") and "\\" not in sub[len(key) + 1:] and \
                named.get(rest[0].lower()) == rest[1]:
            print(f"{hive}\\{sub}")
EOF
}
expect_value() { # KEY NAME DATA
    local found
    found=$(registry value "$1" "$2") || found="(none)"
    [ "$found" = "$3" ] || fail "${1}${2:+ $2}: \"$found\", not \"$3\""
}
expect_no_key() {
    if registry key "$1"; then
        fail "$1 is still there"
    fi
}

# The uninstall entries named Tessomir (Settings, Apps), of either hive.
uninstall=Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall
uninstall_entries() {
    registry entries "HKCU\\$uninstall" DisplayName Tessomir
    registry entries "HKLM\\$uninstall" DisplayName Tessomir
}
expect_one_entry() { # VERSION; the entry in $entry
    local entries
    entries=$(uninstall_entries)
    entry=$entries
    if [ "$(printf '%s' "$entries" | grep -c .)" != 1 ]; then
        fail "uninstall entries: want one, found: ${entries:-none}"
    else
        expect_value "$entry" DisplayVersion "$1"
    fi
}

msiexec() { # the log's name, then msiexec's arguments
    local log=$work/$1.log
    shift
    run_wine msiexec "$@" /qn /l*v "$log"
}
installs() {
    msiexec "$@" || fail "msiexec ${*:2}: status $?, see $work/$1.log"
    stop_server
}

# Starts the program by the command given and waits, for 60 s at most,
# until its settings name the table as the one in use: the program remembers
# a table once it has opened it. Then ends every program of the wine folder.
expect_opened() { # TABLE (Windows path) COMMAND...
    local table=$1 settings=$appdata/tessomir/tessomir.ini waited=0 found=
    shift
    start_server
    "$@" >/dev/null 2>&1 &
    local starter=$!
    while [ $waited -lt 120 ]; do
        if [ -f "$settings" ] && grep -qF "${table//\\/\\\\}" "$settings"; then
            found=yes
            break
        fi
        sleep 0.5
        waited=$((waited + 1))
    done
    stop_server
    wait "$starter" 2>/dev/null || true
    [ -n "$found" ] || fail "the program did not open $table (settings: $(cat "$settings" 2>/dev/null))"
}

# Nothing of the installer's in the registry: Tessomir named nowhere that it
# was not before.
expect_clean_registry() {
    stop_server
    local left
    left=$(named_in_registry | comm -13 "$WINEPREFIX.before" -)
    [ -z "$left" ] || fail "registry values of the installer left: $(head -n 5 <<<"$left")"
}

part "tables"
check_tables "$msi"
version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
older=0.0.1
if [ "$(printf '%s\n%s\n' "$older" "$version" | sort -V | head -n 1)" != "$older" ] ||
    [ "$older" = "$version" ]; then
    fail "version $version is not above $older, the upgrade's older one"
fi
bash scripts/build-msi.sh "$files" "$older" "$work/older.msi"
check_tables "$work/older.msi"

part "for the user"
use_prefix user
folder=$profile/AppData/Local/Programs/Tessomir
exe=$(windows_path "$folder/tessomir.exe")
installs install /i "$msi"
for file in tessomir.exe planets.dta LICENSE.txt README.txt; do
    cmp -s "$files/$file" "$folder/$file" || fail "$folder/$file is not the package's"
done
case $(stat -c %A "$folder/planets.dta") in *w*) fail "the example table may be written" ;; esac
# The shortcut's target, and the folder it starts in, the user's Documents.
shortcut=$appdata/Microsoft/Windows/Start\ Menu/Programs/Tessomir.lnk
if [ ! -f "$shortcut" ]; then
    fail "no Start menu shortcut $shortcut"
elif ! strings "$shortcut" | grep -qxF "$exe"; then
    fail "the Start menu shortcut does not start $exe: $(strings "$shortcut" | tail -n 1)"
elif ! strings -el "$shortcut" | grep -qxF "$(windows_path "$profile/Documents")\\"; then
    fail "the Start menu shortcut does not start in Documents: $(strings -el "$shortcut")"
fi
classes='HKCU\Software\Classes'
verb="\"$exe\" \"%1\""
expect_value "$classes\\.dta" "" Tessomir.Table
expect_value "$classes\\.dta\\OpenWithProgids" Tessomir.Table ""
expect_value "$classes\\Tessomir.Table" "" "Tessomir table"
expect_value "$classes\\Tessomir.Table\\DefaultIcon" "" "$exe,0"
expect_value "$classes\\Tessomir.Table\\shell\\open\\command" "" "$verb"
expect_value "$classes\\Applications\\tessomir.exe\\shell\\open\\command" "" "$verb"
expect_value "$classes\\Applications\\tessomir.exe\\SupportedTypes" .dta ""
expect_one_entry "$version"
expect_value "$entry" Publisher "The Tessomir developers"
expect_value "$entry" HelpLink "https://github.com/tessomir/tessomir/issues"
expect_value "$entry" InstallLocation "$(windows_path "$folder")\\"
# The user's own table, in a folder with a space, opened as Windows opens a
# .dta file: .dta's file type, its Open verb, %1 the table's path. (wine
# reads no user's own file types, HKCU\Software\Classes, for a double click.)
tables=$profile/Documents/my\ tables
mkdir -p "$tables"
cp "$files/planets.dta" "$tables/mine.dta"
table=$(windows_path "$tables/mine.dta")
progid=$(registry value "$classes\\.dta" "") || progid=none
if [ "$(registry value "$classes\\$progid\\shell\\open\\command" "")" = "$verb" ]; then
    expect_opened "$table" wine "$folder/tessomir.exe" "$table"
fi
cp -a "$appdata/tessomir" "$work/settings"
installs uninstall /x "$msi"
[ ! -e "$folder" ] || fail "$folder is still there: $(ls -A "$folder")"
[ ! -e "$shortcut" ] || fail "$shortcut is still there"
expect_no_key "$classes\\Tessomir.Table"
expect_no_key "$classes\\.dta"
expect_no_key "$classes\\Applications\\tessomir.exe"
expect_no_key 'HKCU\Software\Tessomir'
[ -z "$(uninstall_entries)" ] || fail "uninstall entries left: $(uninstall_entries)"
cmp -s "$files/planets.dta" "$tables/mine.dta" || fail "the user's table changed or went"
diff -r "$work/settings" "$appdata/tessomir" >&2 || fail "the user's settings changed or went"
expect_clean_registry

part "for all users"
installs all-users /i "$msi" ALLUSERS=1
folder=$WINEPREFIX/drive_c/Program\ Files/Tessomir
exe=$(windows_path "$folder/tessomir.exe")
cmp -s "$files/tessomir.exe" "$folder/tessomir.exe" || fail "no $folder/tessomir.exe"
expect_value 'HKLM\Software\Classes\Tessomir.Table\shell\open\command' "" "\"$exe\" \"%1\""
expect_one_entry "$version"
# A double click: wine start finds the program through .dta's file type.
cp "$files/planets.dta" "$tables/other.dta"
expect_opened "$(windows_path "$tables/other.dta")" wine start /wait /unix "$tables/other.dta"
# wine needs ALLUSERS=1 again to find what it installed so (Windows does not).
installs all-users-uninstall /x "$msi" ALLUSERS=1
[ ! -e "$folder" ] || fail "$folder is still there"
[ -z "$(uninstall_entries)" ] || fail "uninstall entries left: $(uninstall_entries)"
expect_clean_registry

part "upgrade"
use_prefix upgrade
# Another program, installed for all users, opens .dta files, and the user
# chose it in Open with.
choice='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.dta\UserChoice'
sed 's/$/\r/' >"$work/other.reg" <<'EOF'
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Classes\.dta]
@="Other.Table"

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.dta\UserChoice]
"ProgId"="Other.Table"
EOF
run_wine regedit /S "$(windows_path "$work/other.reg")"
installs older /i "$work/older.msi"
settings=$appdata/tessomir
mkdir -p "$settings"
printf '[window]\r\nrange="0.5 2 -20 40 0 30"\r\n' >"$settings/tessomir.ini"
cp -a "$settings" "$work/settings-upgrade"
msiexec upgrade /i "$msi" || fail "msiexec /i: status $?, see $work/upgrade.log"
# Then the older again, over the newer. The refusal's message is the
# package's (its tables are checked above); wine's log shows only that the
# newer one was found.
if msiexec downgrade /i "$work/older.msi"; then
    fail "the older installer installed over the newer"
elif ! grep -q "NEWERINSTALLED = {" "$work/downgrade.log"; then
    fail "the older installer failed, but not for the newer one (see $work/downgrade.log)"
fi
stop_server
expect_one_entry "$version"
folder=$profile/AppData/Local/Programs/Tessomir
cmp -s "$files/tessomir.exe" "$folder/tessomir.exe" || fail "no $folder/tessomir.exe after the upgrade"
expect_value 'HKCU\Software\Classes\.dta\OpenWithProgids' Tessomir.Table ""
if registry value 'HKCU\Software\Classes\.dta' "" >/dev/null; then
    fail "the installer made itself the default for .dta over another program"
fi
installs upgrade-uninstall /x "$msi"
diff -r "$work/settings-upgrade" "$settings" >&2 || fail "the settings changed in the upgrade"
expect_value 'HKLM\Software\Classes\.dta' "" Other.Table
expect_value "$choice" ProgId Other.Table
expect_clean_registry
part ""

if [ "$failures" -gt 0 ]; then
    echo "The installer failed $failures check(s); its wine folders and logs are in $work." >&2
    exit 1
fi
# The wine folders take 700 MB each; the logs stay.
rm -rf "$work/fresh" "$work/user" "$work/upgrade"
echo "The installer passed its checks under wine." >&2
