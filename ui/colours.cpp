#include "colours.h"

#include <QPalette>
#include <QWidget>

#include <map>
#include <utility>

namespace {

TColor RoleColor(const QWidget* box, QPalette::ColorRole role)
{
    if (!box->palette().isBrushSet(QPalette::Active, role))
        return clDefault;
    return box->palette().color(QPalette::Active, role);
}

qint64 KeyOf(const TColor& color) { return color ? qint64(color->rgba()) : -1; }

// A box's palette sets its background and font colour and nothing else, so that every other
// role follows the style; one is made for each pair of colours, the first time it is asked.
const QPalette& PaletteFor(const TColor& base, const TColor& text)
{
    static std::map<std::pair<qint64, qint64>, QPalette> palettes;
    const auto key = std::make_pair(KeyOf(base), KeyOf(text));
    auto found = palettes.find(key);
    if (found == palettes.end()) {
        QPalette palette;
        if (base)
            palette.setColor(QPalette::Base, *base);
        if (text)
            palette.setColor(QPalette::Text, *text);
        found = palettes.emplace(key, palette).first;
    }
    return found->second;
}

void SetRoleColor(QWidget* box, QPalette::ColorRole role, const TColor& color)
{
    const TColor base = RoleColor(box, QPalette::Base);
    const TColor text = RoleColor(box, QPalette::Text);
    const TColor wantedBase = role == QPalette::Base ? color : base;
    const TColor wantedText = role == QPalette::Text ? color : text;
    if (wantedBase == base && wantedText == text)
        return;
    box->setPalette(PaletteFor(wantedBase, wantedText));
}

} // namespace

void SetBoxColor(QWidget* box, const TColor& color) { SetRoleColor(box, QPalette::Base, color); }
void SetFontColor(QWidget* box, const TColor& color) { SetRoleColor(box, QPalette::Text, color); }
TColor BoxColor(const QWidget* box) { return RoleColor(box, QPalette::Base); }
TColor FontColor(const QWidget* box) { return RoleColor(box, QPalette::Text); }
