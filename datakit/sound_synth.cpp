/*
 * Synthesises the sound effects and music tracks as 16-bit mono WAV files, and writes the
 * SOUNDS.INI that ties effect and track numbers to them. Noise and tone generators fill float
 * buffers, which are filtered, shaped by curves over time and summed by MixAt into one recipe per
 * sound. SoundFiles walks the effect table and then the tune table, gives each entry its own
 * seeded Noise, sets its peak and encodes it. A recipe takes its random numbers from that one
 * stream, so adding or removing a draw changes the rest of that sound, and moving a table entry
 * changes the seeds of the entries it passes.
 */
#include "datakit/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr double kRate = kSynthSampleRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Wave = std::vector<float>;

// Rounds to the nearest sample and treats a negative time as 0, so a computed time can't turn into
// a huge unsigned count.
size_t Count(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }
double Seconds(size_t i) { return static_cast<double>(i) / kRate; }

// --- The toolkit ---------------------------------------------------------------

// A small noise source of our own, so that every run makes the same files.
class Noise {
 public:
  // SoundFiles passes 1, 2, 3 and so on; the multiplication spreads such neighbouring seeds far
  // apart in the state.
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    // The shifts and exclusive-ors in Next turn 0 into 0, so a state of 0 would give the same
    // number for ever.
    if (state_ == 0) state_ = 1;
  }
  float operator()() { return static_cast<float>(Next() * 2.0 - 1.0); }
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  // Keeps the upper 24 bits of the state and divides by 2 to the 24th, so the result runs from 0
  // up to, but not including, 1.
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  uint32_t state_;
};

// Parameter curves over time in seconds.
struct Fixed {
  double value;
  double operator()(double) const { return value; }
};
// An exponential glide from `from` to `to` over `seconds`, then `to`.
struct Glide {
  double from, to, seconds;
  double operator()(double t) const {
    if (t >= seconds || seconds <= 0) return to;
    // Moves by equal ratios in equal times, which the ear hears as an even slide: from 2000 to 500
    // over one second passes 1000 at the half. Both ends must be above 0, since the curve divides
    // by `from` and raises the ratio to a power.
    return from * std::pow(to / from, t / seconds);
  }
};
// A struck sound: a straight rise over `attack`, then a fall by e each `tau`.
struct Hit {
  double attack, tau;
  double operator()(double t) const {
    if (t < 0) return 0;
    // With an attack of 0 this branch is not reached, so nothing is divided by 0 and the sound
    // starts at full level. One tau after the peak the level is about 0.37.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
  }
};
// A held note: attack, decay to the sustain level, held until `hold`, then
// released.
struct Adsr {
  double attack, decay, sustain, hold, release;
  double operator()(double t) const {
    double level;
    if (t < attack)
      level = t / attack;
    else if (t < attack + decay)
      level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else
      level = sustain;
    // The release scales whatever level the note has reached, so a note let go during its attack
    // or decay fades from there without a jump. It is silent from hold + release on; a release of
    // 0 would divide by 0.
    if (t > hold) level *= std::max(0.0, 1.0 - (t - hold) / release);
    return level;
  }
};

Wave Silence(double seconds) { return Wave(Count(seconds), 0.0f); }

Wave WhiteNoise(double seconds, Noise& noise) {
  Wave w(Count(seconds));
  for (float& s : w) s = noise();
  return w;
}

enum class Pass { Low, Band, High };

// A state-variable filter in its trapezoidal form: it stays stable however
// fast the cutoff sweeps. The band output has unit gain at its centre. A
// moving cutoff is followed every 16 samples (under a millisecond), which
// keeps the tangent out of the inner loop.
template <class Cutoff>
void Filter(Wave& w, Pass pass, Cutoff cutoff, double q) {
  const double k = 1.0 / q;
  // ic1 and ic2 are the filter's memory from sample to sample and start at rest. lastFc starts at
  // a value the clamp below can't give, so the first sample always works out the coefficients.
  double ic1 = 0, ic2 = 0, lastFc = -1, a1 = 0, a2 = 0, a3 = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    if ((i & 15) == 0) {
      // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of
      // the rate. Curves may ask for more or less; a request under 20 Hz runs at 20.
      const double fc = std::clamp(cutoff(Seconds(i)), 20.0, kRate * 0.45);
      // A Fixed cutoff passes here once and then costs no further tangents.
      if (fc != lastFc) {
        const double g = std::tan(kPi * fc / kRate);
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
        lastFc = fc;
      }
    }
    const double x = w[i];
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    // The three outputs add up to the input: v2 is the low part, k * v1 the band, and the high
    // part is what is left of x.
    const double out = pass == Pass::Low ? v2 : pass == Pass::Band ? k * v1 : x - k * v1 - v2;
    w[i] = static_cast<float>(out);
  }
}

template <class Gain>
void Shape(Wave& w, Gain gain) {
  // Time counts from the start of this buffer, not of the finished sound. Layers are therefore
  // shaped first and moved to their place by MixAt afterwards.
  for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(w[i] * gain(Seconds(i)));
}

// Straight fades at both ends, so that no file starts or stops with a click.
void Fade(Wave& w, double in, double out) {
  // Both lengths are capped at the wave's own, so a fade longer than the sound covers it whole and
  // an empty wave is left alone. A time of 0 leaves that end untouched. Where the two fades
  // overlap, their gains multiply.
  const size_t n = w.size(), fadeIn = std::min(n, Count(in)), fadeOut = std::min(n, Count(out));
  for (size_t i = 0; i < fadeIn; ++i) w[i] = static_cast<float>(w[i] * (static_cast<double>(i) / fadeIn));
  for (size_t i = 0; i < fadeOut; ++i) w[n - 1 - i] = static_cast<float>(w[n - 1 - i] * (static_cast<double>(i) / fadeOut));
}

// Adds `w` times `gain` starting at `at` seconds, growing `into` as needed.
void MixAt(Wave& into, const Wave& w, double at, double gain) {
  // `into` grows but is not cut here. Recipes whose layers run past the wanted end resize the
  // result themselves, and do so before the closing Fade, which would otherwise act on samples
  // that are then dropped.
  const size_t start = Count(at);
  if (into.size() < start + w.size()) into.resize(start + w.size(), 0.0f);
  for (size_t i = 0; i < w.size(); ++i) into[start + i] = static_cast<float>(into[start + i] + gain * w[i]);
}

void Normalise(Wave& w, double peak) {
  float most = 0;
  for (float s : w) most = std::max(most, std::fabs(s));
  // A silent or empty wave has no peak to scale by and stays as it is.
  if (most <= 0) return;
  const double gain = peak / most;
  for (float& s : w) s = static_cast<float>(s * gain);
}

// Rounds the loudest peaks off, the way a blast overdrives the air and a
// microphone: louder body without hard clipping.
void SoftClip(Wave& w, double drive) {
  // Bringing the peak to 1 first makes `drive` mean the same for a quiet mix and a loud one.
  // Dividing by tanh(drive) puts the peak back at 1 afterwards: with a drive of 1.8 a sample of
  // 0.5 rises to about 0.76.
  Normalise(w, 1.0);
  const double scale = 1.0 / std::tanh(drive);
  for (float& s : w) s = static_cast<float>(std::tanh(drive * s) * scale);
}

enum class Osc { Sine, Saw, Square, Triangle };

