#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <optional>

// Every screen of the aid with its role: the one list from which the ScreenId enum, the name
// table and the role table are all generated. Everything else about a screen is in its definition.
#define AID_SCREENS(X)               \
    X(vstup, Title)                  \
    X(zmisttem, Contents)            \
    X(avt, Information)              \
    X(lit, Information)              \
    X(nauka, Page)                   \
    X(fiz_vel, Page)                 \
    X(vzayemodiya, Page)             \
    X(vcheni, Page)                  \
    X(zz1, Page)                     \
    X(tilrech, Page)                 \
    X(ruhat, Page)                   \
    X(agregat, Page)                 \
    X(masagust, Page)                \
    X(vch_zad, Page)                 \
    X(zz2, Page)                     \
    X(fot, Page)                     \
    X(vl_sv, Page)                   \
    X(zalom_sv, Page)                \
    X(linza, Page)                   \
    X(pro_ap, Page)                  \
    X(zz3, Page)                     \
    X(dod_zad, SidePage)             \
    X(tila, Popup)                   \
    X(meh_yav, Popup)                \
    X(tepl, Popup)                   \
    X(elektr, Popup)                 \
    X(opt, Popup)                    \
    X(vym_prylady, Popup)            \
    X(atmol, Popup)                  \
    X(rozm_mol, Popup)               \
    X(bud_atom, Popup)               \
    X(stan, Popup)                   \
    X(krust, Popup)                  \
    X(amorf, Popup)                  \
    X(et_mas, Popup)                 \
    X(dzh_sv, Popup)                 \
    X(zrz_fot, Popup)                \
    X(zatemn, Popup)                 \
    X(mis_zat, Popup)                \
    X(dz_v, Popup)                   \
    X(roz_v, Popup)                  \
    X(zobr, Popup)                   \
    X(pr_zal, Popup)                 \
    X(pov_vid, Popup)                \
    X(spektr, Popup)                 \
    X(lin, Popup)                    \
    X(vyd_l, Popup)                  \
    X(el_linzy, Popup)               \
    X(fokus, Popup)                  \
    X(zobr_l, Popup)                 \
    X(doslid, Popup)                 \
    X(zz_linza, Popup)               \
    X(fotoaparat, Popup)             \
    X(oko, Popup)                    \
    X(vady, Popup)                   \
    X(lupa, Popup)                   \
    X(mikroskop, Popup)              \
    X(teleskop, Popup)               \
    X(od_vym, Appendix)              \
    X(tab_gust, Appendix)            \
    X(cv_pot, Appendix)              \
    X(matem, Appendix)

enum class ScreenId {
// The role is ignored here. Values run from 0 in list order: vstup is 0, zmisttem 1 and matem 61.
// Moving a row renumbers the ids, and the table moves with them.
#define AID_SCREEN_ENUM(name, role) name,
    AID_SCREENS(AID_SCREEN_ENUM)
#undef AID_SCREEN_ENUM
};

// The second word of each row is placed after ScreenRole::, so a role missing from this enum stops
// the build.
enum class ScreenRole { Title, Contents, Page, SidePage, Popup, Appendix, Information };

struct ScreenInfo {
    ScreenId id;
    // Points to the string literal made from the row's first word, so it lasts as long as the
    // program and is not freed.
    const char *name;
    ScreenRole role;
};

namespace ScreenCatalog {

// Each row adds +1 to the leading 0, giving 62 for the present rows, as a constant that can size
// arrays.
constexpr std::size_t count = 0
#define AID_SCREEN_COUNT(name, role) +1
    AID_SCREENS(AID_SCREEN_COUNT)
#undef AID_SCREEN_COUNT
    ;

const std::array<ScreenInfo, count> &all();
// The id must be one of the enumerators, as it indexes the table without a range check.
const ScreenInfo &info(ScreenId id);
QString name(ScreenId id);
std::optional<ScreenId> fromName(const QString &name);
constexpr std::size_t slot(ScreenId id) { return static_cast<std::size_t>(id); }

// The widest and the tallest client area of all windows, in twips (the pages' width, `oko`'s
// height): the aid's scale makes a window of this size fit the screen, so that every one fits.
constexpr QSize largestClient{13815, 10185};

} // namespace ScreenCatalog
