#pragma once

#include "download/reciterdownload.h"
#include "voices/voices.h"

#include <QObject>
#include <QString>

#include <functional>

namespace nurivox {

// Runs what a front end runs for an event, reporting what it throws its own
// way (the window's message, nurivox-cli's error line).
using EventGuard = std::function<void(const std::function<void()>& event)>;

// A reciter's files of a range fetched into the program folder's
// reciters/<id>, becoming a voice as the download ends: what came is a voice
// at once (Voices::Add); more of the same reciter adds to it. The download,
// made with parent, starts from the event loop, so that whoever follows it
// hears even one that ends at once; the voice is added through guard, before
// anyone else hears the end. Throws as ReciterDownload does, before anything
// is fetched.
download::ReciterDownload* StartVoiceDownload(
    Voices& voices, const QString& catalogueFile, const QString& reciterId, const QString& range, QObject* parent, EventGuard guard);

} // namespace nurivox
