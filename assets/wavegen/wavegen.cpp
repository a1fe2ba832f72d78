// Synthesises the program's seven sound effects and writes them as 16-bit
// PCM mono wave files into the folder given on the command line. Run at
// build time, so the project carries no recorded sound of any origin.
//
// Every sound is built from a few simple voices (sine sweeps, decaying
// tones, shaped noise) with short fades at both ends, so that playback
// starts and stops without a click of its own.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(std::lround(seconds * SampleRate)), 0.0);
}

double timeOf(std::size_t i) {
    return static_cast<double>(i) / SampleRate;
}

// A fixed-seed generator: the files come out the same on every build.
class Noise {
public:
    double next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state = 0x5EEDCA4DULL;
};

// A sine whose frequency glides exponentially from f0 to f1 over the whole
// length, with the given amplitude envelope.
void addSweep(Samples& out, double start, double length, double f0, double f1, double gain,
              const std::function<double(double)>& envelope) {
    const auto first = static_cast<std::size_t>(std::lround(start * SampleRate));
    const auto count = static_cast<std::size_t>(std::lround(length * SampleRate));
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        const double f = f0 * std::pow(f1 / f0, u);
        phase += 2.0 * Pi * f / SampleRate;
        out[first + i] += gain * envelope(u) * std::sin(phase);
    }
}

// A struck tone: quick attack, exponential decay, a touch of the octave
// above for brightness.
void addBell(Samples& out, double start, double length, double frequency, double gain,
             double decay) {
    const auto first = static_cast<std::size_t>(std::lround(start * SampleRate));
    const auto count = static_cast<std::size_t>(std::lround(length * SampleRate));
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = timeOf(i);
        const double attack = std::min(1.0, t / 0.004);
        const double env = attack * std::exp(-t / decay);
        const double w = 2.0 * Pi * frequency * t;
        out[first + i] +=
            gain * env * (std::sin(w) + 0.3 * std::sin(2.0 * w) * std::exp(-t / 0.08));
    }
}

// Noise through two one-pole low-passes (cutoff in Hz), which takes the
// hiss off, shaped by an envelope.
void addNoise(Samples& out, double start, double length, double cutoff, double gain,
              const std::function<double(double)>& envelope, Noise& noise) {
    const auto first = static_cast<std::size_t>(std::lround(start * SampleRate));
    const auto count = static_cast<std::size_t>(std::lround(length * SampleRate));
    const double a = 1.0 - std::exp(-2.0 * Pi * cutoff / SampleRate);
    double y1 = 0.0;
    double y = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        y1 += a * (noise.next() - y1);
        y += a * (y1 - y);
        const double u = static_cast<double>(i) / static_cast<double>(count);
        out[first + i] += gain * envelope(u) * y;
    }
}

// Raised-cosine fades at both ends.
void fadeEnds(Samples& s, double fadeIn, double fadeOut) {
    const auto in = static_cast<std::size_t>(fadeIn * SampleRate);
    const auto outLen = static_cast<std::size_t>(fadeOut * SampleRate);
    for (std::size_t i = 0; i < in && i < s.size(); ++i) {
        s[i] *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(in));
    }
    for (std::size_t i = 0; i < outLen && i < s.size(); ++i) {
        s[s.size() - 1 - i] *=
            0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(outLen));
    }
}

// Scales the sound so that its loudest sample sits at the given peak.
void normalise(Samples& s, double peak) {
    double loudest = 0.0;
    for (double v : s) {
        loudest = std::max(loudest, std::abs(v));
    }
    if (loudest > 0.0) {
        for (double& v : s) {
            v *= peak / loudest;
        }
    }
}

// A soft card snap: a short burst of dull noise over a low knock. Kept
// well under 80 ms, since the deal plays it twenty times in a row.
Samples deal() {
    Samples s = silence(0.065);
    Noise noise;
    addNoise(
        s, 0.0, 0.05, 3200.0, 1.0, [](double u) { return std::exp(-u * 9.0); }, noise);
    addSweep(s, 0.0, 0.04, 220.0, 140.0, 0.6, [](double u) { return std::exp(-u * 6.0); });
    fadeEnds(s, 0.0008, 0.012);
    normalise(s, 0.45);
    return s;
}

Samples blip(double from, double to) {
    Samples s = silence(0.11);
    addSweep(s, 0.0, 0.11, from, to, 1.0, [](double u) { return std::sin(Pi * std::pow(u, 0.6)); });
    fadeEnds(s, 0.004, 0.01);
    normalise(s, 0.4);
    return s;
}

// C major arpeggio up to the octave, the last note left ringing.
Samples win() {
    Samples s = silence(0.85);
    const double notes[] = {523.25, 659.25, 783.99, 1046.50};
    for (int k = 0; k < 4; ++k) {
        const double start = 0.09 * k;
        addBell(s, start, 0.85 - start, notes[k], k == 3 ? 1.0 : 0.8, k == 3 ? 0.22 : 0.12);
    }
    fadeEnds(s, 0.002, 0.08);
    normalise(s, 0.5);
    return s;
}

// A low, falling tone with a little body from its upper partials.
Samples lose() {
    Samples s = silence(0.45);
    const auto env = [](double u) { return std::min(1.0, u * 20.0) * (1.0 - u) * (1.0 - u); };
    addSweep(s, 0.0, 0.45, 330.0, 150.0, 1.0, env);
    addSweep(s, 0.0, 0.45, 660.0, 300.0, 0.25, env);
    addSweep(s, 0.0, 0.45, 990.0, 450.0, 0.1, env);
    fadeEnds(s, 0.003, 0.03);
    normalise(s, 0.45);
    return s;
}

Samples click() {
    Samples s = silence(0.03);
    Noise noise;
    addBell(s, 0.0, 0.03, 1800.0, 1.0, 0.004);
    addNoise(
        s, 0.0, 0.012, 6000.0, 0.4, [](double u) { return 1.0 - u; }, noise);
    fadeEnds(s, 0.0005, 0.008);
    normalise(s, 0.35);
    return s;
}

// Air rising and falling, with a quiet chime on top.
Samples whoosh() {
    Samples s = silence(0.32);
    Noise noise;
    addNoise(
        s, 0.0, 0.3, 1500.0, 1.0, [](double u) { return std::pow(std::sin(Pi * u), 2.0); }, noise);
    addBell(s, 0.06, 0.26, 1318.5, 0.12, 0.09);
    fadeEnds(s, 0.005, 0.03);
    normalise(s, 0.35);
    return s;
}

void putLE(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

bool writeWave(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLE(out, 16, 4);             // size of the format block
    putLE(out, 1, 2);              // PCM
    putLE(out, 1, 2);              // mono
    putLE(out, SampleRate, 4);     // samples per second
    putLE(out, SampleRate * 2, 4); // bytes per second
    putLE(out, 2, 2);              // bytes per sample frame
    putLE(out, 16, 2);             // bits per sample
    out.write("data", 4);
    putLE(out, dataBytes, 4);
    for (double v : samples) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        putLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(q)) & 0xFFFFu, 2);
    }
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const struct {
        const char* name;
        Samples samples;
    } sounds[] = {
        {"deal.wav", deal()},
        {"bloop.wav", blip(520.0, 1040.0)},
        {"bloop2.wav", blip(1040.0, 520.0)},
        {"scor1.wav", win()},
        {"nohand.wav", lose()},
        {"ClickBg.wav", click()},
        {"message2.wav", whoosh()},
    };
    for (const auto& sound : sounds) {
        const std::string path = folder + sound.name;
        if (!writeWave(path, sound.samples)) {
            std::fprintf(stderr, "wavegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
