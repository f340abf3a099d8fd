#pragma once

#include "ui/ui.h"

// A screen that answers everything and shows nothing: the fuzz targets drive
// the core as fast as it goes.
class FuzzUi : public nurivox::Ui {
public:
    Answer ShowMessage(const QString&, const QString&, int style) override { return style == YesNo ? Answer::No : Answer::Ok; }
    void SetLabelCaption(const QString&) override { }
    void SetBusy(bool) override { }
    void ShowResultPage(const QString&) override { }
    void ShowControlPage(const QString&) override { }
    void ShowVoiceMenu(const nurivox::VoiceMenu&) override { }
    void ResetList(nurivox::View, const QString&) override { }
    QString Play(const QString&, double) override { return {}; }
    QString ChooseFolder(const QString&) override { return QStringLiteral("CANCEL"); }
    void SetSearchBoxText(const QString&) override { }
    void SetClipboardText(const QString&) override { }
};
