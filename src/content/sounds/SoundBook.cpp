/*
 * Holds the sound recipes as data and builds one list from them that is searched by id. The voices
 * are shared between rows of the effect table, so a change to one is heard in each effect that
 * names it. BuildRecipes() flattens the layers of each row into a single list of tones, has
 * MusicScore spell out Theme(), and puts the music in among the effects. This happens once, on the
 * first call of Recipes() or Find(); afterwards the list is only read. The score is parsed at that
 * moment too, so a misspelt note or chord shows up as an exception there, not when compiling.
 */
#include "content/sounds/SoundBook.h"

namespace content {

namespace {

// The instruments. Effects are soft: quick attacks but no hard edges, filtered tops.

// Struck and plucked.
const Voice kBell{.wave = Wave::Sine,
                  .envelope = {0.002f, 0.6f, 0, 0.35f},
                  .gain = 0.5f,
                  .partial = 19,
                  .partialGain = 0.22f,
                  .echo = 0.6f};
// The sustain is 0, so a note is already fading when it is released. Held for 0.04 s it is let go
// at a level of about 0.71 and is silent at 0.24 s, which makes the notes of a run stepped 0.05 or
// 0.06 s apart ring over one another.
const Voice kGlock{.wave = Wave::Sine,
                   .envelope = {0.001f, 0.25f, 0, 0.2f},
                   .gain = 0.4f,
                   .partial = 12,
                   .partialGain = 0.35f,
                   .echo = 1};
// Unlike the struck voices around it, this one has a sustain level, 0.35. Short notes do not get
// that far: held for 0.05 s, the envelope is still at about 0.58 when the release begins.
const Voice kCoin{
    .wave = Wave::Square, .envelope = {0.002f, 0.12f, 0.35f, 0.08f}, .gain = 0.3f, .lowpass = 5200};
// With hold and step both at 0.06 s, as in the unlock arpeggio, each note is released at about
// 0.54 of its peak and fades for another 0.1 s under the next one.
const Voice kPluck{.wave = Wave::Triangle,
                   .envelope = {0.002f, 0.22f, 0, 0.1f},
                   .gain = 0.5f,
                   .lowpass = 3800,
                   .echo = 0.5f};
// Over almost at once: held for 0.02 s, it is released at about 0.21 of its peak and silent at
// 0.05 s. Any hold beyond 0.036 s adds nothing, because the decay has reached 0 by then.
const Voice kClick{
    .wave = Wave::Triangle, .envelope = {0.001f, 0.035f, 0, 0.03f}, .gain = 0.5f, .lowpass = 3000};
// A tick held for 0.02 s is silent at 0.06 s. Longer stages would make the fast repeats of the pay
// pad run into each other.
const Voice kTick{.wave = Wave::Sine,
                  .envelope = {0.001f, 0.05f, 0, 0.04f},
                  .gain = 0.5f,
                  .partial = 12,
                  .partialGain = 0.3f};
// Pitched and moving.
const Voice kBloop{.wave = Wave::Sine,
                   .envelope = {0.003f, 0.08f, 0.6f, 0.06f},
                   .gain = 0.5f,
                   .partial = 12,
                   .partialGain = 0.15f};
// The movement is not part of the voice: each layer that plays it sets its own negative glide,
// from -3 for the footstep to -12 for the heavy landings.
const Voice kThump{.wave = Wave::Sine, .envelope = {0.002f, 0.12f, 0, 0.06f}, .gain = 0.7f};
// The slowest attack among the pitched effect voices, with a filter that opens from 900 to 2600 so
// that a note brightens as it goes. The high sustain suits long chords: held for 0.6 s, a note
// settles at 0.75 after 0.225 s, stays there until the release and is silent at 0.78 s.
const Voice kBrass{.wave = Wave::Saw,
                   .envelope = {0.025f, 0.2f, 0.75f, 0.18f},
                   .gain = 0.22f,
                   .lowpass = 900,
                   .lowpassEnd = 2600,
                   .partial = 0.12f,
                   .partialGain = 1,
                   .vibrato = 0.08f,
                   .echo = 0.3f};
// The low cutoff is what keeps a square wave soft here. C4 is about 262 Hz and its next harmonic,
// the third, about 785 Hz, so what lies above that is already being filtered away.
const Voice kBuzz{
    .wave = Wave::Square, .envelope = {0.004f, 0.1f, 0.5f, 0.06f}, .gain = 0.25f, .lowpass = 900};
// Air: noise through filters. A noise voice without a lowpass is tuned to its note.
const Voice kWhooshUp{.wave = Wave::Noise,
                      .envelope = {0.15f, 0.1f, 0.7f, 0.25f},
                      .gain = 0.8f,
                      .lowpass = 300,
                      .lowpassEnd = 2400,
                      .resonance = 0.35f};
// The counterpart of kWhooshUp: the filter closes from 2400 to 350 instead of opening, and the
// attack is about half as long, so the sound is loud while it is still bright.
const Voice kWhooshDown{.wave = Wave::Noise,
                        .envelope = {0.08f, 0.1f, 0.7f, 0.25f},
                        .gain = 0.8f,
                        .lowpass = 2400,
                        .lowpassEnd = 350,
                        .resonance = 0.35f};
// It has no lowpass on purpose of the rule above: that is what ties it to its note, and setting
// one would lose the pitch. In Filter::Tune() a resonance of 0.85 brings the damping down from
// 1.41 to about 0.31, so the noise rings at the cutoff.
const Voice kWhistle{
    .wave = Wave::Noise, .envelope = {0.02f, 0.1f, 0.6f, 0.1f}, .gain = 0.6f, .resonance = 0.85f};
// The filter closes while the level drops, so the puff dulls as it fades. With no sustain, the
// envelope reaches 0 at 0.092 s and a longer hold changes nothing in it.
const Voice kPuff{.wave = Wave::Noise,
                  .envelope = {0.002f, 0.09f, 0, 0.05f},
                  .gain = 0.6f,
                  .lowpass = 1800,
                  .lowpassEnd = 350};
// The two cutoffs leave a band from 6000 to 12000, so only the airy top of the noise remains. The
// envelope reaches 0 at 0.105 s, which means that holds of 0.15 s and 0.3 s shape the level in the
// same way; the tail beyond that comes from the echo.
const Voice kShimmer{.wave = Wave::Noise,
                     .envelope = {0.005f, 0.1f, 0, 0.08f},
                     .gain = 0.25f,
                     .lowpass = 12000,
                     .highpass = 6000,
                     .echo = 0.5f};
// Held for 0.015 s, the noise is released at about 0.36 of its peak and gone at 0.045 s. The
// highpass at 700 takes out the low end, which the egg effect fills with a thump instead.
const Voice kCrack{.wave = Wave::Noise,
                   .envelope = {0.001f, 0.035f, 0, 0.03f},
                   .gain = 0.7f,
                   .lowpass = 4200,
                   .highpass = 700};
// The release decides whether strokes stay apart. With a hold of 0.06 s a stroke ends at 0.11 s,
// just before the next at 0.13 s; a release above 0.07 s would run them together.
const Voice kScrub{.wave = Wave::Noise,
                   .envelope = {0.02f, 0.04f, 0.5f, 0.05f},
                   .gain = 0.5f,
                   .lowpass = 3000,
                   .highpass = 900};
// Held for 0.01 s, a step is silent at 0.04 s, far inside the 0.3 s between footsteps.
const Voice kStep{.wave = Wave::Noise, .envelope = {0.001f, 0.03f, 0, 0.03f}, .gain = 0.6f, .lowpass = 600};

// One effect as written in the table. The rows are filled in by position, so the order of these
// fields is part of the table's format, and so is the order of delay, feedback and level in Echo.
// The layers of a row sound together, each placed by its own `at`.
struct EffectRow {
    const char* id;
    const char* use;
    float peakDb;
    Echo echo;
    std::vector<Layer> layers;
};

// The default delay of 0 is what switches the echo off: Apply() then returns at once and
// TailSeconds() is 0, although level and feedback keep their non-zero defaults.
constexpr Echo kDry{};

// The rows keep the order the finished list will have, without ID_20, which is the music and comes
// from BuildRecipes(). The 19 rows before that gap are counted on there, so adding, removing or
// moving a row across it means changing the insert position as well.
const std::vector<EffectRow>& EffectRows() {
    // Built on the first call, since the vectors inside rule out a compile-time constant. An echo
    // such as {0.09f, 0.3f, 0.3f} reads as repeats 0.09 s apart, each 0.3 of the one before,
    // starting at 0.3; TailSeconds() makes that about 0.58 s.
    static const std::vector<EffectRow> rows{
        {"ID_1",
         "something pops into view",
         -8,
         {0.09f, 0.3f, 0.3f},
         {{.voice = kBloop, .notes = "C5", .hold = 0.05f, .glide = 7},
          {.voice = kGlock, .notes = "G6", .at = 0.05f, .hold = 0.03f, .gain = 0.4f}}},
        {"ID_2",
         "a button is pressed; a tutorial mask is tapped",
         -9,
         kDry,
         {{.voice = kClick, .notes = "A5", .hold = 0.02f, .glide = -4},
          {.voice = kTick, .notes = "E6", .hold = 0.012f, .gain = 0.35f}}},
        {"ID_3",
         "a popup has finished showing; a tutorial popup or level bubble appears",
         -7,
         {0.11f, 0.3f, 0.35f},
         {{.voice = kBloop, .notes = "G4", .hold = 0.07f, .glide = 12},
          {.voice = kBell, .notes = "C6", .at = 0.08f, .hold = 0.04f, .gain = 0.5f}}},
        {"ID_4",
         "a popup goes away",
         -8,
         kDry,
         {{.voice = kBloop, .notes = "G5", .hold = 0.06f, .glide = -10},
          {.voice = kPuff, .notes = "C5", .gain = 0.35f}}},
        {"ID_5",
         "a flying coin, gem or token reaches its counter",
         -7,
         kDry,
         {{.voice = kCoin, .notes = "B5 E6", .step = 0.055f, .hold = 0.05f}}},
        {"ID_6",
         "something cannot be done yet",
         -9,
         kDry,
         {{.voice = kBuzz, .notes = "E4 C4", .step = 0.13f, .hold = 0.08f}}},
        {"ID_7",
         "a jigsaw piece is picked up",
         -8,
         kDry,
         {{.voice = kBloop, .notes = "E5", .hold = 0.04f, .glide = 5, .gain = 0.8f},
          {.voice = kPuff, .notes = "C5", .gain = 0.25f}}},
        {"ID_8",
         "a collection piece is added; a jigsaw piece drops into place",
         -7,
         {0.1f, 0.3f, 0.3f},
         {{.voice = kThump, .notes = "C4", .hold = 0.02f, .glide = -5, .gain = 0.8f},
          {.voice = kBell, .notes = "G5", .at = 0.03f, .hold = 0.03f, .gain = 0.45f}}},
        {"ID_9",
         "the customer collection, puzzle guide or jigsaw popup opens",
         -7,
         {0.14f, 0.35f, 0.4f},
         {{.voice = kGlock,
           .notes = "C5 E5 G5 B5 D6",
           .step = 0.055f,
           .hold = 0.04f,
           .pan = -0.4f,
           .panStep = 0.2f},
          {.voice = kShimmer, .notes = "C7", .hold = 0.3f}}},
        {"ID_10",
         "bills are collected (at most every 0.1 s)",
         -8,
         kDry,
         {{.voice = kCoin, .notes = "E6", .hold = 0.02f, .gain = 0.8f},
          {.voice = kCoin, .notes = "B6", .at = 0.03f, .hold = 0.035f},
          {.voice = kShimmer, .notes = "C7", .hold = 0.03f, .gain = 0.5f}}},
        {"ID_11",
         "a pay pad takes a step of money (repeats quickly)",
         -10,
         kDry,
         {{.voice = kTick, .notes = "C6", .hold = 0.02f}}},
        {"ID_12",
         "a pay pad is full",
         -6,
         {0.12f, 0.3f, 0.35f},
         {{.voice = kBell, .notes = "E5 A5", .step = 0.08f, .hold = 0.06f},
          {.voice = kGlock, .notes = "E6", .at = 0.17f, .hold = 0.05f, .gain = 0.6f}}},
        {"ID_13",
         "a room or staff position is unlocked",
         -5,
         {0.13f, 0.35f, 0.35f},
         {{.voice = kPluck, .notes = "C5 E5 G5 C6", .step = 0.06f, .hold = 0.06f},
          {.voice = kBrass, .notes = "C5 E5 G5", .at = 0.24f, .hold = 0.35f, .gain = 0.8f},
          {.voice = kThump, .notes = "C3", .at = 0.24f, .hold = 0.03f, .glide = -5, .gain = 0.6f},
          {.voice = kGlock,
           .notes = "E6 G6 C7",
           .at = 0.3f,
           .step = 0.06f,
           .hold = 0.04f,
           .pan = -0.3f,
           .panStep = 0.3f}}},
        {"ID_14",
         "a star or a collection piece sparkles",
         -8,
         {0.1f, 0.35f, 0.4f},
         {{.voice = kGlock,
           .notes = "A6 E7 C#7 A7",
           .step = 0.06f,
           .hold = 0.03f,
           .pan = 0.3f,
           .panStep = -0.2f},
          {.voice = kShimmer, .notes = "C7", .hold = 0.15f, .gain = 0.6f}}},
        {"ID_15",
         "a burst of coins, gems or tokens is spawned",
         -8,
         kDry,
         {{.voice = kWhistle, .notes = "E5", .hold = 0.12f, .glide = 12, .gain = 0.5f},
          {.voice = kPuff, .notes = "C5", .gain = 0.3f},
          {.voice = kCoin, .notes = "A6", .at = 0.1f, .hold = 0.03f, .gain = 0.6f}}},
        {"ID_16",
         "a star effect ends; an ability is upgraded",
         -6,
         {0.11f, 0.3f, 0.35f},
         {{.voice = kBloop, .notes = "C5", .hold = 0.2f, .glide = 12, .gain = 0.5f},
          {.voice = kCoin, .notes = "G5 C6 E6 G6", .step = 0.05f, .hold = 0.04f},
          {.voice = kGlock, .notes = "C7", .at = 0.22f, .hold = 0.06f}}},
        {"ID_17",
         "a bin or special request completes; the level-up popup opens",
         -4,
         {0.15f, 0.3f, 0.3f},
         {{.voice = kBrass, .notes = "G4 C5 E5", .step = 0.12f, .hold = 0.09f},
          {.voice = kBrass, .notes = "C5 E5 G5 C6", .at = 0.38f, .hold = 0.6f},
          {.voice = kThump, .notes = "C3", .at = 0.38f, .hold = 0.04f, .glide = -7},
          {.voice = kGlock,
           .notes = "C6 E6 G6 C7",
           .at = 0.42f,
           .step = 0.06f,
           .hold = 0.04f,
           .pan = -0.4f,
           .panStep = 0.27f},
          {.voice = kShimmer, .notes = "C7", .at = 0.38f, .hold = 0.3f, .gain = 0.5f}}},
        {"ID_18",
         "a bounce",
         -8,
         kDry,
         {{.voice = kBloop, .notes = "C4", .hold = 0.1f, .glide = 12},
          {.voice = kBloop, .notes = "G4", .at = 0.12f, .hold = 0.1f, .glide = -7, .gain = 0.6f}}},
        {"ID_19",
         "the camera tour moves on",
         -9,
         kDry,
         {{.voice = kWhooshUp, .notes = "C4", .hold = 0.3f, .pan = -0.3f}}},
        {"ID_21",
         "the camera tour changes camera",
         -9,
         {0.12f, 0.3f, 0.3f},
         {{.voice = kWhooshDown, .notes = "C4", .hold = 0.25f, .pan = 0.3f},
          {.voice = kBell, .notes = "G5", .at = 0.28f, .hold = 0.04f, .gain = 0.35f}}},
        {"ID_22",
         "egg hatching starts, a new customer is shown, a jigsaw is completed",
         -4,
         {0.14f, 0.32f, 0.3f},
         {{.voice = kBrass, .notes = "G4 B4 D5", .hold = 0.1f, .gain = 0.8f},
          {.voice = kBrass, .notes = "C5 E5 G5 C6", .at = 0.16f, .hold = 0.55f},
          {.voice = kThump, .notes = "C3", .at = 0.16f, .hold = 0.04f, .glide = -7, .gain = 0.7f},
          {.voice = kGlock,
           .notes = "C6 E6 G6 C7 E7",
           .at = 0.2f,
           .step = 0.05f,
           .hold = 0.04f,
           .pan = 0.4f,
           .panStep = -0.2f}}},
        {"ID_23",
         "an egg is tapped or cracks",
         -7,
         kDry,
         {{.voice = kCrack, .notes = "C5", .hold = 0.015f},
          {.voice = kThump, .notes = "A3", .hold = 0.015f, .glide = -5, .gain = 0.5f}}},
        {"ID_24",
         "an egg opens",
         -5,
         {0.12f, 0.3f, 0.35f},
         {{.voice = kPuff, .notes = "C5", .hold = 0.04f},
          {.voice = kWhistle, .notes = "C5", .at = 0.02f, .hold = 0.2f, .glide = 19, .gain = 0.5f},
          {.voice = kGlock, .notes = "E6 G6 C7", .at = 0.18f, .step = 0.05f, .hold = 0.05f}}},
        {"ID_25",
         "a soft hit",
         -7,
         kDry,
         {{.voice = kThump, .notes = "E3", .hold = 0.03f, .glide = -12},
          {.voice = kPuff, .notes = "C5", .hold = 0.02f, .gain = 0.6f}}},
        {"ID_26",
         "a VIP guest lands",
         -4,
         {0.14f, 0.3f, 0.3f},
         {{.voice = kThump, .notes = "C3", .hold = 0.08f, .glide = -12},
          {.voice = kPuff, .notes = "C5", .hold = 0.06f, .gain = 0.7f},
          {.voice = kBell,
           .notes = "C5 E5 G5",
           .at = 0.1f,
           .step = 0.04f,
           .hold = 0.08f,
           .pan = -0.3f,
           .panStep = 0.3f},
          {.voice = kGlock, .notes = "C7", .at = 0.25f, .hold = 0.05f}}},
        {"ID_27",
         "a footstep while the player carries things (every 0.3 s)",
         -10,
         kDry,
         {{.voice = kStep, .notes = "C5", .hold = 0.01f},
          {.voice = kThump, .notes = "G2", .hold = 0.01f, .glide = -3, .gain = 0.5f}}},
        {"ID_28",
         "a bubble",
         -8,
         kDry,
         {{.voice = kBloop, .notes = "A4", .hold = 0.04f, .glide = 9},
          {.voice = kBloop, .notes = "E5", .at = 0.07f, .hold = 0.04f, .glide = 9, .gain = 0.6f}}},
        {"ID_29",
         "something is scrubbed clean",
         -9,
         kDry,
         {{.voice = kScrub,
           .notes = "C5 C5 C5",
           .step = 0.13f,
           .hold = 0.06f,
           .pan = -0.3f,
           .panStep = 0.3f}}},
    };
    return rows;
}

}  // namespace

// The inn's tune: C major at 120 beats a minute, 32 bars, 64 seconds. Two verses, a chorus
// and a bridge whose last chord leads back to the first.
MusicScore SoundBook::Theme() {
    // Seven bars only: the eighth is added where the pieces are joined, so the two verses can end
    // differently. Each bar must add up to 4 beats. Nothing checks this, and since the melody runs
    // on its own clock, one bar that is half a beat short would pull every later note ahead of the
    // chords. The space after the last '|' matters too: "|C6:1.5" would be read as one word and
    // refused as a note name.
    const std::string verse =
        "E5:1 G5:0.5 A5:0.5 G5:1 E5:1 | D5:1 G5:0.5 F5:0.5 D5:2 | C5:1 E5:0.5 A5:0.5 G5:1 E5:1 | "
        "F5:1.5 E5:0.5 C5:2 | E5:1 G5:0.5 A5:0.5 C6:1 G5:1 | B5:1 A5:0.5 G5:0.5 D5:2 | "
        "A5:1 G5:0.5 F5:0.5 E5:1 C5:1 | ";
    // Eight full bars. The last one rests for two beats and then steps down G5, F5, E5, D5,
    // leading into the E5 that opens the second verse.
    const std::string chorus =
        "C6:1.5 A5:0.5 F5:1 A5:1 | B5:1.5 G5:0.5 D5:1 G5:1 | G5:1 E5:0.5 G5:0.5 B5:1 G5:1 | "
        "A5:2 E5:1 C5:1 | D5:0.5 F5:0.5 A5:1 F5:1 D5:1 | B4:0.5 D5:0.5 G5:1 F5:1 D5:1 | "
        "E5:1 G5:1 C6:2 | r:2 G5:0.5 F5:0.5 E5:0.5 D5:0.5 | ";
    // Eight bars that finish the song. The closing two beats of rest leave 1 s for the lead to die
    // away before the loop comes round.
    const std::string bridge =
        "C6:1 B5:0.5 A5:0.5 E5:2 | F5:0.5 G5:0.5 A5:1 C6:2 | G5:1 E5:0.5 G5:0.5 C6:1 E6:1 | "
        "D6:2 B5:1 G5:1 | A5:1 C6:0.5 A5:0.5 F5:1 A5:1 | G5:1 B5:0.5 D6:0.5 B5:1 G5:1 | "
        "E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 C5:1 | D5:1 B4:1 r:2";
    // Left out, beatsPerBar, barsPerPhrase and legato keep their defaults of 4, 8 and 0.85, so the
    // drum fill falls in every eighth bar. The melody comes to 7 + 1 + 8 + 7 + 1 + 8 = 32 bars,
    // matching the 32 chords, and both must change together. Bass and comp need 8 characters and
    // drum steps 16 to fill a bar; a longer pattern would spill into the next one. An eighth is
    // 0.25 s here, so the comp strikes 0.25, 0.75, 1.25 and 1.75 s into each bar, between the
    // beats.
    return {
        .tempo = 120,
        .chords = {"C", "G", "Am", "F", "C", "G", "F", "G", "F",  "G", "Em", "Am", "Dm", "G", "C", "C",
                   "C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C",  "G",  "F",  "G", "C", "G"},
        .melody = verse + "D5:3 r:1 | " + chorus + verse + "D5:2 G5:0.5 A5:0.5 B5:1 | " + bridge,
        .lead = {.wave = Wave::Square,
                 .envelope = {0.01f, 0.2f, 0.55f, 0.12f},
                 .gain = 0.3f,
                 .lowpass = 2200,
                 .vibrato = 0.1f,
                 .echo = 0.35f},
        .bass = "1.5.8.5.",
        .bassVoice = {.wave = Wave::Triangle,
                      .envelope = {0.005f, 0.25f, 0.5f, 0.08f},
                      .gain = 0.55f,
                      .lowpass = 900,
                      .partial = 12,
                      .partialGain = 0.25f},
        .comp = ".x.x.x.x",
        .compVoice = {.wave = Wave::Triangle,
                      .envelope = {0.003f, 0.12f, 0, 0.06f},
                      .gain = 0.18f,
                      .lowpass = 3000,
                      .echo = 0.2f},
        .pad = {.wave = Wave::Saw,
                .envelope = {0.25f, 0.5f, 0.6f, 0.5f},
                .gain = 0.06f,
                .lowpass = 1100,
                .partial = 0.1f,
                .partialGain = 1},
        .drums = {{.voice = {.wave = Wave::Sine, .envelope = {0.001f, 0.14f, 0, 0.08f}, .gain = 0.7f},
                   .note = "E3",
                   .steps = "X.......x.x.....",
                   .hold = 0.06f,
                   .glide = -24},
                  {.voice = {.wave = Wave::Noise,
                             .envelope = {0.001f, 0.09f, 0, 0.06f},
                             .gain = 0.3f,
                             .lowpass = 5000,
                             .highpass = 800},
                   .note = "C5",
                   .steps = "....x.......x...",
                   .fill = "....x.......x.xx",
                   .hold = 0.03f,
                   .pan = -0.05f},
                  {.voice = {.wave = Wave::Noise,
                             .envelope = {0.001f, 0.03f, 0, 0.025f},
                             .gain = 0.12f,
                             .lowpass = 12000,
                             .highpass = 7000},
                   .note = "C5",
                   .steps = "x.X.x.X.x.X.x.X.",
                   .hold = 0.01f,
                   .pan = 0.3f}},
    };
}

namespace {

// Must run after nothing else but the static tables it pulls in itself: EffectRows() builds its
// rows on demand, and Theme() assembles a fresh score. Effects leave loopSeconds at its default;
// the music alone sets it.
std::vector<SoundRecipe> BuildRecipes() {
    std::vector<SoundRecipe> recipes;
    for (const EffectRow& row : EffectRows()) {
        SoundRecipe recipe{.id = row.id, .use = row.use, .peakDb = row.peakDb, .echo = row.echo};
        for (const Layer& layer : row.layers) {
            const std::vector<Tone> tones = layer.Tones();
            // The tones of all layers end up in one list, layer after layer, so they are not in
            // order of time when a later layer starts earlier.
            recipe.tones.insert(recipe.tones.end(), tones.begin(), tones.end());
        }
        // Moved rather than copied, as the tone list can be long; `recipe` is not used again
        // before the next row makes a new one.
        recipes.push_back(std::move(recipe));
    }
    const MusicScore theme = SoundBook::Theme();
    const float beat = theme.SecondsPerBeat();
    // Index 19 puts the music between ID_19, at index 18, and ID_21, and the table must have at
    // least 19 rows for the position to exist. The echo follows the tempo: three quarters of a
    // beat is 0.375 s at 120 beats a minute, so repeats land on the sixteenth grid. The loop
    // length comes from the chord list, 32 bars of 2 s or 64 s.
    recipes.insert(recipes.begin() + 19, SoundRecipe{.id = "ID_20",
                                                     .use = "the game music, looped",
                                                     .peakDb = -3,
                                                     .echo = {0.75f * beat, 0.3f, 0.35f},
                                                     .tones = theme.Tones(),
                                                     .loopSeconds = theme.Seconds()});
    return recipes;
}

}  // namespace

const std::vector<SoundRecipe>& SoundBook::Recipes() {
    // Initialised once, even if several threads arrive together. If building throws, the list
    // counts as not built and the next call tries again. The vector is const from then on, which
    // keeps references and pointers into it valid.
    static const std::vector<SoundRecipe> recipes = BuildRecipes();
    return recipes;
}

// Walks the list in order and compares whole ids, case included; with duplicate ids the first
// would win. The result points into the shared list, so callers must not delete it, and it is null
// for an unknown id. The first call may take much longer than later ones, because it builds every
// recipe.
const SoundRecipe* SoundBook::Find(std::string_view id) {
    for (const SoundRecipe& recipe : Recipes()) {
        if (recipe.id == id) return &recipe;
    }
    return nullptr;
}

}  // namespace content
