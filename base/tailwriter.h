// Writing the parts of a number or date onto the end of a string.
#pragma once

#include <string>
#include <string_view>

class TailWriter {
public:
    explicit TailWriter(std::string& out)
        : out_(out)
    {
    }

    void put(char c) { out_ += c; }
    void put(std::string_view text) { out_ += text; }
    // At least `width` digits, zeros in front (after the sign).
    void putnumber(int n, int width)
    {
        if (n >= 0 && n < 100 && width <= 2) { // days, months, short years
            if (n >= 10 || width == 2)
                put(static_cast<char>('0' + n / 10));
            put(static_cast<char>('0' + n % 10));
            return;
        }
        char digits[11]; // an int in full
        char* first = digits + sizeof digits;
        unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (n < 0)
            put('-');
        for (auto pad = width - (digits + sizeof digits - first); pad > 0; --pad)
            put('0');
        out_.append(first, digits + sizeof digits);
    }

private:
    std::string& out_;
};
