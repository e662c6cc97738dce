#pragma once
// Field primitives of the game's binary data files. They work on a stream the
// caller has opened in binary mode and will close; they never open, seek or
// close it. Every field is little-endian without padding:
//   32-bit integer / float: 4 bytes; byte and flag: 1 byte;
//   text: 32-bit length n, the n characters, then one zero byte.
//
// Readers return the zero value ("", 0, false) for whatever the stream cannot
// supply. Each reader takes an optional status: it is set to false (and never
// back to true) when the field could not be read whole or was corrupt, so a
// format reader can pass one flag through a whole file. A text length that is
// negative or larger than what remains of the file is corrupt: the reader
// yields the empty text, skips to the end of the stream (so every later field
// reads as its zero value) and reports failure.
//
// Writers return true when every byte was written; binaryStreamFailed() tells
// whether any read or write on the stream has failed so far.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

bool writeInt32(int32_t value, FILE* stream);
bool writeFloat(float value, FILE* stream);
bool writeByte(int value, FILE* stream);                 // its low 8 bits
bool writeUnsignedByteField(int value, FILE* stream);    // same as writeByte
bool writeBoolByte(int value, FILE* stream);             // same as writeByte
bool writeString(const std::string& text, FILE* stream);

int32_t readInt32(FILE* stream, bool* ok = nullptr);
float readFloat(FILE* stream, bool* ok = nullptr);
int readByte(FILE* stream, bool* ok = nullptr);              // sign-extended, -128..127
int readUnsignedByte(FILE* stream, bool* ok = nullptr);      // zero-extended, 0..255
int readUnsignedByteField(FILE* stream, bool* ok = nullptr); // same as readUnsignedByte
bool readBool(FILE* stream, bool* ok = nullptr);             // true only for the byte 1
std::string readString(FILE* stream, bool* ok = nullptr);

// True once a read ran short (end of file) or a read or write failed on the stream.
bool binaryStreamFailed(FILE* stream);

// Bytes left between the stream's position and the end of its file, or -1
// when the stream is not a regular file whose size can be known. Format
// readers bound the counts they read by it.
long long bytesRemaining(FILE* stream);

// Writes a whole file safely: opens "<path>.tmp" for binary writing, lets
// writer fill it, and only when writer returned true and every write, flush and
// close succeeded renames it over path. Otherwise the temporary file is removed
// and path is left as it was. Returns true when path now holds the new file.
bool writeFileReplacing(const std::string& path, const std::function<bool(FILE*)>& writer);
// The first half of it, for callers that replace several files together:
// writes temporary (created or truncated) with writer and flushes it to disk.
// True when it is complete; otherwise it is removed.
bool writeCompleteFile(const std::string& temporary, const std::function<bool(FILE*)>& writer);
