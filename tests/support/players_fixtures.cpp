#include "support/players_fixtures.h"

#include <memory>

namespace quintaro::test {

UniformSource steppedSeeds(int modulus) {
    auto next = std::make_shared<int>(0);
    return [next, modulus] { return (++*next % modulus) / static_cast<double>(modulus); };
}

QByteArray record(const QString& name, const QString& balance) {
    return encipherRecord(name, balance, steppedSeeds());
}

} // namespace quintaro::test
