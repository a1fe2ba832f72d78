#include "support/test_env.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

QObject* newTestHandHistory();
QObject* newTestHistoryFigures();

// Both test classes in one executable; each must pass.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quintaro::test::initTestEnvironment();
    std::vector<std::unique_ptr<QObject>> tests;
    tests.emplace_back(newTestHandHistory());
    tests.emplace_back(newTestHistoryFigures());
    int failures = 0;
    for (const auto& test : tests) {
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