// The band-limiting correction of a step at phase 0, for sawtooth and square
// waves without audible aliasing.
double PolyBlep(double phase, double dt) {
  // The first branch covers the sample just after the step, where the correction goes from -1 to
  // 0; the second covers the one before it, from 0 to 1. Subtracted from a sawtooth falling from 1
  // to -1, it makes the wave pass through 0 at the wrap.
  if (phase < dt) {
    const double x = phase / dt;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double x = (phase - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

template <class Freq>
Wave Tone(double seconds, Freq freq, Osc shape) {
  Wave w(Count(seconds));
  double phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    // The phase is summed step by step instead of worked out from the time, so a changing
    // frequency bends the pitch without a jump in the wave. The cap of 0.5 is half the sample
    // rate, and it also keeps PolyBlep's two ranges from overlapping.
    const double dt = std::min(0.5, freq(Seconds(i)) / kRate);
    double v = 0;
    switch (shape) {
      case Osc::Sine: v = std::sin(kTwoPi * phase); break;
      case Osc::Saw: v = 2.0 * phase - 1.0 - PolyBlep(phase, dt); break;
      case Osc::Square: {
        // The square steps up at phase 0 and down at 0.5. Shifting by a half brings the second
        // step to PolyBlep's phase 0, and its correction is subtracted because that step goes the
        // other way.
        double half = phase + 0.5;
        if (half >= 1.0) half -= 1.0;
        v = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(half, dt);
        break;
      }
      // A triangle has corners but no jumps, so it needs no step correction.
      case Osc::Triangle: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
    }
    w[i] = static_cast<float>(v);
    phase += dt;
    phase -= std::floor(phase);
  }
  return w;
}

// --- Gunfire ---------------------------------------------------------------------

// One shot: the muzzle crack, the blast's body, a low thump for the larger
// calibres and the tail the ground and nearby cover throw back.
struct Gun {
  double crackTau;    // how fast the crack dies
  double bodyCutoff;  // the body's brightness: lower is a bigger gun
  double bodyTau;
  double boomHz;      // 0 for none
  // Has no effect when boomHz is 0, as for kRifle, because Gunshot then leaves the boom out.
  double boomTau;
  double tailTau;
  double length;
};

Wave Gunshot(const Gun& g, Noise& n) {
  Wave w = Silence(g.length);
  Wave crack = WhiteNoise(std::min(0.1, g.length), n);
  Filter(crack, Pass::High, Fixed{1800}, 0.7);
  Shape(crack, Hit{0.0004, g.crackTau});
  MixAt(w, crack, 0, 0.8);
  Wave body = WhiteNoise(g.length, n);
  // The body darkens as it dies, to a quarter of its first cutoff in four bodyTau: for kRifle from
  // 3500 to 875 Hz in 0.1 s.
  Filter(body, Pass::Low, Glide{g.bodyCutoff, g.bodyCutoff * 0.25, g.bodyTau * 4}, 0.9);
  Shape(body, Hit{0.0015, g.bodyTau});
  MixAt(w, body, 0, 1.6);
  if (g.boomHz > 0) {
    // The falling pitch gives the thump its punch: kFieldGun starts at 150 Hz and settles at 60
    // within 0.06 s.
    Wave boom = Tone(g.length, Glide{g.boomHz * 2.5, g.boomHz, 0.06}, Osc::Sine);
    Shape(boom, Hit{0.002, g.boomTau});
    MixAt(w, boom, 0, 0.9);
  }
  Wave tail = WhiteNoise(g.length, n);
  Filter(tail, Pass::Low, Fixed{700}, 0.7);
  Shape(tail, Hit{0.03, g.tailTau});
  MixAt(w, tail, 0.005, 0.5);
  // The same tail again, later and at half the level, sounds as an echo. Both copies run past
  // g.length, which is why the resize follows.
  MixAt(w, tail, 0.11, 0.25);
  w.resize(Count(g.length));
  SoftClip(w, 1.8);
  Fade(w, 0, 0.04);
  return w;
}

// Shots in a row, each a little different and never quite evenly spaced.
Wave Burst(const Gun& g, double roundsPerSecond, int rounds, Noise& n) {
  Wave w;
  double t = 0;
  for (int r = 0; r < rounds; ++r) {
    // Each round is synthesised afresh, so no two have the same noise, and shots longer than the
    // gap overlap. The last one rings out in full: twelve kLightMg rounds at 13 a second take
    // eleven gaps, about 0.85 s, plus 0.35 s.
    MixAt(w, Gunshot(g, n), t, n.Between(0.75, 1.0));
    t += n.Between(0.93, 1.07) / roundsPerSecond;
  }
  SoftClip(w, 1.2);
  return w;
}

// A mortar or grenade launcher's hollow "thoomp" with a hiss of gas after it.
Wave Thump(double boomHz, double length, Noise& n) {
  // The shot is held to 0.6 s while the gas runs for the whole length, so a 1.2 s mortar ends on
  // hiss alone.
  Wave w = Gunshot(Gun{0.002, 650, 0.04, boomHz, 0.09, 0.2, std::min(0.6, length)}, n);
  Wave hiss = WhiteNoise(length, n);
  Filter(hiss, Pass::High, Fixed{3000}, 0.7);
  Shape(hiss, Hit{0.05, length * 0.3});
  MixAt(w, hiss, 0.02, 0.12);
  Fade(w, 0, 0.1);
  return w;
}

// --- Blasts ----------------------------------------------------------------------

struct Blast {
  double tau;       // how long the roar lasts
  double cutoff;    // its first brightness
  double rumbleHz;  // the pressure wave's pitch
  double debris;    // how much falls back, 0..3
  double length;
};

Wave Explosion(const Blast& b, Noise& n) {
  Wave w = Silence(b.length);
  Wave crack = WhiteNoise(0.08, n);
  Filter(crack, Pass::Low, Fixed{4000}, 0.7);
  Shape(crack, Hit{0.0005, 0.012});
  MixAt(w, crack, 0, 0.7);
  Wave body = WhiteNoise(b.length, n);
  // The roar closes down to 120 Hz in three tau: a blast with cutoff 2500 and tau 0.4 gets there
  // in 1.2 s.
  Filter(body, Pass::Low, Glide{b.cutoff, 120, b.tau * 3}, 1.1);
  Shape(body, Hit{0.004, b.tau});
  MixAt(w, body, 0, 2.2);
  Wave rumble = WhiteNoise(b.length, n);
  Filter(rumble, Pass::Low, Fixed{110}, 1.4);
  Shape(rumble, Hit{0.03, b.tau * 2.5});
  // So narrow a low-pass leaves little of the noise's strength, hence a gain far above the other
  // layers'. SoftClip brings the sum back into range.
  MixAt(w, rumble, 0, 4.0);
  Wave boom = Tone(b.length, Glide{b.rumbleHz * 2, b.rumbleHz, 0.25}, Osc::Sine);
  Shape(boom, Hit{0.003, b.tau * 0.8});
  MixAt(w, boom, 0, 0.8);
  // A debris of 0.5 gives 20 fragments, and 2.5 gives 100.
  const int fragments = static_cast<int>(b.debris * 40);
  for (int i = 0; i < fragments; ++i) {
    // The power crowds the fragments towards the blast and thins them out later. In a 2.8 s blast
    // a draw of 0.5 becomes about 0.29 and lands at 0.64 s, where an even spread would put it at
    // 1.06 s.
    const double at = 0.08 + std::pow(n.Between(0, 1), 1.8) * b.length * 0.7;
    Wave bit = WhiteNoise(0.04, n);
    Filter(bit, Pass::Band, Fixed{n.Between(900, 3500)}, 2.5);
    Shape(bit, Hit{0.0005, n.Between(0.004, 0.012)});
    MixAt(w, bit, at, n.Between(0.1, 0.4) * std::exp(-2.0 * at / b.length));
  }
  w.resize(Count(b.length));
  SoftClip(w, 2.5);
  Fade(w, 0, 0.3);
  return w;
}

// Distant guns and their shells: blasts muffled by distance at uneven times.
Wave Bombardment(int blasts, double length, double muffle, Noise& n) {
  Wave w = Silence(length);
  for (int i = 0; i < blasts; ++i) {
    Wave b = Explosion(Blast{n.Between(0.25, 0.4), 1200, n.Between(35, 50), 0.3, 1.6}, n);
    Filter(b, Pass::Low, Fixed{muffle}, 0.8);
    // The first blast opens the file, so it doesn't begin with silence. The others start early
    // enough for their 1.6 s to fit, which needs a length above 1.7: at 3.5 they start between 0.1
    // and 1.9 s.
    MixAt(w, b, i == 0 ? 0.0 : n.Between(0.1, length - 1.6), n.Between(0.55, 1.0));
  }
  w.resize(Count(length));
  Fade(w, 0, 0.4);
  return w;
}

// --- Missiles and rockets --------------------------------------------------------

Wave Missile(double length, double fromHz, double toHz, double popLevel, Noise& n) {
  Wave w = Silence(length);
  MixAt(w, Gunshot(Gun{0.004, 1500, 0.03, 90, 0.05, 0.15, 0.4}, n), 0, popLevel);
  Wave roar = WhiteNoise(length, n);
  Filter(roar, Pass::Band, Glide{fromHz, toHz, length}, 1.3);
  Wave rush = WhiteNoise(length, n);
  Filter(rush, Pass::Low, Glide{3000, 600, length}, 0.7);
  // The rush joins the roar before shaping, so that both rise and die under one curve. The two
  // waves have the same length because both come from Count(length).
  for (size_t i = 0; i < roar.size(); ++i) roar[i] += 0.6f * rush[i];
  // Ignition takes 0.06 s, then the roar falls by e in each 45 percent of the length, which is 0.9
  // s for a 2 s missile.
  Shape(roar, [length](double t) { return std::min(1.0, t / 0.06) * std::exp(-t / (length * 0.45)); });
  MixAt(w, roar, 0.02, 1.6);
  w.resize(Count(length));
  SoftClip(w, 1.5);
  Fade(w, 0, 0.2);
  return w;
}

Wave RocketSalvo(int rockets, double spacing, Noise& n) {
  Wave w;
  // The jitter scales the whole start time, so it widens along the salvo: at a spacing of 0.22 s
  // the sixth rocket starts anywhere from 0.99 to 1.21 s, the first exactly at 0.
  for (int i = 0; i < rockets; ++i)
    MixAt(w, Missile(1.4, n.Between(2200, 2800), 700, 0.9, n), i * spacing * n.Between(0.9, 1.1), n.Between(0.7, 1.0));
  SoftClip(w, 1.3);
  Fade(w, 0, 0.3);
  return w;
}

// A falling whistle: a diving aircraft or a bomb on its way down.
Wave Whistle(double length, double fromHz, double toHz, Noise& n) {
  Wave tone = Tone(length, Glide{fromHz, toHz, length}, Osc::Sine);
  Wave wind = WhiteNoise(length, n);
  Filter(wind, Pass::Band, Glide{fromHz * 0.8, toHz * 0.8, length}, 1.5);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * tone[i] + 0.9f * wind[i];
  // The level climbs in a straight line from 0.2 to 1, so the sound comes nearer until the short
  // closing fade cuts it off.
  Shape(tone, [length](double t) { return 0.2 + 0.8 * t / length; });
  Fade(tone, 0.15, 0.08);
  return tone;
}

// --- Engines ---------------------------------------------------------------------

struct Engine {
  double firingHz;         // exhaust pulses a second
  double wobble;           // how uneven the firing is, 0..0.3
  double cutoff;           // the exhaust's tone
  double clanksPerSecond;  // track links striking the wheels; 0 for none
  double whineHz;          // gearbox or turbine; 0 for none
  double whineLevel;
  double hiss;             // tyres, air or water
  double hissCutoff;
  double length;
};

// `pitch` scales the engine's speed over time (a gear change, a pass-by),
// `level` its loudness.
template <class Pitch, class Level>
Wave EngineSound(const Engine& e, Pitch pitch, Level level, Noise& n) {
  const size_t count = Count(e.length);
  Wave w(count);
  double phase = 0, stretch = 1.0;
  for (size_t i = 0; i < count; ++i) {
    phase += e.firingHz * pitch(Seconds(i)) * stretch / kRate;
    // One turn of the phase is one exhaust pulse. The speed is redrawn between pulses, not within
    // them, so the firing is uneven while the pulses keep their form.
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      stretch = 1.0 + e.wobble * n.Between(-1, 1);
    }
    // The pulse starts sharply and has fallen to about 0.0025 of its height when the next one
    // fires. The noise roughens it by up to a quarter to either side of 0.75.
    w[i] = static_cast<float>(std::exp(-6.0 * phase) * (0.75 + 0.25 * n()));
  }
  Filter(w, Pass::Low, Fixed{e.cutoff}, 1.0);
  // The pulses lie wholly above zero; this takes out the constant offset, which would use up range
  // without being heard.
  Filter(w, Pass::High, Fixed{30}, 0.7);
  // With the exhaust's peak at 1, the gains of the clanks, whine and hiss below are levels against
  // the engine, whatever the two filters took away.
  Normalise(w, 1.0);
  if (e.clanksPerSecond > 0) {
    // Dividing by the pitch ties the clanks to the engine's speed: 9 a second at pitch 1 gives
    // gaps of about 0.09 to 0.13 s. The pitch curve must stay above 0, or t would stop moving
    // forward.
    for (double t = n.Between(0, 0.05); t < e.length; t += n.Between(0.85, 1.15) / (e.clanksPerSecond * pitch(t))) {
      Wave clank = WhiteNoise(0.05, n);
      Filter(clank, Pass::Band, Fixed{n.Between(1800, 2800)}, 4);
      Shape(clank, Hit{0.0005, 0.01});
      Wave ring = Tone(0.06, Fixed{n.Between(900, 1300)}, Osc::Sine);
      Shape(ring, Hit{0.001, 0.015});
      MixAt(w, clank, t, n.Between(0.5, 0.9));
      MixAt(w, ring, t, 0.12);
    }
  }
  if (e.whineHz > 0) {
    Wave whine = Tone(e.length, [&](double t) { return e.whineHz * pitch(t); }, Osc::Sine);
    MixAt(w, whine, 0, e.whineLevel);
  }
  if (e.hiss > 0) {
    Wave hiss = WhiteNoise(e.length, n);
    Filter(hiss, Pass::Low, Fixed{e.hissCutoff}, 0.7);
    Normalise(hiss, 1.0);
    MixAt(w, hiss, 0, e.hiss);
  }
  // A clank struck near the end runs over it; cutting it here lets the closing fade work on the
  // true end.
  w.resize(count);
  // Comes after the mixing so that a pass-by raises and lowers the engine and its noises together.
  Shape(w, level);
  Fade(w, 0.12, 0.35);
  return w;
}

// Pulling away: the engine picks up speed, then settles.
auto PullAway(double rise, double length) {
  // A quarter of a sine reaches 1 + rise at 60 percent of the length and stays there: the
  // motorcycle's 55 pulses a second become 88 by 1.08 s.
  return [rise, length](double t) { return 1.0 + rise * std::sin(kPi * 0.5 * std::min(1.0, t / (length * 0.6))); };
}
// Changing up a gear halfway.
auto GearChange(double rise, double length) {
  return [rise, length](double t) {
    const double half = length * 0.5;
    // With a rise of 0.25 the speed climbs to 1.25 at the half, drops to 1.0875 as the gear
    // changes, and ends at 1.1875.
    return t < half ? 1.0 + rise * t / half : 1.0 + rise * 0.35 + rise * 0.4 * (t - half) / half;
  };
}
// Flying past: the pitch falls through the closest point, the loudness peaks there.
auto PassPitch(double shift, double length) {
  // The pitch starts near 1 + shift and ends near 1 - shift, crossing 1 at 45 percent of the
  // length.
  return [shift, length](double t) { return 1.0 + shift * std::tanh((length * 0.45 - t) / (length * 0.15)); };
}
auto PassLevel(double length) {
  return [length](double t) {
    // The bell is centred on the same 45 percent as in PassPitch; change one and the other must
    // follow. The small constant below keeps the ends from going silent.
    const double x = (t - length * 0.45) / (length * 0.3);
    return 0.05 + std::exp(-x * x);
  };
}
auto Steady() {
  return [](double) { return 1.0; };
}

Wave Jet(double length, double roarHz, double whineHz, Noise& n) {
  const auto pitch = PassPitch(0.12, length);
  Wave roar = WhiteNoise(length, n);
  // Noise has no pitch of its own, so the cutoff carries the pass-by: 1800 Hz starts near 2016 and
  // ends near 1584.
  Filter(roar, Pass::Low, [&](double t) { return roarHz * pitch(t); }, 0.9);
  Normalise(roar, 1.0);
  Wave rumble = WhiteNoise(length, n);
  Filter(rumble, Pass::Low, Fixed{180}, 1.0);
  Normalise(rumble, 1.0);
  Wave whine = Tone(length, [&](double t) { return whineHz * pitch(t); }, Osc::Sine);
  Wave w(roar.size());
  for (size_t i = 0; i < w.size(); ++i) w[i] = roar[i] + 0.8f * rumble[i] + 0.06f * whine[i];
  Shape(w, PassLevel(length));
  Fade(w, 0.1, 0.3);
  return w;
}

Wave Helicopter(double length, double bladeHz, Noise& n) {
  Wave w = Silence(length);
  // One thump and one slap for each passing blade; 11 a second puts them about 0.09 s apart, with
  // two percent of jitter either way.
  for (double t = 0; t < length; t += n.Between(0.98, 1.02) / bladeHz) {
    Wave thump = WhiteNoise(0.09, n);
    Filter(thump, Pass::Low, Fixed{260}, 1.2);
    Shape(thump, Hit{0.004, 0.028});
    Wave slap = WhiteNoise(0.03, n);
    Filter(slap, Pass::Band, Fixed{1100}, 1.5);
    Shape(slap, Hit{0.001, 0.006});
    MixAt(w, thump, t, 3.0);
    MixAt(w, slap, t, 0.3);
  }
  w.resize(Count(length));
  // Sets the blades' peak to 1 first, so that the small gains of the two turbine tones and the
  // hiss are measured against it.
  Normalise(w, 1.0);
  MixAt(w, Tone(length, Fixed{1650}, Osc::Sine), 0, 0.04);
  MixAt(w, Tone(length, Fixed{3300}, Osc::Sine), 0, 0.015);
  Wave hiss = WhiteNoise(length, n);
  Filter(hiss, Pass::Low, Fixed{2000}, 0.7);
  MixAt(w, hiss, 0, 0.15);
  Shape(w, [length](double t) { return 0.4 + 0.6 * t / length; });
  Fade(w, 0.2, 0.35);
  return w;
}

// A glider: only the wind over its wings, rising and falling.
Wave Glider(double length, Noise& n) {
  Wave w = WhiteNoise(length, n);
  // The centre wanders between 180 and 920 Hz at most. The two swings fall into step again only
  // after 10 s, so the gusts don't repeat within the sound.
  Filter(w, Pass::Band, [](double t) { return 550 + 250 * std::sin(kTwoPi * 0.4 * t) + 120 * std::sin(kTwoPi * 1.1 * t); }, 0.9);
  Shape(w, [length](double t) { return 0.5 + 0.5 * std::sin(kPi * t / length); });
  Fade(w, 0.3, 0.4);
  return w;
}

Wave Boat(double length, Noise& n) {
  // The zeros switch off EngineSound's clanks, whine and hiss; the water is made here instead,
  // because it has to swell on its own.
  Wave w = EngineSound(Engine{22, 0.15, 350, 0, 0, 0, 0, 0, length}, Steady(), Steady(), n);
  Wave water = WhiteNoise(length, n);
  Filter(water, Pass::Low, Fixed{650}, 0.7);
  Normalise(water, 1.0);
  // The product of two slow waves swells unevenly, between 0.2 and 1.
  Shape(water, [](double t) { return 0.6 + 0.4 * std::sin(kTwoPi * 0.9 * t) * std::sin(kTwoPi * 0.37 * t + 1.0); });
  MixAt(w, water, 0, 0.7);
  // Stopping 0.3 s before the end leaves room for the whole of a splash.
  for (double t = 0.3; t < length - 0.3; t += n.Between(0.35, 0.7)) {
    Wave splash = WhiteNoise(0.3, n);
    Filter(splash, Pass::Band, Fixed{n.Between(700, 1400)}, 0.8);
    Shape(splash, Hit{0.03, 0.07});
    MixAt(w, splash, t, 0.5);
  }
  w.resize(Count(length));
  Fade(w, 0.15, 0.35);
  return w;
}

// --- Feet, hooves and hits -------------------------------------------------------

Wave Footsteps(int men, double stepsPerSecond, double length, Noise& n) {
  Wave w = Silence(length);
  for (int m = 0; m < men; ++m) {
    // Each man starts at a random point of his first step and keeps his own uneven pace, so the
    // group doesn't fall into step.
    for (double t = n.Between(0, 1.0 / stepsPerSecond); t < length; t += n.Between(0.9, 1.1) / stepsPerSecond) {
      Wave crunch = WhiteNoise(0.08, n);
      Filter(crunch, Pass::Band, Fixed{n.Between(500, 1300)}, 1.1);
      Shape(crunch, Hit{0.003, n.Between(0.02, 0.035)});
      Wave thud = WhiteNoise(0.06, n);
      Filter(thud, Pass::Low, Fixed{180}, 1.0);
      Shape(thud, Hit{0.002, 0.02});
      // One strength for both layers, so a heavy step is heavy in the crunch, the thud and the
      // rattle alike.
      const double g = n.Between(0.5, 1.0);
      MixAt(w, crunch, t, g);
      MixAt(w, thud, t, 2.0 * g);
      if (n.Between(0, 1) < 0.25) {  // kit rattling on a belt
        Wave jingle = WhiteNoise(0.05, n);
        Filter(jingle, Pass::Band, Fixed{5200}, 3);
        Shape(jingle, Hit{0.001, 0.01});
        MixAt(w, jingle, t + 0.03, 0.25 * g);
      }
    }
  }
  w.resize(Count(length));
  Fade(w, 0.05, 0.25);
  return w;
}

Wave Hooves(int horses, double stride, double length, Noise& n) {
  // The four hoof beats of one stride, in seconds. They don't scale with `stride`, which must be
  // longer than 0.23 s for the pause that makes a gallop; at 0.55 it lasts about 0.32 s.
  constexpr double kGallop[] = {0, 0.07, 0.16, 0.23};
  Wave w = Silence(length);
  for (int h = 0; h < horses; ++h) {
    for (double t = n.Between(0, stride); t < length; t += stride * n.Between(0.95, 1.05)) {
      for (double beat : kGallop) {
        Wave thud = WhiteNoise(0.07, n);
        Filter(thud, Pass::Low, Fixed{400}, 1.2);
        Shape(thud, Hit{0.002, 0.03});
        Wave clop = WhiteNoise(0.03, n);
        Filter(clop, Pass::Band, Fixed{n.Between(1500, 2100)}, 3);
        Shape(clop, Hit{0.0005, 0.012});
        const double g = n.Between(0.6, 1.0);
        MixAt(w, thud, t + beat, 1.5 * g);
        MixAt(w, clop, t + beat, 0.8 * g);
      }
    }
  }
  w.resize(Count(length));
  Fade(w, 0.05, 0.3);
  return w;
}

// Struck armour: a few inharmonic overtones ringing down after the impact.
Wave MetalHit(double baseHz, double length, Noise& n) {
  // Three parallel lists, one entry for each overtone; the 5 in the loop must match their length.
  // Ratios that are not whole numbers sound like struck metal instead of a musical note.
  constexpr double kRatio[] = {1.0, 2.76, 5.40, 8.93, 13.34};
  constexpr double kDecay[] = {0.42, 0.27, 0.17, 0.1, 0.07};
  constexpr double kGain[] = {1.0, 0.7, 0.5, 0.35, 0.2};
  Wave w = Silence(length);
  Wave impact = WhiteNoise(0.05, n);
  Filter(impact, Pass::High, Fixed{800}, 0.7);
  Shape(impact, Hit{0.0003, 0.006});
  MixAt(w, impact, 0, 1.2);
  for (int p = 0; p < 5; ++p) {
    Wave ring = Tone(length, Fixed{baseHz * kRatio[p] * n.Between(0.99, 1.01)}, Osc::Sine);
    // The decay is a share of the length, and higher overtones die sooner: at 1.2 s the lowest has
    // a tau of about 0.5 s and the highest about 0.08.
    Shape(ring, Hit{0.001, kDecay[p] * length});
    MixAt(w, ring, 0, 0.4 * kGain[p]);
  }
  Wave thud = WhiteNoise(0.2, n);
  Filter(thud, Pass::Low, Fixed{200}, 1.0);
  Shape(thud, Hit{0.002, 0.04});
  MixAt(w, thud, 0, 3.0);
  w.resize(Count(length));
  Fade(w, 0, 0.1);
  return w;
}

// A round glancing off: the strike, then its whine as it tumbles away.
Wave Ricochet(double fromHz, double toHz, double length, Noise& n) {
  Wave w = Silence(length);
  Wave impact = WhiteNoise(0.03, n);
  Filter(impact, Pass::High, Fixed{2000}, 0.7);
  Shape(impact, Hit{0.0003, 0.004});
  MixAt(w, impact, 0, 1.0);
  // Ends its fall at 80 percent of the length, then holds toHz while the whine dies away.
  const Glide glide{fromHz, toHz, length * 0.8};
  Wave zing = Tone(length, [&](double t) { return glide(t) * (1.0 + 0.015 * std::sin(kTwoPi * 28 * t)); }, Osc::Sine);
  Shape(zing, Hit{0.005, length * 0.3});
  MixAt(w, zing, 0.01, 0.5);
  Wave whoosh = WhiteNoise(length, n);
  Filter(whoosh, Pass::Band, Glide{fromHz * 0.8, toHz * 0.5, length}, 2);
  Shape(whoosh, Hit{0.01, length * 0.2});
  MixAt(w, whoosh, 0.01, 0.4);
  w.resize(Count(length));
  Fade(w, 0, 0.05);
  return w;
}

Wave Flame(double length, Noise& n) {
  Wave roar = WhiteNoise(length, n);
  Filter(roar, Pass::Band, [](double t) { return 380 + 120 * std::sin(kTwoPi * 0.7 * t); }, 0.6);
  Wave hiss = WhiteNoise(length, n);
  Filter(hiss, Pass::High, Fixed{2500}, 0.7);
  Wave flicker = WhiteNoise(length, n);
  Filter(flicker, Pass::Low, Fixed{9}, 0.7);
  Normalise(flicker, 1.0);
  Wave w(roar.size());
  // The flicker lies between -1 and 1 after Normalise, so the flame's level moves between 0.3 and
  // 1 and doesn't go out.
  for (size_t i = 0; i < w.size(); ++i) w[i] = (roar[i] + 0.12f * hiss[i]) * (0.65f + 0.35f * flicker[i]);
  for (int i = 0; i < 30; ++i) {  // crackling
    Wave pop = WhiteNoise(0.01, n);
    Filter(pop, Pass::High, Fixed{1500}, 0.7);
    Shape(pop, Hit{0.0002, 0.002});
    MixAt(w, pop, n.Between(0.1, length - 0.1), n.Between(0.1, 0.35));
  }
  w.resize(Count(length));
  Fade(w, 0.12, 0.5);
  return w;
}

// A vehicle's hatch or tailgate closing: two dull clunks with a little ring.
Wave Clunk(Noise& n) {
  Wave w;
  // Both strokes are made separately and so differ slightly. The ring of the second sets the end,
  // at 0.38 s.
  for (double at : {0.0, 0.13}) {
    Wave thud = WhiteNoise(0.15, n);
    Filter(thud, Pass::Low, Fixed{250}, 1.2);
    Shape(thud, Hit{0.002, 0.03});
    MixAt(w, thud, at, 3.0);
    Wave ring = MetalHit(320, 0.25, n);
    MixAt(w, ring, at, 0.25);
  }
  Fade(w, 0, 0.05);
  return w;
}

Wave Click(Noise& n) {
  Wave w = Tone(0.015, Fixed{2200}, Osc::Sine);
  Shape(w, Hit{0.0003, 0.003});
  Wave tick = WhiteNoise(0.004, n);
  Filter(tick, Pass::High, Fixed{3000}, 0.7);
  Shape(tick, Hit{0.0001, 0.0008});
  MixAt(w, tick, 0, 0.6);
  Fade(w, 0, 0.003);
  return w;
}

Wave Collapse(Noise& n) {
  Wave w = Explosion(Blast{0.5, 2000, 35, 2.5, 3.5}, n);
  for (int i = 0; i < 25; ++i) {  // masonry coming down
    Wave thud = WhiteNoise(0.2, n);
    Filter(thud, Pass::Low, Fixed{n.Between(150, 400)}, 1.0);
    Shape(thud, Hit{0.005, n.Between(0.03, 0.08)});
    const double at = n.Between(0.3, 3.0);
    // Later stones are quieter: the factor falls from about 1.11 at 0.3 s to 0.34 at 3 s. The
    // thuds lie on top of a blast that has already been through SoftClip, so they keep their own
    // shape.
    MixAt(w, thud, at, n.Between(0.3, 0.8) * (1.2 - at / 3.5));
  }
  w.resize(Count(3.5));
  Fade(w, 0, 0.4);
  return w;
}

Wave MineKill(Noise& n) {
  Wave w = Explosion(Blast{0.3, 3500, 48, 1.5, 2.4}, n);
  // The ring ends well inside the 2.4 s of the blast, so the mix doesn't grow and needs no resize.
  MixAt(w, MetalHit(380, 1.2, n), 0.02, 0.5);
  Fade(w, 0, 0.3);
  return w;
}

// --- The effect files --------------------------------------------------------------

// The calibres and their shots.
constexpr Gun kRifle{0.006, 3500, 0.025, 0, 0, 0.25, 0.7};
constexpr Gun kSniper{0.005, 4000, 0.03, 0, 0, 0.4, 1.0};
constexpr Gun kShotgun{0.008, 2500, 0.04, 120, 0.03, 0.3, 0.8};
constexpr Gun kLightMg{0.004, 3800, 0.018, 0, 0, 0.12, 0.35};
constexpr Gun kHeavyMg{0.005, 2600, 0.025, 100, 0.03, 0.18, 0.45};
constexpr Gun kSmg{0.003, 3000, 0.015, 0, 0, 0.1, 0.3};
constexpr Gun kMinigun{0.002, 3500, 0.01, 0, 0, 0.08, 0.25};
constexpr Gun kLightCannon{0.005, 2000, 0.04, 110, 0.05, 0.35, 0.9};
constexpr Gun kHeavyCannon{0.005, 1700, 0.05, 90, 0.06, 0.4, 1.0};
constexpr Gun kFieldGun{0.006, 1300, 0.09, 60, 0.14, 0.8, 2.0};
constexpr Gun kTankGun{0.006, 1400, 0.08, 55, 0.15, 0.7, 1.8};
constexpr Gun kHeavyTankGun{0.006, 1100, 0.11, 45, 0.2, 0.9, 2.2};
constexpr Gun kHowitzer{0.007, 900, 0.14, 40, 0.25, 1.1, 2.6};
constexpr Gun kHeavyGun{0.008, 800, 0.16, 35, 0.3, 1.3, 3.0};
constexpr Gun kRecoilless{0.004, 2500, 0.06, 70, 0.08, 0.6, 1.5};

struct EffectFile {
  const char* file;
  // A number listed under two files goes to the earlier one, because SoundFiles doesn't overwrite
  // an entry.
  std::vector<int> numbers;  // the effect numbers it plays for
  // A plain function pointer, so the lambdas in the table can't capture anything; their settings
  // have to be written inside them.
  Wave (*make)(Noise&);
  // SoundFiles sets this peak after the recipe has run, so the overall level a recipe ends on has
  // no influence.
  double peak;               // how loud it is against the others
};

const std::vector<EffectFile>& EffectFiles() {
  // The order matters: an entry's place gives its seed, and the tunes carry on from the last one.
  // A new effect at the end leaves the earlier effects as they are but reseeds the music.
  static const std::vector<EffectFile> files = {
      {"click.wav", {255}, Click, 0.5},
      {"clunk.wav", {1}, Clunk, 0.7},
      {"rifle.wav", {6}, [](Noise& n) { return Gunshot(kRifle, n); }, 0.8},
      {"sniper.wav", {74}, [](Noise& n) { return Gunshot(kSniper, n); }, 0.85},
      {"shotgun.wav", {213}, [](Noise& n) { return Gunshot(kShotgun, n); }, 0.8},
      {"rifle_burst.wav", {80}, [](Noise& n) { return Burst(kRifle, 11, 4, n); }, 0.8},
      {"mg_light.wav", {8}, [](Noise& n) { return Burst(kLightMg, 13, 12, n); }, 0.8},
      {"mg_heavy.wav", {9, 221}, [](Noise& n) { return Burst(kHeavyMg, 9, 10, n); }, 0.85},
      {"smg.wav", {212}, [](Noise& n) { return Burst(kSmg, 15, 14, n); }, 0.75},
      {"minigun.wav", {53, 200}, [](Noise& n) { return Burst(kMinigun, 50, 60, n); }, 0.8},
      {"cannon.wav", {210}, [](Noise& n) { return Gunshot(kLightCannon, n); }, 0.85},
      {"cannon_burst.wav", {51}, [](Noise& n) { return Burst(kLightCannon, 6, 5, n); }, 0.85},
      {"cannon_heavy_burst.wav", {52}, [](Noise& n) { return Burst(kHeavyCannon, 4, 4, n); }, 0.9},
      {"flak.wav", {65}, [](Noise& n) { return Burst(kHeavyCannon, 2.5, 4, n); }, 0.9},
      {"field_gun.wav", {100, 211}, [](Noise& n) { return Gunshot(kFieldGun, n); }, 0.9},
      {"tank_gun.wav", {23}, [](Noise& n) { return Gunshot(kTankGun, n); }, 0.9},
      {"tank_gun_heavy.wav", {28}, [](Noise& n) { return Gunshot(kHeavyTankGun, n); }, 0.95},
      {"howitzer.wav", {29}, [](Noise& n) { return Gunshot(kHowitzer, n); }, 0.95},
      {"heavy_gun.wav", {101, 209}, [](Noise& n) { return Gunshot(kHeavyGun, n); }, 0.95},
      {"recoilless.wav", {61}, [](Noise& n) { return Missile(1.5, 3000, 1500, 1.4, n); }, 0.9},
      {"mortar.wav", {21}, [](Noise& n) { return Thump(70, 1.2, n); }, 0.8},
      {"mortar_heavy.wav", {206}, [](Noise& n) { return Thump(50, 1.6, n); }, 0.9},
      {"grenade_launcher.wav", {66}, [](Noise& n) { return Thump(150, 0.6, n); }, 0.75},
      {"atgm.wav", {62}, [](Noise& n) { return Missile(1.6, 2200, 900, 0.8, n); }, 0.85},
      {"sam.wav", {63}, [](Noise& n) { return Missile(2.2, 3000, 1200, 0.6, n); }, 0.85},
      {"rpg.wav", {64}, [](Noise& n) { return Missile(1.0, 1800, 700, 1.2, n); }, 0.85},
      {"missile.wav", {25}, [](Noise& n) { return Missile(2.0, 2500, 800, 0.8, n); }, 0.9},
      {"rocket_salvo.wav", {232}, [](Noise& n) { return RocketSalvo(6, 0.22, n); }, 0.9},
      {"bomb_whistle.wav", {208}, [](Noise& n) { return Whistle(1.4, 2200, 700, n); }, 0.7},
      {"blast_small.wav", {2}, [](Noise& n) { return Explosion(Blast{0.15, 3000, 70, 0.5, 1.3}, n); }, 0.85},
      {"blast_big.wav", {4}, [](Noise& n) { return Explosion(Blast{0.4, 2500, 38, 1.0, 2.8}, n); }, 0.95},
      {"mine_blast.wav", {24}, [](Noise& n) { return Explosion(Blast{0.28, 3500, 50, 1.2, 2.2}, n); }, 0.95},
      {"mine_kill.wav", {72}, MineKill, 0.95},
      {"collapse.wav", {47}, Collapse, 0.95},
      {"bombardment.wav", {71}, [](Noise& n) { return Bombardment(5, 3.5, 400, n); }, 0.85},
      {"flame.wav", {10, 73}, [](Noise& n) { return Flame(1.6, n); }, 0.8},
      {"penetration.wav", {22}, [](Noise& n) { return MetalHit(420, 1.2, n); }, 0.85},
      {"ricochet.wav", {81}, [](Noise& n) { return Ricochet(2800, 1400, 0.45, n); }, 0.7},
      {"ricochet_low.wav", {82}, [](Noise& n) { return Ricochet(1900, 900, 0.55, n); }, 0.7},
      {"dive.wav", {5}, [](Noise& n) { return Whistle(2.2, 1900, 450, n); }, 0.75},
      {"footsteps.wav", {36}, [](Noise& n) { return Footsteps(5, 1.9, 2.2, n); }, 0.7},
      {"hooves.wav", {17}, [](Noise& n) { return Hooves(2, 0.55, 2.2, n); }, 0.75},
      {"motorcycle.wav", {16},
       [](Noise& n) {
         // The length stands twice, in the engine and in its speed curve, and the two must agree
         // or the curve is timed for another sound.
         return EngineSound(Engine{55, 0.06, 1600, 0, 0, 0, 0.1, 1500, 1.8}, PullAway(0.6, 1.8), Steady(), n);
       },
       0.75},
      {"wheels.wav", {34},
       [](Noise& n) {
         return EngineSound(Engine{45, 0.05, 700, 0, 900, 0.04, 0.3, 1200, 2.0}, GearChange(0.25, 2.0), Steady(), n);
       },
       0.75},
      {"truck.wav", {222},
       [](Noise& n) {
         return EngineSound(Engine{30, 0.08, 500, 0, 600, 0.05, 0.25, 1000, 2.2}, PullAway(0.15, 2.2), Steady(), n);
       },
       0.75},
      {"tracks_light.wav", {31},
       [](Noise& n) {
         return EngineSound(Engine{38, 0.1, 420, 9, 700, 0.05, 0.15, 900, 2.2}, PullAway(0.15, 2.2), Steady(), n);
       },
       0.8},
      {"tracks_heavy.wav", {33},
       [](Noise& n) {
         return EngineSound(Engine{26, 0.12, 300, 6, 480, 0.06, 0.2, 800, 2.5}, PullAway(0.12, 2.5), Steady(), n);
       },
       0.85},
      {"boat.wav", {38}, [](Noise& n) { return Boat(2.5, n); }, 0.75},
      {"prop_plane.wav", {7},
       [](Noise& n) {
         // Engine, pitch and level share the 3.0, so the pitch crosses its middle just as the
         // loudness peaks, at 1.35 s.
         return EngineSound(Engine{95, 0.03, 1200, 0, 0, 0, 0.35, 2500, 3.0}, PassPitch(0.08, 3.0), PassLevel(3.0), n);
       },
       0.8},
      {"light_plane.wav", {203},
       [](Noise& n) {
         return EngineSound(Engine{120, 0.04, 1500, 0, 0, 0, 0.25, 2500, 2.5}, PassPitch(0.07, 2.5), PassLevel(2.5), n);
       },
       0.7},
      {"jet.wav", {84, 201}, [](Noise& n) { return Jet(3.0, 1800, 3800, n); }, 0.85},
      {"jet_heavy.wav", {202}, [](Noise& n) { return Jet(3.2, 1100, 2600, n); }, 0.9},
      {"helicopter.wav", {133}, [](Noise& n) { return Helicopter(2.5, 11, n); }, 0.8},
      {"glider.wav", {83}, [](Noise& n) { return Glider(2.5, n); }, 0.6},
  };
  return files;
}

// --- Music -----------------------------------------------------------------------

constexpr int kRest = 99;

struct Note {
  int degree;  // of the tune's scale from its tonic; kRest for silence
  double beats;
};

using Scale = std::array<int, 7>;
// Semitones above the tonic for degrees 0 to 6; Hz carries the pattern on into other octaves.
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};

