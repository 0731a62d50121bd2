/*
 * Turns libsndfile's last error and its format codes into text that callers set inside their own
 * messages.
 */
#include "sndfile_support.h"

#include <cstdio>

std::string SndfileMessage(SNDFILE* file) {
    std::string message = sf_strerror(file);
    while (!message.empty() &&
           (message.back() == '.' || message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

std::string SndfileFormatName(int format) {
    SF_FORMAT_INFO info{};
    info.format = format;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) == 0 && info.name != nullptr) {
        return info.name;
    }
    // At most "0x", eight digits and the closing zero, 11 characters, so 16 are enough.
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(format));
    return std::string("format ") + hex;
}
