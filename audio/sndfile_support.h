#pragma once

#include <sndfile.h>

#include <memory>
#include <string>

// What the WAV reader and writer share of libsndfile.

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// libsndfile's message of the last error of `file` (nullptr: of the last open
// that failed), without its closing point or line feed.
std::string SndfileMessage(SNDFILE* file);

// The name libsndfile gives the major or sub format `format` ("IMA ADPCM",
// "AIFF (Apple/SGI)"), or its number in hexadecimal.
std::string SndfileFormatName(int format);
