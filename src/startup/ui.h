#pragma once

#include <QString>

namespace nurivox {

// What the core asks of the screen. The reader implements it with windows;
// nurivox-cli and the tests implement it without.
class Ui {
public:
    enum class Answer { Ok, Yes, No };
    // Message box styles, as the system numbers them.
    static constexpr int Critical = 16;
    static constexpr int YesNo = 4;
    static constexpr int Information = 64;

    virtual ~Ui() = default;

    virtual Answer ShowMessage(const QString& prompt, const QString& title, int style) = 0;
    // The results label; shown at once, even while a render runs.
    virtual void SetLabelCaption(const QString& caption) = 0;
    // The hourglass pointer while a command runs.
    virtual void SetBusy(bool busy) = 0;
    // The result view is sent to a freshly written page file.
    virtual void ShowResultPage(const QString& path) = 0;
};

} // namespace nurivox