enum class Voice { Brass, Horn };

struct Tune {
  const char* file;
  double bpm;
  // So -12 is the A at 220 Hz and -7 the D at about 294 Hz.
  int tonic;  // semitones from A 440
  Scale scale;
  Voice lead;
  std::vector<Note> melody;
  std::vector<int> chords;  // one chord root a bar
  double bassBeats;         // length of each bass note
  // Both patterns must hold sixteen characters, since Render reads that many without looking at
  // the length. A '.' is a silent step.
  const char* snare;        // sixteen steps a bar: 'x' a stroke, 'o' a light one
  const char* drum;
};

double Hz(const Tune& p, int degree) {
  // Rounds down for negative degrees too, where plain division would give octave 0 and a negative
  // index. Degree -1 gives octave -1 and scale entry 6: in D minor -7 - 12 + 10 = -9 semitones,
  // the C at about 262 Hz. kRest must not reach this point.
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  const int semitones = p.tonic + 12 * octave + p.scale[static_cast<size_t>(degree - 7 * octave)];
  return 440.0 * std::pow(2.0, semitones / 12.0);
}

Wave LeadNote(Voice voice, double hz, double seconds) {
  // The extra 0.3 s holds the release, 0.12 s for brass and 0.25 s for horn; a release longer than
  // that would be cut off.
  const double length = seconds + 0.3;
  // The vibrato grows over the first 0.3 s, so notes begin steady and short ones hardly waver.
  const auto vibrato = [hz](double t) { return hz * (1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3)); };
  Wave w = Tone(length, vibrato, Osc::Saw);
  // A second saw slightly sharp of the first beats against it and thickens the tone, at about 1.8
  // beats a second for a 440 Hz note.
  MixAt(w, Tone(length, [&](double t) { return vibrato(t) * 1.004; }, Osc::Saw), 0, 0.7);
  if (voice == Voice::Brass) {
    // Brass is brightest just after the attack: at 440 Hz the cutoff opens from 960 to 2940 Hz in
    // 0.05 s, then sinks back. Tying it to hz keeps high and low notes alike in colour.
    Filter(w, Pass::Low, [hz](double t) { return 300 + hz * (1.5 + 4.5 * Hit{0.05, 0.25}(t)); }, 0.8);
    Shape(w, Adsr{0.03, 0.1, 0.75, seconds, 0.12});
  } else {
    Filter(w, Pass::Low, Fixed{hz * 2.5}, 0.7);
    Shape(w, Adsr{0.08, 0.2, 0.8, seconds, 0.25});
  }
  return w;
}

