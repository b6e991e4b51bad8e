#include "colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// An rgba value fits in 32 unsigned bits, so -1 cannot clash with a real colour.
qint64 KeyOf(const TColor& color) { return color ? qint64(color->rgba()) : -1; }

struct TBoxColours {
    TColor base, text;
};

// Qt resolves a widget's palette against the one it inherits at every setPalette, role by
// role; a palette that sets every role is taken as it stands. So what Qt resolved a pair of
// colours to the first time is kept, marked as setting every role, for each later box under
// the same inherited palette (its cache key changes with the desktop's theme).
struct TResolvedKey {
    qint64 base, text, inherited;
    auto operator<=>(const TResolvedKey&) const = default;
};
std::map<TResolvedKey, QPalette>& Resolved()
{
    static std::map<TResolvedKey, QPalette> palettes;
    return palettes;
}
// The colours each kept palette stands for, by its cache key, since it has every role set.
std::map<qint64, TBoxColours>& ColoursOfResolved()
{
    static std::map<qint64, TBoxColours> colours;
    return colours;
}

constexpr QPalette::ResolveMask EveryRole = 0x7fffffffffffffff;

TColor RoleColor(const QWidget* box, QPalette::ColorRole role)
{
    const QPalette& palette = box->palette();
    if (palette.resolveMask() == EveryRole) {
        const auto found = ColoursOfResolved().find(palette.cacheKey());
        if (found != ColoursOfResolved().end())
            return role == QPalette::Base ? found->second.base : found->second.text;
    }
    if (!palette.isBrushSet(QPalette::Active, role))
        return clDefault;
    return palette.color(QPalette::Active, role);
}

// A box's palette sets its background and font colour and nothing else, so that every other
// role follows the style.
QPalette PaletteFor(const TColor& base, const TColor& text)
{
    QPalette palette;
    if (base)
        palette.setColor(QPalette::Base, *base);
    if (text)
        palette.setColor(QPalette::Text, *text);
    return palette;
}

void SetRoleColor(QWidget* box, QPalette::ColorRole role, const TColor& color)
{
    const TBoxColours now{RoleColor(box, QPalette::Base), RoleColor(box, QPalette::Text)};
    TBoxColours wanted = now;
    (role == QPalette::Base ? wanted.base : wanted.text) = color;
    if (!wanted.base && !wanted.text) {
        if (now.base || now.text)
            box->setPalette(QPalette());
        return;
    }
    const QWidget* parent = box->parentWidget();
    const TResolvedKey key{KeyOf(wanted.base), KeyOf(wanted.text), parent ? parent->palette().cacheKey() : 0};
    auto found = Resolved().find(key);
    if (found == Resolved().end()) {
        box->setPalette(PaletteFor(wanted.base, wanted.text));
        const QPalette whole = WholePalette(box->palette());
        found = Resolved().emplace(key, whole).first;
        ColoursOfResolved()[whole.cacheKey()] = wanted;
    }
    if (!box->palette().isCopyOf(found->second))
        box->setPalette(found->second);
}

} // namespace

QPalette WholePalette(QPalette palette)
{
    palette.setResolveMask(EveryRole);
    return palette;
}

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
