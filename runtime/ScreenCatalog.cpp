/*
 * Expands the screen list into one static table, built on first use, and answers from it: by id
 * through direct indexing, by name through a linear search.
 */
#include "ScreenCatalog.h"

namespace ScreenCatalog {

const std::array<ScreenInfo, count> &all()
{
    static const std::array<ScreenInfo, count> table = {{
#define AID_SCREEN_ROW(name, role) {ScreenId::name, #name, ScreenRole::role},
        AID_SCREENS(AID_SCREEN_ROW)
#undef AID_SCREEN_ROW
    }};
    return table;
}

const ScreenInfo &info(ScreenId id) { return all()[slot(id)]; }

QString name(ScreenId id) { return QString::fromLatin1(info(id).name); }

// The match is exact, case included; an unknown name gives nullopt.
std::optional<ScreenId> fromName(const QString &name)
{
    for (const ScreenInfo &screen : all())
        if (name == QLatin1String(screen.name))
            return screen.id;
    return std::nullopt;
}

} // namespace ScreenCatalog
