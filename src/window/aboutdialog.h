#pragma once

#include <QDialog>

namespace nurivox::window {

// FrmAbout: the program's name and version, a picture, and the attribution
// of every content source with its licence.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace nurivox::window
