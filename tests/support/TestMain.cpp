// Entry point of every test program: a real Qt application (offscreen) and the program's own
// database, made before the first test and dropped after the last.
#include "platform/GuiEnvironment.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class DatabaseEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tulva::test::TestDatabase::instance().create(); }
    void TearDown() override { tulva::test::TestDatabase::instance().drop(); }
};

} // namespace

int main(int argc, char** argv)
{
    tulva::platform::PrepareGuiEnvironment();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DatabaseEnvironment);
    return RUN_ALL_TESTS();
}
