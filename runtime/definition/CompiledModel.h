#pragma once

#include "ScreenDefinition.h"
#include "StepVocabulary.h"

#include <QByteArray>
#include <memory>

// A loaded definition in a compact binary form, written at build time from the checked YAML so
// that the program reads its screens without parsing them. Steps are stored by their word and
// bound to the vocabulary again when read.
namespace CompiledModel {

QByteArray write(const ScreenDefinition &definition);

// Null, with the reason in `error`, if the bytes are not a model of this build's vocabulary.
std::shared_ptr<const ScreenDefinition> read(const QByteArray &bytes, const StepVocabulary &vocabulary, QString *error);

} // namespace CompiledModel
