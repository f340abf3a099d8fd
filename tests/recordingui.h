#pragma once

#include "startup/ui.h"

#include <QStringList>

// A screen for tests: records what the core shows and answers Yes/No
// questions with a chosen answer.
class RecordingUi : public nurivox::Ui {
public:
    Answer yesNoAnswer = Answer::No;
    QStringList messages; // "style | title | prompt"
    QStringList captions;
    QStringList pages;

    Answer ShowMessage(const QString& prompt, const QString& title, int style) override
    {
        messages << QStringLiteral("%1 | %2 | %3").arg(style).arg(title, prompt);
        return style == YesNo ? yesNoAnswer : Answer::Ok;
    }
    void SetLabelCaption(const QString& caption) override { captions << caption; }
    void SetBusy(bool busy) override { busyChanges << busy; }
    void ShowResultPage(const QString& path) override { pages << path; }

    QList<bool> busyChanges;
};
