#!/usr/bin/env python3
"""package_replay.py ZIP [--large]: replays a problem package as a judge uses one, from the zip
alone, in an empty folder (cmake/packages.cmake registers it for every package, label packages):

  - problem.xml is well-formed, holds only the elements, attributes and values an importer takes
    (ejudge's parser refuses any other), its test-count equals its tests, every path it names is
    in the archive, and every file of the archive is named by it or is a test;
  - every source compiles alone with g++ -std=c++17 -O2 (the checker also with -DCMS);
  - every generated test's cmd prints its file byte for byte, and the validator accepts every test;
  - the main solution writes each test's answer, which the checker accepts, and the checker rejects
    a planted wrong answer (exit 1) and a planted malformed one (exit 2); under -DCMS it prints 1.0
    and 0.0 for them;
  - every other solution earns its tag on every test, run under the package's limits.
The largest tests (the generated ones of the bench, "bench profile ...") are replayed with
--large only, which the build gives a few packages, or for every package with PACKAGES_REPLAY=all
in the environment, so that the quick suite stays quick. Prints one line a check; exit 1 at the first fault, naming it."""

import hashlib
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zipfile

# What problem.xml may hold: each element's attributes, and the values an attribute may take.
ELEMENTS = {
    "problem": {"revision", "short-name"},
    "names": set(), "name": {"language", "value"},
    "statements": set(), "statement": {"charset", "language", "mathjax", "path", "type"},
    "judging": {"cpu-name", "cpu-speed", "input-file", "output-file", "run-count", "extra-config"},
    "testset": {"name"}, "time-limit": set(), "memory-limit": set(), "test-count": set(),
    "input-path-pattern": set(), "answer-path-pattern": set(), "tests": set(),
    "test": {"group", "method", "points", "sample", "cmd", "description", "from-file", "verdict"},
    "files": set(), "executables": set(), "executable": set(), "source": {"path", "type"},
    "assets": set(), "checker": {"type"}, "copy": {"path"}, "validators": set(),
    "validator": set(), "solutions": set(), "solution": {"tag"},
}
VALUES = {
    "method": {"manual", "generated"},
    "sample": {"true", "false"},
    "tag": {"main", "accepted", "rejected", "wrong-answer", "time-limit-exceeded",
            "memory-limit-exceeded", "time-limit-exceeded-or-accepted",
            "time-limit-exceeded-or-memory-limit-exceeded", "presentation-error", "failed"},
    "type": {"cpp.g++17", "testlib", "application/x-tex", "text/html", "application/pdf"},
}
# The verdicts each tag allows, and the one it needs at least once (None: none needed).
TAGS = {
    "main": ({"OK"}, None), "accepted": ({"OK"}, None),
    "time-limit-exceeded-or-accepted": ({"OK", "TLE"}, None),
    "time-limit-exceeded": ({"OK", "TLE"}, "TLE"),
    "time-limit-exceeded-or-memory-limit-exceeded": ({"OK", "TLE", "MLE"}, None),
    "memory-limit-exceeded": ({"OK", "MLE"}, "MLE"),
    "wrong-answer": ({"OK", "WA"}, "WA"), "presentation-error": ({"OK", "PE"}, "PE"),
    "failed": ({"OK", "FAIL"}, "FAIL"),
    "rejected": ({"OK", "WA", "PE", "TLE", "MLE", "RE", "FAIL"}, None),
}


# The limit is CPU time, as a judge's is; the wall cap only stops a run that sleeps, and is wide
# so that replays side by side on a loaded machine see the verdicts the package was made with.
WALL_SECONDS = 60


class Fault(Exception):
    pass


def check(condition, why):
    if not condition:
        raise Fault(why)


def read_xml(root):
    try:
        tree = ET.parse(os.path.join(root, "problem.xml"))
    except (ET.ParseError, OSError) as error:
        raise Fault(f"problem.xml is not well-formed XML: {error}")
    for element in tree.iter():
        check(element.tag in ELEMENTS, f"problem.xml: element <{element.tag}> is not one an importer takes")
        for name, value in element.attrib.items():
            check(name in ELEMENTS[element.tag], f"problem.xml: <{element.tag} {name}=...> is not taken")
            if name in VALUES:
                check(value in VALUES[name], f"problem.xml: {name}=\"{value}\" is not a value taken")
    return tree.getroot()


def check_files(root, problem):
    tests = problem.findall("./judging/testset/tests/test")
    count = problem.findtext("./judging/testset/test-count")
    check(count == str(len(tests)), f"test-count {count}, but {len(tests)} tests")
    named = {e.get("path") for e in problem.iter() if e.get("path")}
    for path in named:
        check(os.path.isfile(os.path.join(root, path)), f"problem.xml names {path}, which is not in the archive")
    test_files = set()
    for number in range(1, len(tests) + 1):
        test_files |= {f"tests/{number:02d}", f"tests/{number:02d}.a"}
    for path in test_files:
        check(os.path.isfile(os.path.join(root, path)), f"no {path} in the archive")
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), root)
            check(path in named or path in test_files or path == "problem.xml",
                  f"{path} is in the archive, but problem.xml names it not")
    return tests


