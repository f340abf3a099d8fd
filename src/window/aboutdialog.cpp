#include "aboutdialog.h"

#include "language.h"
#include "plaintext.h"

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
    setWindowTitle(tr("About Us..."));
    setObjectName(QStringLiteral("FrmAbout"));
    setModal(true);
    resize(760, 560);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/window/emblem.svg")).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* name = new QLabel(tr("<h2>Nurivox</h2><p>Version %1</p>"
                               "<p>A reader of the Quran: the Arabic text with up to three translations or "
                               "commentaries beside it, read by surah, para, word, root or subject, searched, "
                               "and recited ayah by ayah with a right-click.</p>")
                                .arg(QString::fromLatin1(VersionText).toHtmlEscaped()),
        this);
    // Rich by choice, not by a guess: the one part not written here is escaped.
    name->setTextFormat(Qt::RichText);
    name->setObjectName(QStringLiteral("About"));
    name->setWordWrap(true);

    // Where the texts, the letters and the program come from, and under what
    // licences, in words for readers; how the demo folder is built from them
    // is for its builders, in the repository.
    auto* sources = new QTextBrowser(this);
    sources->setObjectName(QStringLiteral("Sources"));
    sources->setOpenExternalLinks(false);
    // The sources in the window's language where they are written in it.
    QFile file(QStringLiteral(":/window/about_%1.html").arg(CurrentLanguage()));
    if (!file.exists())
        file.setFileName(QStringLiteral(":/window/about.html"));
    if (file.open(QIODevice::ReadOnly))
        sources->setHtml(QString::fromUtf8(file.readAll()));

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
