// The look-lock: renders every defined screen in every state the snapshot tool reaches and
// compares a hash of each picture with a manifest of one line per state ("screen state size
// hash"), so that a change of any pixel on any screen is seen and named.
//   looklock --manifest FILE [--changed DIR] [--shard K/N]   check, writing changed states' PNGs
//   looklock --manifest FILE --update                         write the manifest anew
// A shard checks the screens whose place in the catalogue is K modulo N, so that several
// processes share the work; the manifest's other lines are left to the other shards.
#include "AidSession.h"
#include "Appearance.h"
#include "StartUp.h"
#include "ScreenShot.h"
#include "ScreenWindow.h"
#include "controls/ScrollBarControl.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace {

struct NamedState {
    QString name;
    ShotState state;
};

// The lists of a screen with their number of entries, in the order the window holds them.
QList<QPair<QString, int>> dropDownLists(ScreenId id)
{
    AidSession session;
    QList<QPair<QString, int>> lists;
    session.registry.showScreen(id);
    for (const QComboBox *combo : session.registry.instance(id)->findChildren<QComboBox *>())
        if (!combo->objectName().isEmpty())
            lists.append({combo->objectName(), combo->count()});
    session.registry.hideScreen(id);
    return lists;
}

// Plain and revealed, each at the top, at 3000 and at the end of a scrolled page; on a screen
// whose lists all stand in one view every entry of each list alone (a gallery's entries), on a
// scrolled one every list at the same entry at each place of the page (a test's answers).
QList<NamedState> statesOf(ScreenId id)
{
    AidSession probe;
    probe.registry.showScreen(id);
    const ScrollBarControl *bar = probe.registry.instance(id)->pageScrollBar();
    const int maximum = bar ? bar->maximum() : 0;
    probe.registry.hideScreen(id);

    QList<QPair<QString, std::optional<int>>> places{{QString(), std::nullopt}};
    if (bar) {
        if (maximum > 3000)
            places.append({QStringLiteral("scroll=3000"), 3000});
        places.append({QStringLiteral("scroll=end"), ShotState::pageEnd});
    }
    const auto joined = [](QStringList parts) {
        parts.removeAll(QString());
        return parts.isEmpty() ? QStringLiteral("plain") : parts.join(QLatin1Char('+'));
    };
    QList<NamedState> states;
    for (bool reveal : {false, true})
        for (const auto &[placeName, scroll] : places)
            states.append({joined({reveal ? QStringLiteral("revealed") : QString(), placeName}), ShotState{{}, reveal, scroll}});

    const auto lists = dropDownLists(id);
    if (!bar) {
        for (const auto &[list, count] : lists)
            for (int entry = 1; entry < count; ++entry)
                states.append({QStringLiteral("%1=%2").arg(list).arg(entry), ShotState{{{list, entry}}, false, {}}});
    } else if (!lists.isEmpty()) {
        int most = 0;
        for (const auto &[list, count] : lists)
            most = std::max(most, count);
        for (int entry = 1; entry < most; ++entry) {
            ShotState chosen;
            for (const auto &[list, count] : lists)
                if (entry < count)
                    chosen.choices.append({list, entry});
            for (const auto &[placeName, scroll] : places) {
                chosen.scroll = scroll;
                states.append({joined({QStringLiteral("lists=%1").arg(entry), placeName}), chosen});
            }
        }
    }
    return states;
}

QString hashOf(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4));
    return QString::fromLatin1(hash.result().toHex().left(32));
}

struct Line {
    QString size;
    QString hash;
};

using Manifest = QMap<QString, Line>; // "screen state" -> its size and hash

std::optional<Manifest> readManifest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    Manifest manifest;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() == 4)
            manifest.insert(fields[0] + QLatin1Char(' ') + fields[1], Line{fields[2], fields[3]});
    }
    return manifest;
}

// The offscreen platform cannot raise a window, and says so for every screen shown.
QtMessageHandler standard = nullptr;
void quietAboutRaising(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        standard(type, context, message);
}

