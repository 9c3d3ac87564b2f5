#include "Appearance.h"
#include "DefinitionSource.h"
#include "ScreenExtensions.h"
#include "ScreenRegistry.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (!installAppearance(application)) {
        QMessageBox::critical(nullptr, QStringLiteral("Електронний посібник з фізики, 7 клас"),
                              QStringLiteral("Не вдалося завантажити шрифти посібника."));
        return 1;
    }
    const EmbeddedDefinitions definitions;
    ActionCatalog catalog;
    registerScreenExtensions(catalog);
    ScreenRegistry registry(definitions, catalog);
    QObject::connect(&registry, &ScreenRegistry::noScreenVisible, &application, &QCoreApplication::quit);
    if (!registry.start())
        return 1;
    return application.exec();
}
