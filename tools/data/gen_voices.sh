#!/bin/sh
# gen_voices.sh <SoundFolder> <espeak-ng> <trim_voices>
#
# Speaks every call with espeak-ng into <SoundFolder>/Male and
# <SoundFolder>/Female:
#   N.wav  (N = 1..90)  the 90-ball call name, then the number: "Kelly's Eye, 1"
#   bN.wav ... oN.wav   the 75-ball letter, then the number: "B, 7"
# 330 files in all, made in parallel (one espeak-ng per core), then cut to
# their sound by trim_voices (tools/data/trim_voices.cpp).
#
# The texts are written for the ear, not the screen: the caller window shows
# "Dr Who" and "Toms Tricks", the voice says "Doctor Who" and "Tom's Tricks".
#
# Brisk, because the next call cuts a clip short: at the fastest call speed
# it comes 1.5 s later. The call name is spoken at 250 words a minute (175 is
# espeak-ng's default); the number, which the players must not miss, a
# little slower (85 % of that), after a 60 ms pause that sets it apart. No
# "number" before it: the name and the number are what the ear needs.
# espeak-ng pads each clip with up to 300 ms of silence, which trim_voices
# cuts away.
#
# Two voices an octave apart: en+m3 (a median pitch of about 115 Hz) and
# en+f3 (about 225 Hz), as tests/data/test_voices.cpp measures them. Not
# en-gb+m3 and en-gb+f3: Debian 12's espeak-ng ignores the variant on
# "en-gb", and both folders came out byte-identical.
#
# The output depends only on the texts and these settings: espeak-ng and
# trim_voices are deterministic, so a rebuild makes the same bytes.

set -eu

if [ $# -ne 3 ]; then
    echo "usage: $0 <SoundFolder> <espeak-ng> <trim_voices>" >&2
    exit 2
fi

out=$1
espeak=$2
trim=$3

male_voice=en+m3
female_voice=en+f3
speed=250       # words a minute, for the call name and the letter
number_rate=85  # per cent of $speed, for the number
pause_ms=60     # between the name or letter and the number

jobs=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=2

mkdir -p "$out/Male" "$out/Female"

# Number, then the call name said before it.
names90() {
    cat <<'EOF'
1|Kelly's Eye
2|Doctor Who
3|Cup of Tea
4|Knock at the Door
5|Man Alive
6|Tom's Tricks
7|God's in Heaven
8|Garden Gate
9|Doctor's Orders
10|Downing Street
11|Legs Eleven
12|One Dozen
13|Unlucky for Some
14|Valentine's Day
15|Young and Keen
16|Sweet sixteen
17|Dancing Queen
18|Coming of Age
19|Goodbye Teens
20|One Score
21|Key of the Door
22|Two Little Ducks
23|Duck and a Flea
24|Two Dozen
25|Duck and Dive
26|Pick and Mix
27|Gateway to Heaven
28|Overweight
29|Rise and Shine
30|Dirty Gertie
31|Get up and Run
32|Buckle my Shoe
33|Dirty Knees
34|Ask for More
35|Jump and Jive
36|Three Dozen
37|A Flea in Heaven
38|Christmas Cake
39|Those Famous Steps
40|Naughty Forty
41|Time for Fun
42|Winnie the Pooh
43|Down on your Knee
44|Droopy Drawers
45|Halfway there
46|Up to Tricks
47|Four and Seven
48|Four Dozen
49|Rise and Shine
50|Half a Century
51|Tweak of the Thumb
52|Danny La Rue
53|Stuck in the Tree
54|Clean the Floor
55|Snakes Alive
56|Was she worth it
57|Heinz Varieties
58|Make them wait
59|Brighton Line
60|Three Score
61|Baker's Bun
62|Turn on the Screw
63|Tickle Me
64|Red Raw
65|Old age Pension
66|Clickety Click
67|Made in Heaven
68|Saving Grace
69|Any way up
70|Three Score and Ten
71|Bang on the Drum
72|Six Dozen
73|Queen Bee
74|Candy store
75|Strive and Strive
76|Trombones
77|Sunset Strip
78|Heaven's Gate
79|One more Time
80|Gandhi's Breakfast
81|Stop and Run
82|Straight on through
83|Time for Tea
84|Seven Dozen
85|Staying Alive
86|Between the Sticks
87|Torquay in Devon
88|Two Fat Ladies
89|Nearly there
90|Top of the Shop
EOF
}

# What is said for a call: the words before the number, then the number, as
# SSML (the texts hold no character that SSML would take as markup).
ssml() {
    printf '<speak>%s<break time="%sms"/><prosody rate="%s%%">%s</prosody></speak>' "$1" "$pause_ms" "$number_rate" "$2"
}

# One espeak-ng job per file, as NUL-separated argument groups of eight:
# -m -v voice -s speed -w file text. espeak-ng says a lone capital letter by
# its name ("bee", "eye", "en", "jee", "oh").
jobs_list() {
    for voice in Male Female; do
        if [ "$voice" = Male ]; then v=$male_voice; else v=$female_voice; fi
        names90 | while IFS='|' read -r n name; do
            printf '%s\0' -m -v "$v" -s "$speed" -w "$out/$voice/$n.wav" "$(ssml "$name" "$n")"
        done
        n=1
        while [ "$n" -le 75 ]; do
            if [ "$n" -le 15 ]; then l=b
            elif [ "$n" -le 30 ]; then l=i
            elif [ "$n" -le 45 ]; then l=n
            elif [ "$n" -le 60 ]; then l=g
            else l=o
            fi
            L=$(printf '%s' "$l" | tr 'a-z' 'A-Z')
            printf '%s\0' -m -v "$v" -s "$speed" -w "$out/$voice/$l$n.wav" "$(ssml "$L" "$n")"
            n=$((n + 1))
        done
    done
}

jobs_list | xargs -0 -n 8 -P "$jobs" "$espeak"

# Every file the run must make, NUL-separated.
expected() {
    for voice in Male Female; do
        n=1
        while [ "$n" -le 90 ]; do
            printf '%s\0' "$out/$voice/$n.wav"
            n=$((n + 1))
        done
        for l in b i n g o; do
            case $l in b) lo=1 ;; i) lo=16 ;; n) lo=31 ;; g) lo=46 ;; o) lo=61 ;; esac
            n=$lo
            while [ "$n" -le $((lo + 14)) ]; do
                printf '%s\0' "$out/$voice/$l$n.wav"
                n=$((n + 1))
            done
        done
    done
}

# Cut the silence from every file made. trim_voices fails loudly on a file
# that espeak-ng skipped without an error status.
expected | xargs -0 "$trim"
