#pragma once

#include <memory>

#include "platform/crypto.h"

struct bignum_st;

namespace pellowin {

/// An immutable whole number of any size, over OpenSSL's. Its timing depends on its value: for public numbers only.
class BigInteger {
public:
    BigInteger(unsigned long value = 0);
    static BigInteger FromDecimal(const char* digits);
    static BigInteger FromLittleEndian(ByteView bytes);

    /// The number must fit in `size` bytes and not be negative.
    Bytes ToLittleEndian(std::size_t size) const;

    int BitLength() const;
    bool Bit(int index) const;

    /// From 0 up to `modulus`, also for a negative number.
    BigInteger Mod(const BigInteger& modulus) const;
    BigInteger ModPow(const BigInteger& exponent, const BigInteger& modulus) const;

    BigInteger operator+(const BigInteger& other) const;
    BigInteger operator-(const BigInteger& other) const;
    BigInteger operator*(const BigInteger& other) const;
    BigInteger operator<<(int bits) const;
    BigInteger operator>>(int bits) const;
    bool operator==(const BigInteger& other) const;
    bool operator<(const BigInteger& other) const;

private:
    /// The number that `operation` writes to its first parameter.
    template <class Operation, class... Operands>
    static BigInteger Compute(Operation operation, Operands... operands);

    std::shared_ptr<bignum_st> number;
};

}  // namespace pellowin
