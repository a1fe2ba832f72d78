/*
 * Plays a sound and returns when it has ended, keeping one loaded effect per path so that a
 * repeated sound is not loaded again. A local event loop does the waiting, first for loading and
 * then for playing, with one guard timer limiting both.
 */
#include "shell/sound.h"

#include "shell/timing.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace quintaro {

QtSound::QtSound() = default;

QtSound::~QtSound() {
    // The effects have no parent, so the map owns them.
    qDeleteAll(effects);
}

int QtSound::deviceCount() const {
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

void QtSound::playSync(const QString& path) {
    // A missing file or a program that is stopping means silence, not an error.
    if (!QFileInfo(path).isFile() || Timing::stopping()) {
        return;
    }
    QSoundEffect* effect = effects.value(path);
    if (effect == nullptr) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
        effects.insert(path, effect);
    }

    // Clicks and keys wait until the sound has ended, as with a blocking
    // call, while the windows keep repainting. The guard timer keeps a
    // sound that never reports its end from freezing the game.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);

    // A new effect may still be loading. Any status other than Loading ends the wait, a failed
    // load included, and two seconds is the limit.
    if (effect->status() == QSoundEffect::Loading || effect->status() == QSoundEffect::Null) {
        auto conn = QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect->status() != QSoundEffect::Loading) {
                loop.quit();
            }
        });
        guard.start(2000);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        QObject::disconnect(conn);
    }
    if (effect->status() != QSoundEffect::Ready) {
        return;
    }
    auto conn = QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect->isPlaying()) {
            loop.quit();
        }
    });
    effect->play();
    // Restarts the guard with a fresh five seconds; a sound still playing after that is stopped
    // below.
    guard.start(5000);
    if (effect->isPlaying() || effect->status() == QSoundEffect::Ready) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QObject::disconnect(conn);
    if (effect->isPlaying()) {
        effect->stop();
    }
}

} // namespace quintaro