// Three saws slightly detuned from each other: their beating is the ensemble's life.
Wave PadNote(double hz, double seconds) {
  // The release of 0.4 s fits into the added half second, so each chord dies away under the slow
  // rise of the next.
  const double length = seconds + 0.5;
  Wave w = Silence(length);
  for (double detune : {0.994, 1.0, 1.006})
    MixAt(w, Tone(length, Fixed{hz * detune}, Osc::Saw), 0, 0.33);
  Filter(w, Pass::Low, Fixed{1800}, 0.7);
  Shape(w, Adsr{0.25, 0.2, 0.8, seconds, 0.4});
  return w;
}

Wave BassNote(double hz, double seconds) {
  Wave w = Tone(seconds + 0.1, Fixed{hz}, Osc::Triangle);
  MixAt(w, Tone(seconds + 0.1, Fixed{hz}, Osc::Saw), 0, 0.3);
  Filter(w, Pass::Low, Fixed{500}, 0.8);
  Shape(w, Adsr{0.01, 0.15, 0.6, seconds, 0.08});
  return w;
}

Wave Snare(Noise& n) {
  Wave w = WhiteNoise(0.3, n);
  Filter(w, Pass::High, Fixed{1200}, 0.7);
  Shape(w, Hit{0.001, 0.07});
  Wave skin = Tone(0.3, Fixed{185}, Osc::Sine);
  Shape(skin, Hit{0.001, 0.03});
  MixAt(w, skin, 0, 0.5);
  return w;
}

