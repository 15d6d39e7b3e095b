#pragma once

#include <QString>

// A private PulseAudio server for the sound tests: a sink that swallows what
// is played and a source that gives a 440 Hz sine, in a runtime folder of its
// own, started before the application connects to sound and stopped by its
// pid.
namespace SoundServer {

// False, with the reason, when it cannot start here.
bool start(QString& whyNot);
void stop();
bool isRunning();
QString whyNotRunning();

} // namespace SoundServer
