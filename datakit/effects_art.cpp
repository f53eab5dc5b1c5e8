#include "datakit/effects_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "datakit/terrain_paint.h"

const EffectRun kEffectRuns[8] = {
    {1500, 13}, {1513, 13}, {1526, 13}, {1548, 13}, {1561, 13}, {1574, 13}, {6400, 13}, {6415, 30},
};

namespace {

constexpr double kPi = 3.14159265358979323846;

// --- Deterministic noise --------------------------------------------------------

double Cell01(int x, int y, uint32_t seed) {
  return terrain_paint::Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) / 4294967295.0;
}

// Smooth value noise in 0..1 with features about one unit across.
double Noise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = Cell01(ix, iy, seed), b = Cell01(ix + 1, iy, seed);
  const double c = Cell01(ix, iy + 1, seed), d = Cell01(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// splitmix64 from a fixed seed: the same art every time.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() >> 11) * (1.0 / 9007199254740992.0); }
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(n)) : 0; }

 private:
  uint64_t s_;
};

// --- Colours ----------------------------------------------------------------------

// Fire from white heat down to dull red: pale yellow-white, pale yellow, the
// cycled yellow and orange (they shimmer while a map is shown), the orange
// ink, the bright cycled flashes, the cycled red and a dark brick red.
int FireColour(double t, double jitter) {
  if (t > 0.9) return 79;
  if (t > 0.78) return 100;
  if (t > 0.64) return jitter < 0.5 ? 118 : 248;
  if (t > 0.5) return 67;
  if (t > 0.38) return jitter < 0.6 ? 117 : 246;
  if (t > 0.27) return 119;
  if (t > 0.18) return 97;
  return -1;  // cold: smoke or dust
}

// Shades from the edge of a puff to its dense middle.
constexpr int kLightSmoke[4] = {92, 89, 86, 84};
constexpr int kDarkSmoke[4] = {87, 84, 81, 80};
constexpr int kDust[4] = {18, 21, 24, 27};

struct PuffLook {
  double heat = 0;       // 1 white hot in the middle, 0 cold smoke
  double fade = 0;       // 0 solid, 1 gone
  const int* shades = kLightSmoke;
  double ragged = 0.4;   // how far the edge wanders, in parts of the radius
};

// A round cloud with a ragged edge, hot in the middle while heat lasts and
// thinning into holes as it fades.
void Puff(Canvas& c, double cx, double cy, double r, const PuffLook& look, uint32_t seed) {
  if (r < 0.5) return;
  const double reach = r * (1 + look.ragged);
  const int x0 = static_cast<int>(std::floor(cx - reach)), x1 = static_cast<int>(std::ceil(cx + reach));
  const int y0 = static_cast<int>(std::floor(cy - reach)), y1 = static_cast<int>(std::ceil(cy + reach));
  const double edgeScale = std::max(1.5, r * 0.45);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double edge = r * (1 - look.ragged / 2 + look.ragged * Noise(x / edgeScale, y / edgeScale, seed));
      if (d > edge) continue;
      const double v = 1 - d / edge;
      const double holes = Noise(x / 2.3, y / 2.3, seed ^ 0x5BD1E995u);
      if (holes < look.fade * (1.3 - 0.6 * v)) continue;
      const double jitter = Noise(x / 1.7, y / 1.7, seed + 7);
      const double t = look.heat * (0.35 + 0.75 * v) + (jitter - 0.5) * 0.15;
      int colour = FireColour(t, jitter);
      if (colour < 0) {
        const double s = std::clamp(v + (jitter - 0.5) * 0.3, 0.0, 0.999);
        colour = look.shades[static_cast<int>(s * 4)];
      }
      c.Plot(x, y, colour);
    }
}

// A flame licking upwards from a base point: wide and hot at the foot,
// narrow, wavering and red at the tip.
void Tongue(Canvas& c, double bx, double by, double width, double height, double heat, double phase) {
  if (height < 1 || width < 0.5) return;
  for (int y = static_cast<int>(std::floor(by - height)); y <= static_cast<int>(std::ceil(by)); ++y) {
    const double q = std::clamp((by - (y + 0.5)) / height, 0.0, 1.0);
    const double half = width * std::sqrt(1 - q) * (1 - 0.5 * q);
    const double xc = bx + std::sin(q * 4 + phase) * width * 0.5 * q;
    for (int x = static_cast<int>(std::floor(xc - half)); x <= static_cast<int>(std::ceil(xc + half)); ++x) {
      const double off = std::abs(x + 0.5 - xc);
      if (off > half) continue;
      const double v = half > 0 ? 1 - off / half : 0;
      const double jitter = Noise(x / 1.8, y / 1.8, static_cast<uint32_t>(phase * 1000));
      const double t = heat * (0.3 + 0.7 * v) * (1 - 0.55 * q) + (jitter - 0.5) * 0.12;
      const int colour = FireColour(t, jitter);
      c.Plot(x, y, colour < 0 ? 119 : colour);
    }
  }
}

