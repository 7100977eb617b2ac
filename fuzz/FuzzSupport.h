// What the fuzz targets share: a headless application for the targets that draw, and reading the input bytes.
#pragma once

#include <QString>
#include <cstdint>
#include <cstring>

namespace fuzz {

// Creates the offscreen application once; widgets need one.
void ensureApplication();

// Reads input bytes front to back: numbers of fixed size, then the rest as text.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <typename T>
    T take() {
        T v{};
        const size_t n = std::min(sizeof(T), size_ - at_);
        std::memcpy(&v, data_ + at_, n);
        at_ += n;
        return v;
    }
    QString rest() const {
        return QString::fromUtf8(reinterpret_cast<const char*>(data_ + at_), qsizetype(size_ - at_));
    }
    bool empty() const { return at_ >= size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace fuzz
