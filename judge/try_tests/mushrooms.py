# mushrooms: read ten pair sums s01 s02 s03 s04 s12 s13 s14 s23 s24 s34 from mushrooms.in
# and write YES to mushrooms.out when five non-negative integers x0..x4 have exactly these
# pair sums (x_i + x_j = s_ij), NO otherwise.  Exact integer arithmetic, constant time.
# Written by a contestant from mushrooms/statement.md alone, without a look at our code: the try
# tests' script, run by its interpreter from its own folder (judge try ... python3 mushrooms.py).
import os
import re

PAIRS = [(i, j) for i in range(5) for j in range(i + 1, 5)]
LO, HI = -2**31, 2**31 - 1


def read_ten(text):
    """Read ten decimal integers; stop at the first unreadable one (it and the rest count as 0,
    a number too wide counts as the nearest 32-bit end)."""
    nums, pos = [], 0
    token = re.compile(r'\s*([+-]?\d+)', re.ASCII)
    while len(nums) < 10:
        m = token.match(text, pos)
        if not m:
            break
        v = int(m.group(1))
        pos = m.end()
        if v < LO or v > HI:
            nums.append(max(LO, min(HI, v)))
            break
        nums.append(v)
    return nums + [0] * (10 - len(nums))


def solve(s):
    d = dict(zip(PAIRS, s))
    twice_x0 = d[0, 1] + d[0, 2] - d[1, 2]
    if twice_x0 < 0 or twice_x0 % 2:
        return False
    x = [twice_x0 // 2] + [d[0, i] - twice_x0 // 2 for i in range(1, 5)]
    return min(x) >= 0 and all(x[i] + x[j] == d[i, j] for i, j in PAIRS)


if os.path.exists('mushrooms.in'):
    with open('mushrooms.in') as f:
        values = read_ten(f.read())
    with open('mushrooms.out', 'w') as f:
        f.write('YES\n' if solve(values) else 'NO\n')