Wave Timpani(double hz, Noise& n) {
  Wave w = Tone(1.2, Glide{hz * 1.3, hz, 0.05}, Osc::Sine);
  Shape(w, Hit{0.003, 0.35});
  Wave stick = WhiteNoise(0.1, n);
  Filter(stick, Pass::Low, Fixed{300}, 1.0);
  Shape(stick, Hit{0.001, 0.03});
  MixAt(w, stick, 0, 1.0);
  return w;
}

Wave Render(const Tune& p, Noise& n) {
  // Four beats a bar and sixteen steps: at 112 beats a minute a beat is about 0.54 s and a step
  // 0.13 s.
  const double beat = 60.0 / p.bpm, bar = 4 * beat, step = bar / 16;
  double beats = 0;
  for (const Note& note : p.melody) beats += note.beats;
  // Rounding up gives a melody that stops inside a bar a full bar of accompaniment.
  const int bars = static_cast<int>(std::ceil(beats / 4));

  Wave lead, pad, bass, drums;
  double at = 0;
  for (const Note& note : p.melody) {
    // Sounding 92 percent of the written length keeps repeated notes apart. The clock below still
    // moves by the full length, and for rests too, so the melody stays in time with the bars.
    if (note.degree != kRest) MixAt(lead, LeadNote(p.lead, Hz(p, note.degree), note.beats * beat * 0.92), at, 1.0);
    at += note.beats * beat;
  }
  // Chords, bass notes and drums recur, so each is made once.
  std::map<int, Wave> chordOf, bassOf;
  // Degree -14 is the tonic two octaves down, about 73 Hz for the march in D minor.
  const Wave snare = Snare(n), timpani = Timpani(Hz(p, -14), n);
  for (int b = 0; b < bars; ++b) {
    // The chord list starts again if the melody has more bars than it has roots; an empty list
    // would divide by 0.
    const int root = p.chords[static_cast<size_t>(b) % p.chords.size()];
    if (!chordOf.count(root)) {
      Wave chord;
      // Stacks every other degree of the scale, an octave down, so the scale itself decides
      // between major and minor: root 0 in C major gives C, E and G.
      for (int third = 0; third < 3; ++third) MixAt(chord, PadNote(Hz(p, root + 2 * third - 7), bar), 0, 1.0);
      chordOf[root] = chord;
      // The root alone can serve as the key because the bar and the bass note have one fixed
      // length throughout a tune.
      bassOf[root] = BassNote(Hz(p, root - 14), p.bassBeats * beat * 0.9);
    }
    MixAt(pad, chordOf[root], b * bar, 1.0);
    // The small margin stops rounding in the sum from adding a note on the next bar line.
    // bassBeats must be above 0, or the loop would not end; at 2 the notes fall on beats 0 and 2.
    for (double t = 0; t < 4 - 1e-9; t += p.bassBeats) MixAt(bass, bassOf[root], b * bar + t * beat, 1.0);
    for (int s = 0; s < 16; ++s) {
      const double when = b * bar + s * step;
      if (p.snare[s] != '.') MixAt(drums, snare, when, p.snare[s] == 'x' ? 0.5 : 0.2);
      if (p.drum[s] != '.') MixAt(drums, timpani, when, p.drum[s] == 'x' ? 1.0 : 0.5);
    }
  }
  // The parts reach very different heights as their notes overlap; with equal peaks the gains
  // below set the balance.
  Normalise(lead, 1.0);
  Normalise(pad, 1.0);
  Normalise(bass, 1.0);
  Normalise(drums, 1.0);
  Wave w;
  MixAt(w, lead, 0, 0.55);
  MixAt(w, pad, 0, 0.3);
  MixAt(w, bass, 0, 0.35);
  MixAt(w, drums, 0, 0.4);
  // The last bar is followed by 1.2 s for the notes to ring out, and the one-second fade lies
  // wholly within that time.
  w.resize(Count(bars * bar + 1.2));
  Fade(w, 0.02, 1.0);
  return w;
}