ShapeFrame Centred(Canvas canvas) {
  ShapeFrame f{std::move(canvas)};
  f.originX = f.pixels.width() / 2;
  f.originY = f.pixels.height() / 2;
  return f;
}

ShapeFrame Blank() { return ShapeFrame{Canvas(1, 1)}; }

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// --- Explosions ----------------------------------------------------------------------

// A shell burst: a flash that swells into a fireball, cools into smoke that
// rises a little, and thins away.
std::vector<ShapeFrame> Fireball(int frames, double radius, bool darkSmoke, uint32_t seed) {
  std::vector<ShapeFrame> out;
  const int size = static_cast<int>(std::ceil(radius * 2.6)) | 1;
  for (int t = 0; t < frames; ++t) {
    const double u = frames > 1 ? double(t) / (frames - 1) : 0;
    Canvas c(size, size);
    const double cx = size / 2.0, cy = size / 2.0 - u * radius * 0.3;
    double r = radius * (0.3 + 0.7 * std::sqrt(Clamp01(u / 0.5)));
    r *= 1 + 0.15 * std::max(0.0, u - 0.5);
    PuffLook look;
    look.heat = std::max(0.0, 1.05 - u * 1.5);
    look.fade = u < 0.55 ? 0 : (u - 0.55) / 0.45 * 0.95;
    look.shades = darkSmoke ? kDarkSmoke : kLightSmoke;
    // Lobes round the middle, so that the ball is never a plain disc.
    for (int k = 0; k < 5; ++k) {
      const double a = 2 * kPi * (k + Noise(k, 0.5, seed)) / 5;
      PuffLook lobe = look;
      lobe.heat = look.heat * 0.85;
      Puff(c, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.4, r * 0.5, lobe, seed + 31 * k + 1);
    }
    Puff(c, cx, cy, r * 0.75, look, seed);
    out.push_back(Centred(std::move(c)));
  }
  return out;
}

// A burst of smoke that swells fast, then sinks and collapses as it thins.
std::vector<ShapeFrame> SmokeBurst(int frames, double radius, uint32_t seed) {
  std::vector<ShapeFrame> out;
  const int size = static_cast<int>(std::ceil(radius * 2.6)) | 1;
  for (int t = 0; t < frames; ++t) {
    const double u = double(t) / (frames - 1);
    Canvas c(size, size);
    const double grow = std::sqrt(Clamp01(u / 0.4));
    const double collapse = Clamp01((u - 0.45) / 0.55);
    const double r = radius * (0.35 + 0.65 * grow) * (1 - 0.35 * collapse);
    const double cx = size / 2.0, cy = size / 2.0 + collapse * radius * 0.25;
    PuffLook look;
    look.heat = std::max(0.0, 0.7 - u * 3);
    look.fade = collapse * 0.9;
    for (int k = 0; k < 6; ++k) {
      const double a = 2 * kPi * (k + 0.3 * Noise(k, 1.5, seed)) / 6;
      Puff(c, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.35 * (1 - 0.5 * collapse), r * 0.45, look,
           seed + 17 * k + 3);
    }
    Puff(c, cx, cy, r * 0.6, look, seed);
    out.push_back(Centred(std::move(c)));
  }
  return out;
}

// Small arms and machine-gun hits: sparks that kick up little puffs of dust
// across the target.
std::vector<ShapeFrame> Hits(int frames, uint32_t seed) {
  constexpr int kSize = 33, kHits = 7;
  struct Hit {
    double x, y;
    int start;
  } hits[kHits];
  Rng rng(seed);
  for (int i = 0; i < kHits; ++i) {
    const double x = rng.Uniform(-11, 11);
    const double y = rng.Uniform(-9, 9);
    const int late = rng.Below(3);
    // The first hit lands at once and the last one late enough to reach the
    // final frame, so that no frame of the run is empty.
    const int last = frames - 7;
    const int start = i == 0 ? 0 : i == kHits - 1 ? last : std::min(i * last / (kHits - 1) + late, last);
    hits[i] = {x, y, start};
  }
  std::vector<ShapeFrame> out;
  for (int t = 0; t < frames; ++t) {
    Canvas c(kSize, kSize);
    for (int i = 0; i < kHits; ++i) {
      const int age = t - hits[i].start;
      if (age < 0 || age > 6) continue;
      const double cx = kSize / 2.0 + hits[i].x, cy = kSize / 2.0 + hits[i].y - age * 0.4;
      if (age == 0) {
        c.FillRect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, 2, 2, 79);
        c.Plot(static_cast<int>(cx) + 1, static_cast<int>(cy) - 2, 67);
        c.Plot(static_cast<int>(cx) - 2, static_cast<int>(cy) + 1, 118);
        continue;
      }
      PuffLook dust;
      dust.shades = kDust;
      dust.heat = age == 1 ? 0.45 : 0;
      dust.fade = Clamp01((age - 2) / 5.0);
      Puff(c, cx, cy, 1.5 + age * 0.7, dust, seed + 101 * i + age);
    }
    out.push_back(Centred(std::move(c)));
  }
  return out;
}

