#pragma once

#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <QString>

namespace tulva::test {

// The import tests' session: company 91's prepared session over seed `importacao_xml` (stored
// once per program), shared by the suite's tests, which run each in a transaction of their own.
class SessaoImportacao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = SessaoPreparada(91).release();
        SemeiaSeFaltar(*banco_, "importacao_xml", QStringLiteral("SELECT count(*) FROM tulva_ven.entidade WHERE id_entidade = 9101"));
    }
    static void TearDownTestSuite()
    {
        delete banco_;
        banco_ = nullptr;
    }

    inline static platform::Connection* banco_ = nullptr;
};

} // namespace tulva::test