def compiler_version():
    if not hasattr(compiler_version, "text"):
        compiler_version.text = subprocess.run(["g++", "--version"], capture_output=True).stdout
    return compiler_version.text


def compile_alone(root, source, work, flags=()):
    """Compiles `source` of the archive alone, in an empty folder of its own: no include path.
    With a cache folder (PACKAGES_REPLAY_CACHE), a file of the same bytes compiled with the same
    flags and compiler before, by any package's replay, is not compiled again: the packages of a
    task share their generator and solutions."""
    name = os.path.splitext(os.path.basename(source))[0] + ("-cms" if flags else "")
    command = ["g++", "-std=c++17", "-O2", *flags]
    with open(os.path.join(root, source), "rb") as f:
        key = hashlib.sha256(f.read() + " ".join(command).encode() + compiler_version()).hexdigest()
    cache = os.environ.get("PACKAGES_REPLAY_CACHE")
    cached = os.path.join(cache, key) if cache else None
    if cached and os.path.isfile(cached):
        return cached
    folder = os.path.join(work, "build-" + name)
    os.makedirs(folder)
    shutil.copy(os.path.join(root, source), folder)
    binary = os.path.join(work, name)
    result = subprocess.run([*command, "-o", binary, os.path.basename(source)],
                            cwd=folder, capture_output=True, text=True)
    check(result.returncode == 0, f"{source} does not compile alone: {result.stderr[:2000]}")
    if not cached:
        return binary
    # Another replay may write the same key at the same time: each renames a file of its own.
    os.makedirs(cache, exist_ok=True)
    own = f"{cached}.{os.getpid()}"
    shutil.copy(binary, own)
    os.replace(own, cached)
    return cached


def limits_of(problem):
    seconds = int(problem.findtext("./judging/testset/time-limit")) / 1000
    memory = int(problem.findtext("./judging/testset/memory-limit"))
    return seconds, memory


def run_solution(binary, task, test, work, seconds, memory):
    """Runs `binary` in a fresh folder holding TASK.in: its verdict as a process and its output."""
    folder = tempfile.mkdtemp(dir=work)
    shutil.copy(test, os.path.join(folder, task + ".in"))
    start = time.monotonic()

    def limit():
        # A spinner gets SIGXCPU at the limit's next whole second; the limit is judged below.
        whole = int(seconds) + (0 if seconds == int(seconds) else 1)
        resource.setrlimit(resource.RLIMIT_CPU, (whole, whole + 1))
        os.setpgid(0, 0)

    process = subprocess.Popen([binary], cwd=folder, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=limit)
    while True:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() - start > WALL_SECONDS:
            os.killpg(process.pid, signal.SIGKILL)
            pid, status, usage = os.wait4(process.pid, 0)
            break
        time.sleep(0.005)
    process.returncode = 0  # reaped here: Popen must not wait for it again
    cpu = usage.ru_utime + usage.ru_stime
    output = os.path.join(folder, task + ".out")
    out_of_cpu = os.WIFSIGNALED(status) and os.WTERMSIG(status) in (signal.SIGXCPU, signal.SIGKILL)
    if cpu > seconds or out_of_cpu or time.monotonic() - start > WALL_SECONDS:
        return "TLE", None
    if usage.ru_maxrss * 1024 > memory:
        return "MLE", None
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        return "RE", None
    if not os.path.isfile(output):
        return "PE", None
    return "OK", output


def checker_status(checker, test, output, answer):
    return subprocess.run([checker, test, output, answer], capture_output=True).returncode


def planted(answer_text):
    """A wrong answer: the last number one more, or the last YES or NO turned over."""
    tokens = answer_text.split()
    for i in range(len(tokens) - 1, -1, -1):
        if tokens[i] in ("YES", "NO"):
            tokens[i] = "NO" if tokens[i] == "YES" else "YES"
            return " ".join(tokens) + "\n"
        try:
            tokens[i] = str(int(tokens[i]) + 1)
            return " ".join(tokens) + "\n"
        except ValueError:
            continue
    return None


