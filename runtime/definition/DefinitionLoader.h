#pragma once

#include "ScreenDefinition.h"
#include "StepVocabulary.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

struct DefinitionText {
    QString file;       // shown in faults, e.g. screens/textbook/vstup.yaml
    QByteArray yaml;
    QString contentFile; // the screen's long texts, may be empty
    QByteArray contentYaml;
};

struct LoadResult {
    std::shared_ptr<const ScreenDefinition> definition; // null when there are faults
    QStringList faults;                                  // "file:line: control 'Name': what is wrong"
};

// Never throws: whatever the texts hold, the result is a definition or a list of faults.
LoadResult loadScreenDefinition(const DefinitionText &text, const StepVocabulary &vocabulary);

// Where the rendered picture of a control is embedded, relative to ":/".
QString pictureResourcePath(ScreenId screen, const QString &control, int index, PictureFormat format);
// Where its copy at twice the drawn size is embedded (drawings only; a metafile scales itself).
QString sharpResourcePath(const QString &resourcePath);
// Where its copy already stretched to its box is embedded, as pixels (see BoxCopy.h): for the
// pictures the program starts with, so that its first paint decodes nothing.
QString boxCopyResourcePath(const QString &resourcePath);

// Walks a definition's controls depth-first, containers before their contents.
template<typename Visit>
void forEachControl(const std::vector<ControlRecord> &controls, Visit &&visit)
{
    for (const ControlRecord &record : controls) {
        visit(record);
        forEachControl(record.children, visit);
    }
}
