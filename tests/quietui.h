#pragma once

#include "ui/ui.h"

// A screen that shows nothing and answers every question with OK (so never
// Yes to the cancel question): the benchmarks and fuzz targets drive the core
// as fast as it goes.
class QuietUi : public nurivox::Ui {
public:
    Answer ShowMessage(const QString&, const QString&, nurivox::MessageStyle) override { return Answer::Ok; }
    void SetLabelCaption(const QString&) override { }
    void SetBusy(bool) override { }
    void ShowResultPage(const QString&) override { }
    void ShowControlPage(const QString&) override { }
    void ShowVoiceMenu(const nurivox::VoiceMenu&) override { }
    void ResetList(nurivox::View, const QString&) override { }
    QString Play(const QString&, double) override { return {}; }
    std::optional<QString> ChooseFolder(const QString&) override { return std::nullopt; }
    void SetSearchBoxText(const QString&) override { }
    void SetClipboardText(const QString&) override { }
    void ReportFailure(const QString&) override { }
};
