#include "aboutdialog.h"

#include "platform/version/version.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace nurivox::window {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Us..."));
    setObjectName(QStringLiteral("FrmAbout"));
    setModal(true);
    resize(760, 560);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/window/emblem.svg")).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* name = new QLabel(QStringLiteral("<h2>Nurivox</h2><p>A reader of the Quran, version %1</p>"
                                           "<p>The content below is openly licensed; each source is credited as its licence asks.</p>")
                                .arg(QLatin1String(VersionText)),
        this);
    name->setWordWrap(true);

    // The attributions are the repository's own list of sources, shipped inside the program.
    auto* sources = new QTextBrowser(this);
    sources->setObjectName(QStringLiteral("Sources"));
    sources->setOpenExternalLinks(false);
    QFile file(QStringLiteral(":/window/DATA-SOURCES.md"));
    if (file.open(QIODevice::ReadOnly))
        sources->setMarkdown(QString::fromUtf8(file.readAll()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(name, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sources, 1);
    layout->addWidget(buttons);
}

} // namespace nurivox::window
