#pragma once

#include <QLabel>

namespace nurivox::window {

// The slider image beside the control pane: its picture stretched to any
// size; a click shows or hides the pane.
class SliderImage : public QLabel {
    Q_OBJECT
public:
    explicit SliderImage(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace nurivox::window
