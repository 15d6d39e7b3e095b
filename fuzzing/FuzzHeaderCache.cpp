// The header cache read from a cache file's bytes: as they are, and with
// their digest made anew, so that what the fuzzer changes reaches the
// reading the digest guards. The seeds are caches of the demo's results,
// which ./fuzz writes by a scan from the repository's root, where it runs
// this too: a cache names its folder, and is read only for that folder.

#include "catalogue/HeaderCache.h"
#include "fuzzing/FuzzInput.h"

#include <QCryptographicHash>

namespace {

void read(const QByteArray& bytes) {
    static const QString folder = QStringLiteral("demo/results");
    HeaderCache::fromBytes(bytes, folder).previousCount();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    read(bytes);
    constexpr auto kDigest = QCryptographicHash::Md5;
    const qsizetype digestSize = QCryptographicHash::hashLength(kDigest);
    if (bytes.size() >= digestSize) {
        const QByteArray payload = bytes.chopped(digestSize);
        read(payload + QCryptographicHash::hash(payload, kDigest));
    }
    return 0;
}
