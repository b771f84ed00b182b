/*
 * Declares the SDL key translation, which yields Key::None for unmapped codes.
 */
#pragma once

#include <SDL.h>

#include "platform/input/key.h"

namespace app {

rim::Key keyFromSdl(SDL_Keycode code);

}  // namespace app
