// The default language's catalogue.
#include "text/default_words.h"

#include "text/language.h"

namespace zenvi::text {

platform::TextCatalog defaultWords() {
    platform::TextCatalog words;
    speak(words, kDefaultLanguage);
    return words;
}

}  // namespace zenvi::text
