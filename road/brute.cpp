// road_brute: a reference for road_solver written from the definition, used only by the stress
// test: every present value with the time of its most recent addition; the latest value is the one
// with the largest time, found by scanning them all. It ends where road_solver does, at the first
// number that cannot be read, and writes its lines at the end.
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

struct Entry {
  long long value;
  int added_at;
};

std::vector<Entry> present;

// The index in `present` of the latest value, or -1 when none is present.
int latest_index() {
  int best = -1;
  for (int i = 0; i < static_cast<int>(present.size()); ++i) {
    if (best < 0 || present[static_cast<std::size_t>(i)].added_at >
                        present[static_cast<std::size_t>(best)].added_at) {
      best = i;
    }
  }
  return best;
}

void remove_value(long long value) {
  for (std::size_t i = 0; i < present.size(); ++i) {
    if (present[i].value == value) {
      present.erase(present.begin() + static_cast<long>(i));
      return;
    }
  }
}

}  // namespace

int main() {
  if (!std::freopen("road.in", "rt", stdin) || !std::freopen("road.out", "wt", stdout)) return 0;
  int m = 0;
  if (!(std::cin >> m)) return 0;
  std::vector<long long> answers;
  for (int time = 0; time < m; ++time) {
    int v;
    if (!(std::cin >> v)) break;
    if (v > 0) {
      remove_value(v);
      present.push_back({v, time});
    } else if (v < 0) {
      remove_value(-static_cast<long long>(v));
    } else if (latest_index() >= 0) {
      present.erase(present.begin() + latest_index());
    }
    int latest = latest_index();
    answers.push_back(latest < 0 ? 0 : present[static_cast<std::size_t>(latest)].value);
  }
  for (long long answer : answers) std::printf("%lld\n", answer);
  return 0;
}
