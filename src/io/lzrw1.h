#pragma once
#include <cstdint>

// LZRW1 blocks: a 4-byte header (flag byte 0 = compressed items follow, 1 = the source
// follows as it stands; bytes 1..3 unused, written as zero) and then the data.

// Value returned by Lzrw1Decompress for a block that does not decode.
constexpr uint32_t kLzrw1Invalid = 0xFFFFFFFFu;

// Bytes the destination of Lzrw1Compress must have for a source of `length` bytes: the
// compressor checks its output once per group of 16 items, so it may write up to 32 bytes
// past `length` before it falls back to storing the source. The block it returns is at
// most length + 4 bytes.
constexpr uint32_t Lzrw1MaxBlock(uint32_t length) { return length + 32; }

// Compresses `length` bytes of `src` into `dst` (room for Lzrw1MaxBlock(length) bytes)
// and returns the block's length.
uint32_t Lzrw1Compress(const uint8_t* src, uint32_t length, uint8_t* dst);

// Decodes the `blockLength` bytes of `block` into `dst` and returns the number of bytes
// produced, or kLzrw1Invalid when the block is shorter than its header, ends inside an
// item, holds a copy item that reaches before the start of the output, or decodes to
// more than `dstCapacity` bytes. Never reads past the block nor writes past dstCapacity.
uint32_t Lzrw1Decompress(const uint8_t* block, uint32_t blockLength, uint8_t* dst,
                         uint32_t dstCapacity);
