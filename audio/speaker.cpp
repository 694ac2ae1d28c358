// SPDX-License-Identifier: GPL-3.0-or-later
#include "speaker.h"

#include "mixer.h"
#include "wave.h"

#include <QFile>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

namespace ui {

namespace {

// The rate the sounds are made at (tools/make-sounds.py).
constexpr int Rate = 22050;
// What the stream keeps written ahead of the server's reading at first, and how far that grows
// after each time the stream ran dry, up to a limit; a minute without running dry takes a step
// back. The less it keeps, the sooner a sound is heard.
constexpr int BufferMs = 50, BufferStepMs = 10, MostBufferMs = 150;
constexpr qint64 SteadyMs = 60000;
// The lead is the time from asking for a sound to hearing it: what the stream holds before the
// server plays it, and a little more, so that every sound is heard after the same time whatever
// moment of the stream's feeding it was asked at. It follows the stream's latency up at once and
// down slowly, never below the floor.
constexpr double LeadMarginMs = 5, LeadFloorMs = 30, LeadDownPerFeedMs = 0.05;
// A sound that could only be heard this much later than its lead is dropped: out of step with
// what it belongs to (asked while the server was away).
constexpr double LateMs = 250;
// After the server could not be reached, it is looked for again at the first sound asked after
// this long.
constexpr qint64 RetryMs = 250;
// A settlement's tune begins once the sounds before it have ended (the last reel's knock, the
// race's bell), waiting this long at most: heard apart, and not added on top of them.
constexpr qint64 TuneWaitSamples = Rate * 150 / 1000;

bool tune(Sound sound)
{
    return sound == Sound::WinSmall || sound == Sound::Win || sound == Sound::WinBig ||
           sound == Sound::Lose;
}

// The stream stops after this long of silence: it runs through a session of play (a stream
// started anew takes a moment of its own to be heard) and costs nothing once the arcade idles.
constexpr qint64 IdleSamples = Rate * 10;

// CLOCK_MONOTONIC in ms, the clock of ARCADE_REPORT_SOUNDS.
double monotonicMsExact()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

qint64 monotonicMs()
{
    return qint64(monotonicMsExact());
}

std::uint32_t bytesOfMs(int ms)
{
    return std::uint32_t(Rate * ms / 1000 * 2);
}

} // namespace

// The connection to the sound server and its stream. Everything in it runs with the server's
// thread locked: the server's callbacks come in that thread, play() locks it.
class PulseSpeaker::Stream
{
public:
    ~Stream()
    {
        if (!loop_) return;
        pa_threaded_mainloop_lock(loop_);
        closeStream();
        closeContext();
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    // Reads the sounds and starts looking for the server; once only.
    void prepare()
    {
        if (prepared_) return;
        prepared_ = true;
        for (int i = 0; i < SoundCount; ++i) {
            QFile f(
                QStringLiteral(":/assets/sounds/%1.wav").arg(QLatin1String(fileName(Sound(i)))));
            if (f.open(QIODevice::ReadOnly)) waves_[i] = readWave(f.readAll());
        }
        loop_ = pa_threaded_mainloop_new();
        if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
            if (loop_) pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
            return;
        }
        pa_threaded_mainloop_lock(loop_);
        connect(monotonicMs());
        pa_threaded_mainloop_unlock(loop_);
    }

    void ask(Sound sound, double askedMs)
    {
        prepare();
        if (!loop_ || waves_[int(sound)].samples.empty()) return;
        pa_threaded_mainloop_lock(loop_);
        asked_.push_back({sound, askedMs});
        if (!context_) {
            // The server was away: looked for again, at most every RetryMs.
            const qint64 now = monotonicMs();
            if (now - triedMs_ >= RetryMs) connect(now);
        } else if (pa_context_get_state(context_) == PA_CONTEXT_READY && !stream_) {
            openStream();
        }
        pa_threaded_mainloop_unlock(loop_);
    }

private:
    struct Asked
    {
        Sound sound;
        double ms;
    };

    void connect(qint64 now)
    {
        triedMs_ = now;
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "ZelkGame");
        if (!context_) return;
        pa_context_set_state_callback(context_, &Stream::contextChanged, this);
        // No server is started for the arcade: one that is not running is not there.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) lost();
    }

