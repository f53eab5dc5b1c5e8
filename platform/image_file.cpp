/*
 * Moves pixels between PNG files and plain vectors of 32-bit words through an SDL surface in
 * ARGB8888, so that both directions share one pixel layout whatever format the loaded picture had.
 */
#include "platform/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

bool ReadPngRgba(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return false;
  *width = argb->w;
  *height = argb->h;
  // The vector holds rows packed without gaps, while a surface row may be padded to pitch bytes.
  // Each row is therefore copied by itself, width * 4 bytes at a time.
  pixels->resize(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(pixels->data() + static_cast<size_t>(y) * argb->w,
                static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  SDL_FreeSurface(argb);
  return true;
}

bool WritePngRgba(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
  // A vector longer than the picture is accepted and its tail ignored.
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                pixels.data() + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}
