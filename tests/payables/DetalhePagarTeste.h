#pragma once

#include "frame/FrameTestSupport.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace tulva::test {

// The payable detail's tests: seeds `pagar` and `pagar_detalhe`, the detail window registered,
// the payables list on the library's connection, each test inside a transaction rolled back.
class DetalhePagarTeste : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        auto banco = SessaoPreparada(1);
        Semeia(*banco, {"empresa", "empresa_permitida", "pagar", "pagar_detalhe"});
        payables::detail::RegistraJanelaDetalhe();
    }

    void SetUp() override
    {
        banco().exec(QStringLiteral("BEGIN"));
        lista = std::make_unique<payables::titles::TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        lista.reset();
        banco().exec(QStringLiteral("ROLLBACK"));
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    payables::detail::TF_Titulo_Pagar_Detalhe& d()
    {
        return *dynamic_cast<payables::detail::TF_Titulo_Pagar_Detalhe*>(lista->F_Titulo_Pagar_Detalhe);
    }
    QVariant sql(const QString& s, const platform::Params& p = {}) { return banco().scalar(s, p); }
    QString ultima() const { return ui.texts().isEmpty() ? QString() : ui.texts().last(); }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<payables::titles::TF_Titulo_Pagar> lista;
};

} // namespace tulva::test
