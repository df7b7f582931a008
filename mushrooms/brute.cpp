// mushrooms_brute: a reference for mushrooms_solver, used only by the stress test: tries every
// five values from 0 up to the largest of the ten numbers (no value can exceed a sum it takes part
// in) and answers "YES" when one choice gives all ten pair sums, in the pair order {0,1} {0,2}
// ... {3,4}.
#include <algorithm>
#include <fstream>

int main() {
  std::ifstream in("mushrooms.in");
  if (!in) return 0;
  std::ofstream out("mushrooms.out");
  long long sum[10];
  for (long long& s : sum) in >> s;
  long long top = *std::max_element(sum, sum + 10);
  long long v[5];
  bool found = false;
  for (v[0] = 0; v[0] <= top && !found; ++v[0])
    for (v[1] = 0; v[1] <= top && !found; ++v[1])
      for (v[2] = 0; v[2] <= top && !found; ++v[2])
        for (v[3] = 0; v[3] <= top && !found; ++v[3])
          for (v[4] = 0; v[4] <= top && !found; ++v[4]) {
            bool all = true;
            int k = 0;
            for (int i = 0; i < 5; ++i)
              for (int j = i + 1; j < 5; ++j) all = all && v[i] + v[j] == sum[k++];
            found = all;
          }
  out << (found ? "YES\n" : "NO\n");
  return 0;
}
