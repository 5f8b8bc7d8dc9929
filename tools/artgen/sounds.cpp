// The sounds: 172 sound effects (oto01.wav .. oto172.wav), the welcome
// jingle (wellcome.wav) and 61 music loops (kyoku01.wav .. kyoku61.wav),
// all 16-bit mono PCM at 22050 Hz.
//
// Every sound is synthesised from a small recipe: the effects follow the
// names of the sound effect table: hits thud, misses swish,
// spells shimmer, status effects chime up when they help and down when they
// hurt, fanfares play a little arpeggio. The music pieces get a key, a mode,
// a tempo, an instrument and a chord progression from their names' moods
// (battle, town, sorrow, mystery, ...), and the last nine are weather and
// nature loops. All randomness is seeded, so the files are the same on
// every run.

#include "sheet_painters.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace art {

namespace {

// The sample rate of every file, and the factor that turns each time in seconds below into a
// sample index. For example, 0.1 s becomes 2205 samples.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buffer = std::vector<double>;

// ---------------------------------------------------------------- files

bool writeWav(const QString& path, const Buffer& samples)
{
    // The whole file, a 44-byte RIFF/WAVE header followed by the samples, is built in memory and
    // then written at once. The function returns false if the file cannot be opened or if fewer
    // bytes are written than were built.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    // Writes a value lowest byte first, as RIFF requires. For example, 2036 (0x7F4) becomes the
    // bytes F4 07 00 00.
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&](uint16_t v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    // Mono 16-bit audio takes two bytes a sample, so 1000 samples give 2000 data bytes.
    const uint32_t dataBytes = uint32_t(samples.size()) * 2;
    out.append("RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4 bytes), the fmt chunk with its
    // header (24) and the data chunk header (8), which make 36, plus the sample bytes.
    le32(36 + dataBytes);
    out.append("WAVEfmt ");
    // 16 is the length of the plain PCM format block, which has no extension fields.
    le32(16);
    le16(1);          // PCM
    le16(1);          // mono
    le32(kRate);
    // The byte rate is the sample rate times the 2-byte frame: 44100.
    le32(kRate * 2);  // bytes a second
    le16(2);          // bytes a frame
    le16(16);         // bits a sample
    out.append("data");
    le32(dataBytes);
    for (double s : samples) {
        // Clamping before scaling makes an overshoot saturate at full scale instead of wrapping
        // around. 1.0 maps to 32767, -1.0 to -32767, and 0.5 to 16383.5, which rounds to 16384.
        const int v = int(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        // Going through int16_t keeps the two's-complement bit pattern, so -1 is written as FF FF.
        le16(uint16_t(int16_t(v)));
    }
    // A short write counts as a failure; the QFile closes when it goes out of scope.
    return f.write(out) == out.size();
}

// ---------------------------------------------------------------- helpers

// A deterministic noise source.
class Noise {
public:
    // The seed is spread by a large multiplier so that neighbouring seeds (n + 1, seed + k) start
    // the generator in well-separated states. Seed 0 gives the state 12345.
    explicit Noise(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    double next()
    {
        // A linear congruential step; the unsigned 32-bit arithmetic wraps modulo 2^32 by
        // definition.
        s_ = s_ * 1664525u + 1013904223u;
        // Takes bits 8..23 (values 0..65535) and maps them into [-1, 0.99997], skipping the low
        // bits of the step, which repeat with short periods.
        return ((s_ >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }

private:
    uint32_t s_;
};

double noteFreq(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void normalise(Buffer& b, double peak)
{
    // Finds the largest absolute sample, then scales every sample so that peak becomes the given
    // level. A buffer that is silent or empty (maximum at most 1e-9) is left as it is, which
    // avoids dividing by zero.
    double m = 0;
    for (double s : b)
        m = std::max(m, std::fabs(s));
    if (m > 1e-9)
        for (double& s : b)
            s *= peak / m;
}

// Short fades at both ends so no file starts or stops with a click.
void fadeEnds(Buffer& b, int inSamples, int outSamples)
{
    // Both ramps are linear. On the fade-out, i counts back from the end, so the last sample is
    // multiplied by 0. A count of 0 makes its loop run zero times, so no division by zero happens.
    // Buffers shorter than a fade are faded only over their own length.
    const int n = int(b.size());
    for (int i = 0; i < std::min(inSamples, n); ++i)
        b[i] *= double(i) / inSamples;
    for (int i = 0; i < std::min(outSamples, n); ++i)
        b[n - 1 - i] *= double(i) / outSamples;
}

// ---------------------------------------------------------------- effects

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One voice of a sound effect: a waveform whose pitch slides from f0 to f1
// (exponentially) while an attack/decay envelope shapes its loudness.
struct Voice {
    // Every recipe below fills a Voice by aggregate initialisation in this field order (wave,
    // start, length, f0, f1, volume, attack, curve, duty, vibrato, vibRate, lowpass), so
    // reordering or inserting fields changes every sound.
    Wave wave = Wave::Sine;
    double start = 0;     // seconds
    double length = 0.2;  // seconds
    double f0 = 440;
    double f1 = 440;
    double volume = 0.5;
    double attack = 0.005;
    double curve = 2.0;   // decay steepness: higher dies faster
    double duty = 0.5;    // square wave duty
    double vibrato = 0;   // depth in semitones
    double vibRate = 6;
    // The cutoff of a one-pole smoothing filter applied to the raw waveform.
    double lowpass = 0;   // 0 = off, else a cutoff in Hz
};

void render(Buffer& out, const Voice& v, uint32_t seed)
{
    // The buffer only ever grows, to the end of this voice. Voices can therefore be rendered in
    // any order, and each is added onto what is already there.
    const int s0 = int(v.start * kRate), n = int(v.length * kRate);
    if (int(out.size()) < s0 + n)
        out.resize(s0 + n, 0.0);
    // A fresh generator is built from the seed on each call, so voices that pass the same seed get
    // the same noise sequence.
    Noise noise(seed);
    double phase = 0, lp = 0, held = 0;
    // This is the one-pole coefficient 1 - e^(-2π·fc/rate). For example, a 3000 Hz cutoff gives 1
    // - e^(-0.855), about 0.575. When the filter is off, the value is never used.
    const double alpha = v.lowpass > 0 ? 1 - std::exp(-kTwoPi * v.lowpass / kRate) : 1;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        // The pitch glides exponentially, so halfway through the voice it is the geometric mean of
        // the two ends. A glide from 4000 to 800 Hz passes about 1789 Hz at its midpoint.
        double f = v.f0 * std::pow(v.f1 / v.f0, t);
        if (v.vibrato > 0)
            f *= std::pow(2.0, v.vibrato / 12.0 * std::sin(kTwoPi * v.vibRate * i / kRate));
        phase += f / kRate;
        // The phase counts cycles and is kept in [0, 1) by removing whole cycles.
        phase -= std::floor(phase);
        double s = 0;
        switch (v.wave) {
        case Wave::Sine: s = std::sin(kTwoPi * phase); break;
        // The wave is +0.7 for the duty fraction of each cycle and -0.7 for the rest.
        case Wave::Square: s = phase < v.duty ? 0.7 : -0.7; break;
        case Wave::Saw: s = 2 * phase - 1; break;
        // The wave is 1 at phase 0, -1 at phase 0.5, and back to 1 at phase 1.
        case Wave::Triangle: s = 4 * std::fabs(phase - 0.5) - 1; break;
        case Wave::Noise:
            // noise "pitched" by how often a new value is drawn
            if (phase < f / kRate || i == 0)
                held = noise.next();
            s = held;
            break;
        }
        if (v.lowpass > 0) {
            // A one-pole low-pass filter: each output moves the fraction alpha of the way toward
            // the input.
            lp += alpha * (s - lp);
            s = lp;
        }
        const double secs = double(i) / kRate;
        // The loudness rises linearly over the attack. The decay branch of this expression only
        // applies when the attack is 0, because the next line replaces it whenever the attack is
        // positive.
        double env = secs < v.attack ? secs / v.attack : std::pow(1 - t, v.curve);
        if (secs >= v.attack && v.attack > 0)
            env = std::pow(std::max(0.0, 1 - (secs - v.attack) / (v.length - v.attack)), v.curve);
        // Samples are added rather than assigned, so voices and repeated calls mix.
        out[s0 + i] += s * env * v.volume;
    }
}

// A simple echo: each repeat quieter by `feedback`.
void echo(Buffer& b, double delay, double feedback, int repeats)
{
    // For example, 0.09 s becomes 1984 samples (0.09 × 22050 = 1984.5, truncated).
    const int d = int(delay * kRate);
    const int n0 = int(b.size());
    // The buffer is lengthened by one delay for each repeat, so the echoes have room to ring out.
    b.resize(n0 + d * repeats, 0.0);
    // The loop runs forward in place, so b[i - d] already holds earlier echoes and each repeat
    // feeds the next. A click at 0 returns at d with the feedback level, at 2d with its square,
    // and so on until the lengthened buffer ends.
    for (int i = d; i < int(b.size()); ++i)
        b[i] += b[i - d] * feedback;
}

// The kinds of sound effect, chosen from the effect's name.
enum class Kind { Hit, Heavy, Swish, Breath, Magic, GoodStatus, BadStatus, Fanfare, Fail, Door, Steps, Inn, Blip,
                  Explosion, Thunder, Ice, Fire, Heal, Drain, Growl, Clank, Coin, Scream, Sparkle, Buzz };

// Pairs an entry of the effect table with the recipe that kEffects gives it.
struct Named {
    const char* name;
    Kind kind;
};

// The names of the sound effect table, and the kind of each.
const Named kEffects[172] = {
    {"攻撃ヒット", Kind::Hit}, {"攻撃ミス！", Kind::Swish}, {"勲章CP", Kind::GoodStatus}, {"階段", Kind::Steps},
    {"逃走", Kind::Swish}, {"攻撃遮断", Kind::Clank}, {"ゲームスタート", Kind::Fanfare}, {"宿屋", Kind::Inn},
    {"戦闘開始", Kind::Fanfare}, {"魔法詠唱", Kind::Magic}, {"攻撃魔法", Kind::Magic}, {"緑の恵みCP", Kind::GoodStatus},
    {"加速＆魔力CP", Kind::GoodStatus}, {"呪詛の吐息", Kind::Breath}, {"一撃爆死", Kind::Explosion}, {"戦闘勝利", Kind::Fanfare},
    {"戦闘敗北", Kind::Fail}, {"クリティカル", Kind::Heavy}, {"石化睨み", Kind::BadStatus}, {"投擲", Kind::Swish},
    {"ラッパ突撃", Kind::Fanfare}, {"火炎ブレス", Kind::Fire}, {"一列突撃", Kind::Heavy}, {"病魔CP", Kind::BadStatus},
    {"揺り動かす", Kind::Clank}, {"神罰の光", Kind::Sparkle}, {"アイテムゲット", Kind::Fanfare}, {"悲鳴", Kind::Scream},
    {"断末魔", Kind::Scream}, {"邪気CP", Kind::BadStatus}, {"通常攻撃", Kind::Hit}, {"ブドウ＆リンゴCP", Kind::GoodStatus},
    {"クリット吸収", Kind::Drain}, {"扉開く", Kind::Door}, {"賞金首捕獲", Kind::Fanfare}, {"宝箱開く", Kind::Fanfare},
    {"怪しい気配", Kind::BadStatus}, {"火炎瓶", Kind::Fire}, {"布で覆う", Kind::Swish}, {"噛み付き", Kind::Hit},
    {"黄金の実CP", Kind::GoodStatus}, {"パン＆肉CP", Kind::GoodStatus}, {"士気CP", Kind::GoodStatus}, {"祝福CP", Kind::GoodStatus},
    {"神力CP", Kind::GoodStatus}, {"黒水晶CP", Kind::BadStatus}, {"聖水CP", Kind::GoodStatus}, {"不死身CP", Kind::GoodStatus},
    {"宝香CP", Kind::GoodStatus}, {"サソリ＆蜂CP", Kind::Buzz}, {"狂乱化", Kind::Growl}, {"石化CP", Kind::BadStatus},
    {"マヒCP", Kind::BadStatus}, {"羽虫CP", Kind::Buzz}, {"スコールCP", Kind::BadStatus}, {"混乱CP", Kind::BadStatus},
    {"呪い＆衝撃CP", Kind::BadStatus}, {"恐怖CP", Kind::BadStatus}, {"凍傷CP", Kind::Ice}, {"熱気CP", Kind::Fire},
    {"爆弾CP", Kind::Explosion}, {"負傷CP", Kind::BadStatus}, {"猛毒CP", Kind::BadStatus}, {"コウモリCP", Kind::Buzz},
    {"ロックCP", Kind::Clank}, {"キノコCP", Kind::BadStatus}, {"妖精CP", Kind::Sparkle}, {"レベルアップ", Kind::Fanfare},
    {"敵通常攻撃", Kind::Hit}, {"敵大型攻撃", Kind::Heavy}, {"魔力抽出", Kind::Drain}, {"調べる", Kind::Blip},
    {"狼の声", Kind::Growl}, {"集中", Kind::Magic}, {"道具使用", Kind::Blip}, {"石化ブレス", Kind::Breath},
    {"毒霧", Kind::Breath}, {"冷凍ブレス", Kind::Ice}, {"雷撃ブレス", Kind::Thunder}, {"転ぶ", Kind::Clank},
    {"ぼーっ", Kind::Fail}, {"蝙蝠突撃", Kind::Buzz}, {"突撃", Kind::Heavy}, {"盗む", Kind::Swish},
    {"混乱の魔唱", Kind::Magic}, {"戦の踊り", Kind::Fanfare}, {"弓矢攻撃", Kind::Swish}, {"ぶんどる", Kind::Swish},
    {"抱き締める", Kind::Heavy}, {"蟲を放つ", Kind::Buzz}, {"食べ物取り出す", Kind::Blip}, {"罵詈雑言", Kind::Growl},
    {"体当たり", Kind::Heavy}, {"雨乞い", Kind::Magic}, {"HP吸収", Kind::Drain}, {"茸発動＋", Kind::GoodStatus},
    {"巻き付く", Kind::Swish}, {"瞑想", Kind::Heal}, {"詠唱CP付与", Kind::Magic}, {"詠唱回復魔法", Kind::Heal},
    {"錬金術", Kind::Sparkle}, {"命中音かみなり", Kind::Thunder}, {"命中音こおり", Kind::Ice}, {"命中音ほのお", Kind::Fire},
    {"剣風一閃", Kind::Swish}, {"毒の一刺し", Kind::Hit}, {"恐怖ブレス", Kind::Breath}, {"大魔法発動", Kind::Explosion},
    {"コピー", Kind::Blip}, {"怪光線", Kind::Magic}, {"断末魔", Kind::Scream}, {"罠発動", Kind::Clank},
    {"HP-", Kind::Drain}, {"雄叫び", Kind::Growl}, {"光の練成", Kind::Sparkle}, {"暗黒流", Kind::Magic},
    {"踊り／歌う", Kind::Fanfare}, {"HP回復", Kind::Heal}, {"MPダメージ", Kind::Drain}, {"MP回復", Kind::Heal},
    {"敵幽体攻撃", Kind::Magic}, {"正解", Kind::Coin}, {"ハズれ", Kind::Fail}, {"神力降臨", Kind::Sparkle},
    {"バスターランス", Kind::Heavy}, {"バックアタック", Kind::Hit}, {"聖護突撃", Kind::Heavy}, {"あばらミサイル", Kind::Swish},
    {"アースクェイク", Kind::Explosion}, {"隼アタック", Kind::Swish}, {"何か吐き出す", Kind::Breath}, {"不意打ち攻撃", Kind::Hit},
    {"分離Ｗアタック", Kind::Hit}, {"呪文書発動", Kind::Magic}, {"重い扉あける", Kind::Door}, {"重い扉閉める", Kind::Door},
    {"再生", Kind::Heal}, {"アイテム落とす音", Kind::Clank}, {"武器落とす", Kind::Clank}, {"耐久力ある武器", Kind::Clank},
    {"武器失った時", Kind::Fail}, {"敵倒す", Kind::Heavy}, {"一撃砕死", Kind::Explosion}, {"装備する", Kind::Clank},
    {"暗黒の波動", Kind::Magic}, {"爆弾発動", Kind::Explosion}, {"CP技発動", Kind::Magic}, {"フェアリブレイク", Kind::Sparkle},
    {"MP吸収", Kind::Drain}, {"とんずら", Kind::Swish}, {"ブン回し", Kind::Swish}, {"癒しの僥倖", Kind::Heal},
    {"息を吸い込む", Kind::Breath}, {"舌で奪う", Kind::Swish}, {"祝福防御", Kind::GoodStatus}, {"汝に呪いあれ", Kind::BadStatus},
    {"巻き付く", Kind::Swish}, {"メテオ！！", Kind::Explosion}, {"昆虫大行進", Kind::Buzz}, {"MP-", Kind::Drain},
    {"茸発動-", Kind::BadStatus}, {"しばりムチ", Kind::Swish}, {"バーサク", Kind::Growl}, {"パンプキン", Kind::Blip},
    {"ロック攻撃", Kind::Heavy}, {"一刀両断", Kind::Swish}, {"勝利は我に", Kind::Fanfare}, {"正解２", Kind::Coin},
    {"探査", Kind::Blip}, {"破滅の審判", Kind::Explosion}, {"妖精要請", Kind::Sparkle}, {"スラッシュ", Kind::Swish},
};

// n is the 0-based table position, 0..171; file oto01 is n = 0.
Buffer makeEffect(int n)
{
    // The table position picks both the recipe and the variation, and it is reused below as the
    // per-effect seed.
    const Kind kind = kEffects[n].kind;
    // a per-effect variation: pitch and length shift a little with the number
    const double vary = std::pow(2.0, ((n * 7) % 11 - 5) / 12.0);
    // This gives 0.85..1.15 in steps of 0.05; n = 1 gives 13 % 7 = 6, so 1.15.
    const double lenVary = 0.85 + ((n * 13) % 7) * 0.05;
    Buffer b;
    const uint32_t seed = uint32_t(n + 1);
    switch (kind) {
    case Kind::Hit:
        // A hit is a filtered noise burst falling from 4000·vary to 800 Hz, over a low sine thump
        // falling from 160 to 50 Hz.
        render(b, {Wave::Noise, 0, 0.12 * lenVary, 4000 * vary, 800, 0.7, 0.002, 2.5, 0.5, 0, 0, 3000}, seed);
        render(b, {Wave::Sine, 0, 0.14, 160 * vary, 50, 0.7, 0.002, 2}, seed);
        break;
    case Kind::Heavy:
        render(b, {Wave::Noise, 0, 0.25 * lenVary, 2500 * vary, 300, 0.8, 0.002, 2, 0.5, 0, 0, 1800}, seed);
        render(b, {Wave::Sine, 0, 0.3, 110 * vary, 35, 0.9, 0.002, 1.6}, seed);
        render(b, {Wave::Square, 0.02, 0.12, 220 * vary, 80, 0.2, 0.002, 2, 0.3}, seed);
        break;
    case Kind::Swish:
        // A swish is noise rising fivefold in pitch, with a slow 60 ms attack, so it whooshes in
        // rather than cracks.
        render(b, {Wave::Noise, 0, 0.22 * lenVary, 1500 * vary, 9000 * vary, 0.55, 0.06, 1.5, 0.5, 0, 0, 5000}, seed);
        break;
    case Kind::Breath:
        render(b, {Wave::Noise, 0, 0.7 * lenVary, 1200 * vary, 600, 0.6, 0.12, 1.2, 0.5, 0.8, 5, 1500}, seed);
        render(b, {Wave::Saw, 0, 0.6 * lenVary, 90 * vary, 60, 0.15, 0.1, 1.5, 0.5, 0.5, 4, 600}, seed);
        break;
    case Kind::Magic:
        for (int k = 0; k < 4; ++k)
            render(b, {Wave::Sine, k * 0.06, 0.35, 600 * vary * std::pow(1.26, k), 900 * vary * std::pow(1.26, k), 0.3, 0.01, 1.5, 0.5, 0.3, 7}, seed + k);
        render(b, {Wave::Noise, 0, 0.4 * lenVary, 6000, 9000, 0.08, 0.05, 1.5, 0.5, 0, 0, 8000}, seed);
        break;
    case Kind::GoodStatus: {
        // Semitone offsets of a major arpeggio upward from MIDI 72, followed by a faint note two
        // octaves higher (96) at 0.28 s.
        static const int up[4] = {0, 4, 7, 12};
        for (int k = 0; k < 4; ++k)
            render(b, {Wave::Triangle, k * 0.07, 0.22, noteFreq(72 + up[k]) * vary, noteFreq(72 + up[k]) * vary, 0.45, 0.005, 2}, seed);
        render(b, {Wave::Sine, 0.28, 0.3, noteFreq(96) * vary, noteFreq(96) * vary, 0.15, 0.005, 3}, seed);
        break;
    }
    case Kind::BadStatus: {
        static const int down[4] = {12, 8, 5, 1};
        for (int k = 0; k < 4; ++k)
            render(b, {Wave::Square, k * 0.07, 0.2, noteFreq(64 + down[k]) * vary, noteFreq(63.6 + down[k]) * vary, 0.22, 0.005, 2, 0.3, 0.2, 9}, seed);
        render(b, {Wave::Sine, 0, 0.45, 220 * vary, 110 * vary, 0.25, 0.01, 1.2, 0.5, 0.6, 7}, seed);
        break;
    }
    case Kind::Fanfare: {
        static const int notes[5] = {0, 4, 7, 12, 16};
        // The fanfare has 3 to 5 notes, depending on n % 3, so the five-entry note table always
        // covers it. For example, n = 6 gives 3 notes and n = 8 gives 5.
        const int count = 3 + n % 3;
        for (int k = 0; k < count; ++k) {
            const double f = noteFreq(67 + notes[k]) * vary;
            const double len = k == count - 1 ? 0.35 : 0.1;
            render(b, {Wave::Square, k * 0.09, len, f, f, 0.3, 0.004, 1.2, 0.25}, seed);
            // A triangle an octave below doubles each square note.
            render(b, {Wave::Triangle, k * 0.09, len, f / 2, f / 2, 0.3, 0.004, 1.2}, seed);
        }
        break;
    }
    case Kind::Fail: {
        static const int notes[3] = {7, 3, 0};
        for (int k = 0; k < 3; ++k) {
            const double f = noteFreq(62 + notes[k]) * vary;
            // A falling minor figure whose last note is held longer and sags 10% in pitch.
            render(b, {Wave::Square, k * 0.15, k == 2 ? 0.45 : 0.14, f, k == 2 ? f * 0.9 : f, 0.28, 0.004, 1.3, 0.5}, seed);
        }
        break;
    }
    case Kind::Door:
        // A creak is a filtered saw rising with heavy vibrato; a thud and a noise knock land as
        // the creak ends.
        render(b, {Wave::Saw, 0, 0.45 * lenVary, 140 * vary, 190 * vary, 0.3, 0.02, 0.8, 0.5, 1.5, 11, 900}, seed);
        render(b, {Wave::Sine, 0.4 * lenVary, 0.2, 90, 45, 0.7, 0.002, 2}, seed);
        render(b, {Wave::Noise, 0.4 * lenVary, 0.1, 2000, 500, 0.3, 0.002, 2, 0.5, 0, 0, 1200}, seed);
        break;
    case Kind::Steps:
        // Three footfalls 0.13 s apart, each a low thump with a short filtered tick.
        for (int k = 0; k < 3; ++k) {
            render(b, {Wave::Sine, k * 0.13, 0.08, 180 * vary, 90, 0.6, 0.002, 2}, seed);
            render(b, {Wave::Noise, k * 0.13, 0.05, 3000, 800, 0.2, 0.002, 2, 0.5, 0, 0, 2000}, seed);
        }
        break;
    case Kind::Inn: {
        static const int notes[6] = {12, 7, 4, 0, 4, 7};
        for (int k = 0; k < 6; ++k)
            render(b, {Wave::Sine, k * 0.1, 0.25, noteFreq(72 + notes[k]), noteFreq(72 + notes[k]), 0.3, 0.005, 2.5}, seed);
        break;
    }
    case Kind::Blip:
        // Two short square beeps, the second higher and a hair after the first.
        render(b, {Wave::Square, 0, 0.06, 900 * vary, 1200 * vary, 0.35, 0.002, 1.5, 0.5}, seed);
        render(b, {Wave::Square, 0.07, 0.08, 1350 * vary, 1350 * vary, 0.3, 0.002, 1.5, 0.5}, seed);
        break;
    case Kind::Explosion:
        render(b, {Wave::Noise, 0, 0.8 * lenVary, 3000 * vary, 200, 0.9, 0.005, 1.4, 0.5, 0, 0, 1200}, seed);
        render(b, {Wave::Sine, 0, 0.7, 80 * vary, 30, 0.8, 0.005, 1.2}, seed);
        break;
    case Kind::Thunder:
        // Four unfiltered noise cracks (lowpass 0) with different seeds, so each crack differs,
        // followed by a low-passed rumble.
        for (int k = 0; k < 4; ++k)
            render(b, {Wave::Noise, k * 0.05, 0.12, 9000, 4000, 0.6, 0.001, 3, 0.5, 0, 0, 0}, seed + k);
        render(b, {Wave::Noise, 0.1, 0.55 * lenVary, 800, 150, 0.7, 0.02, 1.5, 0.5, 0, 0, 500}, seed);
        break;
    case Kind::Ice:
        for (int k = 0; k < 6; ++k)
            render(b, {Wave::Triangle, k * 0.04, 0.16, 2200 * vary * std::pow(1.12, k % 3), 2600 * vary, 0.22, 0.002, 3}, seed + k);
        render(b, {Wave::Noise, 0, 0.35, 9000, 9000, 0.12, 0.02, 1.5, 0.5, 0, 0, 0}, seed);
        break;
    case Kind::Fire:
        // A rising, wobbling filtered roar with five short unfiltered crackles about 0.09 s apart.
        render(b, {Wave::Noise, 0, 0.6 * lenVary, 500 * vary, 2500, 0.6, 0.08, 1.3, 0.5, 1.0, 9, 2200}, seed);
        for (int k = 0; k < 5; ++k)
            render(b, {Wave::Noise, 0.08 + k * 0.09, 0.03, 9000, 9000, 0.25, 0.001, 2, 0.5, 0, 0, 0}, seed + k);
        break;
    case Kind::Heal: {
        // A major-seventh arpeggio topped by the ninth, in soft sines.
        static const int notes[5] = {0, 4, 7, 11, 14};
        for (int k = 0; k < 5; ++k)
            render(b, {Wave::Sine, k * 0.08, 0.5, noteFreq(76 + notes[k]) * vary, noteFreq(76 + notes[k]) * vary, 0.25, 0.01, 2, 0.5, 0.15, 5}, seed);
        break;
    }
    case Kind::Drain:
        // A sine falling from 900·vary to 200·vary Hz, with wide, fast vibrato, and a quieter
        // square an octave lower following it.
        render(b, {Wave::Sine, 0, 0.45 * lenVary, 900 * vary, 200 * vary, 0.5, 0.01, 1, 0.5, 1.2, 14}, seed);
        render(b, {Wave::Square, 0, 0.4 * lenVary, 450 * vary, 100 * vary, 0.12, 0.01, 1, 0.3, 1.2, 14}, seed);
        break;
    case Kind::Growl:
        render(b, {Wave::Saw, 0, 0.55 * lenVary, 110 * vary, 80 * vary, 0.5, 0.05, 1.2, 0.5, 1.5, 13, 700}, seed);
        render(b, {Wave::Noise, 0, 0.5 * lenVary, 700, 400, 0.25, 0.05, 1.2, 0.5, 0, 0, 900}, seed);
        break;
    case Kind::Clank:
        // Slightly gliding square and sine partials with a noise strike give a metallic ring.
        render(b, {Wave::Square, 0, 0.18, 1400 * vary, 1300 * vary, 0.25, 0.001, 3, 0.5}, seed);
        render(b, {Wave::Sine, 0, 0.25, 2300 * vary, 2250 * vary, 0.25, 0.001, 3}, seed);
        render(b, {Wave::Noise, 0, 0.08, 6000, 2000, 0.35, 0.001, 2, 0.5, 0, 0, 4000}, seed);
        break;
    case Kind::Coin:
        // Two quick square notes a fourth apart, the second held longer.
        render(b, {Wave::Square, 0, 0.07, noteFreq(83) * vary, noteFreq(83) * vary, 0.3, 0.002, 1, 0.5}, seed);
        render(b, {Wave::Square, 0.07, 0.3, noteFreq(88) * vary, noteFreq(88) * vary, 0.3, 0.002, 2, 0.5}, seed);
        break;
    case Kind::Scream:
        render(b, {Wave::Saw, 0, 0.6 * lenVary, 700 * vary, 250 * vary, 0.35, 0.02, 1.2, 0.5, 1.0, 8, 2500}, seed);
        render(b, {Wave::Noise, 0, 0.5, 3000, 1000, 0.15, 0.02, 1.2, 0.5, 0, 0, 2500}, seed);
        break;
    case Kind::Sparkle:
        for (int k = 0; k < 8; ++k) {
            // (k·5) % 12 steps through pitch classes by fourths: 0, 5, 10, 3, 8, 1, 6, 11.
            const double f = noteFreq(84 + (k * 5) % 12) * vary;
            render(b, {Wave::Sine, k * 0.05, 0.25, f, f, 0.2, 0.002, 3}, seed + k);
        }
        break;
    case Kind::Buzz:
        // Two saws 3 Hz apart (times vary) beat against each other, while the 30 Hz vibrato gives
        // a flutter.
        render(b, {Wave::Saw, 0, 0.5 * lenVary, 230 * vary, 260 * vary, 0.3, 0.02, 1, 0.5, 0.7, 30, 1800}, seed);
        render(b, {Wave::Saw, 0, 0.5 * lenVary, 233 * vary, 263 * vary, 0.3, 0.02, 1, 0.5, 0.6, 27, 1800}, seed);
        break;
    }
    // Only these four kinds are echoed. The echo adds two delays of tail before the length cap
    // below.
    if (kind == Kind::Magic || kind == Kind::Sparkle || kind == Kind::Heal || kind == Kind::Inn)
        echo(b, 0.09, 0.3, 2);
    // every effect stays well under a second
    const int maxLen = int(0.85 * kRate);
    if (int(b.size()) > maxLen) {
        b.resize(maxLen);
        // A truncated sound gets a tenth-of-a-second fade-out so it does not stop with a click.
        fadeEnds(b, 0, kRate / 10);
    }
    // Normalising comes before the end fades, so the fades act on the final levels.
    normalise(b, 0.8);
    fadeEnds(b, 20, 200);
    return b;
}

Buffer makeWelcome()
{
    // a bright little jingle in C major: an arpeggio up, a chord to end on
    Buffer b;
    // The notes climb C, E, G, C, fall to B and return to C, then land on a high E.
    const int notes[7] = {60, 64, 67, 72, 71, 72, 76};
    const double times[7] = {0, 0.12, 0.24, 0.36, 0.56, 0.68, 0.8};
    for (int k = 0; k < 7; ++k) {
        const double f = noteFreq(notes[k]);
        // A square lead with a sine an octave above it; the last note is held longest.
        render(b, {Wave::Square, times[k], k == 6 ? 0.9 : 0.22, f, f, 0.22, 0.004, 1.5, 0.25}, 1);
        render(b, {Wave::Sine, times[k], k == 6 ? 1.0 : 0.3, f * 2, f * 2, 0.12, 0.004, 2.5}, 1);
    }
    // The closing chord (MIDI 48, 55, 64) starts with the last melody note.
    for (int n : {48, 55, 64})
        render(b, {Wave::Triangle, 0.8, 0.9, noteFreq(n), noteFreq(n), 0.25, 0.01, 1.4}, 1);
    echo(b, 0.12, 0.25, 2);
    normalise(b, 0.8);
    fadeEnds(b, 20, 400);
    return b;
}

// ---------------------------------------------------------------- music

enum class Timbre { Square, Pulse, Triangle, Flute, Bell, Strings, Organ, Pluck };

enum class Mode { Major, Minor, Dorian, HarmonicMinor, Pentatonic };

// Like Voice, kPieces fills this struct by position, so the field order must match the table.
struct Piece {
    const char* name;
    Mode mode;
    int root;      // MIDI note of the key's tonic (around 60)
    int bpm;
    Timbre lead;
    Timbre pad;
    int drums;     // 0 none, 1 light, 2 march, 3 battle
    int beats;     // beats a bar: 3 or 4
    int ambient;   // 0 music; 1..9 a weather or nature loop
};

// The music table (entries 1..61) with the choices
// that give each piece its character.
const Piece kPieces[61] = {
    {"エンドロール", Mode::Major, 62, 88, Timbre::Bell, Timbre::Strings, 1, 4, 0},
    {"次の冒険へ", Mode::Major, 64, 132, Timbre::Square, Timbre::Triangle, 2, 4, 0},
    {"Ostremark", Mode::Major, 60, 118, Timbre::Square, Timbre::Strings, 2, 4, 0},
    {"旅芸人の妙技", Mode::Major, 65, 142, Timbre::Pulse, Timbre::Pluck, 1, 4, 0},
    {"地獄との邂逅", Mode::HarmonicMinor, 57, 152, Timbre::Strings, Timbre::Organ, 3, 4, 0},
    {"異空間", Mode::Dorian, 61, 78, Timbre::Bell, Timbre::Organ, 0, 4, 0},
    {"侵攻", Mode::Minor, 55, 128, Timbre::Square, Timbre::Strings, 2, 4, 0},
    {"悪魔との契約", Mode::HarmonicMinor, 53, 88, Timbre::Organ, Timbre::Strings, 0, 4, 0},
    {"隠密行動", Mode::Minor, 62, 112, Timbre::Pluck, Timbre::Triangle, 1, 4, 0},
    {"悲哀と孤独", Mode::Minor, 57, 68, Timbre::Flute, Timbre::Strings, 0, 4, 0},
    {"悪との対峙", Mode::Minor, 52, 144, Timbre::Square, Timbre::Organ, 3, 4, 0},
    {"深淵の底", Mode::Minor, 48, 66, Timbre::Organ, Timbre::Strings, 0, 4, 0},
    {"水晶神殿", Mode::Dorian, 64, 92, Timbre::Bell, Timbre::Strings, 0, 4, 0},
    {"大いなる遺産", Mode::Major, 58, 100, Timbre::Strings, Timbre::Organ, 1, 4, 0},
    {"闇の胎動", Mode::Minor, 50, 80, Timbre::Strings, Timbre::Organ, 1, 4, 0},
    {"突き進む", Mode::Minor, 59, 162, Timbre::Square, Timbre::Pulse, 3, 4, 0},
    {"白銀に舞う", Mode::Major, 67, 112, Timbre::Bell, Timbre::Flute, 0, 3, 0},
    {"終わりの始まり", Mode::Minor, 57, 100, Timbre::Strings, Timbre::Organ, 1, 4, 0},
    {"ロメンダス side.A", Mode::Dorian, 62, 122, Timbre::Pulse, Timbre::Pluck, 2, 4, 0},
    {"太陽と大地の狭間で", Mode::Major, 60, 102, Timbre::Flute, Timbre::Pluck, 1, 4, 0},
    {"宿命の戦い", Mode::HarmonicMinor, 55, 160, Timbre::Square, Timbre::Strings, 3, 4, 0},
    {"暗黒舞踏会", Mode::HarmonicMinor, 57, 126, Timbre::Organ, Timbre::Strings, 1, 3, 0},
    {"死線", Mode::Minor, 52, 172, Timbre::Square, Timbre::Pulse, 3, 4, 0},
    {"鬨の声", Mode::Minor, 55, 150, Timbre::Strings, Timbre::Square, 3, 4, 0},
    {"キングキャッスル", Mode::Major, 58, 96, Timbre::Strings, Timbre::Organ, 2, 4, 0},
    {"バザー", Mode::HarmonicMinor, 62, 132, Timbre::Pluck, Timbre::Pulse, 1, 4, 0},
    {"牧歌的楽園", Mode::Major, 65, 90, Timbre::Flute, Timbre::Pluck, 0, 3, 0},
    {"熱帯の儀式", Mode::Pentatonic, 57, 120, Timbre::Pluck, Timbre::Triangle, 3, 4, 0},
    {"絢爛豪華", Mode::Major, 62, 120, Timbre::Strings, Timbre::Bell, 2, 4, 0},
    {"城下町", Mode::Major, 60, 116, Timbre::Pulse, Timbre::Pluck, 1, 4, 0},
    {"深緑の集落", Mode::Pentatonic, 62, 100, Timbre::Flute, Timbre::Pluck, 1, 4, 0},
    {"繁華街", Mode::Major, 64, 136, Timbre::Square, Timbre::Pluck, 2, 4, 0},
    {"HOME", Mode::Major, 60, 94, Timbre::Triangle, Timbre::Strings, 0, 4, 0},
    {"おだやかな探索", Mode::Major, 65, 100, Timbre::Pulse, Timbre::Triangle, 1, 4, 0},
    {"ヒカリの雫", Mode::Major, 69, 80, Timbre::Bell, Timbre::Strings, 0, 4, 0},
    {"闇からの凝視", Mode::Minor, 50, 74, Timbre::Organ, Timbre::Strings, 0, 4, 0},
    {"隠された謎と秘宝", Mode::Dorian, 59, 106, Timbre::Pluck, Timbre::Organ, 1, 4, 0},
    {"月光の下で", Mode::Minor, 61, 84, Timbre::Bell, Timbre::Strings, 0, 3, 0},
    {"賢者の思索", Mode::Dorian, 57, 80, Timbre::Flute, Timbre::Organ, 0, 4, 0},
    {"煮えたぎる真紅", Mode::HarmonicMinor, 52, 154, Timbre::Strings, Timbre::Square, 3, 4, 0},
    {"呪われた屋敷", Mode::Minor, 53, 76, Timbre::Organ, Timbre::Bell, 0, 3, 0},
    {"終わりの始まり", Mode::Minor, 59, 104, Timbre::Bell, Timbre::Strings, 1, 4, 0},
    {"精霊のささやき", Mode::Major, 67, 86, Timbre::Bell, Timbre::Flute, 0, 3, 0},
    {"断崖の尖塔", Mode::Minor, 56, 110, Timbre::Strings, Timbre::Organ, 2, 4, 0},
    {"挑戦する者たち", Mode::Minor, 60, 146, Timbre::Square, Timbre::Strings, 3, 4, 0},
    {"謎めいた祭殿", Mode::Dorian, 55, 90, Timbre::Organ, Timbre::Bell, 1, 4, 0},
    {"霧に閉ざされた地", Mode::Minor, 58, 70, Timbre::Flute, Timbre::Strings, 0, 4, 0},
    {"迷宮にて", Mode::Minor, 57, 104, Timbre::Pulse, Timbre::Organ, 1, 4, 0},
    {"野望と策謀", Mode::HarmonicMinor, 55, 96, Timbre::Strings, Timbre::Organ, 2, 4, 0},
    {"悠久の時間", Mode::Major, 60, 70, Timbre::Strings, Timbre::Bell, 0, 4, 0},
    {"夕暮れと共に", Mode::Major, 63, 86, Timbre::Flute, Timbre::Strings, 0, 4, 0},
    {"妖精の森", Mode::Major, 69, 112, Timbre::Bell, Timbre::Pluck, 1, 3, 0},
    {"遠雷", Mode::Minor, 48, 60, Timbre::Organ, Timbre::Organ, 0, 4, 1},
    {"時雨", Mode::Minor, 48, 60, Timbre::Organ, Timbre::Organ, 0, 4, 2},
    {"小鳥", Mode::Major, 72, 60, Timbre::Bell, Timbre::Bell, 0, 4, 3},
    {"吹雪", Mode::Minor, 48, 60, Timbre::Organ, Timbre::Organ, 0, 4, 4},
    {"水滴", Mode::Major, 72, 60, Timbre::Bell, Timbre::Bell, 0, 4, 5},
    {"日没", Mode::Major, 60, 60, Timbre::Strings, Timbre::Strings, 0, 4, 6},
    {"波頭", Mode::Major, 48, 60, Timbre::Organ, Timbre::Organ, 0, 4, 7},
    {"雷雨", Mode::Minor, 48, 60, Timbre::Organ, Timbre::Organ, 0, 4, 8},
    {"驟雨", Mode::Minor, 48, 60, Timbre::Organ, Timbre::Organ, 0, 4, 9},
};

const std::vector<int>& scaleSteps(Mode m)
{
    // The static tables are built once and returned by reference, so the references stay valid for
    // the whole run. The pentatonic scale has 5 steps, the others 7.
    static const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11}, minor = {0, 2, 3, 5, 7, 8, 10},
                                  dorian = {0, 2, 3, 5, 7, 9, 10}, harmonic = {0, 2, 3, 5, 7, 8, 11},
                                  penta = {0, 2, 4, 7, 9};
    switch (m) {
    case Mode::Major: return major;
    case Mode::Minor: return minor;
    case Mode::Dorian: return dorian;
    case Mode::HarmonicMinor: return harmonic;
    case Mode::Pentatonic: return penta;
    }
    // This is reached only for a value outside the enum.
    return major;
}

// The MIDI note of scale degree d (any integer; 7 steps an octave, or 5 for
// the pentatonic scale) above the root.
int degreeNote(const Piece& p, int d)
{
    const std::vector<int>& s = scaleSteps(p.mode);
    const int n = int(s.size());
    // This is floor division, so negative degrees drop into lower octaves rather than rounding
    // toward zero.
    const int oct = d >= 0 ? d / n : -((-d + n - 1) / n);
    const int idx = d - oct * n;
    // With root 60, major: d = -1 gives octave -1 and index 6, so note 59; d = 9 gives octave 1
    // and index 2, so note 76.
    return p.root + oct * 12 + s[idx];
}

// Adds one note of an instrument into the buffer.
void playNote(Buffer& b, Timbre t, double start, double dur, double midi, double vol, uint32_t seed)
{
    const double f = noteFreq(midi);
    const int s0 = int(start * kRate);
    const int n = int(dur * kRate);
    // Half a second is reserved past the note for its release or ringing tail. The pluck uses n +
    // kRate/4, and the other timbres use at most n + kRate/2.
    if (int(b.size()) < s0 + n + kRate / 2)
        b.resize(s0 + n + kRate / 2, 0.0);
    if (t == Timbre::Pluck) {
        // Karplus-Strong: a noise burst in a short delay line, gently damped
        const int period = std::max(2, int(std::lround(kRate / f)));
        std::vector<double> line(period);
        Noise noise(seed);
        for (double& x : line)
            x = noise.next();
        const int total = n + kRate / 4;
        for (int i = 0; i < total; ++i) {
            const int k = i % period;
            const double next = line[(k + 1) % period];
            const double out = line[k];
            // Averaging a sample with its neighbour smooths the line on every pass. The factor
            // 0.498, just under 0.5, also makes the string die away.
            line[k] = 0.498 * (out + next);
            // Past the written duration, the output fades linearly to zero over a quarter second.
            const double fade = i < n ? 1.0 : 1.0 - double(i - n) / (kRate / 4);
            b[s0 + i] += out * vol * 0.9 * fade;
        }
        return;
    }
    // A bell rings for half a second after its duration; every other timbre is cut with a 1/30 s
    // ramp (735 samples).
    const int tail = (t == Timbre::Bell) ? kRate / 2 : kRate / 30;
    // Phases and decays are stepped sample by sample (no pow or exp in the
    // loop), which keeps the sixty pieces quick to make.
    double lp = 0, ph = 0, ph2 = 0, ph3 = 0;
    const double inc = f / kRate;
    double fast = 1, slow = 1;                       // two decaying levels
    // Per-sample factors: after one second, fast has fallen to e^-8 and slow to e^-3.
    const double fastStep = std::exp(-8.0 / kRate), slowStep = std::exp(-3.0 / kRate);
    const double vibStep = kTwoPi * 5.5 / kRate;
    for (int i = 0; i < n + tail; ++i) {
        const double secs = double(i) / kRate;
        const double vib = std::sin(vibStep * i);
        double s = 0;
        double env = 1;
        switch (t) {
        case Timbre::Square:
            s = ph < 0.5 ? 0.5 : -0.5;
            // A 5 ms attack, then the level settles from 1.0 toward 0.75 as fast decays.
            env = std::min(1.0, secs / 0.005) * (0.75 + 0.25 * fast);
            break;
        case Timbre::Pulse:
            s = ph < 0.25 ? 0.5 : -0.5;
            env = std::min(1.0, secs / 0.005) * (0.7 + 0.3 * fast);
            break;
        case Timbre::Triangle:
            s = (4 * std::fabs(ph - 0.5) - 1) * 0.8;
            env = std::min(1.0, secs / 0.005);
            break;
        case Timbre::Flute:
            s = std::sin(kTwoPi * ph) * 0.8 + std::sin(kTwoPi * ph2) * 0.12;
            env = std::min(1.0, secs / 0.04);
            break;
        case Timbre::Bell:
            // The partials at 2.76 and 5.4 times the base frequency are not whole multiples. The
            // upper ones fade faster (fast and fast²), while the whole bell follows slow.
            s = std::sin(kTwoPi * ph) * 0.7 + std::sin(kTwoPi * ph2) * 0.25 * fast + std::sin(kTwoPi * ph3) * 0.1 * fast * fast;
            env = std::min(1.0, secs / 0.003) * slow;
            break;
        case Timbre::Strings:
            // A saw through one-pole smoothing, for a softer, rounder string tone.
            lp += 0.12 * ((2 * ph - 1) - lp);
            s = lp * 0.9;
            env = std::min(1.0, secs / 0.06);
            break;
        case Timbre::Organ:
            // The first four harmonics with falling weights.
            s = std::sin(kTwoPi * ph) * 0.5 + std::sin(kTwoPi * 2 * ph) * 0.25 + std::sin(kTwoPi * 3 * ph) * 0.15 +
                std::sin(kTwoPi * 4 * ph) * 0.08;
            env = std::min(1.0, secs / 0.02);
            break;
        case Timbre::Pluck:
            break;
        }
        // A linear release across the tail for every timbre but the bell, which relies on slow
        // instead.
        if (i >= n && t != Timbre::Bell)
            env *= 1.0 - double(i - n) / tail;
        b[s0 + i] += s * env * vol;
        // a slight vibrato on the flute and the strings
        const double wobble = (t == Timbre::Flute || t == Timbre::Strings) ? 1.0 + 0.006 * vib : 1.0;
        ph += inc * wobble;
        ph -= std::floor(ph);
        // The second partial runs at 2× (the flute's octave overtone) or at the bell's 2.76×. It
        // is ignored by timbres that do not use it.
        ph2 += inc * (t == Timbre::Bell ? 2.76 : 2.0);
        ph2 -= std::floor(ph2);
        ph3 += inc * 5.4;
        ph3 -= std::floor(ph3);
        fast *= fastStep;
        slow *= slowStep;
    }
}

// The three drum sounds, made once: 0 kick, 1 snare, 2 hat.
const Buffer& drumSound(int kind)
{
    // The three sounds are built by a static lambda on first use and reused for every drum hit in
    // every piece. They are a falling sine kick (130 → 45 Hz), a snare of filtered noise over a
    // short triangle tone, and a 40 ms unfiltered hi-hat.
    static const std::vector<Buffer> sounds = [] {
        std::vector<Buffer> v(3);
        render(v[0], {Wave::Sine, 0, 0.16, 130, 45, 0.9, 0.001, 2.2}, 1);
        render(v[1], {Wave::Noise, 0, 0.14, 7000, 3000, 0.5, 0.001, 2.5, 0.5, 0, 0, 5000}, 2);
        render(v[1], {Wave::Triangle, 0, 0.08, 220, 160, 0.3, 0.001, 2}, 2);
        render(v[2], {Wave::Noise, 0, 0.04, 11000, 11000, 0.22, 0.001, 3, 0.5, 0, 0, 0}, 3);
        return v;
    }();
    // kind must be 0, 1 or 2.
    return sounds[kind];
}

void drum(Buffer& b, int kind, double start)
{
    const Buffer& d = drumSound(kind);
    const int s0 = int(start * kRate);
    // Grows the buffer to fit the whole drum sound, then mixes it in at the start time.
    if (int(b.size()) < s0 + int(d.size()))
        b.resize(s0 + d.size(), 0.0);
    for (size_t i = 0; i < d.size(); ++i)
        b[s0 + i] += d[i];
}

// Folds everything that rings past the loop's end back onto its start, so
// the file loops without a gap or a click.
void foldLoop(Buffer& b, int loopLen)
{
    // The sample at loopLen + j is added to j. The modulo also wraps tails longer than one loop.
    // This works only for a positive loopLen.
    for (int i = loopLen; i < int(b.size()); ++i)
        b[i % loopLen] += b[i];
    b.resize(loopLen);
}

Buffer makeMusic(int index)
{
    // index is 0-based, 0..60.
    const Piece& p = kPieces[index];
    Buffer b;
    // For example, index 0 gives 13 and index 1 gives 110.
    const uint32_t seed = uint32_t(index * 97 + 13);
    Noise rnd(seed);
    auto rand01 = [&] { return 0.5 * (rnd.next() + 1.0); };

    // Ambient pieces are a fixed 8 s loop (176400 samples), built from shaped noise or a drone
    // plus scattered events.
    if (p.ambient) {
        const double len = 8.0;
        const int n = int(len * kRate);
        b.assign(n, 0.0);
        Noise nz(seed);
        double lp = 0, lp2 = 0;
        const int kind = p.ambient;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            const double x = nz.next();
            switch (kind) {
            case 1: // distant thunder: a low rumble swelling twice
            case 8: // thunderstorm: rain and thunder
            {
                // Very heavy smoothing (0.01) leaves a low rumble. sin³ over each 4 s period
                // swells it twice per loop.
                lp += 0.01 * (x - lp);
                const double swell = std::pow(std::max(0.0, std::sin(kPi * std::fmod(t, 4.0) / 4.0)), 3);
                b[i] += lp * 6 * swell;
                if (kind == 8) {
                    // Lighter smoothing adds a rain hiss on top for the storm.
                    lp2 += 0.5 * (x - lp2);
                    b[i] += lp2 * 0.25;
                }
                break;
            }
            case 2: // light rain
            case 9: // heavy rain
                // Light smoothing keeps the noise bright; the heavy rain is twice as loud.
                lp += 0.6 * (x - lp);
                b[i] += lp * (kind == 9 ? 0.5 : 0.25);
                break;
            case 4: // blizzard: howling wind
                // The filter opening wanders at 0.25 Hz and the level at 0.125 Hz. That is one
                // full cycle in 8 s, so the howl meets itself at the loop point.
                lp += (0.02 + 0.015 * std::sin(kTwoPi * 0.25 * t)) * (x - lp);
                b[i] += lp * 3 * (0.6 + 0.4 * std::sin(kTwoPi * 0.125 * t));
                break;
            case 6: // sunset: a soft evening drone
                // A quiet drone on MIDI 48, 55 and 64, with the top note pulsing at 0.25 Hz.
                b[i] += 0.15 * std::sin(kTwoPi * noteFreq(48) * t) + 0.1 * std::sin(kTwoPi * noteFreq(55) * t) +
                        0.08 * std::sin(kTwoPi * noteFreq(64) * t) * (0.5 + 0.5 * std::sin(kTwoPi * 0.25 * t));
                break;
            case 7: // waves
                lp += 0.05 * (x - lp);
                // The -π/2 shift puts each 4 s wave at silence at t = 0 and at its crest at t = 2.
                b[i] += lp * 2.5 * std::pow(0.5 + 0.5 * std::sin(kTwoPi * t / 4.0 - kPi / 2), 2);
                break;
            default:
                break;
            }
        }
        // events: thunder claps, bird calls, drops, crickets
        if (kind == 1 || kind == 8) {
            // Two 1.4 s claps at 1.0 and 5.2 s, louder in the thunderstorm.
            for (double at : {1.0, 5.2})
                render(b, {Wave::Noise, at, 1.4, 600, 120, kind == 8 ? 0.9 : 0.6, 0.05, 1.3, 0.5, 0, 0, 400}, seed + 5);
        }
        if (kind == 3) { // birds
            for (int k = 0; k < 14; ++k) {
                // Fourteen calls about 0.53 s apart with up to 0.2 s of jitter. Each call is 2 to
                // 4 chirps (2 + k % 3) sliding up a quarter.
                const double at = 0.3 + k * 0.53 + rand01() * 0.2;
                const double f = 2600 + rand01() * 1500;
                for (int c = 0; c < 2 + k % 3; ++c)
                    render(b, {Wave::Sine, at + c * 0.07, 0.06, f, f * 1.25, 0.25, 0.005, 1.5, 0.5, 0.5, 30}, seed + k);
            }
        }
        if (kind == 5) { // water drops in a cave
            for (int k = 0; k < 12; ++k) {
                // Twelve drops, each falling from 1.6 times its pitch; the echo that follows adds
                // the cave.
                const double at = 0.2 + k * 0.65 + rand01() * 0.2;
                const double f = 900 + rand01() * 900;
                render(b, {Wave::Sine, at, 0.15, f * 1.6, f, 0.5, 0.002, 3}, seed + k);
            }
            // The echo runs past 8 s; foldLoop below brings that tail back to the start.
            echo(b, 0.21, 0.35, 3);
        }
        if (kind == 6) { // crickets
            // Twenty chirps 0.38 s apart; each is a 4400 Hz tone with fast vibrato.
            for (int k = 0; k < 20; ++k)
                render(b, {Wave::Sine, 0.2 + k * 0.38, 0.12, 4400, 4400, 0.06, 0.01, 1, 0.5, 0.4, 40}, seed + k);
        }
        if (kind == 2 || kind == 9) { // single drops on leaves
            // Forty short ticks at random times in the first 7.6 s.
            for (int k = 0; k < 40; ++k)
                render(b, {Wave::Noise, rand01() * 7.6, 0.02, 8000, 8000, 0.25, 0.001, 2, 0.5, 0, 0, 0}, seed + k);
        }
        // Folding comes before normalising, so the peak is measured on the finished loop.
        foldLoop(b, n);
        normalise(b, 0.7);
        return b;
    }

    // Chord progressions as scale degrees (0 = tonic), one chord a bar.
    static const int majorProg[4][4] = {{0, 4, 5, 3}, {0, 3, 4, 0}, {0, 5, 3, 4}, {0, 3, 0, 4}};
    // Four progressions for each mood; the piece's index (mod 4) chooses one, so neighbouring
    // pieces differ.
    static const int minorProg[4][4] = {{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 3, 6, 4}};
    // Pentatonic pieces use the major progressions.
    const bool majorish = p.mode == Mode::Major || p.mode == Mode::Pentatonic;
    const int progIndex = index % 4;
    const double beat = 60.0 / p.bpm;
    const double barLen = beat * p.beats;
    // enough bars for a loop of about six to nine seconds
    int bars = 2;
    // Picks whichever of 2, 4 or 8 bars comes nearest 7 s, keeping the earlier choice on a tie. At
    // 120 bpm in 4/4 (a 2 s bar), 2 bars miss by 3 s, 4 bars by 1 s and 8 bars by 9 s, so 4 bars
    // are used.
    for (int candidate : {4, 8})
        if (std::fabs(candidate * barLen - 7.0) < std::fabs(bars * barLen - 7.0))
            bars = candidate;
    const double total = bars * barLen;
    const int stepsPerScale = int(scaleSteps(p.mode).size());
    const bool penta = p.mode == Mode::Pentatonic;

    auto chordRoot = [&](int bar) {
        const int deg = (majorish ? majorProg : minorProg)[progIndex][bar % 4];
        // Maps a 7-step degree onto the 5-step scale by integer division: 3 and 4 become 2, 5
        // becomes 3, and 6 becomes 4.
        return penta ? deg * 5 / 7 : deg;
    };
    auto chordTones = [&](int bar) {
        const int r = chordRoot(bar);
        // The chord is the root and the degrees two above and four above (three above for
        // pentatonic), counted within the scale.
        return std::vector<int>{r, r + (penta ? 2 : 2), r + (penta ? 3 : 4)};
    };

    // bass and pad
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * barLen;
        const std::vector<int> tones = chordTones(bar);
        // An octave of scale steps down and another 12 semitones below puts the bass two octaves
        // under the chord root. With root 60, major and chord root 0, that is 48 - 12 = 36.
        const int bassNote = degreeNote(p, tones[0] - stepsPerScale) - 12;
        // The bass plays every beat when drums is 2 or more; otherwise it plays once a bar in 3/4
        // and twice in 4/4. The 0.9 leaves a gap between notes.
        const int hits = p.drums >= 2 ? p.beats : (p.beats == 3 ? 1 : 2);
        for (int h = 0; h < hits; ++h)
            playNote(b, Timbre::Triangle, t0 + h * barLen / hits, barLen / hits * 0.9, bassNote, 0.32, seed + bar);
        // Plucked and pulse pads play the chord as an eighth-note arpeggio; other pads hold all
        // three tones for nearly the whole bar.
        if (p.pad == Timbre::Pluck || p.pad == Timbre::Pulse) {
            // an arpeggio in eighths
            for (int e = 0; e < p.beats * 2; ++e)
                playNote(b, p.pad, t0 + e * beat / 2, beat / 2 * 0.8, degreeNote(p, tones[e % 3]), 0.12, seed + bar * 16 + e);
        } else {
            for (int k = 0; k < 3; ++k)
                playNote(b, p.pad, t0, barLen * 0.96, degreeNote(p, tones[k]), 0.07, seed + bar * 3 + k);
        }
    }

    // the melody: a two-bar phrase, played again with a different ending
    std::vector<std::pair<double, int>> phrase; // (length in beats, scale degree or -100 for a rest)
    {
        // The melody starts 0 to 2 degrees above the tonic in the octave over the root.
        int deg = stepsPerScale + (int(rand01() * 3));
        double used = 0;
        const double phraseBeats = 2.0 * p.beats;
        while (used < phraseBeats - 1e-6) {
            // Half a beat with probability 0.55; otherwise one beat or one and a half. Pieces
            // under 90 bpm never get half beats.
            double len = rand01() < 0.55 ? 0.5 : (rand01() < 0.7 ? 1.0 : 1.5);
            if (p.bpm < 90 && len < 1.0)
                len = 1.0;
            // The last note is trimmed so the phrase fills exactly two bars.
            len = std::min(len, phraseBeats - used);
            // About 12% of notes become rests, but never the first.
            const bool rest = rand01() < 0.12 && used > 0;
            const int bar = int(used / p.beats);
            // on strong beats move to the nearest chord tone
            if (std::fmod(used, 1.0) < 1e-6) {
                const std::vector<int> tones = chordTones(bar);
                int best = deg, bestDist = 100;
                for (int o = -1; o <= 2; ++o)
                    for (int t : tones) {
                        const int cand = t + o * stepsPerScale;
                        if (std::abs(cand - deg) < bestDist) {
                            bestDist = std::abs(cand - deg);
                            best = cand;
                        }
                    }
                deg = best;
            } else {
                // Between beats the melody moves by a random step of -2..+2 degrees.
                deg += int(std::lround((rand01() - 0.5) * 4));
            }
            // For 7-step scales the melody stays between degrees 5 and 17.
            deg = std::clamp(deg, stepsPerScale - 2, 2 * stepsPerScale + 3);
            phrase.push_back({len, rest ? -100 : deg});
            used += len;
        }
    }
    const double leadVol = p.lead == Timbre::Square || p.lead == Timbre::Pulse ? 0.16 : 0.28;
    // The phrase plays once for every two bars: once in a 2-bar loop, twice in 4 bars and four
    // times in 8.
    for (int rep = 0; rep * 2 < bars; ++rep) {
        double t = rep * 2 * barLen;
        for (size_t k = 0; k < phrase.size(); ++k) {
            int deg = phrase[k].second;
            // the last note of every second phrase comes home to the tonic
            if (k + 1 == phrase.size() && rep % 2 == 1 && deg != -100)
                deg = stepsPerScale;
            if (deg != -100)
                playNote(b, p.lead, t, phrase[k].first * beat * 0.92, degreeNote(p, deg), leadVol, seed + rep * 64 + k);
            t += phrase[k].first * beat;
        }
    }

    // drums
    if (p.drums > 0) {
        for (int bar = 0; bar < bars; ++bar)
            for (int e = 0; e < p.beats * 2; ++e) {
                const double t = bar * barLen + e * beat / 2;
                const int beatNo = e / 2;
                const bool onBeat = e % 2 == 0;
                // The kick lands on beat one, and also on beat three in 4/4 when drums is 2 or
                // more.
                if (onBeat && (beatNo == 0 || (p.drums >= 2 && p.beats == 4 && beatNo == 2)))
                    drum(b, 0, t);
                // The snare plays on beats two and four in 4/4, and on beats two and three in 3/4.
                if (p.drums >= 2 && onBeat && ((p.beats == 4 && (beatNo == 1 || beatNo == 3)) || (p.beats == 3 && beatNo > 0)))
                    drum(b, 1, t);
                // Battle drums add a snare pickup on the last eighth of every bar.
                if (p.drums >= 3 && !onBeat && e == p.beats * 2 - 1)
                    drum(b, 1, t);
                // The hi-hat plays every eighth, or only on the beats when drums is 1.
                if (p.drums == 1 ? onBeat : true)
                    drum(b, 2, t);
            }
    }

    // The loop is a whole number of bars. Tails that ring past it (every note reserves at least
    // half a second) are folded back onto the start.
    foldLoop(b, int(total * kRate));
    normalise(b, 0.75);
    return b;
}

// n is 0-based and the file number is n + 1, padded to two digits: n = 0 gives oto01.wav, n = 9
// gives oto10.wav, and n = 171 gives oto172.wav.
QString soundName(int n)
{
    // "oto" + ("0" when n < 9) + (n + 1) + ".wav"
    return QStringLiteral("oto") + (n < 9 ? QStringLiteral("0") : QString()) + QString::number(n + 1) + QStringLiteral(".wav");
}

QString musicName(int n)
{
    // n here is already the 1-based file number: 1 gives kyoku01.wav and 61 gives kyoku61.wav.
    return QStringLiteral("kyoku") + (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n) + QStringLiteral(".wav");
}

} // namespace

// Writes the effects, then the jingle, then the music, and stops with false at the first write
// that fails; files already written stay in place. The directories must already exist, since QFile
// does not create them.
bool writeSounds(const QString& soundDir, const QString& musicDir)
{
    for (int n = 0; n < 172; ++n)
        if (!writeWav(soundDir + "/" + soundName(n), makeEffect(n)))
            return false;
    if (!writeWav(soundDir + "/wellcome.wav", makeWelcome()))
        return false;
    for (int n = 1; n <= 61; ++n)
        if (!writeWav(musicDir + "/" + musicName(n), makeMusic(n - 1)))
            return false;
    return true;
}

} // namespace art
