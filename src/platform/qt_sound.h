#pragma once
// The program's sound service. Sound files play from an audio thread of the
// service's own, through one audio output kept open for the whole run, so a
// window thread that is busy or waiting never starves them. Each file is
// decoded once and kept. One sound plays at a time: a new one cuts the last
// short, so one call's voice never talks over the next.
#include <QtGlobal>

#include "platform/services.h"

class QThread;

namespace tallyhall::platform {

class AudioEngine;

class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;
    // With no audio device, `ended` follows at once.
    void play(const QString &path, QObject *context, std::function<void()> ended) override;
    // Closes the audio output and ends the audio thread; runs before the
    // application object goes, since the audio system goes with it.
    void shutDown();

private:
    QThread *thread_ = nullptr;
    AudioEngine *engine_ = nullptr;
    quint64 lastTicket_ = 0;
};

}  // namespace tallyhall::platform