// Flames that leap up, burn and die down to a wisp of smoke.
std::vector<ShapeFrame> Flame(int frames, uint32_t seed) {
  constexpr int kSize = 37;
  std::vector<ShapeFrame> out;
  for (int t = 0; t < frames; ++t) {
    const double u = double(t) / (frames - 1);
    Canvas c(kSize, kSize);
    const double strength = std::sin(kPi * std::min(1.0, 0.12 + u * 0.95));
    const double cx = kSize / 2.0, base = kSize / 2.0 + 8;
    if (u > 0.55) {
      PuffLook smoke;
      smoke.shades = kDarkSmoke;
      smoke.fade = Clamp01((u - 0.7) / 0.3) * 0.8;
      Puff(c, cx, base - 14 - u * 4, 3 + u * 5, smoke, seed + 5);
    }
    for (int k = 0; k < 4; ++k) {
      const double flicker = 0.7 + 0.3 * Noise(t * 0.9, k * 3.1, seed);
      const double bx = cx + (k - 1.5) * 4.5;
      Tongue(c, bx, base - std::abs(k - 1.5), (3.5 + 2 * strength) * flicker,
             (6 + 20 * strength) * flicker * (k == 1 || k == 2 ? 1.0 : 0.7), 0.55 + 0.5 * strength,
             t * 0.9 + k * 1.7 + (seed & 7));
    }
    out.push_back(Centred(std::move(c)));
  }
  return out;
}

// Napalm: a carpet of fire that runs out to both sides, burns with tall
// flames and leaves black smoke.
std::vector<ShapeFrame> Napalm(int frames, uint32_t seed) {
  constexpr int kWidth = 63, kHeight = 45;
  std::vector<ShapeFrame> out;
  for (int t = 0; t < frames; ++t) {
    const double u = double(t) / (frames - 1);
    Canvas c(kWidth, kHeight);
    const double spread = std::sqrt(Clamp01(u / 0.35));
    const double cx = kWidth / 2.0, cy = kHeight / 2.0 + 6;
    PuffLook fire;
    fire.heat = std::max(0.0, 1.0 - std::max(0.0, u - 0.45) * 1.6);
    fire.fade = u < 0.7 ? 0 : (u - 0.7) / 0.3 * 0.85;
    fire.shades = kDarkSmoke;
    fire.ragged = 0.5;
    for (int k = -3; k <= 3; ++k) {
      const double x = cx + k * 8 * spread;
      const double y = cy + (Noise(k + 3, 2.5, seed) - 0.5) * 5;
      Puff(c, x, y, 5 + 2 * spread, fire, seed + 13 * (k + 3));
      if (u < 0.8)
        Tongue(c, x, y, 3 + spread, (4 + 12 * spread) * (1 - u * 0.6) * (0.6 + 0.4 * Noise(t, k + 3, seed)),
               fire.heat, t * 1.1 + k);
    }
    if (u > 0.4) {
      PuffLook smoke;
      smoke.shades = kDarkSmoke;
      smoke.fade = Clamp01((u - 0.75) / 0.25) * 0.7;
      Puff(c, cx - 6, cy - 16 - u * 4, 4 + u * 6, smoke, seed + 211);
      Puff(c, cx + 8, cy - 14 - u * 3, 3 + u * 5, smoke, seed + 223);
    }
    out.push_back(Centred(std::move(c)));
  }
  return out;
}

