#pragma once

#include <QWidget>

namespace nurivox::window {

// frmSplash: shown while the main window sets itself up; nothing updates it.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);
};

} // namespace nurivox::window
