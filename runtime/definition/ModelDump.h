#pragma once

#include "ScreenDefinition.h"

#include <QString>

// A canonical text of a loaded definition, every field of every record on one line, for
// comparing two ways of building the same model.
QString dumpModel(const ScreenDefinition &definition);
