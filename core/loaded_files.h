// Loading the files the graphics library interprets. Each is read whole into
// pool memory and checked against the bytes actually read before any of its
// values is used; a damaged file loads as none.
#pragma once

void* LoadShapeTableFile(const char* gamePath);
void* LoadPictureFile(const char* gamePath);
void* LoadFontFile(const char* gamePath);
