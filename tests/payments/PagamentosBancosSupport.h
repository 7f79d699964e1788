#pragma once

// The tests of the CNAB 240 banks' and the banks' own payment files: the payments' fixture with
// the seed of those banks and the changes of its modalities and titles.
#include "GoldenRemessa.h"
#include "PagamentosSupport.h"

namespace tulva::test {

class PagamentosBancosTest : public PagamentosTest {
protected:
    static void SetUpTestSuite()
    {
        PagamentosTest::SetUpTestSuite();
        static const bool semeado = [] {
            auto banco = SessaoPreparada();
            Semeia(*banco, "pagamentos_bancos");
            return true;
        }();
        (void)semeado;
    }

    // A change of the seed's modalities for one test, value by value: "coluna = valor" of a
    // modality (the test's transaction undoes it).
    void MudaModalidade(int modalidade, const QString& mudanca)
    {
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET %1 WHERE id_titulo_pagar_modalidade = :m").arg(mudanca),
                        {{QStringLiteral("m"), modalidade}});
    }
    void MudaTitulo(int titulo, const QString& mudanca)
    {
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = :t").arg(mudanca),
                        {{QStringLiteral("t"), titulo}});
    }
};

} // namespace tulva::test
