/*
 * Checks a signature by working out both sides of sB = R + kA and comparing their encodings.
 * Verify splits the signature into the point R and the scalar s, decodes R and the key A, and
 * hashes R, A and the message to the scalar k. Sums stay in extended coordinates until EncodePoint
 * divides by Z. The curve's constants are computed once, by the first call that passes the checks
 * of format.
 */
#include "game/trustedtime/signature/ed25519_verifier.h"

#include <algorithm>
#include <array>

#include "game/trustedtime/signature/big_integer.h"

namespace pellowin::Ed25519Verifier {
namespace {

/// Of a point or a scalar. The top bit of a point is the sign of x, the others are y.
constexpr std::size_t kEncodedSize = 32;
constexpr int kSignBit = 255;

constexpr std::array<std::uint8_t, 12> kSpkiPrefix{0x30, 0x2A, 0x30, 0x05, 0x06, 0x03,
                                                   0x2B, 0x65, 0x70, 0x03, 0x21, 0x00};

/// In extended coordinates: x = X/Z, y = Y/Z, xy = T/Z. They spare each addition two inversions, which would make
/// one verification last several frames.
struct Point {
    BigInteger X, Y, Z, T;
};

/// The curve and its group, with the formulas and letters of RFC 8032 section 5.1.
class Curve25519 {
public:
    BigInteger Mod(const BigInteger& value) const { return value.Mod(P); }
    // By Fermat's little theorem, value^(P-2) is the inverse modulo the prime P. Zero has no
    // inverse and gives zero.
    BigInteger ModInverse(const BigInteger& value) const { return value.ModPow(P - 2, P); }

    std::optional<Point> DecodePoint(ByteView encoded) const {
        const BigInteger bits = BigInteger::FromLittleEndian(encoded);
        const bool isOdd = bits.Bit(kSignBit);
        return PointAt(isOdd ? bits - signMask : bits, isOdd);
    }

    Bytes EncodePoint(const Point& point) const {
        const BigInteger inverse = ModInverse(point.Z);
        const BigInteger y = Mod(point.Y * inverse);
        // The top bit is free for the sign of x, since y is below P and so below 2^255.
        return (Mod(point.X * inverse).Bit(0) ? y + signMask : y).ToLittleEndian(kEncodedSize);
    }

    /// Also right for two equal points.
    Point Add(const Point& p, const Point& q) const {
        const BigInteger a = (p.Y - p.X) * (q.Y - q.X);
        const BigInteger b = (p.Y + p.X) * (q.Y + q.X);
        const BigInteger c = p.T * q.T * twiceD;
        const BigInteger d = (p.Z * q.Z) << 1;
        const BigInteger e = Mod(b - a), f = Mod(d - c), g = Mod(d + c), h = Mod(b + a);
        return {Mod(e * f), Mod(g * h), Mod(f * g), Mod(e * h)};
    }

    Point ScalarMultiply(const BigInteger& scalar, Point point) const {
        Point sum = Identity;
        // Doubles and adds from the lowest bit up: for 5, binary 101, the sum takes the point,
        // skips its double and takes its fourfold.
        for (int bit = 0; bit < scalar.BitLength(); ++bit) {
            if (scalar.Bit(bit)) sum = Add(sum, point);
            point = Add(point, point);
        }
        return sum;
    }

    BigInteger HashToScalar(std::initializer_list<ByteView> pieces) const {
        Bytes message;
        for (const ByteView piece : pieces) message.insert(message.end(), piece.begin(), piece.end());
        return BigInteger::FromLittleEndian(Sha512(message)).Mod(L);
    }

    const BigInteger signMask = BigInteger(1) << kSignBit;
    const BigInteger P = signMask - 19;
    const BigInteger L = (BigInteger(1) << 252) + BigInteger::FromDecimal("27742317777372353535851937790883648493");
    const BigInteger D = Mod((P - 121665) * ModInverse(121666));
    const BigInteger twiceD = Mod(D << 1);
    // A square root of -1 modulo P.
    const BigInteger I = BigInteger(2).ModPow((P - 1) >> 2, P);
    const Point Identity{0, 1, 1, 0};
    const Point BasePoint = *PointAt(Mod(ModInverse(5) * 4), false);

private:
    std::optional<Point> PointAt(const BigInteger& y, bool isXOdd) const {
        // Refuses a second spelling of the same y, such as P + 1 for 1.
        if (!(y < P)) return std::nullopt;
        const BigInteger xSquared = Mod((y * y - 1) * ModInverse(Mod(D * y * y + 1)));
        BigInteger x = xSquared.ModPow((P + 3) >> 3, P);
        if (Mod(x * x) != xSquared) x = Mod(x * I);
        // No point has this y when neither candidate fits. The root 0 has no odd counterpart, so a
        // set sign bit is refused there.
        if (Mod(x * x) != xSquared || (x == 0 && isXOdd)) return std::nullopt;
        // P is odd, so P - x is the other root and has the other parity.
        if (x.Bit(0) != isXOdd) x = P - x;
        return Point{x, y, 1, Mod(x * y)};
    }
};

}  // namespace

std::optional<ByteView> TryGetRawPublicKey(ByteView publicKey) {
    if (publicKey.size() < kEncodedSize) return std::nullopt;
    const ByteView prefix = publicKey.first(publicKey.size() - kEncodedSize);
    if (!prefix.empty() && !std::ranges::equal(prefix, kSpkiPrefix)) return std::nullopt;
    return publicKey.last(kEncodedSize);
}

bool Verify(std::string_view signatureAlgorithm, ByteView publicKey, ByteView message, ByteView signature) {
    const std::optional<ByteView> rawKey = TryGetRawPublicKey(publicKey);
    if (signatureAlgorithm != "Ed25519" || !rawKey || signature.size() != 2 * kEncodedSize) return false;

    static const Curve25519 curve;
    const ByteView encodedR = signature.first(kEncodedSize);
    const BigInteger s = BigInteger::FromLittleEndian(signature.last(kEncodedSize));
    const std::optional<Point> a = curve.DecodePoint(*rawKey);
    const std::optional<Point> r = curve.DecodePoint(encodedR);
    // Without the bound on s, s + L would pass as another signature for the same message.
    if (!(s < curve.L) || !a || !r) return false;

    const BigInteger k = curve.HashToScalar({encodedR, *rawKey, message});
    // Encodings are compared because the same point can have different X, Y, Z and T, scaled by a
    // common factor.
    return FixedTimeEquals(curve.EncodePoint(curve.ScalarMultiply(s, curve.BasePoint)),
                           curve.EncodePoint(curve.Add(*r, curve.ScalarMultiply(k, *a))));
}

}  // namespace pellowin::Ed25519Verifier
