# Reads the results as CSV and then limits.txt, and prints one line for each limit.
# Of a benchmark's repetitions the fastest counts: whatever else the machine does only adds time. So does
# the lowest of each figure that a benchmark gives in its label as "name=value ...".

function shown(ns) {
    return ns >= 1e6 ? sprintf("%.2f ms", ns / 1e6) : sprintf("%.2f us", ns / 1e3)
}

# A time is in nanoseconds; BENCHMARK:FIGURE is a figure.
function is_figure(key) { return key ~ /:/ }
function known(key) { return is_figure(key) ? key in figures : key in best }
function value(key) { return is_figure(key) ? figures[key] : best[key] }
function shown_value(key) { return is_figure(key) ? sprintf("%.4g", figures[key]) : shown(best[key]) }

# "33.3ms" as nanoseconds; a figure's limit stands as it is.
function bound(key, limit,    number) {
    if (is_figure(key)) return limit + 0
    number = limit
    sub(/[a-z]+$/, "", number)
    unit = substr(limit, length(number) + 1)
    return number * nanoseconds[unit == "" ? "ns" : unit]
}

BEGIN { nanoseconds["ns"] = 1; nanoseconds["us"] = 1e3; nanoseconds["ms"] = 1e6; nanoseconds["s"] = 1e9 }

FS == "," {
    if ($1 ~ /_(mean|median|stddev|cv)"$/ || !($5 in nanoseconds)) next
    name = $1
    gsub(/"|\/.*/, "", name)
    time = ($1 ~ /(real|manual)_time/ ? $3 : $4) * nanoseconds[$5]
    if (!(name in best) || time < best[name]) best[name] = time
    label = $8
    gsub(/"/, "", label)
    count = split(label, pairs, " ")
    for (i = 1; i <= count; ++i) {
        if (split(pairs[i], pair, "=") != 2) continue
        key = name ":" pair[1]
        if (!(key in figures) || pair[2] + 0 < figures[key]) figures[key] = pair[2] + 0
    }
    next
}

/^[A-Z]/ && $1 ~ pattern {
    if (!rows++) printf "%-26s %10s   %-26s %10s %7s %7s\n", "Benchmark", "Value", "Floor", "Value", "Ratio", "Limit"
    absolute = $2 == "-"
    if (!known($1) || (!absolute && !known($2))) {
        printf "%-26s did not run, or its floor did not\n", $1
        failed = 1
        next
    }
    if (absolute) {
        over = value($1) > bound($1, $3)
        printf "%-26s %10s   %-26s %10s %7s %7s  %s\n", $1, shown_value($1), "", "", "", $3, (over ? "TOO HIGH" : "ok")
    } else {
        ratio = value($2) > 0 ? value($1) / value($2) : 0
        over = ratio > $3
        printf "%-26s %10s   %-26s %10s %7.2f %7s  %s\n", $1, shown_value($1), $2, shown_value($2), ratio, $3,
            (over ? "TOO SLOW" : "ok")
    }
    if (over) failed = 1
}

END { exit failed }
