/*
 * Does whole-number arithmetic through OpenSSL's BIGNUM functions. An operation that yields a
 * number goes through Compute, which makes a fresh one, hands it to the OpenSSL function as the
 * place for the result and throws when that function reports failure. The operands are only read,
 * so copies of a BigInteger can share one number. Products and modular operations also borrow a
 * scratch context.
 */
#include "game/trustedtime/signature/big_integer.h"

#include <openssl/bn.h>

#include <stdexcept>

namespace pellowin {
namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A big-integer operation failed.");
}

/// OpenSSL's working memory.
BN_CTX* Scratch() {
    // A BN_CTX must not serve two threads at once, so each thread makes its own on first use and
    // frees it when it ends.
    thread_local const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> scratch(BN_CTX_new(), BN_CTX_free);
    Require(scratch != nullptr);
    return scratch.get();
}

}  // namespace

template <class Operation, class... Operands>
BigInteger BigInteger::Compute(Operation operation, Operands... operands) {
    BigInteger result;
    Require(operation(result.number.get(), operands...));
    return result;
}

BigInteger::BigInteger(unsigned long value) : number(BN_new(), BN_free) {
    // BN_new already gives zero, so only another value has to be set.
    Require(number && (value == 0 || BN_set_word(number.get(), value)));
}

BigInteger BigInteger::FromDecimal(const char* digits) {
    return Compute([&](BIGNUM* result) { return BN_dec2bn(&result, digits) > 0; });
}

BigInteger BigInteger::FromLittleEndian(ByteView bytes) {
    return Compute([&](BIGNUM* result) { return BN_lebin2bn(bytes.data(), static_cast<int>(bytes.size()), result); });
}

Bytes BigInteger::ToLittleEndian(std::size_t size) const {
    Bytes bytes(size);
    // Fills the high end with zero bytes up to `size`, and fails with -1 when the number needs
    // more.
    Require(BN_bn2lebinpad(number.get(), bytes.data(), static_cast<int>(size)) >= 0);
    return bytes;
}

int BigInteger::BitLength() const {
    return BN_num_bits(number.get());
}

bool BigInteger::Bit(int index) const {
    return BN_is_bit_set(number.get(), index);
}

BigInteger BigInteger::Mod(const BigInteger& modulus) const {
    // BN_nnmod never answers below zero: -3 modulo 7 gives 4, where BN_mod would give -3. Callers
    // may therefore subtract first and reduce afterwards.
    return Compute(BN_nnmod, number.get(), modulus.number.get(), Scratch());
}

BigInteger BigInteger::ModPow(const BigInteger& exponent, const BigInteger& modulus) const {
    return Compute(BN_mod_exp, number.get(), exponent.number.get(), modulus.number.get(), Scratch());
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
    return Compute(BN_add, number.get(), other.number.get());
}

BigInteger BigInteger::operator-(const BigInteger& other) const {
    return Compute(BN_sub, number.get(), other.number.get());
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
    return Compute(BN_mul, number.get(), other.number.get(), Scratch());
}

BigInteger BigInteger::operator<<(int bits) const {
    return Compute(BN_lshift, number.get(), bits);
}

BigInteger BigInteger::operator>>(int bits) const {
    return Compute(BN_rshift, number.get(), bits);
}

bool BigInteger::operator==(const BigInteger& other) const {
    return BN_cmp(number.get(), other.number.get()) == 0;
}

bool BigInteger::operator<(const BigInteger& other) const {
    return BN_cmp(number.get(), other.number.get()) < 0;
}

}  // namespace pellowin
