/*
 * Keeps a box's background and font colour in the box's own palette and reads them back from
 * there, so no separate record is needed. Setting one colour reads the other first and then takes
 * a shared palette made for the pair. The contrast functions work from relative luminance; on a
 * dark application palette they decide how far a stored text colour is lightened and which text
 * goes on a fill.
 */
#include "colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

TColor RoleColor(const QWidget* box, QPalette::ColorRole role)
{
    // Without this test the style's colour would come back as a set one, and SetRoleColor would
    // then fix it in the box.
    if (!box->palette().isBrushSet(QPalette::Active, role))
        return clDefault;
    return box->palette().color(QPalette::Active, role);
}

// An rgba value fits in 32 unsigned bits, so -1 cannot clash with a real colour.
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
    // Entries are not removed and a std::map does not move them, so the reference stays valid as
    // more are added.
    return found->second;
}

void SetRoleColor(QWidget* box, QPalette::ColorRole role, const TColor& color)
{
    const TColor base = RoleColor(box, QPalette::Base);
    const TColor text = RoleColor(box, QPalette::Text);
    const TColor wantedBase = role == QPalette::Base ? color : base;
    const TColor wantedText = role == QPalette::Text ? color : text;
    // Spares the box a palette change and repaint when nothing differs.
    if (wantedBase == base && wantedText == text)
        return;
    box->setPalette(PaletteFor(wantedBase, wantedText));
}

} // namespace

void SetBoxColor(QWidget* box, const TColor& color) { SetRoleColor(box, QPalette::Base, color); }
void SetFontColor(QWidget* box, const TColor& color) { SetRoleColor(box, QPalette::Text, color); }
TColor BoxColor(const QWidget* box) { return RoleColor(box, QPalette::Base); }
TColor FontColor(const QWidget* box) { return RoleColor(box, QPalette::Text); }

namespace {

double Linear(double channel)
{
    // Undoes the sRGB encoding: a channel of 0.5 becomes about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color)
{
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Ordered by brightness, so the arguments may be swapped; black and white give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }
bool IsDarkPalette() { return IsDarkPalette(QGuiApplication::palette()); }

TColor ReadableText(const TColor& stored, const QColor& background)
{
    if (!stored || !IsDarkPalette())
        return stored;
    // Towards white in small steps, so the hue stays recognisable: red stays a light red.
    QColor color = *stored;
    // Each step mixes from the stored colour, not from the last result. Pure blue on black starts
    // near 2.4 and stops at step 8, 40 % of the way to white, with about 4.9. Step 20 is white,
    // the end even if the contrast is still too low.
    for (int step = 1; step <= 20 && ContrastRatio(color, background) < MinimumContrast; ++step) {
        const double t = step / 20.0;
        color = QColor::fromRgbF(float(stored->redF() + (1 - stored->redF()) * t),
                                 float(stored->greenF() + (1 - stored->greenF()) * t),
                                 float(stored->blueF() + (1 - stored->blueF()) * t));
    }
    return color;
}

TColor TextOnFill(const TColor& fill)
{
    if (!fill || !IsDarkPalette())
        return clDefault;
    const QColor paletteText = QGuiApplication::palette().color(QPalette::Text);
    const QColor black(Qt::black);
    // On cream, black reaches about 20 and wins over light text; a tie goes to black.
    return ContrastRatio(black, *fill) >= ContrastRatio(paletteText, *fill) ? black : paletteText;
}
