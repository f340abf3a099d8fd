/*
 * Builds a single fixed dark palette from a few shared colours: one light grey for every text
 * role, a darker base for entry fields and tool tips, the window colour for windows, buttons and
 * alternate rows, and a dimmer grey for the text of disabled controls.
 */
#include "darkpalette.h"

namespace nurivox::window {

QPalette DarkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2d, 0x30);
    const QColor base(0x1e, 0x1f, 0x22);
    const QColor text(0xe6, 0xe6, 0xe6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(0x43, 0x7d, 0xb0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    // Dimmer than the text, yet still readable on the dark ground (about 5:1): a disabled control
    // is still read.
    const QColor disabled(0x9a, 0x9a, 0x9a);
    // A call with a group sets only that group, while the calls above set every group, Disabled
    // included, so these three must come after them.
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    return p;
}

} // namespace nurivox::window
