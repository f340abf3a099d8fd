#pragma once

#include "ui/ui.h"
#include "user/keptstore.h"

#include <QString>

#include <optional>

namespace nurivox {

// How far the result page zooms out and in.
inline constexpr double MinZoom = 0.5;
inline constexpr double MaxZoom = 3.0;
// How slow and how fast the recitations play.
inline constexpr double MinSpeed = 0.5;
inline constexpr double MaxSpeed = 1.5;
// The chance of recall the memorisation plans each review for.
inline constexpr double MinRetention = 0.70;
inline constexpr double MaxRetention = 0.99;
inline constexpr double DefaultRetention = 0.90;

// The user's options and kept values (the window's language, the zoom, the
// theme, the speed), kept in the user store and given again at the next start.
class Preferences {
public:
    explicit Preferences(KeptStore& kept) : m_kept(kept) { }
    // The screen the zoom, speed and theme are shown on; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }

    // The user store's names of the two start-up options, each on unless set to "0".
    static constexpr const char* ResumeOption = "resume"; // "Open where I left off"
    static constexpr const char* RememberChoicesOption = "remember-choices"; // "Remember my texts and voice"
    bool OptionOn(const char* name);
    void SetOptionOn(const char* name, bool on);
    // A value the user set (the window's language), kept in the user store;
    // none where the folder has no store.
    std::optional<QString> KeptValue(const QString& name);
    void KeepValue(const QString& name, const QString& value);

    // The result page's zoom: "in" and "out" by a tenth (from half to three
    // times its size), "reset" to its own size. Error(BadValue) for another word.
    void Zoom(const QString& how);
    // The speed of the recitations, from half to one and a half times the
    // reciter's own. Error(BadValue) for anything else.
    void SetSpeed(const QString& rate);
    // The colours of the window and its pages: "dark", "light", or "system"
    // (the desktop's). Error(BadValue) for another word.
    void SetTheme(const QString& how);
    // The zoom, speed and theme kept, given to the screen (the start; a
    // folder with a store). A value out of its bounds is left out.
    void ShowKeptLooks();

    // The chance of recall a memorised ayah's next review is planned for,
    // from MinRetention to MaxRetention; DefaultRetention until one is set
    // (and where the folder has no store). Error(Damaged) naming the store
    // for a kept value that is no such number.
    double DesiredRetention();
    // Error(BadValue) for a retention out of its bounds, nothing written.
    void SetDesiredRetention(double retention);

private:
    static constexpr const char* RetentionValue = "desired-retention";
    KeptStore& m_kept;
    Ui* m_ui = nullptr;
};

} // namespace nurivox
