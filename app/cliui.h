#pragma once

#include "startup/ui.h"

#include <QString>

#include <cstdio>

namespace nurivox {

// The screen of nurivox-cli: every event is one line on stdout.
class CliUi : public Ui {
public:
    explicit CliUi(Answer yesNoAnswer) : m_yesNoAnswer(yesNoAnswer) {}

    // A value on one line: backslash, CR and LF written \\, \r and \n.
    static QString escaped(const QString& text);
    static void event(const QString& kind, const QString& text);

    Answer ShowMessage(const QString& prompt, const QString& title, int style) override;
    void SetLabelCaption(const QString& caption) override;
    void SetBusy(bool) override {}
    void ShowResultPage(const QString& path) override;

private:
    Answer m_yesNoAnswer;
};

} // namespace nurivox