// Close-in defence and submunitions: a spreading cluster of small pops, each
// a flash, a little fireball and a grey puff.
std::vector<ShapeFrame> Pops(int frames, uint32_t seed) {
  constexpr int kSize = 45, kPops = 14, kLife = 9;
  struct Pop {
    double x, y;
    int start;
  } pops[kPops];
  Rng rng(seed);
  for (int i = 0; i < kPops; ++i) {
    const double a = rng.Uniform(0, 2 * kPi);
    const double d = rng.Uniform(2, 18);
    const int late = rng.Below(2);
    const int last = frames - kLife;
    const int start = i == 0 ? 0 : i == kPops - 1 ? last : std::min(i * last / (kPops - 1) + late, last);
    pops[i] = {std::cos(a) * d, std::sin(a) * d * 0.8, start};
  }
  std::vector<ShapeFrame> out;
  for (int t = 0; t < frames; ++t) {
    Canvas c(kSize, kSize);
    for (int i = 0; i < kPops; ++i) {
      const int age = t - pops[i].start;
      if (age < 0 || age >= kLife) continue;
      const double cx = kSize / 2.0 + pops[i].x, cy = kSize / 2.0 + pops[i].y - age * 0.3;
      PuffLook look;
      look.heat = std::max(0.0, 1.1 - age * 0.28);
      look.fade = Clamp01((age - 4) / 5.0);
      Puff(c, cx, cy, age == 0 ? 1.5 : std::min(1.5 + age * 0.8, 4.5), look, seed + 57 * i + age);
    }
    out.push_back(Centred(std::move(c)));
  }
  return out;
}

std::vector<ShapeFrame> RunFrames(int code, int frames) {
  const uint32_t seed = static_cast<uint32_t>(code) * 2654435761u;
  switch (code) {
    case 1500:
      return SmokeBurst(frames, 18, seed);
    case 1513:
      return Fireball(frames, 10, false, seed);
    case 1526:
      return Fireball(frames, 22, true, seed);
    case 1548:
      return Fireball(frames, 15, false, seed);
    case 1561:
      return Hits(frames, seed);
    case 1574:
      return Flame(frames, seed);
    case 6400:
      return Napalm(frames, seed);
    case 6415:
      return Pops(frames, seed);
    default:
      return {};
  }
}

// --- Projectiles --------------------------------------------------------------------

// A row of colours from x on, one a pixel.
void Row(Canvas& c, int x, int y, std::initializer_list<int> colours) {
  for (int colour : colours) c.Plot(x++, y, colour);
}

}  // namespace

std::vector<ShapeFrame> BuildProjectileFrames() {
  std::vector<ShapeFrame> out;
  // The shell: a grey body, lit from above, with a glowing nose and a faint
  // trail.
  Canvas shell(9, 5);
  Row(shell, 3, 0, {90, 88, 86});
  Row(shell, 1, 1, {117, 89, 92, 90, 88, 86, 67});
  Row(shell, 0, 2, {119, 117, 86, 86, 85, 84, 84, 67, 100});
  Row(shell, 1, 3, {117, 82, 82, 81, 81, 81, 67});
  Row(shell, 3, 4, {80, 80, 80});
  out.push_back(Centred(std::move(shell)));

  // The tracer: a streak burning from dull red at the tail to white at the
  // head.
  Canvas tracer(13, 3);
  Row(tracer, 6, 0, {119, 117, 67, 118, 67});
  Row(tracer, 0, 1, {97, 119, 119, 117, 117, 67, 67, 118, 100, 100, 79, 79, 100});
  Row(tracer, 6, 2, {119, 117, 67, 118, 67});
  out.push_back(Centred(std::move(tracer)));

  // The guided missile: a light body with fins at the tail and a hot
  // exhaust behind it.
  Canvas missile(15, 5);
  Row(missile, 4, 0, {80, 80});
  Row(missile, 1, 1, {119, 117, 67, 81, 88, 90, 90, 90, 90, 90, 88, 86});
  Row(missile, 0, 2, {117, 118, 100, 79, 86, 86, 86, 86, 86, 86, 86, 86, 85, 84, 82});
  Row(missile, 1, 3, {119, 117, 67, 81, 82, 82, 82, 82, 82, 82, 82, 81});
  Row(missile, 4, 4, {80, 80});
  out.push_back(Centred(std::move(missile)));
  return out;
}

std::vector<ShapeFrame> BuildEffectIconFile(int file) {
  if (file != 15 && file != 64) return {};
  std::vector<ShapeFrame> frames;
  for (int i = 0; i < kEffectFileFrames; ++i) frames.push_back(Blank());
  for (const EffectRun& run : kEffectRuns) {
    if (run.code / 100 != file) continue;
    std::vector<ShapeFrame> drawn = RunFrames(run.code, run.frames);
    for (int k = 0; k < run.frames && k < static_cast<int>(drawn.size()); ++k)
      frames[run.code % 100 + k] = std::move(drawn[k]);
  }
  return frames;
}

std::vector<DataFile> EffectsArtFiles() {
  std::vector<DataFile> files;
  files.push_back({"game data/graphics/anim0000.shp", EncodeShapeTable(BuildProjectileFrames())});
  for (int file : {15, 64}) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/graphics/icon%4.4d.shp", file);
    files.push_back({name, EncodeShapeTable(BuildEffectIconFile(file))});
  }
  return files;
}
