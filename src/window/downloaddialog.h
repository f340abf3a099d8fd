#pragma once

#include "download/reciterdownload.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace nurivox::window {

class MainWindow;

// Downloads a reciter of the catalogue: the reciter and the range (surahs,
// paras, pages of the mushaf, or all), then the file being fetched and the
// whole with the speed and the time left; pause, resume and cancel. The
// download runs on the event loop beside the window, which stays usable.
class DownloadDialog : public QDialog {
    Q_OBJECT
public:
    DownloadDialog(MainWindow& window, const QString& catalogueFile);

    QComboBox* reciters() const { return m_reciters; }
    QLineEdit* range() const { return m_range; }
    QProgressBar* total() const { return m_total; }
    QLabel* status() const { return m_status; }
    // Starts the chosen reciter's range, as the Download button does.
    void startChosen();
    download::ReciterDownload* job() const { return m_job; }

private:
    void follow(download::ReciterDownload& job);
    void showRates();
    // The files that did not come, each with why.
    QString failures() const;

    MainWindow& m_window;
    QComboBox* m_reciters;
    QLineEdit* m_range;
    QLabel* m_terms;
    QProgressBar* m_file;
    QProgressBar* m_total;
    QLabel* m_status;
    QPushButton* m_start;
    QPushButton* m_pause;
    QPushButton* m_cancel;
    QPointer<download::ReciterDownload> m_job;
    QStringList m_failures;
};

} // namespace nurivox::window
