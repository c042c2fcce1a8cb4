# Reads the soak run's RSS samples (CSV: seconds,rss_kb,options), prints the
# highest RSS of each minute and decides whether memory stayed flat.
#
# After the warm-up (the first fifth of the run: 2 minutes of the default 10),
# the highest RSS of the last quarter of what follows may exceed that of its
# second quarter by at most the margin. Only samples taken at the default
# options count ("default" in the third column), since a finer object detail
# or texture set rightly takes more memory while it is in force; a window with
# fewer than two such samples falls back to all of its samples, and says so.
# Exits 1 when memory grew, 2 when there are too few samples.
# Variables: run (seconds of play), margin_kb, margin_pct.
BEGIN {
  FS = ","
  n = 0
}
NR > 1 && $1 != "" && $2 != "" {
  t[n] = $1 + 0
  r[n] = $2 + 0
  d[n] = ($3 == "" || $3 == "default")
  m = int(t[n] / 60)
  if (!(m in allMax) || r[n] > allMax[m]) allMax[m] = r[n]
  if (d[n] && (!(m in defMax) || r[n] > defMax[m])) defMax[m] = r[n]
  if (m > lastMinute) lastMinute = m
  n++
}

# windowMax(FROM, TO, DEFAULTS_ONLY): the highest RSS sampled in [FROM, TO);
# sets found to the number of samples.
function windowMax(from, to, defaultsOnly, i, best) {
  best = -1
  found = 0
  for (i = 0; i < n; i++) {
    if (t[i] >= from && t[i] < to && (d[i] || !defaultsOnly)) {
      found++
      if (r[i] > best) best = r[i]
    }
  }
  return best
}

function judged(from, to, name, best) {
  best = windowMax(from, to, 1)
  if (found < 2) {
    best = windowMax(from, to, 0)
    printf "memory: the %s quarter has under two samples at the default options; all %d of its samples count\n", name, found
  }
  if (found < 2) tooFew = 1
  return best
}

END {
  printf "%-8s %14s %22s\n", "minute", "max RSS (MB)", "at default options"
  for (m = 0; m <= lastMinute; m++) {
    if (!(m in allMax)) continue
    if (m in defMax) printf "%-8d %14.1f %22.1f\n", m, allMax[m] / 1024, defMax[m] / 1024
    else printf "%-8d %14.1f %22s\n", m, allMax[m] / 1024, "-"
  }

  warm = run / 5
  span = run - warm
  q2from = warm + span / 4
  q2to = warm + span / 2
  q4from = warm + 3 * span / 4
  q2 = judged(q2from, q2to, "second")
  q4 = judged(q4from, run + 1, "last")
  if (tooFew) {
    print "memory: too few samples to judge"
    exit 2
  }
  allowed = margin_kb
  if (q2 * margin_pct / 100 > allowed) allowed = q2 * margin_pct / 100
  printf "memory: warm-up %ds; max RSS %.1f MB in %d-%ds, %.1f MB in %d-%ds (growth %+.1f MB, allowed %.1f MB)\n", \
    warm, q2 / 1024, q2from, q2to, q4 / 1024, q4from, run, (q4 - q2) / 1024, allowed / 1024
  if (q4 - q2 > allowed) {
    print "memory: GROWING"
    exit 1
  }
  print "memory: flat"
}