    static void contextChanged(pa_context *c, void *self)
    {
        auto *s = static_cast<Stream *>(self);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            if (!s->asked_.empty() && !s->stream_) s->openStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            s->later(&Stream::lost);
            break;
        default:
            break;
        }
    }

    // The server is gone, or never answered: the stream and the connection go, with the sounds
    // waiting for them; the next sound asked looks for the server again.
    void lost()
    {
        closeStream();
        closeContext();
        asked_.clear();
    }

    void openStream()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, Rate, 1};
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        stream_ = pa_stream_new_with_proplist(context_, "sounds", &format, nullptr, properties);
        pa_proplist_free(properties);
        if (!stream_) return;
        pa_stream_set_write_callback(stream_, &Stream::wanted, this);
        pa_stream_set_underflow_callback(stream_, &Stream::ranDry, this);
        pa_stream_set_state_callback(stream_, &Stream::streamChanged, this);
        bufferMs_ = BufferMs;
        steadySince_ = monotonicMs();
        mixer_ = Mixer{IdleSamples};
        const pa_buffer_attr attr = bufferAttr();
        const auto flags = pa_stream_flags_t(
            PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
            closeStream();
    }

    pa_buffer_attr bufferAttr() const
    {
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = bytesOfMs(bufferMs_);
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = bytesOfMs(10);
        attr.fragsize = std::uint32_t(-1);
        return attr;
    }

    static void streamChanged(pa_stream *stream, void *self)
    {
        auto *s = static_cast<Stream *>(self);
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED) s->later(&Stream::closeStream);
    }

    void closeStream()
    {
        if (!stream_) return;
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }

    void closeContext()
    {
        if (!context_) return;
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }

    // Runs `step` once the server's thread is out of the callback it is in: a stream or a
    // connection is not taken apart from inside its own callback.
    void later(void (Stream::*step)())
    {
        struct Later
        {
            Stream *self;
            void (Stream::*step)();
        };
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop_);
        api->defer_new(
            api,
            [](pa_mainloop_api *a, pa_defer_event *e, void *data) {
                auto *l = static_cast<Later *>(data);
                a->defer_free(e);
                (l->self->*l->step)();
                delete l;
            },
            new Later{this, step});
    }

    // The stream ran dry: this machine could not feed it in time. It keeps more written ahead.
    static void ranDry(pa_stream *stream, void *self)
    {
        auto *s = static_cast<Stream *>(self);
        s->steadySince_ = monotonicMs();
        if (s->bufferMs_ >= MostBufferMs) return;
        s->bufferMs_ = std::min(MostBufferMs, s->bufferMs_ + BufferStepMs);
        s->setBuffer(stream);
    }

    void setBuffer(pa_stream *stream)
    {
        const pa_buffer_attr attr = bufferAttr();
        if (pa_operation *o = pa_stream_set_buffer_attr(stream, &attr, nullptr, nullptr))
            pa_operation_unref(o);
    }

    // The server wants `bytes` more of the stream: the sounds asked since are placed where they
    // are heard their lead after being asked, by when the server says what is written now will
    // be played, and the stretch is mixed.
    static void wanted(pa_stream *stream, size_t bytes, void *self)
    {
        auto *s = static_cast<Stream *>(self);
        const double now = monotonicMsExact();
        pa_usec_t latency = 0;
        int negative = 0;
        double untilHeard = s->bufferMs_;
        if (pa_stream_get_latency(stream, &latency, &negative) == 0)
            untilHeard = negative ? 0 : double(latency) / 1000;
        s->lead_ = std::max({LeadFloorMs, untilHeard + LeadMarginMs, s->lead_ - LeadDownPerFeedMs});
        for (const Asked &a : s->asked_) {
            const double early = a.ms + s->lead_ - (now + untilHeard);
            if (early < -LateMs) continue;
            qint64 at = std::max<qint64>(0, qint64(early * Rate / 1000));
            if (tune(a.sound))
                at = std::max(at, std::min(at + TuneWaitSamples, s->mixer_.sounding()));
            s->mixer_.add(s->waves_[int(a.sound)], at);
        }
        s->asked_.clear();

        if (qint64(now) - s->steadySince_ > SteadyMs && s->bufferMs_ > BufferMs) {
            s->bufferMs_ -= BufferStepMs;
            s->steadySince_ = qint64(now);
            s->setBuffer(stream);
        }
        void *data = nullptr;
        if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data) return;
        s->mixer_.mix(static_cast<qint16 *>(data), qint64(bytes / 2));
        pa_stream_write(stream, data, bytes & ~size_t(1), nullptr, 0, PA_SEEK_RELATIVE);
        if (s->mixer_.idle()) s->later(&Stream::closeIfIdle);
    }

    void closeIfIdle()
    {
        if (mixer_.idle() && asked_.empty()) closeStream();
    }

    bool prepared_ = false;
    std::array<Wave, SoundCount> waves_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    qint64 triedMs_ = 0;
    std::vector<Asked> asked_;
    Mixer mixer_{IdleSamples};
    int bufferMs_ = BufferMs;
    qint64 steadySince_ = 0;
    double lead_ = 0;
};

PulseSpeaker::PulseSpeaker()
    : stream_(std::make_unique<Stream>()), report_(qEnvironmentVariable("ARCADE_REPORT_SOUNDS"))
{
}

PulseSpeaker::~PulseSpeaker() = default;

void PulseSpeaker::prepareSoon()
{
    QTimer::singleShot(0, this, [this] { stream_->prepare(); });
}

void PulseSpeaker::play(Sound sound)
{
    const double asked = monotonicMsExact();
    stream_->ask(sound, asked);
    report(sound, qint64(asked));
}

void PulseSpeaker::report(Sound sound, qint64 ms) const
{
    if (report_.isEmpty()) return;
    QFile f(report_);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(QByteArray::number(ms) + ' ' + fileName(sound) + '\n');
}

} // namespace ui
