#!/bin/bash
# Makes the spoken audio cues: espeak-ng speaks each line to WAV, ffmpeg trims the
# silence at both ends, evens out the loudness and encodes small mono MP3s.
# Needs: espeak-ng, ffmpeg.
set -euo pipefail
cd "$(dirname "$0")"
for tool in espeak-ng ffmpeg; do
    command -v "$tool" >/dev/null || { echo "make_audio.sh: $tool is missing" >&2; exit 1; }
done

voice="en-us+f3"
speed=150
mkdir -p audio
# Scratch beside the cues, so that each one is renamed into place whole on the same file system.
work="$(mktemp -d audio/.making.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Leading and trailing silence only: the pauses inside a line stay as spoken.
trim="silenceremove=start_periods=1:start_threshold=-50dB,areverse,silenceremove=start_periods=1:start_threshold=-50dB,areverse"

speak() { # speak TEXT WAV: the line, without silence at its ends
    espeak-ng -v "$voice" -s "$speed" -w "$work/raw.wav" "$1"
    ffmpeg -nostdin -loglevel error -y -i "$work/raw.wav" -af "$trim" "$2"
}

encode() { # encode WAV NAME: peak at -1 dB, a short tail so the last sound can decay
    local peak
    peak="$(ffmpeg -nostdin -hide_banner -i "$1" -af volumedetect -f null - 2>&1 |
        sed -n 's/.*max_volume: \(-\?[0-9.]*\) dB.*/\1/p')"
    ffmpeg -nostdin -loglevel error -y -i "$1" \
        -af "volume=$(awk -v p="$peak" 'BEGIN { print -1 - p }')dB,apad=pad_dur=0.08" \
        -ac 1 -ar 22050 -c:a libmp3lame -b:a 48k -map_metadata -1 -fflags +bitexact -flags:a +bitexact "$work/$2.mp3"
    mv -f "$work/$2.mp3" "audio/$2.mp3"
}

cue() { # cue NAME TEXT
    speak "$2" "$work/$1.wav"
    encode "$work/$1.wav" "$1"
}

cue audio-welcome "Welcome"
cue audio-half-way "Halfway there"
cue audio-complete "Well done, session complete"

# The count-down starts when three seconds remain, so each number gets its own second.
for word in Three Two One; do
    speak "$word" "$work/$word.wav"
done
ffmpeg -nostdin -loglevel error -y -i "$work/Three.wav" -i "$work/Two.wav" -i "$work/One.wav" \
    -filter_complex "[0:a]apad=whole_dur=1[a];[1:a]apad=whole_dur=1[b];[a][b][2:a]concat=n=3:v=0:a=1" \
    "$work/audio-countdown.wav"
encode "$work/audio-countdown.wav" audio-countdown

for f in audio/*.mp3; do
    printf '%s %ss %s bytes\n' "$f" "$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$f")" "$(stat -c %s "$f")"
done