const std::vector<Tune>& Tunes() {
  // Melody and chords agree in length: twelve bars for the first tune and eight for each of the
  // others. The order sets the track numbers in SOUNDS.INI.
  static const std::vector<Tune> tunes = {
      // A march in D minor.
      {"track01.wav", 112, -7, kMinor, Voice::Brass,
       {{0, 1}, {0, .5}, {0, .5}, {2, 1}, {4, 1},     {5, 1.5}, {4, .5}, {2, 1}, {0, 1},
        {4, 1}, {4, .5}, {5, .5}, {7, 1}, {4, 1},     {2, 3},   {kRest, 1},
        {0, 1}, {0, .5}, {0, .5}, {2, 1}, {4, 1},     {5, 1},   {7, 1},  {8, 1}, {7, 1},
        {5, 1}, {4, 1},  {2, 1},  {1, 1},             {0, 3},   {kRest, 1},
        {7, 1.5}, {7, .5}, {8, 1}, {7, 1},            {5, 1.5}, {4, .5}, {5, 1}, {4, 1},
        {2, 1}, {4, 1},  {1, 1},  {-1, 1},            {0, 4}},
       {0, 3, 0, 4, 0, 3, 4, 0, 5, 3, 4, 0}, 2, "x...x.xxx...x.x.", "x.......x......."},
      // A slow watch before dawn in A minor.
      {"track02.wav", 72, -12, kMinor, Voice::Horn,
       {{4, 2}, {3, 1}, {2, 1}, {0, 3}, {kRest, 1}, {2, 1.5}, {3, .5}, {4, 1}, {5, 1}, {4, 3}, {kRest, 1},
        {7, 2}, {6, 1}, {5, 1}, {4, 2}, {2, 2},     {3, 1},   {2, 1},  {1, 1}, {-1, 1}, {0, 4}},
       {0, 3, 5, 4, 2, 3, 4, 0}, 4, "................", "x.......o......."},
      // A fanfare for the advance in C major.
      {"track03.wav", 120, -9, kMajor, Voice::Brass,
       {{0, .5}, {0, .25}, {0, .25}, {0, .5}, {2, .5}, {4, 1}, {kRest, .5}, {4, .5},
        {7, 1.5}, {4, .5}, {4, 1}, {2, 1},
        {3, .5}, {3, .25}, {3, .25}, {3, .5}, {4, .5}, {5, 1}, {kRest, .5}, {5, .5},
        {4, 3}, {kRest, 1},
        {0, .5}, {0, .25}, {0, .25}, {0, .5}, {2, .5}, {4, 1}, {7, 1},
        {9, 1.5}, {8, .5}, {7, 1}, {4, 1},
        {5, 1}, {4, .5}, {3, .5}, {2, 1}, {1, 1},
        {0, 4}},
       {0, 4, 3, 4, 0, 5, 4, 0}, 1, "x.x.x.xxx.x.x.x.", "x...x...x...x..."},
  };
  return tunes;
}

