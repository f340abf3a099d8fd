/*
 * Reads and writes the reader's options through the kept user store and passes each changed look
 * or speed to the screen. Readers check InFolder first so that asking never makes User.db: with no
 * store an option counts as on, no value is kept, zoom starts from 1 and retention is the default.
 * Setters go straight to Store, which makes the store when it is missing. Zoom, speed and
 * retention are range-checked and rounded before they are kept.
 */
#include "preferences.h"

#include "platform/error/error.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace nurivox {

namespace {

// Only these three exact lowercase words name a theme; anything else gives nullopt, which SetTheme
// refuses and ShowKeptLooks turns into System.
std::optional<Ui::Theme> themeNamed(const QString& how)
{
    if (how == QLatin1String("dark"))
        return Ui::Theme::Dark;
    if (how == QLatin1String("light"))
        return Ui::Theme::Light;
    if (how == QLatin1String("system"))
        return Ui::Theme::System;
    return std::nullopt;
}

} // namespace

bool Preferences::OptionOn(const char* name)
{
    if (!m_kept.InFolder())
        return true;
    // Any kept value but "0", including no value at all, counts as on.
    return m_kept.Store().Option(QLatin1String(name)) != QLatin1String("0");
}

void Preferences::SetOptionOn(const char* name, bool on)
{
    m_kept.Store().SetOption(QLatin1String(name), on ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QString> Preferences::KeptValue(const QString& name)
{
    if (!m_kept.InFolder())
        return std::nullopt;
    return m_kept.Store().Option(name);
}

void Preferences::KeepValue(const QString& name, const QString& value)
{
    m_kept.Store().SetOption(name, value);
}

void Preferences::Zoom(const QString& how)
{
    bool number = false;
    // A missing kept zoom counts as "1", and one that does not parse or lies out of range is taken
    // as 1 too.
    double zoom = m_kept.InFolder() ? m_kept.Store().Option(QStringLiteral("zoom")).value_or(QStringLiteral("1")).toDouble(&number) : 1.0;
    if (!number || zoom < MinZoom || zoom > MaxZoom)
        zoom = 1.0;
    // Zoom in multiplies by 1.1 to one decimal: 1.0 gives 1.1, and 1.1 gives 1.2 (12.1 rounds to
    // 12). Zoom out divides by 1.1: 1.0 gives 0.9 (9.09 rounds to 9). Both are held within MinZoom
    // and MaxZoom.
    if (how == QLatin1String("in"))
        zoom = std::min(MaxZoom, std::round(zoom * 11) / 10);
    else if (how == QLatin1String("out"))
        zoom = std::max(MinZoom, std::round(zoom * 10 / 1.1) / 10);
    else if (how == QLatin1String("reset"))
        zoom = 1.0;
    else
        throw Error(Error::Kind::BadValue, QStringLiteral("zoom takes in, out or reset, not %1").arg(how));
    m_kept.Store().SetOption(QStringLiteral("zoom"), QString::number(zoom));
    m_ui->SetZoom(zoom);
}

void Preferences::SetSpeed(const QString& rate)
{
    bool number = false;
    const double speed = rate.trimmed().toDouble(&number);
    // The negated range test also refuses NaN, for which both comparisons are false.
    if (!number || !(speed >= MinSpeed && speed <= MaxSpeed))
        throw Error(
            Error::Kind::BadValue, QStringLiteral("speed takes a number from %1 to %2, not %3").arg(MinSpeed).arg(MaxSpeed).arg(rate));
    // Kept and played at two decimals, so 1.234 becomes 1.23.
    const double rounded = std::round(speed * 100) / 100;
    m_kept.Store().SetOption(QStringLiteral("speed"), QString::number(rounded));
    m_ui->SetPlaybackRate(rounded);
}

void Preferences::SetTheme(const QString& how)
{
    const std::optional<Ui::Theme> theme = themeNamed(how);
    if (!theme)
        throw Error(Error::Kind::BadValue, QStringLiteral("theme takes dark, light or system, not %1").arg(how));
    m_kept.Store().SetOption(QStringLiteral("theme"), how);
    m_ui->SetTheme(*theme);
}

void Preferences::ShowKeptLooks()
{
    // This goes through Store with no InFolder check, so it opens the store or makes it.
    UserStore& store = m_kept.Store();
    bool number = false;
    // Unlike Zoom, a missing value does not parse as a number and leaves the screen's zoom as it
    // is.
    const double zoom = store.Option(QStringLiteral("zoom")).value_or(QString()).toDouble(&number);
    if (number && zoom >= MinZoom && zoom <= MaxZoom)
        m_ui->SetZoom(zoom);
    const double speed = store.Option(QStringLiteral("speed")).value_or(QString()).toDouble(&number);
    if (number && speed >= MinSpeed && speed <= MaxSpeed)
        m_ui->SetPlaybackRate(speed);
    if (const std::optional<QString> theme = store.Option(QStringLiteral("theme")))
        m_ui->SetTheme(themeNamed(*theme).value_or(Ui::Theme::System));
}

double Preferences::DesiredRetention()
{
    if (!m_kept.InFolder())
        return DefaultRetention;
    const std::optional<QString> kept = m_kept.Store().Option(QLatin1String(RetentionValue));
    if (!kept)
        return DefaultRetention;
    bool number = false;
    const double retention = kept->toDouble(&number);
    // A bad kept value is reported as Damaged, naming the User.db path, rather than replaced by
    // the default.
    if (!number || !(retention >= MinRetention && retention <= MaxRetention))
        throw Error(Error::Kind::Damaged,
            QStringLiteral("the desired retention kept in %1 is %2, not a number from %3 to %4")
                .arg(QDir::toNativeSeparators(m_kept.folder() + QStringLiteral("/User.db")), *kept)
                .arg(MinRetention)
                .arg(MaxRetention));
    return retention;
}

void Preferences::SetDesiredRetention(double retention)
{
    // The negated test refuses NaN as well as values out of range.
    if (!(retention >= MinRetention && retention <= MaxRetention))
        throw Error(Error::Kind::BadValue,
            QStringLiteral("the desired retention is a number from %1 to %2, not %3").arg(MinRetention).arg(MaxRetention).arg(retention));
    // Kept to two decimals, so 0.873 is stored as 0.87.
    m_kept.Store().SetOption(QLatin1String(RetentionValue), QString::number(std::round(retention * 100) / 100));
}

} // namespace nurivox
