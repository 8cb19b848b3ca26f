/*
 * Turns a text into hexadecimal AES-256-CBC output and back, with no state kept between calls.
 * Both directions get their cipher from setUpCipher, which derives key and IV from the constants
 * below, so equal texts give equal stored forms. Encoding doubles backslashes, appends a zero
 * byte, encrypts and writes hex; decoding undoes these steps in reverse order. Each failure gives
 * an empty text, which a caller cannot tell from a stored empty one.
 */
#include "core/secretcodec.h"

#include <QByteArray>

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace {

// Fixed for the life of the stored data: changing either constant makes
// every stored secret undecodable.
constexpr quint32 kSaltWord1 = 0x4D4C4556u;
constexpr quint32 kSaltWord2 = 0x4B534450u;
// A plain array without a terminating zero, so sizeof gives the 9 letters alone; a string literal
// would add a byte and derive another key.
constexpr char kPassPhrase[] = { 'B', 'R', 'A', 'V', 'O', 'C', 'A', 'L', 'M' };
constexpr int kCount = 5;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Lays out each word lowest byte first, whatever the host's byte order: 0x4D4C4556 becomes 56 45
// 4C 4D.
std::array<unsigned char, 8> salt()
{
    std::array<unsigned char, 8> bytes{};
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>((kSaltWord1 >> (8 * i)) & 0xFF);
        bytes[4 + i] = static_cast<unsigned char>((kSaltWord2 >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Gives a null pointer when the derivation or the initialisation fails, so callers check it before
// use.
CtxPtr setUpCipher(bool encrypt)
{
    const std::array<unsigned char, 8> saltBytes = salt();
    unsigned char key[32];
    unsigned char iv[16];
    const int keyLength = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), saltBytes.data(),
                                         reinterpret_cast<const unsigned char *>(kPassPhrase),
                                         sizeof(kPassPhrase), kCount, key, iv);
    if (keyLength != 32)
        return nullptr;
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return nullptr;
    const int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv)
                           : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv);
    return ok == 1 ? std::move(ctx) : nullptr;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// Turns each pair of backslashes into one and keeps a lone one: three in a row become two.
QString halveBackslashes(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        out.append(text.at(i));
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\\'))
            ++i;
    }
    return out;
}

} // namespace

QString encodeSecret(const QString &value)
{
    QString escaped = value;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    QByteArray plain = escaped.toLocal8Bit();
    // The zero byte is encrypted with the text; decodeSecret cuts there and rejects a result
    // without one.
    plain.append('\0');
    const int n = plain.size();

    CtxPtr ctx = setUpCipher(true);
    if (!ctx)
        return QString();
    // Padding adds 1 to 16 bytes: "abc" and its zero byte make 4, encrypted to 16 and written as
    // 32 digits.
    QByteArray cipher(n + 16, '\0');
    int outLength = 0;
    int finalLength = 0;
    auto *out = reinterpret_cast<unsigned char *>(cipher.data());
    if (EVP_EncryptUpdate(ctx.get(), out, &outLength, reinterpret_cast<const unsigned char *>(plain.constData()), n) != 1
        || EVP_EncryptFinal_ex(ctx.get(), out + outLength, &finalLength) != 1)
        return QString();
    cipher.truncate(outLength + finalLength);
    return QString::fromLatin1(cipher.toHex());
}

QString decodeSecret(const QString &stored)
{
    const QByteArray hex = stored.toUtf8();
    const int m = hex.size();
    // Two digits make one byte, so an odd length cannot be a stored secret.
    if (m == 0 || m % 2 != 0)
        return QString();
    QByteArray cipher(m / 2, '\0');
    for (int i = 0; i < m / 2; ++i)
        cipher[i] = static_cast<char>((hexDigit(hex.at(2 * i)) << 4) | hexDigit(hex.at(2 * i + 1)));

    CtxPtr ctx = setUpCipher(false);
    if (!ctx)
        return QString();
    QByteArray plain(m / 2 + 16, '\0');
    int outLength = 0;
    int finalLength = 0;
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    if (EVP_DecryptUpdate(ctx.get(), out, &outLength, reinterpret_cast<const unsigned char *>(cipher.constData()), cipher.size()) != 1)
        return QString();
    // A text that does not decrypt (bad padding, foreign salt) reads as empty.
    if (EVP_DecryptFinal_ex(ctx.get(), out + outLength, &finalLength) != 1)
        return QString();
    plain.truncate(outLength + finalLength);
    const int zero = plain.indexOf('\0');
    if (zero < 0)
        return QString();
    return halveBackslashes(QString::fromUtf8(plain.left(zero)));
}

// The comparison is exact, case included.
bool isStoredSecretKey(const QString &key)
{
    for (const char *secret : { "PGT_password", "AccessCode", "CustomBoxPassword", "UserLoginName", "UserLoginPass" }) {
        if (key == QLatin1String(secret))
            return true;
    }
    return false;
}
