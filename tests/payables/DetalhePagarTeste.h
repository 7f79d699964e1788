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

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QString>

#include <functional>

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
    // The title opened by the list's "&Altera" with its tab `aba` current, `passo` run in the
    // detail window, which is then cancelled and closed. A step that throws fails the test, and
    // so does a detail that never showed.
    void altera(double chave, const char* aba, const std::function<void()>& passo)
    {
        ASSERT_TRUE(lista->AbreNoTitulo(chave)) << chave;
        bool correu = false;
        ui.onModal([&](QDialog&) {
            correu = true;
            d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(QString::fromLatin1(aba)));
            try {
                passo();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            } catch (...) {
                ADD_FAILURE() << "aborted: " << ui.texts().join(u'|').toStdString();
            }
            d().Cancela();
            if (d().isVisible()) d().close();
            return int(QDialog::Rejected);
        });
        lista->B_Altera->click();
        EXPECT_TRUE(correu) << ui.texts().join(u'|').toStdString();
    }
    QVariant sql(const QString& s, const platform::Params& p = {}) { return banco().scalar(s, p); }
    QString ultima() const { return ui.texts().isEmpty() ? QString() : ui.texts().last(); }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<payables::titles::TF_Titulo_Pagar> lista;
};

} // namespace tulva::test