int usage()
{
    std::fprintf(stderr, "usage: looklock --manifest FILE [--update | [--changed DIR] [--shard K/N]]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareFonts();
    standard = qInstallMessageHandler(quietAboutRaising);
    QApplication application(argc, argv);
    QApplication::setCursorFlashTime(0); // a text box's cursor stands still, so it is seen alike
    const QStringList arguments = application.arguments().mid(1);
    QString manifestPath, changedDir;
    bool update = false;
    int shard = 0, shards = 1;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--manifest") && i + 1 < arguments.size()) {
            manifestPath = arguments[++i];
        } else if (argument == QLatin1String("--changed") && i + 1 < arguments.size()) {
            changedDir = arguments[++i];
        } else if (argument == QLatin1String("--shard") && i + 1 < arguments.size()) {
            const QStringList parts = arguments[++i].split(QLatin1Char('/'));
            shard = parts.value(0).toInt();
            shards = parts.value(1).toInt();
            if (shards < 1 || shard < 0 || shard >= shards)
                return usage();
        } else if (argument == QLatin1String("--update")) {
            update = true;
        } else {
            return usage();
        }
    }
    if (manifestPath.isEmpty() || (update && shards != 1))
        return usage();
    if (!installAppearance(application)) {
        std::fprintf(stderr, "looklock: the bundled fonts cannot be loaded\n");
        return 1;
    }

    const EmbeddedDefinitions embedded;
    QStringList faults;
    Manifest rendered;
    QMap<QString, QImage> images;
    QStringList order; // the catalogue's order, as the manifest is written
    QSet<QString> ownScreens;
    int place = 0;
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        if (!embedded.definition(screen.id))
            continue;
        if (place++ % shards != shard)
            continue;
        const QString name = ScreenCatalog::name(screen.id);
        ownScreens.insert(name);
        for (const NamedState &state : statesOf(screen.id)) {
            AidSession session; // every state from a screen as it is first shown
            const ScreenShot shot = takeScreenShot(session.registry, screen.id, state.state);
            const QString key = name + QLatin1Char(' ') + state.name;
            if (!shot.failure.isEmpty()) {
                faults << QStringLiteral("%1: %2").arg(key, shot.failure);
                continue;
            }
            rendered.insert(key, Line{QStringLiteral("%1x%2").arg(shot.image.width()).arg(shot.image.height()), hashOf(shot.image)});
            images.insert(key, shot.image);
            order << key;
        }
    }

    if (update) {
        QSaveFile file(manifestPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "looklock: cannot write %s\n", qPrintable(manifestPath));
            return 1;
        }
        QTextStream out(&file);
        out << "# The look of every screen in every state: screen, state, size in pixels, hash of the pixels.\n"
               "# Written by the look-lock; after an intended change: cmake --build build --target update-look-lock\n";
        for (const QString &key : std::as_const(order))
            out << key << ' ' << rendered[key].size << ' ' << rendered[key].hash << '\n';
        out.flush();
        if (!file.commit())
            return 1;
        std::printf("%lld states written to %s\n", qlonglong(order.size()), qPrintable(manifestPath));
        for (const QString &fault : std::as_const(faults))
            std::fprintf(stderr, "%s\n", qPrintable(fault));
        return faults.isEmpty() ? 0 : 1;
    }

    const auto manifest = readManifest(manifestPath);
    if (!manifest) {
        std::fprintf(stderr, "looklock: cannot read %s\n", qPrintable(manifestPath));
        return 1;
    }
    if (!changedDir.isEmpty())
        QDir().mkpath(changedDir);
    for (const QString &key : std::as_const(order)) {
        const Line now = rendered[key];
        const auto was = manifest->constFind(key);
        QString why;
        if (was == manifest->cend())
            why = QStringLiteral("a state the manifest does not hold (%1)").arg(now.size);
        else if (was->size != now.size)
            why = QStringLiteral("size %1, the manifest says %2").arg(now.size, was->size);
        else if (was->hash != now.hash)
            why = QStringLiteral("pixels changed (hash %1, the manifest says %2)").arg(now.hash, was->hash);
        if (why.isEmpty())
            continue;
        QString where;
        if (!changedDir.isEmpty()) {
            where = QDir(changedDir).filePath(QString(key).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png"));
            images[key].save(where);
            where = QStringLiteral("; now looks like %1").arg(where);
        }
        faults << QStringLiteral("%1: %2%3").arg(key, why, where);
    }
    for (auto line = manifest->cbegin(); line != manifest->cend(); ++line)
        if (ownScreens.contains(line.key().section(QLatin1Char(' '), 0, 0)) && !rendered.contains(line.key()))
            faults << QStringLiteral("%1: a state of the manifest no longer rendered").arg(line.key());
    std::printf("%lld states of %lld screens rendered\n", qlonglong(order.size()), qlonglong(ownScreens.size()));
    for (const QString &fault : std::as_const(faults))
        std::printf("changed look: %s\n", qPrintable(fault));
    if (!faults.isEmpty())
        std::printf("after an intended change: cmake --build build --target update-look-lock, and commit the manifests\n");
    return faults.isEmpty() ? 0 : 1;
}
