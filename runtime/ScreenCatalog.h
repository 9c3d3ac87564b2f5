#pragma once

#include <QString>
#include <array>
#include <optional>

// Every screen of the aid, with its role, whether its title bar carries a close box and
// whether a scroll bar moves its content frame. The one list from which the ScreenId enum,
// the name table and the role table are all generated.
#define AID_SCREENS(X)                                   \
    X(vstup, Title, true, false)                         \
    X(zmisttem, Contents, true, true)                    \
    X(avt, Information, true, false)                     \
    X(lit, Information, true, false)                     \
    X(nauka, Page, false, false)                         \
    X(fiz_vel, Page, false, false)                       \
    X(vzayemodiya, Page, false, true)                    \
    X(vcheni, Page, true, false)                         \
    X(zz1, Page, false, true)                            \
    X(tilrech, Page, false, false)                       \
    X(ruhat, Page, false, false)                         \
    X(agregat, Page, true, true)                         \
    X(masagust, Page, false, false)                      \
    X(vch_zad, Page, false, false)                       \
    X(zz2, Page, false, true)                            \
    X(fot, Page, true, true)                             \
    X(vl_sv, Page, true, true)                           \
    X(zalom_sv, Page, false, true)                       \
    X(linza, Page, false, true)                          \
    X(pro_ap, Page, false, true)                         \
    X(zz3, Page, false, true)                            \
    X(dod_zad, SidePage, false, false)                   \
    X(tila, Popup, false, false)                         \
    X(meh_yav, Popup, false, false)                      \
    X(tepl, Popup, false, false)                         \
    X(elektr, Popup, true, false)                        \
    X(opt, Popup, false, false)                          \
    X(vym_prylady, Popup, true, false)                   \
    X(atmol, Popup, false, false)                        \
    X(rozm_mol, Popup, false, false)                     \
    X(bud_atom, Popup, false, false)                     \
    X(stan, Popup, false, false)                         \
    X(krust, Popup, false, false)                        \
    X(amorf, Popup, false, false)                        \
    X(et_mas, Popup, true, false)                        \
    X(dzh_sv, Popup, false, false)                       \
    X(zrz_fot, Popup, true, false)                       \
    X(zatemn, Popup, false, false)                       \
    X(mis_zat, Popup, false, false)                      \
    X(dz_v, Popup, false, false)                         \
    X(roz_v, Popup, false, false)                        \
    X(zobr, Popup, false, false)                         \
    X(pr_zal, Popup, false, false)                       \
    X(pov_vid, Popup, false, false)                      \
    X(spektr, Popup, false, false)                       \
    X(lin, Popup, false, false)                          \
    X(vyd_l, Popup, false, false)                        \
    X(el_linzy, Popup, false, false)                     \
    X(fokus, Popup, false, false)                        \
    X(zobr_l, Popup, false, true)                        \
    X(doslid, Popup, false, true)                        \
    X(zz_linza, Popup, false, false)                     \
    X(fotoaparat, Popup, false, false)                   \
    X(oko, Popup, false, false)                          \
    X(vady, Popup, false, false)                         \
    X(lupa, Popup, false, false)                         \
    X(mikroskop, Popup, false, false)                    \
    X(teleskop, Popup, false, false)                     \
    X(od_vym, Appendix, false, false)                    \
    X(tab_gust, Appendix, false, true)                   \
    X(cv_pot, Appendix, false, false)                    \
    X(matem, Appendix, false, true)

enum class ScreenId {
#define AID_SCREEN_ENUM(name, role, closeBox, scrolls) name,
    AID_SCREENS(AID_SCREEN_ENUM)
#undef AID_SCREEN_ENUM
};

enum class ScreenRole { Title, Contents, Page, SidePage, Popup, Appendix, Information };

struct ScreenInfo {
    ScreenId id;
    const char *name;
    ScreenRole role;
    bool closeBox;
    bool scrolls;
};

namespace ScreenCatalog {

constexpr std::size_t count = 0
#define AID_SCREEN_COUNT(name, role, closeBox, scrolls) +1
    AID_SCREENS(AID_SCREEN_COUNT)
#undef AID_SCREEN_COUNT
    ;

const std::array<ScreenInfo, count> &all();
const ScreenInfo &info(ScreenId id);
QString name(ScreenId id);
std::optional<ScreenId> fromName(const QString &name);
constexpr std::size_t slot(ScreenId id) { return static_cast<std::size_t>(id); }

} // namespace ScreenCatalog