void Append(std::vector<uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

void AppendLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  Append(out, "RIFF");
  // The size counts what follows this field: 36 more header bytes and the samples, 8 less than the
  // whole file.
  AppendLe(out, 36 + dataBytes, 4);
  Append(out, "WAVEfmt ");
  AppendLe(out, 16, 4);
  AppendLe(out, 1, 2);  // PCM
  AppendLe(out, 1, 2);  // mono
  AppendLe(out, static_cast<uint32_t>(sampleRate), 4);
  // Bytes a second, then bytes for one sample of the single channel, then bits a sample; these
  // must change together with the two bytes written below.
  AppendLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);
  AppendLe(out, 2, 2);
  AppendLe(out, 16, 2);
  Append(out, "data");
  AppendLe(out, dataBytes, 4);
  for (float s : samples) {
    // Without the clamp a sample beyond 1 would wrap round to the opposite sign and crack. The
    // scale is 32767 because 32768 doesn't fit 16 bits: 1 gives 32767, and -1 gives -32767.
    const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    AppendLe(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
  }
  return out;
}

std::vector<DataFile> SoundFiles() {
  const std::string folder = "game data/sounds/";
  std::vector<DataFile> files;
  // The map sorts by number, so the list in SOUNDS.INI ascends whatever the order of the table.
  std::map<int, std::string> effects;
  // Runs on through both loops, so no two sounds share a seed.
  uint32_t seed = 1;
  for (const EffectFile& e : EffectFiles()) {
    Noise noise(seed++);
    Wave w = e.make(noise);
    Normalise(w, e.peak);
    files.push_back({folder + e.file, EncodeWav(w, kSynthSampleRate)});
    for (int number : e.numbers) effects.emplace(number, e.file);
  }
  std::vector<std::string> tracks;
  for (const Tune& p : Tunes()) {
    Noise noise(seed++);
    Wave w = Render(p, noise);
    Normalise(w, 0.85);
    files.push_back({folder + p.file, EncodeWav(w, kSynthSampleRate)});
    tracks.push_back(p.file);
  }

  std::string ini = "[soundeffects]\r\n";
  char line[64];
  for (const auto& [number, file] : effects) {
    // Pads to three digits, so effect 6 becomes "sound006=".
    std::snprintf(line, sizeof line, "sound%3.3d=", number);
    ini += line + file + "\r\n";
  }
  ini += "\r\n[soundtracks]\r\n";
  for (size_t t = 0; t < tracks.size(); ++t) {
    // Tracks count from 1 with two digits, so the first becomes "track01=".
    std::snprintf(line, sizeof line, "track%2.2d=", static_cast<int>(t + 1));
    ini += line + tracks[t] + "\r\n";
  }
  files.push_back({folder + "SOUNDS.INI", std::vector<uint8_t>(ini.begin(), ini.end())});
  return files;
}
