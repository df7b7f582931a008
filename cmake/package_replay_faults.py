#!/usr/bin/env python3
"""package_replay_faults.py REPLAY ZIP: the package replay (cmake/package_replay.py) on a package
whose one fault is planted at a time, in a copy of ZIP. The package as it stands must pass; with
each fault of the table below the replay must fail, naming it (the text after FAIL holds the
expected words). Exit 1 when a fault passes or fails for another reason."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile


def edit(path, change):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(change(text))


def xml(root, change):
    edit(os.path.join(root, "problem.xml"), change)


def first_generated(root):
    tests = re.findall(r"<test [^>]*>", open(os.path.join(root, "problem.xml")).read())
    return next(n for n, t in enumerate(tests, 1) if 'method="generated"' in t)


def checker(root, change):
    """The same change to files/check.cpp and its copy check.cpp."""
    for path in ("files/check.cpp", "check.cpp"):
        edit(os.path.join(root, path), change)


def append(path, text):
    with open(path, "a") as f:
        f.write(text)


# Planted under CMS or not: a main of the fault's own before the checker's, which is renamed.
def checker_main(guard, body):
    def change(text):
        return (f"#{guard}\n#include <cstdio>\nint main(int argc, char** argv) {{ (void)argc; (void)argv; {body} }}\n"
                "#define main real_main\n#endif\n" + text)
    return change


FAULTS = [
    ("problem.xml cut short", lambda r: xml(r, lambda t: t[: len(t) // 2]), "not well-formed XML"),
    ("an element no importer takes", lambda r: xml(r, lambda t: t.replace("<names>", "<extra/><names>")),
     "element <extra> is not one an importer takes"),
    ("an attribute no importer takes", lambda r: xml(r, lambda t: t.replace('<testset name="tests">',
                                                                            '<testset name="tests" size="1">')),
     "<testset size=...> is not taken"),
    ("a tag no importer takes", lambda r: xml(r, lambda t: t.replace('tag="main"', 'tag="best"')),
     'tag="best" is not a value taken'),
    ("a test-count off by one", lambda r: xml(r, lambda t: re.sub(
        r"<test-count>(\d+)</test-count>", lambda m: f"<test-count>{int(m.group(1)) + 1}</test-count>", t)),
     "test-count"),
    ("a named file left out", lambda r: os.remove(os.path.join(r, "files/gen.cpp")),
     "names files/gen.cpp, which is not in the archive"),
    ("a file nothing names", lambda r: append(os.path.join(r, "notes.txt"), "notes\n"),
     "notes.txt is in the archive, but problem.xml names it not"),
    ("a source that needs an include path", lambda r: edit(os.path.join(r, "files/gen.cpp"),
                                                            lambda t: '#include "rng.h"\n' + t),
     "files/gen.cpp does not compile alone"),
    ("check.cpp unlike files/check.cpp", lambda r: append(os.path.join(r, "check.cpp"), "\n"),
     "check.cpp is not files/check.cpp"),
    ("a generated test unlike its cmd", lambda r: append(os.path.join(r, f"tests/{first_generated(r):02d}"), "\n0\n"),
     "does not print its file"),
    ("a test the validator rejects", lambda r: edit(os.path.join(r, "tests/01"), lambda t: "x\n"),
     "the validator rejects it"),
    ("an answer unlike the main solution's", lambda r: append(os.path.join(r, "tests/01.a"), "\n"),
     "the main solution writes other than tests/01.a"),
    # It finds an answer with a token after it malformed, and any other right.
    ("a checker that finds nothing wrong", lambda r: checker(r, checker_main("ifndef CMS", (
        'std::FILE* f = std::fopen(argv[2], "rb"); char b[1 << 16]; '
        'std::size_t n = f ? std::fread(b, 1, sizeof b, f) : 0; return n > 1 && b[n - 2] == \'x\' ? 2 : 0;'))),
     "the checker judges a planted wrong answer wrong"),
    ("a checker that finds everything wrong", lambda r: checker(r, checker_main("ifndef CMS", "return 1;")),
     "the checker gives 1 on the jury's own answer"),
    ("a checker that finds everything right", lambda r: checker(r, checker_main("ifndef CMS", "return 0;")),
     "the checker gives 0, not 2, on an answer with a token after it"),
    ("a CMS checker that scores anything 0.0",
     lambda r: checker(r, checker_main("ifdef CMS", 'std::puts("0.0"); return 0;')),
     "does not score the jury's answer 1.0"),
    ("a CMS checker that scores anything 1.0",
     lambda r: checker(r, checker_main("ifdef CMS", 'std::puts("1.0"); return 0;')),
     "does not score a wrong answer 0.0"),
    ("a tag the solution does not earn", lambda r: xml(r, lambda t: re.sub(
        r'tag="time-limit-exceeded-or-accepted"', 'tag="accepted"', t, count=1)), "tagged accepted, is TLE"),
]


def main():
    replay, zip_path = sys.argv[1:3]
    work = tempfile.mkdtemp(prefix="replay-faults-")
    failures = 0
    try:
        def run(path):
            result = subprocess.run([sys.executable, replay, path], capture_output=True, text=True)
            return result.returncode, result.stdout + result.stderr

        status, said = run(zip_path)
        if status != 0:
            print(f"the package as it stands does not pass:\n{said}")
            return 1
        for what, plant, due in FAULTS:
            root = os.path.join(work, "package")
            shutil.rmtree(root, ignore_errors=True)
            with zipfile.ZipFile(zip_path) as archive:
                archive.extractall(root)
            plant(root)
            planted = os.path.join(work, os.path.basename(zip_path))
            with zipfile.ZipFile(planted, "w") as archive:
                for folder, _, files in os.walk(root):
                    for name in files:
                        path = os.path.join(folder, name)
                        archive.write(path, os.path.relpath(path, root))
            status, said = run(planted)
            fail_lines = [line for line in said.splitlines() if line.startswith("FAIL ")]
            if status == 0 or not any(due in line for line in fail_lines):
                print(f"with {what}: not a FAIL naming '{due}', but (exit {status}):\n{said}")
                failures += 1
            else:
                print(f"ok: {what}: {fail_lines[0]}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(FAULTS)} planted faults, {failures} not caught as due")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
