#!/bin/bash
# make_media.sh OUTPUT_DIR [SEED_DIR]
# Makes the demo's media into OUTPUT_DIR, which the demo backend serves as "/media/...": every
# "/media/..." path that the seed files name. Clips (.mp4) are short seamless loops with the
# exercise's name drawn in over moving shapes; pictures (.jpg, .png) show the name and, for an
# answer's picture, the answer; spoken files (.mp3) say the name, or for an exercise's form tips
# (a prescription's "exercise_audio_cue", a workout exercise's "exercise_audio_cue_url") its
# written instructions. Files that exist are kept, so a
# second run only makes what is missing; the jobs run in parallel.
# Needs: python3, ffmpeg (with libx264), espeak-ng for .mp3, the Inter font (fonts-inter).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 OUTPUT_DIR [SEED_DIR]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
out=$1
seeds=${2:-$here/../backend/seed}
font=/usr/share/fonts/opentype/inter/Inter-SemiBold.otf
for tool in python3 ffmpeg; do
    command -v "$tool" >/dev/null || { echo "make_media.sh: $tool is missing" >&2; exit 1; }
done
[ -f "$font" ] || { echo "make_media.sh: $font is missing (fonts-inter)" >&2; exit 1; }
[ -d "$seeds" ] || { echo "make_media.sh: no seed folder $seeds" >&2; exit 1; }
mkdir -p "$out"

exec python3 - "$out" "$seeds" "$font" "$(nproc)" <<'PY'
import concurrent.futures
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import textwrap
import time

out, seeds, font, cores = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3], int(sys.argv[4])

# Muted backgrounds and a light accent each, picked by the name so that a clip keeps its look.
PALETTE = [("0x1F3A5F", "0xF6E0A6"), ("0x2E5E4E", "0xF2C57C"), ("0x5B3A6B", "0xE8D5F2"),
           ("0x7A3B2E", "0xF7D9C4"), ("0x264653", "0xE9C46A"), ("0x3D405B", "0xF2CC8F")]

# The keys of an exercise's form-tips audio, which speaks its written tips.
TIPS_KEYS = ("exercise_audio_cue", "exercise_audio_cue_url")


def media_paths():
    """Every "/media/..." path of the seeds, with the name it belongs to, for pictures of
    answers the answer's description, and the instructions that an exercise's tips speak."""
    found = {}

    def walk(node, title, subtitle, tips, key):
        if isinstance(node, dict):
            own = node.get("label") or node.get("name") or node.get("title")
            if own:
                title, subtitle, tips = own, None, None
            elif title and isinstance(node.get("description"), str):
                subtitle = node["description"]
            cues = node.get("exercise_cues")
            if isinstance(cues, list):
                labels = [c if isinstance(c, str) else c.get("label", "")
                          for c in cues if isinstance(c, (str, dict))]
                tips = " ".join(label for label in labels if label)
            for child_key, child in node.items():
                if child_key != "exercise_cues":
                    walk(child, title, subtitle, tips, child_key)
        elif isinstance(node, list):
            for child in node:
                walk(child, title, subtitle, tips, key)
        elif isinstance(node, str) and node.startswith("/media/"):
            relative = node[len("/media/"):]
            if ".." not in relative.split("/") and relative not in found:
                spoken = tips if key in TIPS_KEYS and tips else None
                found[relative] = (title or pathlib.Path(relative).stem, subtitle, key or "", spoken)

    for seed in sorted(seeds.glob("*.json")):
        walk(json.loads(seed.read_text(encoding="utf-8")), None, None, None, None)
    return found


def text_filters(work, name, lines, size, top, gap):
    """Centred lines; each comes from a file, so that no character needs escaping."""
    filters = []
    for index, line in enumerate(lines):
        text_file = work / f"{name}{index}.txt"
        text_file.write_text(line, encoding="utf-8")
        filters.append(f"drawtext=fontfile={font}:textfile={text_file}:expansion=none:"
                       f"fontsize={size}:fontcolor=white:x=(w-text_w)/2:y={top + index * gap}")
    return filters


