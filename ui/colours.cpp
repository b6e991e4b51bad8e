#include "colours.h"

#include <QPalette>
#include <QWidget>

namespace {

constexpr QPalette::ColorRole BoxRoles[] = {QPalette::Base, QPalette::Text};

void SetRoleColor(QWidget* box, QPalette::ColorRole role, const TColor& color)
{
    // Starting from an empty palette lets every role not set here follow the style again.
    const QPalette current = box->palette();
    QPalette palette;
    for (QPalette::ColorRole other : BoxRoles)
        if (other != role && current.isBrushSet(QPalette::Active, other))
            palette.setBrush(other, current.brush(QPalette::Active, other));
    if (color)
        palette.setColor(role, *color);
    box->setPalette(palette);
}

TColor RoleColor(const QWidget* box, QPalette::ColorRole role)
{
    if (!box->palette().isBrushSet(QPalette::Active, role))
        return clDefault;
    return box->palette().color(QPalette::Active, role);
}

} // namespace

void SetBoxColor(QWidget* box, const TColor& color) { SetRoleColor(box, QPalette::Base, color); }
void SetFontColor(QWidget* box, const TColor& color) { SetRoleColor(box, QPalette::Text, color); }
TColor BoxColor(const QWidget* box) { return RoleColor(box, QPalette::Base); }
TColor FontColor(const QWidget* box) { return RoleColor(box, QPalette::Text); }
