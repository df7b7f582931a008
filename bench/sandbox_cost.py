#!/usr/bin/env python3
"""sandbox_cost.py JUDGE PROGRAM TASK INPUT [RUNS] [OTHER_JUDGE]: what a judged run costs, plain
and sandboxed, as the median wall time of RUNS (default 200) whole `JUDGE run` processes of
PROGRAM on INPUT each, the two kinds taken in turn so that the machine's noise falls on both;
with OTHER_JUDGE, its plain runs in the same turns (an older judge, say). Prints one line a kind:
its median in milliseconds and its difference from the plain runs'."""
import statistics
import subprocess
import sys
import time


def wall_ms(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000


def main():
    if len(sys.argv) not in (5, 6, 7):
        sys.exit(__doc__)
    judge, program, task, input_file = sys.argv[1:5]
    runs = int(sys.argv[5]) if len(sys.argv) > 5 else 200
    kinds = {"plain": [judge, "run", program, task, input_file],
             "sandboxed": [judge, "run", "--sandbox", program, task, input_file]}
    if len(sys.argv) > 6:
        kinds["other judge, plain"] = [sys.argv[6], "run", program, task, input_file]
    times = {kind: [] for kind in kinds}
    for _ in range(runs):
        for kind, command in kinds.items():
            times[kind].append(wall_ms(command))
    plain = statistics.median(times["plain"])
    for kind, samples in times.items():
        median = statistics.median(samples)
        print(f"{kind:20} median {median:7.3f} ms  ({median - plain:+.3f} ms), {runs} runs")


if __name__ == "__main__":
    main()