def shapes(background, accent, width, height, seconds, fps, phase=0.0):
    """Moving shapes whose paths repeat exactly once per clip, so that the loop joins up; a
    picture is one frame of them, at phase (0 to 1) of the way round."""
    d = seconds
    t = f"(t+{phase * seconds:.3f})"
    return (f"color=c={background}:s={width}x{height}:r={fps}:d={d}[bg];"
            f"color=c=white:s=80x80:r={fps}:d={d},format=rgba,"
            f"geq=r=255:g=255:b=255:a='if(lt(hypot(X-40,Y-40),38),230,0)'[ball];"
            f"color=c={accent}:s=140x18:r={fps}:d={d}[bar];"
            f"color=c={accent}:s={width}x6:r={fps}:d={d}[progress];"
            f"[bg][ball]overlay=eval=frame:x='(W-w)/2+(W/2-70)*sin(2*PI*{t}/{d})':"
            f"y='H-w-44-(H/3)*abs(sin(2*PI*{t}/{d}))'[a];"
            f"[a][bar]overlay=eval=frame:x='(W-w)/2-(W/2-90)*sin(2*PI*{t}/{d})':y=H-40[b];"
            f"[b][progress]overlay=eval=frame:x='-W+W*{t}/{d}':y=H-6")


def make(relative, title, subtitle, key, spoken):
    target = out / relative
    target.parent.mkdir(parents=True, exist_ok=True)
    digest = int(hashlib.md5(title.encode("utf-8")).hexdigest(), 16)
    background, accent = PALETTE[digest % len(PALETTE)]
    extension = target.suffix.lower()
    # Written under another name beside the target and moved into place whole: an interrupted
    # run leaves no half file that a later run would keep, and the rename never crosses file
    # systems (a /tmp on tmpfs, say).
    with tempfile.TemporaryDirectory(dir=target.parent, prefix=".making-") as folder:
        work = pathlib.Path(folder)
        partial = work / ("partial" + extension)
        if extension == ".mp4":
            seconds = 4 + digest % 9
            graph = shapes(background, accent, 640, 360, seconds, 25)
            graph += "," + ",".join(text_filters(work, "title", textwrap.wrap(title, 24), 40, 60, 50))
            command = ["-filter_complex", graph + "[v]", "-map", "[v]", "-t", str(seconds),
                       "-c:v", "libx264", "-preset", "veryfast", "-crf", "30", "-g", "50",
                       "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-an"]
        elif extension in (".jpg", ".jpeg", ".png"):
            width, height = (640, 360) if "thumbnail" in key else (600, 640)
            # Each answer's picture catches the shapes at another point, so that they differ.
            phase = int(hashlib.md5((subtitle or "").encode("utf-8")).hexdigest(), 16) % 97 / 97
            graph = shapes(background, accent, width, height, 1, 1, phase)
            title_lines = textwrap.wrap(title, 24)
            lines = text_filters(work, "title", title_lines, 40, 50, 50)
            if subtitle:
                below = 50 + 50 * len(title_lines) + 20
                lines += text_filters(work, "answer", textwrap.wrap(subtitle, 30)[:4], 32, below, 42)
            command = ["-filter_complex", graph + "," + ",".join(lines) + "[v]", "-map", "[v]",
                       "-frames:v", "1", "-q:v", "4"]
        elif extension == ".mp3":
            if not shutil.which("espeak-ng"):
                raise RuntimeError("espeak-ng is needed for " + relative)
            speech = work / "speech.wav"
            subprocess.run(["espeak-ng", "-v", "en-us+f3", "-s", "150", "-w", str(speech),
                            spoken or title],
                           check=True, capture_output=True)
            command = ["-i", str(speech), "-ac", "1", "-ar", "22050", "-c:a", "libmp3lame",
                       "-b:a", "48k"]
        else:
            raise RuntimeError("no maker for " + relative)
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", *command, str(partial)],
                       check=True, capture_output=True, text=True)
        os.replace(partial, target)
    return relative


start = time.monotonic()
wanted = media_paths()
missing = {path: info for path, info in wanted.items() if not (out / path).exists()}
failures = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, cores)) as pool:
    jobs = {pool.submit(make, path, *info): path for path, info in missing.items()}
    for job in concurrent.futures.as_completed(jobs):
        try:
            job.result()
        except (subprocess.CalledProcessError, RuntimeError, OSError) as error:
            failures += 1
            detail = getattr(error, "stderr", "") or str(error)
            print(f"make_media.sh: {jobs[job]}: {detail.strip()}", file=sys.stderr)
elapsed = time.monotonic() - start
print(f"make_media.sh: {len(missing) - failures} made, {len(wanted) - len(missing)} already there, "
      f"{failures} failed, in {elapsed:.1f} s ({max(1, cores)} jobs at once)")
sys.exit(1 if failures else 0)
PY
