/*
 * Builds a fixed-size, frameless splash window over a white-to-blue gradient. It shows a banner,
 * an emblem, the version, a one-line description, a status line and a progress bar left at zero,
 * all arranged in a grid.
 */
#include "splash.h"

#include "platform/version/version.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace nurivox::window {

Splash::Splash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setStyleSheet(QStringLiteral("#frmSplash { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #a6bbd6); }"));
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(QPixmap(QStringLiteral(":/window/banner.svg")));
    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    // KeepAspectRatio fits the emblem inside 64 by 64, so a 128 by 96 picture becomes 64 by 48.
    image2->setPixmap(QPixmap(QStringLiteral(":/window/emblem.svg")).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* version = new QLabel(tr("version ") + QLatin1String(VersionText), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setToolTip(tr("[Release Date: May 2009]"));
    auto* progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("PgbProgress"));
    progress->setToolTip(tr("Progress Indicator"));
    progress->setRange(0, 100); // stays still: nothing reports progress
    progress->setValue(0);
    progress->setMaximumHeight(10);
    progress->setTextVisible(false);
    auto* label3 = new QLabel(tr("A reader of the Quran with translations, commentaries and recitation."), this);
    label3->setObjectName(QStringLiteral("Label3"));
    auto* lblProgress = new QLabel(tr("Opening the database and the pages..."), this);
    lblProgress->setObjectName(QStringLiteral("LblProgress"));

    auto* layout = new QGridLayout(this);
    // The banner spans both columns; the emblem spans rows 1 and 2 in column 0, beside the version
    // and the description.
    layout->addWidget(image1, 0, 0, 1, 2);
    layout->addWidget(image2, 1, 0, 2, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(label3, 2, 1);
    layout->addWidget(progress, 3, 0, 1, 2);
    layout->addWidget(lblProgress, 4, 0, 1, 2);
    // Each side takes the larger of the hint and the floor, so a hint of 380 by 250 gives 420 by
    // 250.
    setFixedSize(sizeHint().expandedTo(QSize(420, 220)));
}

} // namespace nurivox::window
