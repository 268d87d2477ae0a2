// The ids of the texts the platform's services show of their own (sharing, links, the page's pictures and
// its labels). The platform knows no language: the game's tables give these ids their texts.
#pragma once

#include <string_view>

namespace zenvi::platform {

// Sharing.
inline constexpr std::string_view kShareTitle = "PlatformShareTitle";
inline constexpr std::string_view kShareDismiss = "PlatformShareDismiss";
inline constexpr std::string_view kShareOpenFolder = "PlatformShareOpenFolder";
inline constexpr std::string_view kShareCaptureFailed = "PlatformShareCaptureFailed";
inline constexpr std::string_view kShareTextCopied = "PlatformShareTextCopied";
inline constexpr std::string_view kShareLinkCopied = "PlatformShareLinkCopied";
inline constexpr std::string_view kSharePictureFailed = "PlatformSharePictureFailed";
inline constexpr std::string_view kSharePictureSaved = "PlatformSharePictureSaved";            // {path}
inline constexpr std::string_view kSharePictureDownloaded = "PlatformSharePictureDownloaded";  // {name}

// Links and folders that did not open.
inline constexpr std::string_view kNotOpenedTitle = "PlatformNotOpenedTitle";
inline constexpr std::string_view kLinkNotOpened = "PlatformLinkNotOpened";      // {link}
inline constexpr std::string_view kFolderNotOpened = "PlatformFolderNotOpened";  // {folder}

// A picture the page could not take.
inline constexpr std::string_view kPictureRefusedTitle = "PlatformPictureRefusedTitle";
inline constexpr std::string_view kPictureRefusedDismiss = "PlatformPictureRefusedDismiss";
inline constexpr std::string_view kPictureNotAPicture = "PlatformPictureNotAPicture";
inline constexpr std::string_view kPictureNoPixels = "PlatformPictureNoPixels";
inline constexpr std::string_view kPictureTooLarge = "PlatformPictureTooLarge";
inline constexpr std::string_view kPictureUnreadable = "PlatformPictureUnreadable";

// The page around the game: the canvas's name for screen readers and the hint to turn the phone.
inline constexpr std::string_view kPageCanvasLabel = "PlatformPageCanvasLabel";
inline constexpr std::string_view kPageTurnHint = "PlatformPageTurnHint";

// Every id above, for the tests that check the game's tables give each one a text.
inline constexpr std::string_view kPlatformTextIds[] = {
    kShareTitle,          kShareDismiss,          kShareOpenFolder,       kShareCaptureFailed,
    kShareTextCopied,     kShareLinkCopied,       kSharePictureFailed,    kSharePictureSaved,
    kSharePictureDownloaded, kNotOpenedTitle,     kLinkNotOpened,         kFolderNotOpened,
    kPictureRefusedTitle, kPictureRefusedDismiss, kPictureNotAPicture,    kPictureNoPixels,
    kPictureTooLarge,     kPictureUnreadable,     kPageCanvasLabel,       kPageTurnHint,
};

}  // namespace zenvi::platform
