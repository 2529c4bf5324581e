#!/usr/bin/env python3
"""Runs clang-tidy (settings in the top folder's .clang-tidy) over the game's own sources.

The release build compiles with GCC and a GCC precompiled header, which clang cannot read, so
the compile database is copied to build/tidy with the precompiled header's include swapped for
the same header as plain text. Only files under src/ and tools/ are checked. Prints every
finding once and exits 1 if there is one; clang-tidy's whole output is kept in
build/tidy/report.txt.

usage: run-tidy.py [-j JOBS] [--fix] [-v] [FILE_REGEX]
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, "build", "release")
OUT = os.path.join(ROOT, "build", "tidy")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-j", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--fix", action="store_true", help="apply the fixes clang-tidy suggests")
    parser.add_argument("-v", "--verbose", action="store_true", help="name each file as it is done")
    parser.add_argument("files", nargs="?", default="", help="check only the files this matches")
    args = parser.parse_args()

    database = os.path.join(BUILD, "compile_commands.json")
    if not os.path.exists(database):
        sys.exit("no %s: configure the release build first" % database)
    os.makedirs(OUT, exist_ok=True)
    plain_header = os.path.join(OUT, "pch.hxx")
    pch = re.compile(r"-include \S*cmake_pch\.hxx")
    wanted = re.compile(r"^%s/(src|tools)/" % re.escape(ROOT))
    entries = []
    for entry in json.load(open(database)):
        if not wanted.match(entry["file"]):
            continue
        match = pch.search(entry["command"])
        if match and not os.path.exists(plain_header):
            shutil.copyfile(match.group(0).split()[1], plain_header)
        command = pch.sub("-include " + plain_header, entry["command"]).replace(" -Winvalid-pch", "")
        entries.append(dict(entry, command=command))
    with open(os.path.join(OUT, "compile_commands.json"), "w") as out:
        json.dump(entries, out, indent=1)

    missing = [e["file"] for e in entries if not os.path.exists(e["file"])]
    if missing:
        sys.exit("missing sources (build the release preset first): " + " ".join(missing))

    # The engine and the rules first, the authored content last: a run cut short has then
    # looked where a fault costs most.
    order = ["src/engine/", "src/core/", "src/world/", "src/player/", "src/screens/", "src/sidegames/",
             "src/app/", "tools/", "src/"]

    def rank(path):
        relative = os.path.relpath(path, ROOT)
        return next(i for i, start in enumerate(order) if relative.startswith(start)), relative

    files = sorted((e["file"] for e in entries if re.search(args.files, e["file"])), key=rank)
    findings = set()
    failed = []

    fixes = os.path.join(OUT, "fixes")
    shutil.rmtree(fixes, ignore_errors=True)
    os.makedirs(fixes)

    def check(path):
        name = os.path.join(fixes, os.path.relpath(path, ROOT).replace("/", "_") + ".yaml")
        return path, subprocess.run(["clang-tidy", "-p", OUT, "--quiet", "--export-fixes=" + name, path],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    report = open(os.path.join(OUT, "report.txt"), "w")
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.j) as pool:
        for done, (path, run) in enumerate(pool.map(check, files), 1):
            if args.verbose:
                print("[%d/%d] %s" % (done, len(files), os.path.relpath(path, ROOT)), flush=True)
            report.write(run.stdout)
            report.flush()
            if run.returncode != 0:
                failed.append(os.path.relpath(path, ROOT))
                print(run.stdout[-4000:], flush=True)
            for line in run.stdout.splitlines():
                found = re.match(r"^(/\S+:\d+:\d+): (warning|error): (.*)$", line)
                if found:
                    findings.add("%s: %s" % (os.path.relpath(found.group(1), ROOT), found.group(3)))
    if args.fix:
        # Each file's suggested fixes were kept apart; applied together, a header's fix found
        # from several files is made once.
        subprocess.run(["clang-apply-replacements", fixes], check=True)
    for finding in sorted(findings):
        print(finding)
    if findings or failed:
        print("clang-tidy: %d findings, %d files not checked" % (len(findings), len(failed)))
        return 1
    print("clang-tidy: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
