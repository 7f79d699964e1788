#pragma once

// The tests of the CNAB 240 banks' and the banks' own payment files: the payments' fixture with
// the seed of those banks, the run's log, a file's batches.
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

    // The last run's log rows: title, supplier, message.
    QStringList LogDaUltimaExecucao()
    {
        const auto r = banco().exec(QStringLiteral(R"(
            SELECT sequencial_titulo_pagar || ' ' || codigo_fornecedor || ' ' || observacao FROM tulva_fin.log_remessa_pagfor
             WHERE id_execucao = (SELECT max(id_execucao) FROM tulva_fin.log_remessa_pagfor) ORDER BY ordem)"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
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

    QString Gerado(const QString& nome) { return QStringLiteral("Arquivo ") + pasta.filePath(nome) + QStringLiteral(" gerado !"); }

    // The records of batch n of a CNAB 240 file (its header to its trailer).
    static QStringList Lote(const QStringList& r, int n)
    {
        QStringList l;
        for (const QString& x : r)
            if (Pos(x, 4, 7).toInt() == n && Pos(x, 8, 8) != u"0" && Pos(x, 8, 8) != u"9") l << x;
        return l;
    }

    // The cents of a payment's items, as the database sums them.
    qint64 CentavosDoPagamento(int pagamento)
    {
        return banco().scalar(QStringLiteral(R"(
            SELECT round(100 * (coalesce((SELECT sum(m.valor) FROM tulva_fin.item_pagamento_eletronico i
                                            JOIN tulva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade
                                           WHERE i.sequencial_pagamento = :p), 0)
                              + coalesce((SELECT sum(x.valor) FROM tulva_fin.item_pagamento_transferencia x
                                           WHERE x.sequencial_pagamento = :p), 0))))"),
                               {{QStringLiteral("p"), pagamento}}).toLongLong();
    }
};

} // namespace tulva::test
