// The browser's outside services in one include: links, reachability, analytics, sharing and the clipboard.
#pragma once

#include "platform/web/web_analytics.h"
#include "platform/web/web_clipboard.h"
#include "platform/web/web_links.h"
#include "platform/web/web_reachability.h"
#include "platform/web/web_share_sheet.h"
