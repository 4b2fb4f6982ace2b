// Counts how often the engine decodes an image object's data, which takes the
// most time of reading an image.
#pragma once

namespace TestSupport {

// Decodings since the program started.
int ImageDataDecodings();

} // namespace TestSupport
