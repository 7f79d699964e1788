// The entry-note road to its end through the host: a new note of the purchase category 12706 typed
// from the console's "Novo" gets two items through "Adiciona" and is left open; a payable of the
// note stands for the title its instalments made. The note opened again from the console, its
// products' total typed and "&Fechar Nota" pressed closes it to "F": the stock the database posts
// (one entry movement per item), the items' text in the payable's observation, and the automatic
// summary the item posts made, each checked against what the database also works out from the
// stored items. Opened once more from the closed notes, "&Reabrir Nota" takes all of it back.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

using test::RodaConsole;

constexpr int kNumero = 125641;
const QString kObservacao = QStringLiteral("Compra de insumos");

// The note's stock movements, its payable's observation and its summary as lines, beside the same
// lines the database works out from the note's stored items.
struct Efeitos {
    QString situacao, estoque, estoqueDosItens, observacao, observacaoDosItens;
    QStringList resumo, resumoDosItens;
};
Efeitos LeEfeitos(platform::Connection& banco, const QVariant& nota)
{
    const auto linhas = [&](const char* sql) {
        const platform::Result r = banco.exec(QString::fromUtf8(sql), {{QStringLiteral("n"), nota}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    };
    Efeitos e;
    e.situacao = linhas("SELECT situacao FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n").join(u',');
    e.estoque = linhas("SELECT string_agg(codigo_material || ':' || codigo_almoxarifado || ':' || operacao || ':' || round(quantidade, 4), ',' "
                       "ORDER BY sequencial_item_entrada) FROM tulva_mat.conta_corrente_estoque WHERE sequencial_nota_entrada = :n")
                    .join(u',');
    e.estoqueDosItens = linhas("SELECT string_agg(codigo_material || ':' || codigo_almoxarifado || ':E:' || round(quantidade, 4), ',' "
                               "ORDER BY sequencial_item_entrada) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n")
                            .join(u',');
    e.observacao = linhas("SELECT observacao FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n").join(u',');
    e.observacaoDosItens = linhas("SELECT 'Compra de insumos ' || tulva_fin_pkg_titulo_pagar.texto_itens_nota(:n)").join(u',');
    e.resumo = linhas("SELECT COALESCE(origem, 'A') || ':' || codigo_tipo_imposto || ':' || codigo_natureza_operacao || ':' "
                      "|| round(base_calculo, 2) || ':' || round(imposto_creditado, 2) FROM tulva_mat.tributacao_entrada "
                      "WHERE sequencial_nota_entrada = :n ORDER BY origem, codigo_tipo_imposto, codigo_natureza_operacao");
    e.resumoDosItens = linhas(
        "SELECT 'A:' || x.tipo || ':' || i.codigo_natureza_operacao || ':' || round(sum(x.base), 2) || ':' || round(sum(x.valor), 2) "
        "FROM tulva_mat.item_entrada i CROSS JOIN LATERAL (VALUES "
        "(1, COALESCE(i.base_calculo_icms, 0), COALESCE(i.valor_icms_nfe, 0)), (2, COALESCE(i.base_calculo_ipi, 0), COALESCE(i.valor_ipi_nfe, 0)), "
        "(3, COALESCE(i.base_calculo_pis, 0), COALESCE(i.valor_pis_nfe, 0)), (4, COALESCE(i.base_calculo_cofins, 0), COALESCE(i.valor_cofins_nfe, 0)), "
        "(11, COALESCE(i.base_calculo_iss, 0), COALESCE(i.valor_iss, 0))) AS x(tipo, base, valor) "
        "WHERE i.sequencial_nota_entrada = :n GROUP BY x.tipo, i.codigo_natureza_operacao "
        "HAVING sum(x.base) <> 0 OR sum(x.valor) <> 0 ORDER BY x.tipo");
    return e;
}

TEST(NotasEntradaHost, TheRoadsNoteIsClosedToFWithItsStockAndObservationsAndReopened)
{
    auto banco = test::TestDatabase::instance().connect();
    test::EstradaFechamento estrada(*banco, kNumero);

    // The note entered with its two items, left open.
    const test::HostRun entrada = estrada.Entra();
    const QVariant nota = estrada.nota();
    ASSERT_TRUE(entrada.code == 0 && !nota.isNull()) << entrada.err.toStdString() << entrada.out.toStdString();
    EXPECT_EQ(LeEfeitos(*banco, nota).situacao, QStringLiteral("A")) << entrada.out.toStdString();
    // The payable the note's instalments made.
    estrada.Titulos({{125641, QStringLiteral("125641-1"), 30.00, 28}}, kObservacao);

    // Closed: the products' total typed and "&Fechar Nota".
    const test::HostRun fechamento = estrada.Fecha(QStringLiteral("30,00"));
    const Efeitos fechada = LeEfeitos(*banco, nota);
    // Reopened from the closed notes: "&Reabrir Nota".
    const test::HostRun reabertura = RodaConsole(estrada.AbreNota(true) + QStringLiteral("click F_Nota_Entrada_Detalhe_Novo/b_conferir_nota\n"
                                                                                         "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                                                                                         "answer Yes A soma das despesas por Invoices\n"
                                                                                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                                                         "click F_Nota_Entrada_Novo/B_Sair\n"));
    const Efeitos reaberta = LeEfeitos(*banco, nota);

    ASSERT_EQ(fechamento.code, 0) << fechamento.err.toStdString() << fechamento.out.toStdString();
    EXPECT_EQ(fechada.situacao, QStringLiteral("F")) << fechamento.out.toStdString();
    EXPECT_EQ(fechada.estoque, fechada.estoqueDosItens);
    EXPECT_EQ(fechada.estoque, QStringLiteral("12701:12702:E:4.0000,12701:12702:E:2.0000"));
    EXPECT_EQ(fechada.observacao, fechada.observacaoDosItens);
    EXPECT_EQ(fechada.observacao, QStringLiteral("Compra de insumos Itens: 12701 4; 12701 2"));
    EXPECT_EQ(fechada.resumo, fechada.resumoDosItens);
    ASSERT_FALSE(fechada.resumo.isEmpty());
    EXPECT_EQ(fechada.resumo.first(), QStringLiteral("A:1:1101.0:30.00:0.00"));

    ASSERT_EQ(reabertura.code, 0) << reabertura.err.toStdString() << reabertura.out.toStdString();
    EXPECT_EQ(reaberta.situacao, QStringLiteral("A")) << reabertura.out.toStdString();
    EXPECT_EQ(reaberta.estoque, QString());
    EXPECT_EQ(reaberta.observacao, kObservacao);
    EXPECT_EQ(reaberta.resumo, fechada.resumo);
}

} // namespace
