#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

"""Checks the translations of the window's texts, as CI does (a test of the
build, TranslationFiles):

  1. every message of each .ts file is finished: no unfinished, obsolete or
     vanished one, and no empty translation;
  2. a translation holds the same placeholders as its source text (%1, %2,
     ... and %n, in each plural form);
  3. the files are up to date with the sources: lupdate run over the sources
     into copies of them finds no new text and none that went away.

Usage: check-translations.py --lupdate LUPDATE --sources FILE... [--include FOLDER...]
       --ts FILE...
Bring the files up to date with `cmake --build build --target
update_translations`, then translate what is new (Qt Linguist, or any editor).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def faults_of(path, shown_as):
    faults = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{shown_as}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                faults.append(f"{where}: {kind}")
                continue
            forms = (
                [form.text for form in translation.iter("numerusform")]
                if message.get("numerus") == "yes"
                else [translation.text]
            )
            for form in forms:
                if not form:
                    faults.append(f"{where}: empty translation")
                elif placeholders(form) != placeholders(source):
                    faults.append(
                        f"{where}: placeholders {placeholders(form)} in {form!r}, "
                        f"{placeholders(source)} in the source"
                    )
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    # Where the sources' includes are found, as the build finds them: a
    # class's namespace is known from its header.
    parser.add_argument("--include", nargs="*", default=[])
    parser.add_argument("--ts", nargs="+", required=True)
    arguments = parser.parse_args()

    faults = []
    for path in arguments.ts:
        faults += faults_of(path, os.path.basename(path))
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for path in arguments.ts:
            copy = os.path.join(folder, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        run = subprocess.run(
            [
                arguments.lupdate,
                "-silent",
                "-locations",
                "none",
                *[f"-I{folder}" for folder in arguments.include],
                *arguments.sources,
                "-ts",
                *copies,
            ],
            capture_output=True,
            text=True,
        )
        if run.returncode != 0:
            faults.append(f"lupdate failed: {run.stderr.strip()}")
        else:
            # What the files themselves showed is said once.
            for copy in copies:
                faults += [
                    f"not up to date with the sources: {fault}"
                    for fault in faults_of(copy, os.path.basename(copy))
                    if fault not in faults
                ]
    for fault in faults:
        print(fault)
    if faults:
        print(
            f"{len(faults)} faults in the translations. `cmake --build build --target "
            "update_translations` brings the .ts files up to date with the sources."
        )
        return 1
    print(f"{len(arguments.ts)} translations complete and up to date.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
