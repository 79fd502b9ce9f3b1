#include "SoundPlayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString& Path)
{
    if (!Effect) {
        Effect = std::make_unique<QSoundEffect>();
        // A file that cannot be decoded sounds like a missing one.
        QObject::connect(Effect.get(), &QSoundEffect::statusChanged, Effect.get(), [this] {
            if (Effect->status() == QSoundEffect::Error)
                Beep();
        });
    }
    Effect->stop();
    const QUrl source = QUrl::fromLocalFile(Path);
    if (Effect->source() != source)
        Effect->setSource(source);
    Effect->play();
}

void SoundPlayer::Beep()
{
    QApplication::beep();
}
