#include "folderchooser.h"

#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "startup/startup.h"
#include "voice/playback.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

namespace nurivox::window {

// The directory list shows its open folder in bold, the way a list of
// folders marks the one that is open apart from one merely highlighted.
class OpenFolderModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    void setOpenFolder(const QString& folder)
    {
        m_open = folder;
        emit layoutChanged();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole && index.column() == 0) {
            auto* files = static_cast<QFileSystemModel*>(sourceModel());
            if (files->filePath(mapToSource(index)) == m_open) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QString m_open;
};

namespace {

// The dialog's design, in twips: client area 4530 x 3345.
QRect twips(const QWidget* w, int left, int top, int width, int height)
{
    const double k = w->logicalDpiX() / 1440.0;
    return QRect(qRound(left * k), qRound(top * k), qRound(width * k), qRound(height * k));
}

} // namespace

FolderChooser::FolderChooser(Catalogue& catalogue, const Options& options, Ui& ui, QString masterId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_catalogue(catalogue),
      m_options(options), m_ui(ui), m_masterId(std::move(masterId))
{
    setObjectName(QStringLiteral("FrmPath"));
    setWindowTitle(QStringLiteral("Specify / Select a valid Path..."));
    setModal(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* label = new QLabel(QStringLiteral("Please browse the path of the Media Files Folder :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twips(this, 170, 55, 4215, 375));

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setGeometry(twips(this, 120, 360, 4335, 315));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            m_drives->addItem(volume.rootPath() == QLatin1String("/")
                    ? QStringLiteral("/")
                    : volume.rootPath() + QStringLiteral("  [") + volume.displayName() + u']',
                volume.rootPath());
    }

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    m_view = new OpenFolderModel(this);
    m_view->setSourceModel(m_model);
    m_dirs = new QTreeView(this);
    m_dirs->setObjectName(QStringLiteral("Dir1"));
    m_dirs->setGeometry(twips(this, 120, 720, 4335, 1890));
    m_dirs->setModel(m_view);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_dirs->hideColumn(column);
    m_dirs->setHeaderHidden(true);
    // A double-click opens a folder; Enter goes to the default button and
    // accepts the folder that is open.
    m_dirs->setExpandsOnDoubleClick(false);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this] { revealOpenFolder(); });
    connect(m_dirs, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        catchAtEdge(
            "open folder", [&] { openFolder(m_model->filePath(m_view->mapToSource(index))); }, [](const QString&) {});
    });

    m_accept = new QPushButton(QStringLiteral("Accept"), this);
    m_accept->setObjectName(QStringLiteral("cmdPath"));
    m_accept->setGeometry(twips(this, 870, 2850, 1755, 375));
    m_accept->setDefault(true);
    m_accept->setAutoDefault(true);
    connect(m_accept, &QPushButton::clicked, this, [this] {
        m_answer = m_path.isEmpty() ? std::nullopt : std::optional<QString>(m_path);
        done(Accepted);
    });
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_cancel->setGeometry(twips(this, 2700, 2850, 1755, 375));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &FolderChooser::reject);

    setTabOrder(m_drives, m_dirs);
    setTabOrder(m_dirs, m_accept);
    setTabOrder(m_accept, m_cancel);
    setFixedSize(twips(this, 0, 0, 4530, 3345).size());

    // The program's current folder until a stored one is opened.
    openFolder(QDir::currentPath());
    selectDriveOf(m_path);
    connect(m_drives, &QComboBox::currentIndexChanged, this, &FolderChooser::driveChanged);
}

void FolderChooser::reject()
{
    // Esc, Cancel and the close box all answer nothing: no stale answer is stored.
    m_answer.reset();
    QDialog::reject();
}

void FolderChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &FolderChooser::formActivate);
    }
}

void FolderChooser::openFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        throw Error(Error::Kind::File, QStringLiteral("Path not found: %1").arg(folder));
    m_path = QDir::cleanPath(info.absoluteFilePath());
    m_view->setOpenFolder(m_path);
    revealOpenFolder();
}

void FolderChooser::revealOpenFolder()
{
    // The model reads folders as they are asked for; each folder read on the
    // way down brings the open folder a step closer into view.
    const QModelIndex index = m_view->mapFromSource(m_model->index(m_path));
    if (!index.isValid())
        return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_dirs->expand(up);
    m_dirs->expand(index);
    m_dirs->setCurrentIndex(index);
    // Scrolled once the view has laid out what the expansion added.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex open = m_view->mapFromSource(m_model->index(m_path));
        if (open.isValid())
            m_dirs->scrollTo(open, QAbstractItemView::PositionAtCenter);
    });
}

void FolderChooser::selectDriveOf(const QString& folder)
{
    const QString root = QStorageInfo(folder).rootPath();
    const int at = m_drives->findData(root);
    const QSignalBlocker quiet(m_drives); // the open folder already lies on that drive
    if (at >= 0)
        m_drives->setCurrentIndex(at);
}

void FolderChooser::driveChanged(int index)
{
    // A drive that cannot be opened leaves the directory list where it was.
    catchAtEdge(
        "drive change", [&] { openFolder(m_drives->itemData(index).toString()); }, [](const QString&) {});
}

void FolderChooser::formActivate()
{
    try {
        const db::Value stored = LookupField(m_catalogue.MastersRecordset, QStringLiteral("MasterID"), m_masterId, QStringLiteral("Data"));
        if (stored.isNull())
            throw Error(Error::Kind::BadValue, QStringLiteral("The voice has no folder"));
        if (!stored.toString().trimmed().isEmpty())
            openFolder(VoiceFolderPath(m_options.AppFolder, stored.toString()));
        selectDriveOf(m_path);
    } catch (const std::exception& e) {
        m_ui.ShowMessage(QString::fromUtf8(e.what()) + QStringLiteral("\r\nSpecified path is invalid and cannot be mapped properly..."),
            QStringLiteral(".:: Nurivox ::. Mapping Path exception"), MessageStyle::Critical);
    }
    emit activated();
}

} // namespace nurivox::window
