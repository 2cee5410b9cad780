#!/usr/bin/env bash
# Times whole processes of the automatic player, headless, on a fresh data directory each:
# one manicure and one whole level by default, or `LEVELS` levels. Prints wall time, CPU time,
# frames played and the cost per frame.
#   bench/autoplay_run.sh [path/to/nail-salon] [levels...]
set -euo pipefail
exe="${1:-build/release/nail-salon}"
shift || true
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(half 1 5)
for what in "${levels[@]}"; do
  dir="$(mktemp -d)"
  args=(--headless --data-dir "$dir" --autoplay)
  if [ "$what" = half ]; then args+=(1 --half); label="manicure"; else args+=("$what"); label="$what level(s)"; fi
  out="$(/usr/bin/time -f '%e %U %S %M' "$exe" "${args[@]}" 2>&1 >/dev/null)"
  read -r wall user sys rss <<<"$(tail -n 1 <<<"$out")"
  frames="$(grep -o 'in [0-9]* frames' <<<"$out" | tail -n 1 | grep -o '[0-9]*' || echo 0)"
  cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')"
  per="$(awk -v c="$cpu" -v f="$frames" 'BEGIN { if (f > 0) printf "%.1f", 1e6 * c / f; else print "-" }')"
  printf '%-12s wall %6.2f s  cpu %6s s  frames %6s  %7s us/frame  max rss %6d kB\n' "$label" "$wall" "$cpu" "$frames" "$per" "$rss"
  rm -rf "$dir"
done
