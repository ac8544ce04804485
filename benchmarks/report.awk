# Reads the results as CSV and then limits.txt, and prints one line for each limit.
# Of a benchmark's repetitions the fastest counts: whatever else the machine does only adds time.

function shown(ns) {
    return ns >= 1e6 ? sprintf("%.2f ms", ns / 1e6) : sprintf("%.2f us", ns / 1e3)
}

BEGIN { nanoseconds["ns"] = 1; nanoseconds["us"] = 1e3; nanoseconds["ms"] = 1e6; nanoseconds["s"] = 1e9 }

FS == "," {
    if ($1 ~ /_(mean|median|stddev|cv)"$/ || !($5 in nanoseconds)) next
    name = $1
    gsub(/"|\/.*/, "", name)
    time = ($1 ~ /(real|manual)_time/ ? $3 : $4) * nanoseconds[$5]
    if (!(name in best) || time < best[name]) best[name] = time
    next
}

/^[A-Z]/ && $1 ~ pattern {
    if (!rows++) printf "%-22s %10s   %-22s %10s %7s %6s\n", "Benchmark", "Time", "Floor", "Time", "Ratio", "Limit"
    if (!($1 in best) || !($2 in best)) {
        printf "%-22s did not run, or its floor did not\n", $1
        failed = 1
        next
    }
    ratio = best[$1] / best[$2]
    if (ratio > $3) failed = 1
    printf "%-22s %10s   %-22s %10s %7.2f %6s  %s\n", $1, shown(best[$1]), $2, shown(best[$2]), ratio, $3,
        (ratio > $3 ? "TOO SLOW" : "ok")
}

END { exit failed }