def replay(zip_path, large_too):
    name = os.path.splitext(os.path.basename(zip_path))[0]
    work = tempfile.mkdtemp(prefix="replay-")
    try:
        root = os.path.join(work, "package")
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(root)
        problem = read_xml(root)
        tests = check_files(root, problem)
        print(f"{name}: problem.xml well-formed, its names and values taken, {len(tests)} tests, every file named")
        task = problem.find("./judging").get("input-file").rsplit(".", 1)[0]
        seconds, memory = limits_of(problem)

        checker = compile_alone(root, "files/check.cpp", work)
        cms_checker = compile_alone(root, "files/check.cpp", work, ("-DCMS",))
        check(open(os.path.join(root, "check.cpp"), "rb").read() ==
              open(os.path.join(root, "files/check.cpp"), "rb").read(), "check.cpp is not files/check.cpp")
        validator = compile_alone(root, "files/validator.cpp", work)
        generator = compile_alone(root, "files/gen.cpp", work)
        solutions = [(s.get("tag"), s.find("source").get("path")) for s in problem.iter("solution")]
        main = [path for tag, path in solutions if tag == "main"]
        check(len(main) == 1, "not one main solution")
        main_binary = compile_alone(root, main[0], work)
        print(f"{name}: the checker (both conventions), validator, generator and main solution compile alone")

        chosen = []
        for number, test in enumerate(tests, 1):
            large = (test.get("description") or "").startswith("bench ")
            if large and not large_too:
                continue
            chosen.append((number, test))
        planted_wrong = planted_malformed = False
        for number, test in chosen:
            path = os.path.join(root, f"tests/{number:02d}")
            answer = path + ".a"
            if test.get("method") == "generated":
                words = test.get("cmd").split()
                check(words[0] == "gen", f"test {number}: cmd {test.get('cmd')} names no gen")
                made = subprocess.run([generator, *words[1:]], capture_output=True).stdout
                check(made == open(path, "rb").read(), f"test {number}: gen {' '.join(words[1:])} does not print its file")
            with open(path, "rb") as stdin:
                valid = subprocess.run([validator], stdin=stdin, capture_output=True, text=True)
            check(valid.returncode == 0, f"test {number}: the validator rejects it: {valid.stderr.strip()}")
            verdict, output = run_solution(main_binary, task, path, work, seconds, memory)
            check(verdict == "OK", f"test {number}: the main solution's run is {verdict}")
            check(open(output, "rb").read() == open(answer, "rb").read(),
                  f"test {number}: the main solution writes other than tests/{number:02d}.a")
            status = checker_status(checker, path, output, answer)
            check(status == 0, f"test {number}: the checker gives {status} on the jury's own answer")
            cms = subprocess.run([cms_checker, path, answer, output], capture_output=True, text=True)
            check(cms.returncode == 0 and cms.stdout.split("\n")[0].strip() == "1.0",
                  f"test {number}: under CMS the checker does not score the jury's answer 1.0")
            wrong_text = planted(open(answer).read())
            if not planted_wrong and wrong_text is not None:
                wrong = os.path.join(work, "wrong")
                open(wrong, "w").write(wrong_text)
                if checker_status(checker, path, wrong, answer) == 1:
                    cms = subprocess.run([cms_checker, path, answer, wrong], capture_output=True, text=True)
                    check(cms.returncode == 0 and cms.stdout.split("\n")[0].strip() == "0.0",
                          f"test {number}: under CMS the checker does not score a wrong answer 0.0")
                    planted_wrong = True
            if not planted_malformed:
                malformed = os.path.join(work, "malformed")
                open(malformed, "w").write(open(answer).read() + " x\n")
                status = checker_status(checker, path, malformed, answer)
                check(status == 2, f"test {number}: the checker gives {status}, not 2, on an answer with a token after it")
                planted_malformed = True
        check(planted_wrong, "no test where the checker judges a planted wrong answer wrong (exit 1)")
        print(f"{name}: {len(chosen)} tests replayed: generated ones made again, valid, answered by the main "
              "solution and accepted; a planted wrong answer is 1, a malformed one 2, and 0.0 under CMS")

        for tag, source in solutions:
            if tag == "main":
                continue
            binary = compile_alone(root, source, work)
            allowed, needed = TAGS[tag]
            seen = set()
            for number, _ in chosen:
                path = os.path.join(root, f"tests/{number:02d}")
                verdict, output = run_solution(binary, task, path, work, seconds, memory)
                if verdict == "OK":
                    status = checker_status(checker, path, output, path + ".a")
                    verdict = {0: "OK", 1: "WA", 2: "PE"}.get(status, "FAIL")
                seen.add(verdict)
                check(verdict in allowed, f"{source}, tagged {tag}, is {verdict} on test {number}")
            check(needed is None or needed in seen, f"{source}, tagged {tag}, is never {needed}")
            print(f"{name}: {source} earns its tag {tag} ({', '.join(sorted(seen))})")
    except Fault as fault:
        print(f"FAIL {name}: {fault}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    large_too = "--large" in arguments or os.environ.get("PACKAGES_REPLAY") == "all"
    zips = [a for a in arguments if a != "--large"]
    if len(zips) != 1:
        print(__doc__)
        sys.exit(2)
    sys.exit(replay(zips[0], large_too) or 0)
