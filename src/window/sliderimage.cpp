#include "sliderimage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace nurivox::window {

namespace {

// A screen reader meets the slider image as what it is to a person: a button
// that shows or hides the pane, pressed through its action as by a click.
class SliderImageAccessible : public QAccessibleWidget {
public:
    explicit SliderImageAccessible(SliderImage* image) : QAccessibleWidget(image, QAccessible::Button) { }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            emit static_cast<SliderImage*>(widget())->clicked();
    }
};

QAccessibleInterface* accessibleSliderImage(const QString& className, QObject* object)
{
    auto* image = className == QLatin1String("nurivox::window::SliderImage") ? qobject_cast<SliderImage*>(object) : nullptr;
    return image ? new SliderImageAccessible(image) : nullptr;
}

} // namespace

SliderImage::SliderImage(QWidget* parent) : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleSliderImage), true);
    Q_UNUSED(accessible)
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
