#include "sliderimage.h"

#include <QMouseEvent>

namespace nurivox::window {

SliderImage::SliderImage(QWidget* parent) : QLabel(parent)
{
    setPixmap(QPixmap(QStringLiteral(":/window/slider.svg")));
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

void SliderImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace nurivox::window
