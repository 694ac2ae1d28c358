// SPDX-License-Identifier: GPL-3.0-or-later
#include "speaker.h"

#include "mixer.h"
#include "wave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

namespace ui {

namespace {

// The rate the sounds are made at (tools/make-sounds.py).
constexpr int Rate = 22050;
// 80 ms of sound in the stream: room for the feeding timer to come late on a busy machine.
constexpr int BufferSamples = Rate * 80 / 1000;
// How often the stream is topped up while it runs.
constexpr int FeedMs = 20;
// Every sound is heard this long after it was asked for: it is placed in the stream where the
// stream will be then, past whatever is already written (at most a buffer).
constexpr int LeadSamples = BufferSamples + Rate * FeedMs / 1000;
// The server's reading may seem to run this far past what was written before the stream is taken
// to have run dry: beyond the wobble of its requests, less than the ear takes for late.
constexpr qint64 SlipSamples = Rate * 20 / 1000;
// How many of the last feeds tell how far the server's reading trails the clock.
constexpr int LagFeeds = 8;
// The stream stops after this long of silence: it runs through a session of play (a stream
// started anew takes a moment of its own to be heard) and costs nothing once the arcade idles.
constexpr int IdleSamples = Rate * 10;

qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// What the audio system says as it looks for a sound server and a device: on a machine without
// sound, warnings that are nothing to the player.
void unheard(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

// The stream and its mixer, living in the speaker's thread.
class QtSpeaker::Engine : public QObject
{
public:
    void prepare()
    {
        if (prepared_) return;
        prepared_ = true;
        QAudioFormat format;
        format.setSampleRate(Rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // A machine without sound stays silent: nothing is played, and nothing is said about it.
        const QtMessageHandler passOn = qInstallMessageHandler(unheard);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const bool heard = !device.isNull() && device.isFormatSupported(format);
        qInstallMessageHandler(passOn);
        if (!heard) return;
        for (int i = 0; i < SoundCount; ++i) {
            QFile f(
                QStringLiteral(":/assets/sounds/%1.wav").arg(QLatin1String(fileName(Sound(i)))));
            if (f.open(QIODevice::ReadOnly)) waves_[i] = readWave(f.readAll());
        }
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(BufferSamples * 2);
        feeder_ = new QTimer(this);
        feeder_->setInterval(FeedMs);
        feeder_->setTimerType(Qt::CoarseTimer);
        connect(feeder_, &QTimer::timeout, this, [this] { feed(); });
    }

    // Plays a sound asked for at `askedMs` (monotonic); called from any thread. While the stream
    // runs the sound waits for the next feed, which places it by the asking time: a spin's ticks
    // do not wake this thread one by one.
    void ask(Sound sound, qint64 askedMs)
    {
        if (silent_) return;
        {
            const std::lock_guard hold(asking_);
            asked_.push_back({sound, askedMs});
            if (awake_) return;
            awake_ = true;
        }
        QMetaObject::invokeMethod(this, [this] { wake(); });
    }

    void stop()
    {
        if (!sink_) return;
        feeder_->stop();
        sink_->stop();
        out_ = nullptr;
    }

private:
    struct Asked
    {
        Sound sound;
        qint64 ms;
    };

    // Starts the stream for the sounds asked while it was stopped (it is: the feed that stops it
    // lets the next asking wake this thread only then).
    void wake()
    {
        prepare();
        silent_ = !sink_;
        out_ = sink_ ? sink_->start() : nullptr;
        if (!out_) {
            // No sound here, or the stream did not start: the sounds asked are dropped, and the
            // next asking tries again.
            const std::lock_guard hold(asking_);
            asked_.clear();
            awake_ = false;
            return;
        }
        startedMs_ = monotonicMs();
        written_ = 0;
        lagFeeds_ = 0;
        feeder_->start();
        feed();
    }

    // Places the sounds asked since the last feed where the stream will be a lead after each was
    // asked, beyond what is written now.
    void take()
    {
        {
            const std::lock_guard hold(asking_);
            taken_.swap(asked_);
        }
        for (const Asked &a : taken_) {
            const Wave &wave = waves_[int(a.sound)];
            if (wave.samples.empty()) continue;
            const qint64 asked = clock(a.ms);
            mixer_.add(wave, std::max<qint64>(0, asked + LeadSamples - written_));
        }
        taken_.clear();
    }

    // Tops the stream up with what sounds now; after ten seconds of silence stops it.
    void feed()
    {
        if (!out_) return;
        keepInStep();
        take();
        if (mixer_.idle()) {
            {
                const std::lock_guard hold(asking_);
                if (!asked_.empty()) return; // taken at the next feed
                awake_ = false;
            }
            stop();
            return;
        }
        const qint64 count = sink_->bytesFree() / 2;
        if (count <= 0) return;
        // What the server has read is all that was written but the part still waiting in a full
        // buffer less what it asks for now.
        const qint64 read = written_ + count - sink_->bufferSize() / 2;
        lags_[lagFeeds_++ % LagFeeds] = clock(monotonicMs()) - read;
        buffer_.resize(count);
        mixer_.mix(buffer_.data(), count);
        written_ += out_->write(reinterpret_cast<const char *>(buffer_.data()), count * 2) / 2;
    }

    // Samples of the stream the clock has run since it started.
    qint64 clock(qint64 nowMs) const { return (nowMs - startedMs_) * Rate / 1000; }

    // The sounds are placed by the clock, as if the stream ran on without a break: the server
    // reads it a steady lag behind the clock. But it cannot read more than was written into it:
    // when its reading would be past that, this thread was kept from feeding it (a stopped or
    // very busy program), the stream ran dry, and the server takes it up again with what is
    // written next. The clock is moved on to where that puts the reading, the same lag behind
    // it, so that the sounds from here are heard their lead after being asked again, not late
    // for the rest of the session. The lags measured before stay true: the reading is put back
    // the same lag behind.
    void keepInStep()
    {
        const qint64 now = monotonicMs();
        const qint64 lag =
            lagFeeds_ == 0
                ? 0
                : *std::min_element(lags_.begin(), lags_.begin() + std::min(lagFeeds_, LagFeeds));
        if (clock(now) - lag - written_ > SlipSamples)
            startedMs_ = now - (written_ + lag) * 1000 / Rate;
    }

    // The sounds asked and not yet placed, from any thread; whether a wake is on its way or the
    // stream runs (when not, an asking wakes this thread).
    std::mutex asking_;
    std::vector<Asked> asked_;
    bool awake_ = false;
    std::atomic<bool> silent_ = false; // no sound here: asking is nothing
    std::vector<Asked> taken_;

    bool prepared_ = false;
    std::array<Wave, SoundCount> waves_;
    Mixer mixer_{IdleSamples};
    QAudioSink *sink_ = nullptr;
    QIODevice *out_ = nullptr; // the stream's input while it runs
    QTimer *feeder_ = nullptr;
    std::vector<qint16> buffer_;
    qint64 startedMs_ = 0; // when the stream started, or took up again after running dry
    qint64 written_ = 0;   // samples written into it since
    // How far the server's reading trailed the clock at the last feeds (samples): the least of
    // them, as it learns of the reading a request late.
    std::array<qint64, LagFeeds> lags_{};
    int lagFeeds_ = 0;
};

QtSpeaker::QtSpeaker() : engine_(new Engine), report_(qEnvironmentVariable("ARCADE_REPORT_SOUNDS"))
{
    thread_.setObjectName(QStringLiteral("speaker"));
    engine_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, engine_, &QObject::deleteLater);
    thread_.start();
}

QtSpeaker::~QtSpeaker()
{
    QMetaObject::invokeMethod(
        engine_, [e = engine_] { e->stop(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void QtSpeaker::prepareSoon()
{
    QTimer::singleShot(
        0, this, [this] { QMetaObject::invokeMethod(engine_, [e = engine_] { e->prepare(); }); });
}

void QtSpeaker::play(Sound sound)
{
    const qint64 asked = monotonicMs();
    engine_->ask(sound, asked);
    report(sound, asked);
}

void QtSpeaker::report(Sound sound, qint64 ms) const
{
    if (report_.isEmpty()) return;
    QFile f(report_);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(QByteArray::number(ms) + ' ' + fileName(sound) + '\n');
}

} // namespace ui
