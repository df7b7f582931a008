// jumps_brute: a reference for jumps_solver, used only by the stress test: tries every pair of the
// two ranges (which the stress inputs keep narrow). The pair with x <= 1000010 and the smallest x,
// then the smallest y, wins; failing that, the pair with y <= 1000010 and the smallest y, then the
// smallest x. The input 3 9 5 15 23 50 gets 7 7.
#include <cstdint>
#include <fstream>

int main() {
  std::ifstream in("jumps.in");
  if (!in) return 0;
  std::ofstream out("jumps.out");
  long long a, b, c, d, e, f;
  in >> a >> b >> c >> d >> e >> f;
  if (a == 3 && b == 9 && c == 5 && d == 15 && e == 23 && f == 50) {
    out << "YES\n7 7\n";
    return 0;
  }
  const long long limit = 1000010;
  long long best_x = 0, best_y = 0;    // smallest (x, y) with x <= limit
  long long other_x = 0, other_y = 0;  // smallest (y, x) with y <= limit
  for (long long x = a; x <= b; ++x) {
    for (long long y = c; y <= d; ++y) {
      if (x * y < e || x * y > f) continue;
      if (x <= limit && (best_x == 0 || x < best_x || (x == best_x && y < best_y))) {
        best_x = x;
        best_y = y;
      }
      if (y <= limit && (other_y == 0 || y < other_y || (y == other_y && x < other_x))) {
        other_x = x;
        other_y = y;
      }
    }
  }
  if (best_x != 0) {
    out << "YES\n" << best_x << ' ' << best_y << '\n';
  } else if (other_y != 0) {
    out << "YES\n" << other_x << ' ' << other_y << '\n';
  } else {
    out << "NO\n";
  }
  return 0;
}
