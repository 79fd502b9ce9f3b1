#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

// Where the game's sound effects go. The window plays through this interface
// only, so tests can record what would have been heard.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Starts the .wav file at Path and returns at once; a sound still playing is cut off.
    virtual void Play(const QString& Path) = 0;
    // The platform's alert sound, in place of a sound file that is missing.
    virtual void Beep() = 0;
};

// The sound effects through Qt Multimedia. One effect object serves every
// sound, so starting a new one stops the one before.
class SoundPlayer : public SoundOutput
{
public:
    SoundPlayer();
    ~SoundPlayer() override;

    void Play(const QString& Path) override;
    void Beep() override;

private:
    // Made on the first sound, so a window that plays nothing never opens the audio device.
    std::unique_ptr<QSoundEffect> Effect;
};
