// road: a collection of positive integers under m operations (v > 0 adds v and makes it the
// latest, v < 0 removes -v, v = 0 removes the latest); after each operation print the latest
// value still present, or 0.  Reads stdin, writes stdout.
// Method: all operations are read first, values are compressed by sorting; a stack holds every
// addition, a byte per distinct value says whether it is present, and stack entries whose value
// is gone are popped lazily when they reach the top (each pushed once, popped at most once).
// Time O(m log m) (the sort and binary searches); memory: the input text plus about 13 bytes
// per operation.
// Written by a contestant from road/statement.md alone, without a look at our code: the try
// tests' solution that reads standard input and writes standard output (judge try --stdio);
// its indices made unsigned to build under our warnings.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

static std::vector<char> in;
static size_t pos = 0;

// Reads one decimal integer (optional sign, digits) in 32-bit range; false if none can be read.
static bool readInt(int &out) {
    while (pos < in.size() && (in[pos] == ' ' || (in[pos] >= '\t' && in[pos] <= '\r'))) ++pos;
    bool neg = false;
    if (pos < in.size() && (in[pos] == '+' || in[pos] == '-')) neg = in[pos++] == '-';
    if (pos >= in.size() || in[pos] < '0' || in[pos] > '9') return false;
    int64_t v = 0;
    while (pos < in.size() && in[pos] >= '0' && in[pos] <= '9') {
        v = v * 10 + (in[pos++] - '0');
        if (v > static_cast<int64_t>(INT_MAX) + 1) return false;
    }
    if (neg) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

int main() {
    char buf[1 << 16];
    for (size_t n; (n = fread(buf, 1, sizeof buf, stdin)) > 0;) in.insert(in.end(), buf, buf + n);

    int m;
    if (!readInt(m) || m <= 0) return 0;
    std::vector<int> ops;
    for (int i = 0, v; i < m && readInt(v); ++i) ops.push_back(v);

    std::vector<int> keys;  // distinct positive values that additions make
    for (int v : ops) if (v > 0) keys.push_back(v);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    auto index = [&](int v) {  // index of v in keys, or keys.size() when absent
        auto it = std::lower_bound(keys.begin(), keys.end(), v);
        return (it != keys.end() && *it == v) ? size_t(it - keys.begin()) : keys.size();
    };

    std::vector<char> present(keys.size(), 0);
    std::vector<size_t> stack;  // indices of added values, in order of addition
    std::vector<char> outbuf;
    outbuf.reserve(1 << 20);
    for (int v : ops) {
        if (v > 0) {
            size_t k = index(v);
            present[k] = 1;
            stack.push_back(k);
        } else if (v < 0 && v != INT_MIN) {
            size_t k = index(-v);
            if (k < keys.size()) present[k] = 0;
        } else if (v == 0 && !stack.empty()) {
            present[stack.back()] = 0;  // the top is present after the cleanup below
            stack.pop_back();
        }
        while (!stack.empty() && !present[stack.back()]) stack.pop_back();
        int ans = stack.empty() ? 0 : keys[stack.back()];
        char tmp[16];
        int len = 0;
        do tmp[len++] = char('0' + ans % 10); while ((ans /= 10) > 0);
        while (len > 0) outbuf.push_back(tmp[--len]);
        outbuf.push_back('\n');
        if (outbuf.size() >= (1 << 20)) {
            fwrite(outbuf.data(), 1, outbuf.size(), stdout);
            outbuf.clear();
        }
    }
    fwrite(outbuf.data(), 1, outbuf.size(), stdout);
    return 0;
}
