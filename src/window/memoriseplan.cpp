/*
 * Edits the memorisation's plan of new learning in a form with five fields: the count per day, its
 * unit, the starting place, the range revised and the desired retention. The constructor fills the
 * fields from the kept plan, or from defaults when none is kept, and takes the retention from the
 * preferences. save hands all five fields to the memorisation in one SetPlan call inside
 * catchAtEdge. The dialog is accepted only when that call succeeds, and Remove Plan clears the
 * plan in the same way. Failures go to the report function it was given.
 */
#include "memoriseplan.h"

#include "memorisation/memorisation.h"
#include "platform/error/edge.h"
#include "user/preferences.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace nurivox::window {

PlanDialog::PlanDialog(memorisation::Memorisation& memorisation, Preferences& preferences, bool knowsPages, Report report, QWidget* parent)
    : QDialog(parent), m_memorisation(memorisation), m_preferences(preferences), m_report(std::move(report)), m_perDay(new QSpinBox(this)),
      m_unit(new QComboBox(this)), m_from(new QLineEdit(this)), m_revising(new QLineEdit(this)), m_retention(new QSpinBox(this))
{
    setObjectName(QStringLiteral("FrmMemorisePlan"));
    setWindowTitle(tr("Memorisation Plan"));
    m_perDay->setObjectName(QStringLiteral("TxtPlanPerDay"));
    // QSpinBox holds the count between 1 and memorisation::MostPerDay and clamps typed values to
    // that range.
    m_perDay->setRange(1, memorisation::MostPerDay);
    m_unit->setObjectName(QStringLiteral("CboPlanUnit"));
    // Each item's data is the unit word that is passed to SetPlan. The shown text is translated
    // and may differ from it, so items are chosen by findData.
    m_unit->addItem(tr("ayahs"), QStringLiteral("ayahs"));
    // Without mushaf pages, ayahs are the only unit offered.
    if (knowsPages)
        m_unit->addItem(tr("pages"), QStringLiteral("pages"));
    m_from->setObjectName(QStringLiteral("TxtPlanFrom"));
    m_from->setPlaceholderText(tr("78:1, s:78 or p:582"));
    m_revising->setObjectName(QStringLiteral("TxtPlanRevising"));
    m_revising->setPlaceholderText(tr("s:114, 1:1-7 or p:604 (may be empty)"));
    m_retention->setObjectName(QStringLiteral("TxtPlanRetention"));
    // Retention is shown as a whole percent: the fraction bounds are multiplied by 100 and
    // rounded. A kept value of 0.9 shows as 90, and save divides by 100 to give 0.9 back.
    m_retention->setRange(int(std::lround(MinRetention * 100)), int(std::lround(MaxRetention * 100)));
    m_retention->setSuffix(QStringLiteral(" %"));
    // What is kept is shown; a fresh folder starts with five ayahs a day from the first surah.
    const std::optional<memorisation::Plan> plan = m_memorisation.KeptPlan();
    m_perDay->setValue(plan ? plan->perDay : 5);
    // A kept unit that the combo lacks, such as pages when the content no longer knows them, makes
    // findData return -1. std::max then falls back to index 0, which is ayahs.
    m_unit->setCurrentIndex(std::max(0, m_unit->findData(memorisation::PlanUnitWord(plan ? plan->unit : memorisation::PlanUnit::Ayahs))));
    // The start is shown as surah:ayah, so surah 78, ayah 1 gives "78:1", one of the forms the
    // placeholder names.
    m_from->setText(plan ? QStringLiteral("%1:%2").arg(plan->from.surah).arg(plan->from.ayah) : QStringLiteral("1:1"));
    m_revising->setText(plan ? plan->revising : QString());
    // Retention is read from the preferences, not from the plan, so it is filled even when no plan
    // is kept.
    m_retention->setValue(int(std::lround(m_preferences.DesiredRetention() * 100)));

    auto* form = new QFormLayout(this);
    form->addRow(tr("&New each day:"), m_perDay);
    form->addRow(tr("&Counted in:"), m_unit);
    form->addRow(tr("&From:"), m_from);
    form->addRow(tr("&Revising what I hold:"), m_revising);
    form->addRow(tr("Desired re&tention:"), m_retention);
    auto* note = new QLabel(tr("New ayahs are given each day from where you start, in the Quran's order; a day missed does not add "
                               "to the next day's portion. What you revise is taken as known and reviewed when it is due."),
        this);
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("BtnPlanSave"));
    // Without a plan, every ayah added is there to be learnt, as before one was set.
    QPushButton* remove = buttons->addButton(tr("Re&move Plan"), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("BtnPlanRemove"));
    // Remove is enabled only when a plan is kept.
    remove->setEnabled(plan.has_value());
    connect(remove, &QPushButton::clicked, this, [this] {
        // ClearPlan runs under catchAtEdge like save. The dialog is accepted only on success;
        // otherwise it stays open and the failure is reported.
        if (catchAtEdge(
                "plan", [this] { m_memorisation.ClearPlan(); }, m_report))
            accept();
    });
    // Save does not close the dialog on its own: accept follows only when save succeeds. A range
    // that SetPlan refuses therefore leaves the fields as typed, ready to be corrected.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

bool PlanDialog::save()
{
    return catchAtEdge(
        "plan",
        [this] {
            // The text fields are passed as typed, and SetPlan reads them. A failure it raises is
            // caught by catchAtEdge and passed to m_report, and save then returns false.
            m_memorisation.SetPlan(
                m_perDay->value(), m_unit->currentData().toString(), m_from->text(), m_revising->text(), m_retention->value() / 100.0);
        },
        m_report);
}

} // namespace nurivox::window
