#pragma once

#include "startup/appstate.h"
#include "ui/ui.h"

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace nurivox::window {

class OpenFolderModel;

// FrmPath: the modal dialog in which the user picks the folder of one voice's
// media files. The drive list holds the mounted volumes, the directory list a
// folder tree whose open folder (double-click opens one) is the answer.
class FolderChooser : public QDialog {
    Q_OBJECT
public:
    FolderChooser(AppState& state, Ui& ui, QString masterId, QWidget* parent = nullptr);

    // The open folder, or "" before one is open.
    const QString& path() const { return m_path; }
    // Opens folder in the directory list; Error(File) when it is no folder.
    void openFolder(const QString& folder);
    // A folder path, or "CANCEL" however the dialog closed without one.
    const QString& answer() const { return m_answer; }

    QComboBox* driveList() const { return m_drives; }
    QTreeView* directoryList() const { return m_dirs; }
    QPushButton* acceptButton() const { return m_accept; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    // The dialog has looked up the voice's folder on showing.
    void activated();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void formActivate();
    void driveChanged(int index);
    void selectDriveOf(const QString& folder);
    void revealOpenFolder();

    AppState& m_state;
    Ui& m_ui;
    QString m_masterId;
    QString m_path;
    QString m_answer = QStringLiteral("CANCEL");
    bool m_activated = false;
    QComboBox* m_drives;
    QTreeView* m_dirs;
    QFileSystemModel* m_model;
    OpenFolderModel* m_view;
    QPushButton* m_accept;
    QPushButton* m_cancel;
};

} // namespace nurivox::window
