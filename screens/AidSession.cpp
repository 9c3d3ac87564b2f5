#include "AidSession.h"

#include "ScreenExtensions.h"

AidSession::AidSession() : vocabulary(aidVocabulary()), registry(definitions, vocabulary) {}
