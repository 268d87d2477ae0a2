// The messages the services share.
#include "platform/dialogs.h"

#include "platform/platform_texts.h"

namespace zenvi::platform {

// Builds the failed-link message from catalogue texts, with the link filled in; its action label
// stays empty, leaving only the dismiss button.
DialogRequest linkNotOpenedMessage(const TextCatalog& texts, std::string_view link) {
    return {std::string(texts.text(kNotOpenedTitle)), texts.format(kLinkNotOpened, {{"link", std::string(link)}}),
            std::string(texts.text(kShareDismiss))};
}

}  // namespace zenvi::platform
