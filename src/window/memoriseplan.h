#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace nurivox {
class Preferences;
}
namespace nurivox::memorisation {
class Memorisation;
}

namespace nurivox::window {

// The plan of new learning: how many ayahs or pages a day, from where, what
// the learner already holds and revises, and the chance of recall reviews
// are planned for. Save keeps them; a range that names no ayah is said in an
// error box and the dialog stays open with nothing kept.
class PlanDialog : public QDialog {
    Q_OBJECT
public:
    using Report = std::function<void(const QString& message)>;
    // knowsPages: the content knows the mushaf's pages, so a plan may count them.
    PlanDialog(memorisation::Memorisation& memorisation, Preferences& preferences, bool knowsPages, Report report, QWidget* parent);

    QSpinBox* perDay() const { return m_perDay; }
    QComboBox* unit() const { return m_unit; }
    QLineEdit* from() const { return m_from; }
    QLineEdit* revising() const { return m_revising; }
    QSpinBox* retention() const { return m_retention; }
    // Keeps what the dialog shows; false (the failure reported) when it cannot.
    bool save();

private:
    memorisation::Memorisation& m_memorisation;
    Preferences& m_preferences;
    Report m_report;
    QSpinBox* m_perDay;
    QComboBox* m_unit;
    QLineEdit* m_from;
    QLineEdit* m_revising;
    QSpinBox* m_retention;
};

} // namespace nurivox::window
