#!/usr/bin/env bash
# seeds_from_demo.sh BUILD_DIR: asks the demo backend of BUILD_DIR for every reply the module
# reads and keeps each body as a seed of the wire-record fuzzer (fuzz/corpus/wire_records/
# demo-*.json), so that the fuzzer starts from real, whole records of every kind.
set -euo pipefail
cd "$(dirname "$0")/.."
backend=$1/demo/backend/movement-health-demo-backend
[ -x "$backend" ] || { echo "seeds_from_demo: build $1 first" >&2; exit 1; }

umask 077
work=$(mktemp -d "$1/.seeds.XXXXXXXX")
"$backend" --port 0 --api-key seed-key-0123456789 >"$work/out" &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$work"' EXIT
port=""
for _ in $(seq 100); do
    read -r word1 word2 port <"$work/out" 2>/dev/null && [ "$word1 $word2" = "listening on" ] && break
    port=""
    sleep 0.1
done
[ -n "$port" ] || { echo "seeds_from_demo: the backend did not start" >&2; exit 1; }

out=fuzz/corpus/wire_records
fetch() { # fetch NAME PATH [POST BODY]
    local args=(-sS --fail -H "Authorization: Apikey seed-key-0123456789")
    [ $# -gt 2 ] && args+=(-H "Content-Type: application/json" --data-binary "$3")
    curl "${args[@]}" "http://127.0.0.1:$port$2" >"$out/demo-$1.json"
}
fetch assessments "/api/v1/assessments?user_id=seed"
fetch assessment "/api/v1/assessments/1?user_id=seed"
fetch dimensions "/api/v1/assessments_dimensions?user_id=seed"
fetch submitted '/api/v1/assessment_values' '[{"user_id":"seed","assessment_values":{"1":"2"}}]'
fetch values "/api/v1/assessment_values?user_id=seed"
fetch health-score "/api/v1/movement_health/score?user_id=seed"
fetch body-flags "/api/v1/body_segments/user_body_flags?user_id=seed"
fetch prescriptions "/api/v1/body_segments/body_segment_exercises?user_id=seed"
fetch relief-start '/api/v1/relief/1/next_page' '{"current_node":0,"assessment_values":{}}'
fetch relief-prescription '/api/v1/relief/1/next_page' '{"current_node":2,"assessment_values":{}}'
fetch relief-end '/api/v1/relief/1/next_page' '{"current_node":3,"assessment_values":{}}'
fetch prescribed-exercise "/api/v1/partner_exercises/801?user_id=seed"
fetch equipment "/api/v1/exercises/equipment?user_id=seed"
fetch attributes "/api/v1/workout_templates/attributes?user_id=seed"
fetch templates "/api/v1/workout_templates/list?user_id=seed"
fetch workout "/api/v1/workout_templates/generate_workout_from_attributes?user_id=seed&duration=30&area_of_body=Full%20Body"
fetch template-workout "/api/v1/workout_templates/1/generate_workout?user_id=seed"
chmod 644 "$out"/demo-*.json
ls "$out"/demo-*.json | wc -l
