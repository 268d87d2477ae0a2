// The messages the services share.
#include "platform/dialogs.h"

namespace zenvi::platform {

DialogRequest linkNotOpenedMessage(std::string_view link) {
    return {"Не открылось",
            "Ссылка не открылась. Она скопирована в буфер обмена: вставьте её в адресную строку браузера.\n" +
                std::string(link),
            "Хорошо"};
}

}  // namespace zenvi::platform
