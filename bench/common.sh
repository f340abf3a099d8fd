# Shell helpers the benchmark scripts share; sourced, never run.

# The median of numbers, one per line on stdin.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The clock in milliseconds.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
