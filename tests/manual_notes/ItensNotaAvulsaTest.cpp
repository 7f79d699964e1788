// A manual note's items on real rows (seeds `notas_manuais`, `notas_manuais_itens`): the rounding
// against the server's, the discounts' apportionment, and the header's item list, its totals and
// its deletion, inside a transaction rolled back after each test.
#include "manual_notes/CalculoItemNotaAvulsa.h"
#include "manual_notes/ExportacaoItemNotaAvulsa.h"
#include "manual_notes/TF_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Item.h"

#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QDateEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tulva::test {
namespace {

using namespace Qt::StringLiterals;
using manual_notes::F_Nota_Avulsa_Detalhe;
using manual_notes::TF_Nota_Avulsa;

class ItensNotaAvulsa : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(u"BEGIN"_s);
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais", "notas_manuais_itens"});
    }
    void TearDown() override
    {
        lista_.reset();
        banco().execute(u"ROLLBACK"_s);
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }
    TF_Nota_Avulsa& lista()
    {
        if (!lista_) {
            lista_ = std::make_unique<TF_Nota_Avulsa>();
            lista_->show();
            for (int i = 0; i < 6; ++i) lista_->Caixas[i]->setChecked(true);
            lista_->ADTDataInicial->setDate(QDate(2026, 1, 1));
            lista_->ADTDataFinal->setDate(QDate(2026, 1, 31));
            lista_->B_LocalizaClick();
        }
        return *lista_;
    }
    platform::Query& nota() { return *lista().Q_Nota_Saida; }
    void alteraNota(int chave, const std::function<void()>& passos)
    {
        ASSERT_TRUE(nota().locate(u"SEQUENCIAL_NOTA_SAIDA"_s, chave));
        ui.onModal([&](QDialog&) {
            passos();
            return 0;
        });
        lista().B_AlteraClick();
    }
    // The items' sums as the rule takes them, from the stored rows: each line's products by its
    // unit (weight truncated to cents for KG, quantity rounded to cents otherwise) and the rest.
    struct Somas {
        double produtos, descontos, ipi, icmsSt, peso, quantidade;
    };
    Somas somas(int nota)
    {
        auto r = banco().exec(uR"(
SELECT codigo_unidade_medida, quantidade, peso, valor_unitario, desconto_valor, desconto_percentual, ipi, ipi_valor, valor_icms_st
  FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = :nota ORDER BY sequencial_item_nota_servico)"_s,
                              {{u"nota"_s, nota}});
        Somas s{0, 0, 0, 0, 0, 0};
        s.descontos = valor(u"SELECT COALESCE(sum(valor), 0) FROM tulva_mat.nota_saida_desconto WHERE sequencial_nota_saida = "_s
                            + QString::number(nota))
                          .toDouble();
        for (int i = 0; i < r.rowCount(); ++i) {
            const bool kg = r.value(i, 0).toString().toUpper() == u"KG";
            const double q = r.value(i, 1).toDouble(), p = r.value(i, 2).toDouble(), u = r.value(i, 3).toDouble();
            s.produtos += kg ? manual_notes::Truncar(p * u) : std::nearbyint(q * u * 100) / 100;
            s.descontos += r.value(i, 4).toDouble() > 0 ? r.value(i, 4).toDouble()
                                                        : r.value(i, 5).toDouble() * manual_notes::Truncar(p * u) / 100;
            s.ipi += r.value(i, 6).toDouble() <= 0 ? r.value(i, 7).toDouble() : r.value(i, 6).toDouble() / 100 * (kg ? p : q) * u;
            s.icmsSt += r.value(i, 8).toDouble();
            s.peso += p;
            s.quantidade += q;
        }
        return s;
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<TF_Nota_Avulsa> lista_;
};

// The rounding the item window computes is the server's ROUND on the same bound value, halves
// away from zero, also where the binary value lies just below the half.
TEST_F(ItensNotaAvulsa, ArredondaMoedaComoORoundDoBanco)
{
    const double valores[] = {0.125, 2.675, 2.665, 1.005, 1.115, 0.285, 10.045, -0.125, -2.675, 9.995, 1234.5, -1234.5,
                              77.99, 21.9978, 1e-05, 123456789.125};
    for (double v : valores)
        for (int casas : {0, 2}) {
            const double servidor =
                this->banco().scalar(u"SELECT round(:valor, CAST(:casas AS integer))::float8"_s, {{u"valor"_s, v}, {u"casas"_s, casas}}).toDouble();
            EXPECT_EQ(manual_notes::ArredondaMoeda(v, casas), servidor) << v << " " << casas;
        }
}

TEST_F(ItensNotaAvulsa, RateioDoDescontoPeloValorComOResto)
{
    // 1.01 of discounts over 30.01, 8.33 and 2.13: the shares in cents, the remainder on the last.
    banco().execute(u"UPDATE tulva_mat.nota_saida_desconto SET valor = 1.00 WHERE sequencial_nota_saida = 10801"_s);
    banco().execute(u"CALL tulva_mat_pkg_item_nota_servico.rateio_valor_desconto(10801)"_s);
    auto r = banco().exec(
        u"SELECT valor_desconto_nota, valor_total FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801 ORDER BY 1"_s);
    ASSERT_EQ(r.rowCount(), 3);
    const double total = 30.01 + 8.33 + 2.13;
    EXPECT_DOUBLE_EQ(valor(u"SELECT sum(valor_desconto_nota)::float8 FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s)
                         .toDouble(),
                     2.00);
    EXPECT_EQ(valor(u"SELECT valor_desconto_nota::text FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s),
              QVariant(QString::number(std::nearbyint(2.00 * 30.01 / total * 100) / 100, 'f', 2)));
    EXPECT_EQ(valor(u"SELECT valor_desconto_nota::text FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10812"_s),
              QVariant(QString::number(std::nearbyint(2.00 * 8.33 / total * 100) / 100, 'f', 2)));
    // The item's own discount stays as typed.
    EXPECT_EQ(valor(u"SELECT desconto_valor::text FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10812"_s),
              QVariant(u"0.33"_s));
    // No discounts: every share 0; items without value share evenly.
    banco().execute(u"DELETE FROM tulva_mat.nota_saida_desconto WHERE sequencial_nota_saida = 10801"_s);
    banco().execute(u"CALL tulva_mat_pkg_item_nota_servico.rateio_valor_desconto(10801)"_s);
    EXPECT_EQ(valor(u"SELECT sum(valor_desconto_nota)::text FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s),
              QVariant(u"0.00"_s));
    banco().execute(u"UPDATE tulva_mat.item_nota_servico SET valor_total = 0 WHERE sequencial_nota_saida = 10801"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (10801, 1.00)"_s);
    banco().execute(u"CALL tulva_mat_pkg_item_nota_servico.rateio_valor_desconto(10801)"_s);
    EXPECT_EQ(valor(u"SELECT string_agg(valor_desconto_nota::text, ' ' ORDER BY sequencial_item_nota_servico) "
                    u"FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s),
              QVariant(u"0.33 0.33 0.34"_s));
}

TEST_F(ItensNotaAvulsa, ListaDeItensTotaisEExclusao)
{
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& itens = *d.Q_Item_Servico;
        ASSERT_TRUE(itens.active());
        ASSERT_EQ(itens.recordCount(), 3);
        EXPECT_EQ(itens.field(u"CONTADOR"_s).asInteger(), 1);
        EXPECT_EQ(itens.field(u"UNIDADE_MEDIDA"_s).asString(), u"UNIDADE"_s);
        EXPECT_EQ(itens.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).asString(), u"Tributada integralmente"_s);
        EXPECT_EQ(itens.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString(), u"Venda de produção"_s);
        EXPECT_EQ(itens.field(u"VALOR_UNITARIO"_s).displayText(), u"10,00400000"_s);
        // While the note has items its category is locked; the delete button follows the note.
        EXPECT_TRUE(d.edtCategoria->isReadOnly() || !d.edtCategoria->isEnabled());
        EXPECT_FALSE(d.b_categoria->isEnabled());
        EXPECT_TRUE(d.B_ExcluiItem->isEnabled());

        // The totals from the items, checked against the stored rows' sums.
        d.Calcula_Valores();
        Somas s = somas(10801);
        platform::Query& n = nota();
        EXPECT_DOUBLE_EQ(n.field(u"TOTAL_PRODUTOS"_s).asFloat(), s.produtos);
        EXPECT_DOUBLE_EQ(n.field(u"TOTAL_PRODUTOS"_s).asFloat(), 30.01 + 8.33 + 2.13);
        EXPECT_DOUBLE_EQ(n.field(u"VALOR_IPI"_s).asFloat(), s.ipi);
        EXPECT_DOUBLE_EQ(n.field(u"DESCONTO_VALOR"_s).asFloat(), s.descontos);
        EXPECT_DOUBLE_EQ(n.field(u"VALOR_ICMS_ST"_s).asFloat(), s.icmsSt);
        EXPECT_DOUBLE_EQ(n.field(u"PESO_BRUTO"_s).asFloat(), s.peso);
        EXPECT_DOUBLE_EQ(n.field(u"QUANTIDADE_VOLUMES"_s).asFloat(), s.quantidade);
        EXPECT_DOUBLE_EQ(n.field(u"VALOR_TOTAL"_s).asFloat(), s.ipi + s.produtos - s.descontos + s.icmsSt);

        // Deleting the second item: asked, the item and its export reference gone, the discounts
        // shared again over what is left, the totals from the items that stay.
        ASSERT_TRUE(itens.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10812));
        ui.answer(QMessageBox::No);
        d.B_ExcluiItem->click();
        EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s).toInt(), 3);
        ui.answer(QMessageBox::Yes);
        d.B_ExcluiItem->click();
        EXPECT_EQ(ui.texts().last(), u"Deseja excluir registro?"_s);
        EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s).toInt(), 2);
        EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 10812"_s).toInt(), 0);
        EXPECT_EQ(itens.recordCount(), 2);
        EXPECT_EQ(valor(u"SELECT sum(valor_desconto_nota)::text FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s),
                  QVariant(u"1.01"_s));
        s = somas(10801);
        EXPECT_DOUBLE_EQ(n.field(u"TOTAL_PRODUTOS"_s).asFloat(), s.produtos);
        EXPECT_DOUBLE_EQ(n.field(u"TOTAL_PRODUTOS"_s).asFloat(), 30.01 + 2.13);
        EXPECT_DOUBLE_EQ(n.field(u"VALOR_TOTAL"_s).asFloat(), s.ipi + s.produtos - s.descontos + s.icmsSt);
        // The tax lines made again from the items left (an NF-e company generates at once).
        EXPECT_EQ(valor(u"SELECT sum(imposto_debitado)::text FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10801 "
                        u"AND codigo_tipo_imposto = 1"_s),
                  QVariant(u"3.83"_s));

        // Ctrl+Del in the list deletes too; with the last item gone the category is free again.
        for (int i = 0; i < 2; ++i) {
            ui.answer(QMessageBox::Yes);
            d.grdItens->setFocus();
            QTest::keyClick(d.grdItens, Qt::Key_Delete, Qt::ControlModifier);
        }
        EXPECT_EQ(itens.recordCount(), 0);
        EXPECT_FALSE(d.B_ExcluiItem->isEnabled());
        EXPECT_TRUE(d.b_categoria->isEnabled());
        EXPECT_FALSE(d.edtCategoria->isReadOnly());
        // No items: the header's products total stays what it was (the last item's 2.13).
        EXPECT_DOUBLE_EQ(n.field(u"TOTAL_PRODUTOS"_s).asFloat(), 2.13);
        ui.answer(QMessageBox::No);
        d.close();
    });
}

TEST_F(ItensNotaAvulsa, NotaFechadaNaoExcluiItens)
{
    banco().execute(u"UPDATE tulva_mat.item_nota_servico SET sequencial_nota_saida = 10803 WHERE sequencial_item_nota_servico = 10811"_s);
    alteraNota(10803, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        EXPECT_EQ(d.Q_Item_Servico->recordCount(), 1);
        EXPECT_FALSE(d.B_ExcluiItem->isEnabled());
        EXPECT_FALSE(d.B_AdicionaItem->isEnabled());
        EXPECT_FALSE(d.B_ModificaItem->isEnabled());
        d.B_ExcluiItemClick();
        EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s).toInt(), 1);
        ui.answer(QMessageBox::No);
        d.close();
    });
}


// A transfer category's item through the header's save: an inactive cost object and a write-off
// type that is not a transfer are refused with nothing stored; the accepted item stores its asset
// columns with the asset found by its code.
TEST_F(ItensNotaAvulsa, BensDoItemNaGravacaoDoCabecalho)
{
    Semeia(banco(), {"notas_manuais_grupo_icms", "notas_manuais_bens"});
    for (const char* sql : {
             "INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao) VALUES (1093, 21, 'BEM-21', 'Balança'), "
             "(1094, 22, 'BEM-22', 'Serra de carcaça')",
             "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
             "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
             "UPDATE tulva_mat.item_nota_servico SET id_bem = 21, codigo_produto = '5001', situacao_ipi = '53', situacao_pis = '01', situacao_cofins = '01' "
             "WHERE sequencial_item_nota_servico = 10811",
             "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('53', 'S', 'Saída não tributada', 2)",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('01', 'S', 'Operação tributável', 1)",
         })
        banco().execute(QString::fromUtf8(sql));
    const auto guardado = [&](const char* coluna) {
        return valor(u"SELECT "_s + QString::fromLatin1(coluna) + u"::text FROM tulva_mat.item_nota_servico "
                                                                   u"WHERE sequencial_item_nota_servico = 10811"_s);
    };
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        EXPECT_EQ(q.field(u"CODIGO_BEM"_s).asString(), u"BEM-21"_s);
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_EQ(w.v_controle_patrimonial, 1);
            const struct {
                int objeto, baixa;
                const char* recusa;
            } recusas[] = {{1091, 2, "Objeto de Custo não está ativo! "},
                           {1092, 1, "É necessário informar um Tipo de Baixa de Transferência! "}};
            for (const auto& r : recusas) {
                q.field(u"CODIGO_OBJETO_CUSTO_BEM"_s).setValue(r.objeto);
                q.field(u"ID_TIPO_BAIXA_BEM"_s).setValue(r.baixa);
                w.B_Grava->click();
                EXPECT_EQ(ui.texts().last(), QString::fromUtf8(r.recusa));
                EXPECT_TRUE(w.isVisible());
                EXPECT_TRUE(guardado("codigo_objeto_custo_bem").isNull());
            }
            q.field(u"ID_TIPO_BAIXA_BEM"_s).setValue(2);
            q.field(u"OBSERVACAO_BAIXA_BEM"_s).setValue(u"Para a filial"_s);
            q.field(u"ID_LOCAL_BEM"_s).setValue(7);
            q.field(u"RESPONSAVEL_BEM"_s).setValue(u"Encarregado"_s);
            q.field(u"OBSERVACAO_LOCAL_BEM"_s).setValue(u"Sala de cortes"_s);
            q.field(u"NUMERO_DRAWNBACK"_s).setValue(u"20260000123"_s);
            q.field(u"CODIGO_BEM"_s).setValue(u"BEM-22"_s);
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d.B_ModificaItem->click();
        EXPECT_EQ(guardado("codigo_objeto_custo_bem"), QVariant(u"1092"_s)) << ui.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(guardado("id_tipo_baixa_bem"), QVariant(u"2"_s));
        EXPECT_EQ(guardado("id_bem"), QVariant(u"22"_s));
        EXPECT_EQ(guardado("observacao_baixa_bem"), QVariant(u"Para a filial"_s));
        EXPECT_EQ(guardado("id_local_bem"), QVariant(u"7"_s));
        EXPECT_EQ(guardado("responsavel_bem"), QVariant(u"Encarregado"_s));
        EXPECT_EQ(guardado("observacao_local_bem"), QVariant(u"Sala de cortes"_s));
        EXPECT_EQ(guardado("numero_drawnback"), QVariant(u"20260000123"_s));
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The situations decide which of the regular page's ICMS base and value, IPI value and PIS and
// COFINS rates (and the PIS/COFINS lookup) may be typed: CST "090" of a transfer category opens the
// ICMS base and value, a taxed IPI its value, METODO_A's PIS type its rates, METODO_B closes them.
TEST_F(ItensNotaAvulsa, SituacoesAbremEFechamOsCamposDaPaginaImpostos)
{
    for (const char* sql : {
             "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao) VALUES "
             "('090', 'Outras', 2) ON CONFLICT (codigo) DO NOTHING",
             "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao, "
             "tributado_aliquota_zero) VALUES ('50', 'S', 'Saída tributada', 1, 0), ('51', 'S', 'Alíquota zero', 1, 1)",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, "
             "codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('01', 'S', 'Tributável', 1, 0), "
             "('04', 'S', 'Monofásica', 2, 0), ('07', 'S', 'Isenta', 5, 0)",
         })
        banco().execute(QString::fromUtf8(sql));
    const auto editavel = [](QWidget* c) {
        auto* e = qobject_cast<QLineEdit*>(c);
        return c->isEnabled() && !(e && e->isReadOnly());
    };
    struct Caso {
        const char *nome, *icms, *ipi, *pis, *cofins;
        std::optional<bool> baseValorIcms; // unset: what the earlier situation left
        bool valorIpi, aliquotaPis, aliquotaCofins, pesquisaPisCofins;
    };
    const struct {
        const char* metodo;
        int transferencia;
        std::vector<Caso> casos;
    } contextos[] = {
        {"METODO_A", 1,
         {{"transferencia 090 abre base e valor", "090", "50", "01", "01", true, true, true, true, true},
          {"IPI aliquota zero e PIS tipo 2", "000", "51", "04", "01", std::nullopt, false, false, true, true},
          {"PIS tipo 5 decide a COFINS", "000", "50", "07", "01", std::nullopt, true, false, false, true},
          {"PIS tributado", "000", "50", "01", "01", std::nullopt, true, true, true, true}}},
        {"METODO_B", 0,
         {{"090 sem transferencia", "090", "50", "01", "01", false, true, false, false, false},
          {"IPI aliquota zero", "000", "51", "01", "01", false, false, false, false, false}}},
    };
    for (const auto& ctx : contextos) {
        lista_.reset();
        banco().execute(u"UPDATE tulva.config_tulva SET metodo_pis_cofins = :m"_s, {{u"m"_s, QString::fromLatin1(ctx.metodo)}});
        banco().execute(u"UPDATE tulva_ven.categoria_pedido SET nota_transferencia_icms = :t WHERE sequencial_categoria_pedido = 1081"_s,
                        {{u"t"_s, ctx.transferencia}});
        alteraNota(10801, [&] {
            auto& d = *F_Nota_Avulsa_Detalhe;
            platform::Query& q = *d.Q_Item_Servico;
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
            ui.onModal([&](QDialog& janela) {
                auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
                for (const Caso& c : ctx.casos) {
                    SCOPED_TRACE(c.nome);
                    q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(QString::fromLatin1(c.icms));
                    q.field(u"SITUACAO_TRIBUTARIA_IPI"_s).setValue(QString::fromLatin1(c.ipi));
                    q.field(u"SITUACAO_TRIBUTARIA_PIS"_s).setValue(QString::fromLatin1(c.pis));
                    q.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).setValue(QString::fromLatin1(c.cofins));
                    w.verifica_situacao();
                    if (c.baseValorIcms) {
                        EXPECT_EQ(editavel(w.edtBaseIcms), *c.baseValorIcms);
                        EXPECT_EQ(editavel(w.edtValorIcms), *c.baseValorIcms);
                    }
                    EXPECT_EQ(editavel(w.edtValorIpi), c.valorIpi);
                    EXPECT_EQ(editavel(w.edtAliquotaPis), c.aliquotaPis);
                    EXPECT_EQ(editavel(w.edtAliquotaCofins), c.aliquotaCofins);
                    EXPECT_EQ(w.b_situacaoPisCofins->isEnabled(), c.pesquisaPisCofins);
                }
                w.Cancela();
                return 0;
            });
            d.B_ModificaItem->click();
            ui.answer(QMessageBox::No);
            d.close();
        });
    }
}

// A stored item opened again under the SEFAZ resolution: the window takes the group's relief
// benefit for the customer's region, so a changed quantity computes the benefit's relief with the
// group's adjustment code, not the typed rate over the total.
TEST_F(ItensNotaAvulsa, DesoneracaoDoItemAlteradoPeloBeneficioDoGrupo)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {
             "UPDATE tulva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1",
             "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) "
             "VALUES ('020', 'Com redução de base', 1, 1) ON CONFLICT (codigo) DO NOTHING",
             "INSERT INTO tulva_fis.empresa_beneficio_icms (codigo_beneficio, codigo_empresa, codigo_situacao_tributaria) "
             "VALUES (1091, 1, '020')",
             "UPDATE tulva_mat.item_nota_servico SET codigo_produto = '5001', situacao_icms = '020', reducao_base_icms = 41.67, "
             "aliquota_desoneracao = 12, valor_desoneracao = 0, possui_resolucao_icms_sefaz = 1 "
             "WHERE sequencial_item_nota_servico = 10811",
         })
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_EQ(w.estado.V_PossuiResolucaoSefaz_33, 1);
            EXPECT_DOUBLE_EQ(w.estado.V_ReducaoBeneficioFiscal, 41.67);
            EXPECT_EQ(w.estado.V_CodigoAjusteIcmsDesonerado, u"MS020001"_s);
            w.edtQuantidade->onEnter(*w.edtQuantidade);
            q.field(u"QUANTIDADE"_s).setValue(4);
            w.edtQuantidade->onExit(*w.edtQuantidade);
            // The reduced base's relief: B (1 - a (1 - r)) / (1 - a) - B over the quantity's value.
            const double B = 4 * 10.004, a = 0.12, r = 0.4167;
            EXPECT_NEAR(q.field(u"VALOR_DESONERACAO"_s).asFloat(), B * (1 - a * (1 - r)) / (1 - a) - B, 1e-9);
            EXPECT_EQ(q.field(u"MOTIVO_DESONERACAO_ICMS"_s).asInteger(), 9);
            EXPECT_EQ(q.field(u"COD_AJUSTE_ICMS_DESONERADO"_s).asString(), u"MS020001"_s);
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The benefit's relief saved through the window: the reason code and the adjustment code reach the
// table with the value (the save's own recomputation keeps them).
TEST_F(ItensNotaAvulsa, DesoneracaoDoBeneficioGravadaComSeuMotivo)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {
             "UPDATE tulva_fis.empresa SET exige_beneficio_fiscal_icms = 1, uf = 'MS' WHERE codigo_empresa = 1",
             "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
             "UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_A'",
             "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) "
             "VALUES ('020', 'Com redução de base', 1, 1) ON CONFLICT (codigo) DO NOTHING",
             "INSERT INTO tulva_fis.empresa_beneficio_icms (codigo_beneficio, codigo_empresa, codigo_situacao_tributaria) "
             "VALUES (1091, 1, '020')",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, "
             "codigo_tipo_tributacao) VALUES ('01', 'S', 'Operação tributável', 1)",
             "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('53', 'S', 'Saída não tributada', 2)",
             "UPDATE tulva_mat.item_nota_servico SET codigo_produto = '5001', situacao_icms = '020', reducao_base_icms = 41.67, "
             "aliquota_desoneracao = 12, valor_desoneracao = 0, possui_resolucao_icms_sefaz = 1, situacao_pis = '01', "
             "situacao_cofins = '01', situacao_ipi = '53' WHERE sequencial_item_nota_servico = 10811",
         })
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            w.edtQuantidade->onEnter(*w.edtQuantidade);
            q.field(u"QUANTIDADE"_s).setValue(4);
            w.edtQuantidade->onExit(*w.edtQuantidade);
            EXPECT_EQ(q.field(u"MOTIVO_DESONERACAO_ICMS"_s).asInteger(), 9);
            w.B_Grava->click();
            EXPECT_NE(q.state(), platform::DatasetState::Edit) << ui.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        d.B_ModificaItem->click();
        auto r = banco().exec(u"SELECT motivo_desoneracao_icms, cod_ajuste_icms_desonerado, valor_desoneracao::float8 "
                              u"FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s);
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_FALSE(r.value(0, 0).isNull()) << ui.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(r.value(0, 0).toInt(), 9);
        EXPECT_EQ(r.value(0, 1).toString(), u"MS020001"_s);
        const double B = 4 * 10.004, a = 0.12, red = 0.4167;
        EXPECT_NEAR(r.value(0, 2).toDouble(), B * (1 - a * (1 - red)) / (1 - a) - B, 0.006);
        // Opened again and saved unchanged, the stored reason stays.
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d.B_ModificaItem->click();
        EXPECT_EQ(valor(u"SELECT motivo_desoneracao_icms::text FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s),
                  QVariant(u"9"_s));
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// A substitution situation on an item whose ST modality is Null: the ST modality takes the ICMS
// modality, and the save stores it.
TEST_F(ItensNotaAvulsa, ModalidadeStNulaTomaAModalidadeIcmsNaGravacao)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
             "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
             "UPDATE tulva_mat.item_nota_servico SET codigo_produto = '5001', situacao_ipi = '53', situacao_pis = '01', "
             "situacao_cofins = '01', modalidade_icms = 1, modalidade_icms_st = NULL WHERE sequencial_item_nota_servico = 10811",
             "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('53', 'S', 'Saída não tributada', 2)",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('01', 'S', 'Operação tributável', 1)",
             "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, "
             "substituicao_tributaria) VALUES ('010', 'Tributada com cobrança do ICMS por ST', 1, 0, 1)",
         })
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_TRUE(q.field(u"MODALIDADE_ICMS_ST"_s).isNull());
            w.edtSituacaoTributaria->onEnter(*w.edtSituacaoTributaria);
            q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(u"010"_s);
            w.edtSituacaoTributaria->onExit(*w.edtSituacaoTributaria);
            EXPECT_EQ(q.field(u"MODALIDADE_ICMS_ST"_s).asInteger(), 1);
            w.B_Grava->click();
            EXPECT_NE(q.state(), platform::DatasetState::Edit) << ui.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        d.B_ModificaItem->click();
        auto r = banco().exec(u"SELECT modalidade_icms, modalidade_icms_st, situacao_icms FROM tulva_mat.item_nota_servico "
                              u"WHERE sequencial_item_nota_servico = 10811"_s);
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.value(0, 0).toInt(), 1);
        EXPECT_FALSE(r.value(0, 1).isNull()) << ui.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(r.value(0, 1).toInt(), 1);
        EXPECT_EQ(r.value(0, 2).toString(), u"010"_s);
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The unit value's and the total's exits: with QUANTIDADE and PESO both 0 the other value field
// opens (the line can then only be given by one of them); with either set it stays as it was.
TEST_F(ItensNotaAvulsa, SaidasDosValoresAbremOOutroSemQuantidadeNemPeso)
{
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            const struct {
                platform::DBEdit *sai, *abre;
                double quantidade, peso;
                bool aberto;
            } casos[] = {
                {w.edtValorUnitario, w.edtValorTotal, 0, 0, true},
                {w.edtValorUnitario, w.edtValorTotal, 1, 0, false},
                {w.edtValorUnitario, w.edtValorTotal, 0, 2.5, false},
                {w.edtValorTotal, w.edtValorUnitario, 0, 0, true},
                {w.edtValorTotal, w.edtValorUnitario, 3, 0, false},
                {w.edtValorTotal, w.edtValorUnitario, 0, 1, false},
            };
            for (const auto& c : casos) {
                SCOPED_TRACE(c.sai->objectName().toStdString() + " " + std::to_string(c.quantidade) + " " + std::to_string(c.peso));
                tulva::frame::HabilitaCampo(c.abre, false);
                q.field(u"QUANTIDADE"_s).setValue(c.quantidade);
                q.field(u"PESO"_s).setValue(c.peso);
                c.sai->onEnter(*c.sai);
                c.sai->onExit(*c.sai);
                EXPECT_EQ(!c.abre->isReadOnly(), c.aberto);
            }
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// A new item's running number counts itself: the note's three items make it the fourth.
TEST_F(ItensNotaAvulsa, NovoItemNumeradoDepoisDosDaNota)
{
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_EQ(q.state(), platform::DatasetState::Insert);
            EXPECT_EQ(q.recordCount(), 3);
            EXPECT_EQ(q.field(u"CONTADOR"_s).asInteger(), 4);
            w.Cancela();
            return 0;
        });
        d.B_AdicionaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// A refused nature still sets the DIFAL tab for the typed code and fetches the PIS/COFINS rule
// again: an interstate code refused for a note of the company's state shows the tab.
TEST_F(ItensNotaAvulsa, NaturezaRecusadaAindaAjustaAAbaDifal)
{
    for (const char* sql : {"UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
                            "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
                            "UPDATE tulva_fis.modelo_documento_efd SET valida_cfop = 1",
                            "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) "
                            "VALUES (6101, 'VENDA FE', 'Venda fora do estado', 'S', 'FE')"})
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            const auto difal = [&] { return w.PageControlImpostos->isTabVisible(w.PageControlImpostos->indexOf(w.tsDIFAL)); };
            EXPECT_FALSE(difal());
            w.edtCfop->onEnter(*w.edtCfop);
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(6101);
            EXPECT_THROW(w.edtCfop->onExit(*w.edtCfop), platform::Abort);
            EXPECT_EQ(ui.texts().value(ui.texts().size() - 1),
                      u"Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"_s);
            EXPECT_TRUE(difal());
            // The unknown code too: back to an in-state code's page.
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(5999);
            EXPECT_THROW(w.edtCfop->onExit(*w.edtCfop), platform::Abort);
            EXPECT_EQ(ui.texts().value(ui.texts().size() - 1), u"Natureza de Operação inexistente !"_s);
            EXPECT_FALSE(difal());
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The checks before an item is stored, through the item window's save: each refusal shows its
// message, stores nothing, keeps the window and focuses its field on its page (the regular tax
// page, the complement page, or the IVA page of 5860).
TEST_F(ItensNotaAvulsa, RecusasAntesDeGravarOItemPelaJanela)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {"UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_A'",
                            "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
                            "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
                            "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) "
                            "VALUES (6101, 'VENDA FE', 'Venda fora do estado', 'S', 'FE')",
                            "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, "
                            "codigo_tipo_tributacao) VALUES ('01', 'S', 'Operação tributável', 1)",
                            "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
                            "VALUES ('53', 'S', 'Saída não tributada', 2)",
                            "UPDATE tulva_mat.item_nota_servico SET situacao_pis = '01', situacao_cofins = '01', situacao_ipi = '53', "
                            "codigo_produto = '5001', codigo_material = 900 WHERE sequencial_item_nota_servico = 10811"})
        banco().execute(QString::fromUtf8(sql));
    // A complementary note names the NF-e it complements.
    const char* const complementar = "WITH c AS (UPDATE tulva_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 1081) "
                                     "UPDATE tulva_mat.nota_saida SET id_nota_fiscal_referencia = 10803 WHERE sequencial_nota_saida = 10801";
    const char* const pais5860 = "UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860";
    const struct {
        const char* nome;
        const char* sql;                                       // before the window opens, or null
        std::vector<std::pair<const char*, QVariant>> valores; // typed in the window
        const char *mensagem, *campo;                          // the field focused, or null
    } casos[] = {
        {"ICMS CST", nullptr, {{"CODIGO_SITUACAO_TRIBUTARIA", u"999"_s}}, "Situação tributária do ICMS não informada ou inválida!",
         "edtSituacaoTributaria"},
        {"IPI CST", nullptr, {{"SITUACAO_TRIBUTARIA_IPI", u"99"_s}}, "Situação tributária do IPI não informada ou inválida!",
         "edtSituacaoIpi"},
        {"natureza inexistente", nullptr, {{"CODIGO_NATUREZA_OPERACAO", 5999}}, "Natureza de Operação inexistente !", "edtCfop"},
        {"dentro do estado", nullptr, {{"CODIGO_NATUREZA_OPERACAO", 6101}},
         "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!", "edtCfop"},
        {"exportacao", "UPDATE tulva_mat.nota_saida SET uf = 'EX' WHERE sequencial_nota_saida = 10801", {},
         "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !", "edtCfop"},
        {"fora do estado", "UPDATE tulva_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 10801", {},
         "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", "edtCfop"},
        {"PIS nao cadastrado", nullptr, {{"SITUACAO_TRIBUTARIA_PIS", u"77"_s}}, "Situação Tributária do PIS/COFINS não cadastrada!",
         "edtSituacaoPisCofins"},
        {"PIS vazio", nullptr, {{"SITUACAO_TRIBUTARIA_PIS", QVariant()}}, "É necessário informar a situação tributária de PIS/COFINS!",
         "edtSituacaoPisCofins"},
        {"combustivel sem ANP", nullptr, {{"CODIGO_NATUREZA_OPERACAO", 5656}},
         "A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um código ANP "
         "cadastrado. Por favor verifique!",
         "edtCfop"},
        {"almoxarifado sem estoque", nullptr, {{"CODIGO_ALMOXARIFADO", 1079}},
         "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.", nullptr},
        {"ICMS CST do complemento", complementar, {{"CODIGO_SITUACAO_TRIBUTARIA", u"999"_s}},
         "Situação tributária do ICMS não informada ou inválida!", "edtSituacaoTributariaComplemento"},
        {"IPI CST do complemento", complementar, {{"SITUACAO_TRIBUTARIA_IPI", u"99"_s}},
         "Situação tributária do IPI não informada ou inválida!", "edtSituacaoIpiComplemento"},
        {"COFINS diferente do PIS", complementar, {{"SITUACAO_TRIBUTARIA_COFINS", u"02"_s}},
         "Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", "edtSituacaoCofinsComplemento"},
        {"rubro", pais5860, {{"CODIGO_SITUACAO_TRIBUTARIA", u"999"_s}}, "Rubro não informado ou inválido!", "edtRubro"},
        {"diferimento acima de 100", nullptr, {{"ICMS_DIFERIDO", 150}},
         "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", nullptr},
        {"diferimento abaixo de 0", nullptr, {{"ICMS_DIFERIDO", -1}},
         "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", nullptr},
        // The product's own check comes after the deferral's: an unknown code is not reported.
        {"diferimento com produto inexistente", nullptr, {{"ICMS_DIFERIDO", 150}, {"CODIGO_PRODUTO", u"99999"_s}},
         "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", nullptr},
    };
    const auto quantidadeGravada = [&] {
        return valor(u"SELECT quantidade::float8 FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s).toDouble();
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(u"SAVEPOINT caso"_s);
        if (c.sql) banco().execute(QString::fromUtf8(c.sql));
        lista_.reset();
        alteraNota(10801, [&] {
            auto& d = *F_Nota_Avulsa_Detalhe;
            platform::Query& q = *d.Q_Item_Servico;
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
            bool aberta = false;
            ui.onModal([&](QDialog& janela) {
                aberta = true;
                auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
                q.field(u"QUANTIDADE"_s).setValue(7);
                for (const auto& [coluna, v] : c.valores) q.field(QString::fromLatin1(coluna)).setValue(v);
                const qsizetype mensagens = ui.texts().size();
                w.B_Grava->click();
                EXPECT_GT(ui.texts().size(), mensagens);
                EXPECT_EQ(ui.texts().value(ui.texts().size() - 1), QString::fromUtf8(c.mensagem));
                EXPECT_FALSE(ui.texts().mid(mensagens).contains(
                    u"Código de produto inexistente. Por favor informe um produto válido!"_s));
                EXPECT_TRUE(w.isVisible());
                EXPECT_NE(q.state(), platform::DatasetState::Browse);
                EXPECT_EQ(quantidadeGravada(), 3);
                if (c.campo) {
                    auto* campo = w.findChild<QWidget*>(QString::fromLatin1(c.campo));
                    EXPECT_TRUE(campo) << c.campo;
                    EXPECT_TRUE(campo && campo->isVisible()) << c.campo; // its page in front
                    EXPECT_TRUE(campo && w.focusWidget() == campo)
                        << (w.focusWidget() ? w.focusWidget()->objectName().toStdString() : "");
                }
                w.Cancela();
                return 0;
            });
            d.B_ModificaItem->click();
            EXPECT_TRUE(aberta) << ui.texts().join(u" | "_s).toStdString();
            EXPECT_EQ(quantidadeGravada(), 3);
            ui.answer(QMessageBox::No);
            d.close();
        });
        lista_.reset();
        banco().execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The window's opening: both discount fields open whatever the item holds; the complement page's
// PIS and COFINS lookup buttons follow their situation fields (closed under the classification's
// rules of METODO_B, open on a complementary note); the items' rates show with two decimals.
TEST_F(ItensNotaAvulsa, AberturaDescontosBotoesDasSituacoesEFormatos)
{
    banco().execute(u"UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_B'"_s);
    const struct {
        const char* nome;
        const char* sql;
        bool situacoesAbertas;
    } casos[] = {
        {"normal", nullptr, false},
        {"complementar",
         "WITH c AS (UPDATE tulva_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 1081) "
         "UPDATE tulva_mat.nota_saida SET id_nota_fiscal_referencia = 10803 WHERE sequencial_nota_saida = 10801",
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(u"SAVEPOINT caso"_s);
        if (c.sql) banco().execute(QString::fromUtf8(c.sql));
        lista_.reset();
        alteraNota(10801, [&] {
            auto& d = *F_Nota_Avulsa_Detalhe;
            platform::Query& q = *d.Q_Item_Servico;
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
            for (const char* coluna : {"ALIQUOTA_ICMS_ST", "ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQUOTA_DESONERACAO", "PERCENTUAL_ICMS_INTER_PART",
                                       "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_ICMS_INTER"})
                EXPECT_EQ(q.field(QString::fromLatin1(coluna)).displayFormat, u",0.00"_s) << coluna;
            bool aberta = false;
            ui.onModal([&](QDialog& janela) {
                aberta = true;
                auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
                EXPECT_FALSE(w.edtDescontoPercentual->isReadOnly());
                EXPECT_FALSE(w.edtDescontoValor->isReadOnly());
                EXPECT_EQ(!w.edtSituacaoPisComplemento->isReadOnly(), c.situacoesAbertas);
                EXPECT_EQ(w.b_situacaoPisComplemento->isEnabled(), c.situacoesAbertas);
                EXPECT_EQ(!w.edtSituacaoCofinsComplemento->isReadOnly(), c.situacoesAbertas);
                EXPECT_EQ(w.b_situacaoCofinsComplemento->isEnabled(), c.situacoesAbertas);
                w.Cancela();
                return 0;
            });
            d.B_ModificaItem->click();
            EXPECT_TRUE(aberta) << ui.texts().join(u" | "_s).toStdString();
            ui.answer(QMessageBox::No);
            d.close();
        });
        lista_.reset();
        banco().execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The nature's exit under VALIDA_CFOP: a nature of the wrong kind for the note's state is refused
// with its message, one per rule; the right kind takes its name.
TEST_F(ItensNotaAvulsa, NaturezaRecusadaPeloEstadoDaNota)
{
    for (const char* sql : {"UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
                            "UPDATE tulva_fis.modelo_documento_efd SET valida_cfop = 1",
                            "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) "
                            "VALUES (6101, 'VENDA FE', 'Venda fora do estado', 'S', 'FE')"})
        banco().execute(QString::fromUtf8(sql));
    const struct {
        const char *uf, *recusa;
        int natureza;
    } casos[] = {
        {"MS", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!", 6101},
        {"EX", "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !", 5101},
        {"SP", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", 5101},
        {"SP", nullptr, 6101},
        {"MS", nullptr, 5101},
    };
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            for (const auto& c : casos) {
                SCOPED_TRACE(std::string(c.uf) + " " + std::to_string(c.natureza));
                banco().execute(u"UPDATE tulva_mat.nota_saida SET uf = :uf WHERE sequencial_nota_saida = 10801"_s,
                                {{u"uf"_s, QString::fromLatin1(c.uf)}});
                const qsizetype mensagens = ui.texts().size();
                w.edtCfop->onEnter(*w.edtCfop);
                q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(c.natureza);
                if (c.recusa) {
                    EXPECT_THROW(w.edtCfop->onExit(*w.edtCfop), platform::Abort);
                    EXPECT_GT(ui.texts().size(), mensagens);
                    EXPECT_EQ(ui.texts().value(ui.texts().size() - 1), QString::fromUtf8(c.recusa));
                } else {
                    w.edtCfop->onExit(*w.edtCfop);
                    EXPECT_EQ(ui.texts().size(), mensagens);
                    EXPECT_EQ(q.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString(),
                              c.natureza == 6101 ? u"VENDA FORA DO ESTADO"_s : u"VENDA DE PRODUÇÃO"_s);
                }
            }
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The combined page's PIS and COFINS rates and the regular IPI value recompute the line on exit.
TEST_F(ItensNotaAvulsa, AliquotasPisCofinsEValorIpiRecalculamNaSaida)
{
    for (const char* sql : {"UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_A'",
                            "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, "
                            "codigo_tipo_tributacao) VALUES ('01', 'S', 'Operação tributável', 1)",
                            "UPDATE tulva_mat.item_nota_servico SET situacao_pis = '01', situacao_cofins = '01' "
                            "WHERE sequencial_item_nota_servico = 10811"})
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            q.field(u"ALIQUOTA_PERCENTUAL_PIS"_s).setValue(1.65);
            w.edtAliquotaPis->onExit(*w.edtAliquotaPis);
            EXPECT_GT(q.field(u"VALOR_PIS_NFE"_s).asFloat(), 0);
            EXPECT_NEAR(q.field(u"VALOR_PIS_NFE"_s).asFloat(), q.field(u"BASE_CALCULO_PIS"_s).asFloat() * 1.65 / 100, 0.006);
            q.field(u"ALIQUOTA_PERCENTUAL_COFINS"_s).setValue(7.6);
            w.edtAliquotaCofins->onExit(*w.edtAliquotaCofins);
            EXPECT_GT(q.field(u"VALOR_COFINS_NFE"_s).asFloat(), 0);
            EXPECT_NEAR(q.field(u"VALOR_COFINS_NFE"_s).asFloat(), q.field(u"BASE_CALCULO_COFINS"_s).asFloat() * 7.6 / 100, 0.006);
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The product's exit: the IPI situation's description, the stock location of the product's
// material with its NCM and classification (cleared when the material has no location, the
// location kept), the kind from the product's NATUREZA and the classification's IPI rate when it
// taxes IPI; under calculo_faturamento "METODO_C" the kind and the rate stay as typed.
TEST_F(ItensNotaAvulsa, SaidaDoProdutoAlmoxarifadoClassificacaoEIpi)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {"UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
                            "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
                            "UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_A', calculo_faturamento = 'METODO_A'",
                            "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
                            "VALUES ('50', 'S', 'Saída tributada', 1), ('50', 'E', 'Entrada com recuperação de crédito', 1)",
                            "UPDATE tulva_fis.classificacao_fiscal SET codigo_situacao_ipi = '50', tributa_ipi = 1, aliquota_ipi = 5 "
                            "WHERE sequencial_classificacao_fiscal = 1081"})
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            const auto produto = [&](const char* codigo) {
                q.field(u"CODIGO_PRODUTO"_s).setValue(u"0"_s);
                w.edtProduto->onEnter(*w.edtProduto);
                q.field(u"CODIGO_PRODUTO"_s).setValue(QString::fromUtf8(codigo));
                w.edtProduto->onExit(*w.edtProduto);
            };
            produto("5001");
            EXPECT_EQ(q.field(u"DESCRICAO_SITUACAO_IPI"_s).asString(), u"Saída tributada"_s);
            EXPECT_EQ(q.field(u"CODIGO_MATERIAL"_s).asInteger(), 900);
            EXPECT_EQ(q.field(u"CODIGO_ALMOXARIFADO"_s).asInteger(), 1080);
            EXPECT_EQ(q.field(u"DESCRICAO_ALMOXARIFADO"_s).asString(), u"Câmara de carnes"_s);
            EXPECT_EQ(q.field(u"CODIGO_NCM"_s).asString(), u"02013000"_s);
            EXPECT_EQ(q.field(u"ID_CLASSIFICACAO_FISCAL"_s).asInteger(), 1081);
            EXPECT_EQ(q.field(u"TIPO"_s).asString(), u"P"_s);
            EXPECT_DOUBLE_EQ(q.field(u"IPI"_s).asFloat(), 5);
            // A classification that does not tax IPI leaves the typed rate.
            banco().execute(u"UPDATE tulva_fis.classificacao_fiscal SET tributa_ipi = 0, aliquota_ipi = 8 WHERE sequencial_classificacao_fiscal = 1081"_s);
            q.field(u"IPI"_s).setValue(2);
            produto("5001");
            EXPECT_DOUBLE_EQ(q.field(u"IPI"_s).asFloat(), 2);
            // METODO_C: neither the kind nor the rate follow the product.
            banco().execute(u"UPDATE tulva_fis.classificacao_fiscal SET tributa_ipi = 1 WHERE sequencial_classificacao_fiscal = 1081"_s);
            banco().execute(u"UPDATE tulva_ven.produto SET natureza = 'S' WHERE codigo_produto = 5001"_s);
            banco().execute(u"UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_C'"_s);
            produto("5001");
            EXPECT_EQ(q.field(u"TIPO"_s).asString(), u"P"_s);
            EXPECT_DOUBLE_EQ(q.field(u"IPI"_s).asFloat(), 2);
            banco().execute(u"UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_A'"_s);
            produto("5001");
            EXPECT_EQ(q.field(u"TIPO"_s).asString(), u"S"_s);
            EXPECT_DOUBLE_EQ(q.field(u"IPI"_s).asFloat(), 8);
            // A material without a stock location: no NCM nor classification, the location kept.
            q.field(u"TIPO"_s).setValue(u"P"_s);
            banco().execute(u"UPDATE tulva_ven.produto SET natureza = NULL WHERE codigo_produto = 5001"_s);
            banco().execute(u"UPDATE tulva_mat.material SET codigo_almoxarifado = NULL WHERE codigo_material = 900"_s);
            produto("5001");
            EXPECT_TRUE(q.field(u"CODIGO_NCM"_s).isNull());
            EXPECT_TRUE(q.field(u"ID_CLASSIFICACAO_FISCAL"_s).isNull());
            EXPECT_EQ(q.field(u"CODIGO_MATERIAL"_s).asInteger(), 900);
            EXPECT_EQ(q.field(u"CODIGO_ALMOXARIFADO"_s).asInteger(), 1080);
            w.Cancela();
            return 0;
        });
        d.B_AdicionaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The exits that only recompute the line: on a note that is not complementary the complement
// page's ST rate and reduction, IPI, ICMS and IVA rates and ICMS reduction, the regular ICMS base
// and leaving the complement page's tabs (not for a move inside them); the regular IPI value by
// its rate or as typed; the unit code with its description. On a complementary note the rates
// leave the line as typed, the IPI value still recomputes and the complement's reduction reduces
// the typed total into the ICMS base.
TEST_F(ItensNotaAvulsa, SaidasQueRecalculamALinha)
{
    const auto centavos = [](double v) { return std::round(v * 100) / 100; };
    // The ICMS base and value Valor_Total gives for a full value and the row's rate and reduction.
    const auto baseIcms = [&](double f, double r) { return centavos(f - manual_notes::RedondaValores(2, f * r / 100)); };
    struct Caso {
        const char* controle;
        const char* coluna;
        double valor;
    };
    const Caso casos[] = {{"edtAliquotaStComplemento", "ALIQUOTA_ICMS_ST", 18}, {"edtReducaoStComplemento", "REDUCAO_BASE_ICMS_ST", 10},
                          {"edtAliquotaIpiComplemento", "IPI", 0},              {"edtAliquotaIcmsComplemento", "ICMS", 7},
                          {"edtAliquotaIva", "ICMS", 12},                       {"edtReducaoIcmsComplemento", "REDUCAO_BASE_ICMS", 10},
                          {"edtBaseIcms", "BASE_CALCULO_ICMS", 1}};
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811)); // UN, 3 × 10.004, ICMS 12 %
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            const auto controle = [&](const char* nome) { return w.findChild<platform::DBEdit*>(QString::fromLatin1(nome)); };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.controle);
                platform::DBEdit* e = controle(c.controle);
                if (!e) {
                    ADD_FAILURE() << "no control " << c.controle;
                    continue;
                }
                q.field(u"BASE_CALCULO_PIS"_s).setValue(-1);
                if (e->onEnter) e->onEnter(*e);
                q.field(QString::fromLatin1(c.coluna)).setValue(c.valor);
                e->onExit(*e);
                EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_PIS"_s).asFloat(), 3 * 10.004);
                const double r = q.field(u"REDUCAO_BASE_ICMS"_s).asFloat();
                EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_ICMS"_s).asFloat(), baseIcms(3 * 10.004, r));
                EXPECT_DOUBLE_EQ(q.field(u"VALOR_ICMS_NFE"_s).asFloat(),
                                 centavos((3 * 10.004 - manual_notes::RedondaValores(2, 3 * 10.004 * r / 100)) * q.field(u"ICMS"_s).asFloat() / 100));
            }
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_ICMS"_s).asFloat(), 27.01); // 30.012 less 3.00
            // Leaving the complement page's tabs for the quantity recomputes; moving inside them does not.
            QWidget* dentro = controle("edtAliquotaIcmsComplemento");
            q.field(u"BASE_CALCULO_PIS"_s).setValue(-1);
            Q_EMIT qApp->focusChanged(dentro, controle("edtBaseIcmsComplemento"));
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_PIS"_s).asFloat(), -1);
            Q_EMIT qApp->focusChanged(dentro, w.edtQuantidade);
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_PIS"_s).asFloat(), 3 * 10.004);
            // The regular IPI value: typed under a rate of 0 it enters the full value; under a rate
            // it is the rate's share of the net value.
            q.field(u"REDUCAO_BASE_ICMS"_s).setValue(0);
            q.field(u"IPI"_s).setValue(0);
            q.field(u"IPI_VALOR"_s).setValue(10);
            w.edtValorIpi->onExit(*w.edtValorIpi);
            EXPECT_DOUBLE_EQ(q.field(u"IPI_VALOR"_s).asFloat(), 10);
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_IPI"_s).asFloat(), 3 * 10.004);
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_ICMS"_s).asFloat(), 40.01);
            q.field(u"IPI"_s).setValue(5);
            w.edtValorIpi->onExit(*w.edtValorIpi);
            EXPECT_NEAR(q.field(u"IPI_VALOR"_s).asFloat(), 5 * 3 * 10.004 / 100, 1e-9);
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_ICMS"_s).asFloat(), 31.51);
            q.field(u"IPI"_s).setValue(0);
            q.field(u"IPI_VALOR"_s).setValue(0);
            // The unit code: its description and the line by the unit (KG totals the weight).
            platform::DBEdit* unidade = controle("edtUnidade");
            q.field(u"PESO"_s).setValue(2.5);
            q.field(u"CODIGO_UNIDADE_MEDIDA"_s).setValue(u"KG"_s);
            unidade->onExit(*unidade);
            EXPECT_EQ(q.field(u"UNIDADE_MEDIDA"_s).asString(), u"QUILOGRAMA"_s);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TOTAL"_s).asFloat(), 25.01); // Truncar of 25.01
            q.field(u"CODIGO_UNIDADE_MEDIDA"_s).setValue(u"UN"_s);
            unidade->onExit(*unidade);
            EXPECT_EQ(q.field(u"UNIDADE_MEDIDA"_s).asString(), u"UNIDADE"_s);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TOTAL"_s).asFloat(), 3 * 10.004);
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        // A complementary note.
        banco().execute(u"UPDATE tulva_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 1081"_s);
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            const auto controle = [&](const char* nome) { return w.findChild<platform::DBEdit*>(QString::fromLatin1(nome)); };
            q.field(u"VALOR_TOTAL"_s).setValue(30.01);
            for (const Caso& c : casos) {
                if (QLatin1StringView(c.coluna) == QLatin1StringView("REDUCAO_BASE_ICMS")) continue;
                SCOPED_TRACE(c.controle);
                platform::DBEdit* e = controle(c.controle);
                q.field(u"BASE_CALCULO_PIS"_s).setValue(-1);
                q.field(QString::fromLatin1(c.coluna)).setValue(c.valor);
                e->onExit(*e);
                EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_PIS"_s).asFloat(), -1);
            }
            platform::DBEdit* reducao = controle("edtReducaoIcmsComplemento");
            reducao->onEnter(*reducao);
            q.field(u"REDUCAO_BASE_ICMS"_s).setValue(10);
            reducao->onExit(*reducao);
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_ICMS"_s).asFloat(), 30.01 - 3.00);
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_PIS"_s).asFloat(), -1);
            // The IPI value recomputes on a complementary note too (its ICMS base from the full value).
            q.field(u"REDUCAO_BASE_ICMS"_s).setValue(0);
            q.field(u"ICMS"_s).setValue(12);
            q.field(u"BASE_CALCULO_ICMS"_s).setValue(-1);
            q.field(u"IPI_VALOR"_s).setValue(10);
            w.edtValorIpi->onExit(*w.edtValorIpi);
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_ICMS"_s).asFloat(), 40.01);
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The DIFAL tab of the visible tax page follows the nature (interstate 6, foreign 7): the
// regular page's, shown and enabled, focuses "Base Calc. UF Término" when it is the current tab;
// a complementary note's complement page has its own, and the regular tab is left alone.
TEST_F(ItensNotaAvulsa, AbaDifalDaPaginaVisivel)
{
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811)); // nature 5101
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            QTabWidget& abas = *w.PageControlImpostos;
            const int difal = abas.indexOf(w.tsDIFAL);
            EXPECT_FALSE(abas.isTabVisible(difal));
            for (int natureza : {6101, 7101}) {
                SCOPED_TRACE(natureza);
                q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(natureza);
                w.HabilitaAbaDifal();
                EXPECT_TRUE(abas.isTabVisible(difal));
                EXPECT_TRUE(abas.isTabEnabled(difal));
            }
            abas.setCurrentIndex(difal);
            w.edtQuantidade->setFocus();
            w.HabilitaAbaDifal();
            EXPECT_EQ(w.focusWidget(), w.edtBaseDifal);
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(5101);
            w.HabilitaAbaDifal();
            EXPECT_FALSE(abas.isTabVisible(difal));
            EXPECT_FALSE(abas.isTabEnabled(difal));
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        banco().execute(u"UPDATE tulva_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 1081"_s);
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            QTabWidget& abas = *w.pcImpostosComplemento;
            const int difal = abas.indexOf(w.tsDIFALComplemento);
            const int regular = w.PageControlImpostos->indexOf(w.tsDIFAL);
            EXPECT_FALSE(abas.isTabVisible(difal));
            const bool regularVisivel = w.PageControlImpostos->isTabVisible(regular);
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(6101);
            w.HabilitaAbaDifal();
            EXPECT_TRUE(abas.isTabVisible(difal));
            EXPECT_TRUE(abas.isTabEnabled(difal));
            EXPECT_EQ(w.PageControlImpostos->isTabVisible(regular), regularVisivel);
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(5101);
            w.HabilitaAbaDifal();
            EXPECT_FALSE(abas.isTabVisible(difal));
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// A stored item's tax lines are made again inside the save's unit and once more after its
// commit: each save runs the generation twice, and a generation failing after the commit is
// reported while the item stays stored with the lines its unit made.
TEST_F(ItensNotaAvulsa, ItemGravadoGeraTributacaoAposOCommit)
{
    // Each generation deletes the note's automatic lines first: one statement a run, counted by a
    // trigger the administrator installs outside the test's unit (and removes); the run numbered
    // `falha` is refused.
    struct Contador {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = TestDatabase::instance().connectAdmin();
        ~Contador()
        {
            principal.execute("ROLLBACK");
            principal.execute("BEGIN");
            admin->execute("DROP TRIGGER IF EXISTS conta_geracao_teste ON tulva_fis.tributacao_saida");
            admin->execute("DROP FUNCTION IF EXISTS public.conta_geracao_teste()");
            admin->execute("DROP TABLE IF EXISTS public.geracao_teste");
        }
    } contador{banco()};
    banco().execute(u"ROLLBACK"_s);
    for (const char* sql : {"CREATE TABLE public.geracao_teste (chamadas int, falha int)",
                            "GRANT ALL ON public.geracao_teste TO PUBLIC",
                            "INSERT INTO public.geracao_teste VALUES (0, 0)",
                            "CREATE FUNCTION public.conta_geracao_teste() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN "
                            "UPDATE public.geracao_teste SET chamadas = chamadas + 1; "
                            "IF (SELECT chamadas = falha FROM public.geracao_teste) THEN RAISE EXCEPTION 'geração de teste recusada'; END IF; "
                            "RETURN NULL; END $$",
                            "CREATE TRIGGER conta_geracao_teste AFTER DELETE ON tulva_fis.tributacao_saida "
                            "FOR EACH STATEMENT EXECUTE FUNCTION public.conta_geracao_teste()"})
        contador.admin->execute(QString::fromUtf8(sql));
    SetUp(); // the unit and the fixture's rows again
    Semeia(banco(), "notas_manuais_grupo_icms");
    // A Brazilian company.
    banco().execute(u"INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (1081, 55, 'BRASIL')"_s);
    banco().execute(u"UPDATE tulva_fis.empresa SET id_pais = 1081 WHERE codigo_empresa = 1"_s);
    // The item's situations, whole for its checks.
    for (const char* sql : {"UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_A'",
                            "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
                            "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
                            "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, "
                            "codigo_tipo_tributacao) VALUES ('01', 'S', 'Operação tributável', 1)",
                            "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
                            "VALUES ('53', 'S', 'Saída não tributada', 2)",
                            "UPDATE tulva_mat.item_nota_servico SET situacao_pis = '01', situacao_cofins = '01', situacao_ipi = '53', "
                            "codigo_produto = '5001' WHERE sequencial_item_nota_servico = 10811"})
        banco().execute(QString::fromUtf8(sql));
    const auto salva = [&](double quantidade, int falha) {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            w.edtQuantidade->onEnter(*w.edtQuantidade);
            q.field(u"QUANTIDADE"_s).setValue(quantidade);
            w.edtQuantidade->onExit(*w.edtQuantidade);
            banco().execute(u"UPDATE public.geracao_teste SET chamadas = 0, falha = :f"_s, {{u"f"_s, falha}});
            w.B_Grava->click();
            EXPECT_NE(q.state(), platform::DatasetState::Edit) << ui.texts().join(u" | "_s).toStdString();
            return 0;
        });
        d.B_ModificaItem->click();
    };
    const auto icmsDasLinhas = [&] {
        return valor(u"SELECT sum(imposto_debitado)::text FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10801 "
                     u"AND codigo_tipo_imposto = 1"_s);
    };
    const auto icmsDosItens = [&] {
        return valor(u"SELECT sum(valor_icms_nfe)::text FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s);
    };
    alteraNota(10801, [&] {
        salva(4, 0);
        EXPECT_EQ(valor(u"SELECT quantidade::float8 FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s).toDouble(), 4);
        EXPECT_EQ(valor(u"SELECT chamadas FROM public.geracao_teste"_s).toInt(), 2);
        EXPECT_EQ(icmsDasLinhas(), icmsDosItens());
        EXPECT_EQ(icmsDasLinhas(), QVariant(u"5.99"_s)); // 4.80 + 0.96 + 0.23
        // The generation after the commit refused: reported, the item stored with its unit's lines.
        QString erro;
        platform::setUncaughtHandler([&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                erro = QString::fromUtf8(x.what());
            }
        });
        salva(5, 2);
        platform::setUncaughtHandler({});
        EXPECT_TRUE(erro.contains(u"geração de teste recusada"_s)) << erro.toStdString();
        EXPECT_EQ(valor(u"SELECT quantidade::float8 FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s).toDouble(), 5);
        EXPECT_EQ(icmsDasLinhas(), icmsDosItens());
        EXPECT_EQ(icmsDasLinhas(), QVariant(u"7.19"_s)); // 6.00 + 0.96 + 0.23
        ui.answer(QMessageBox::No);
        F_Nota_Avulsa_Detalhe->close();
    });
}

// A product item added through the header's "&Adiciona": the product's exit takes its taxes and
// nature from the ICMS group, the quantities recompute the line, a refused post stores nothing and
// keeps the window, the save stores the item with the note's totals and tax lines; "&Modifica"
// changes it and keeps its taxes.
TEST_F(ItensNotaAvulsa, ItemAdicionadoEAlteradoPelaJanela)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {"UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
                            "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
                            "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
                            "VALUES ('53', 'S', 'Saída não tributada', 2)",
                            "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, "
                            "codigo_tipo_tributacao) VALUES ('01', 'S', 'Operação tributável', 1)",
                            "UPDATE tulva_fis.situacao_tributaria SET codigo_tipo_tributacao = 1 WHERE codigo = '000'"})
        banco().execute(QString::fromUtf8(sql));
    const auto itens = [&] {
        return valor(u"SELECT count(*) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s).toInt();
    };
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        EXPECT_TRUE(d.B_AdicionaItem->isEnabled());
        EXPECT_TRUE(d.B_ModificaItem->isEnabled());
        bool recusado = false;
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_EQ(q.state(), platform::DatasetState::Insert);
            EXPECT_EQ(q.field(u"TIPO"_s).asString(), u"P"_s);
            EXPECT_EQ(q.field(u"MODALIDADE_ICMS"_s).asInteger(), 3);
            EXPECT_TRUE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.tsImpostos)));
            EXPECT_FALSE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.TabSheetComplemento)));
            w.edtProduto->onEnter(*w.edtProduto);
            q.field(u"CODIGO_PRODUTO"_s).setValue(u"5001"_s);
            w.edtProduto->onExit(*w.edtProduto);
            EXPECT_EQ(q.field(u"DESCRICAO"_s).asString(), u"Costela bovina"_s);
            EXPECT_EQ(q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString(), u"000"_s);
            EXPECT_EQ(q.field(u"ICMS"_s).asFloat(), 12);
            EXPECT_EQ(q.field(u"ICMS_DIFERIDO"_s).asFloat(), 5);
            EXPECT_EQ(q.field(u"SITUACAO_TRIBUTARIA_IPI"_s).asString(), u"53"_s);
            EXPECT_EQ(q.field(u"CODIGO_NATUREZA_OPERACAO"_s).asInteger(), 5101);
            EXPECT_FALSE(w.PageControlImpostos->isTabVisible(w.PageControlImpostos->indexOf(w.tsDIFAL)));
            q.field(u"SITUACAO_TRIBUTARIA_PIS"_s).setValue(u"01"_s);
            w.edtPeso->onEnter(*w.edtPeso);
            q.field(u"PESO"_s).setValue(2.5);
            w.edtPeso->onExit(*w.edtPeso);
            q.field(u"QUANTIDADE"_s).setValue(1);
            q.field(u"VALOR_UNITARIO"_s).setValue(3.333);
            w.edtValorUnitario->onExit(*w.edtValorUnitario);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TOTAL"_s).asFloat(), 8.33); // KG: Truncar of 8.3325
            EXPECT_DOUBLE_EQ(q.field(u"BASE_CALCULO_ICMS"_s).asFloat(), 8.33);
            w.PageControl->setCurrentWidget(w.tsImpostos);
            w.PageControlImpostos->setCurrentIndex(0);
            SalvaRetrato(w, u"item-nota-manual-impostos.png"_s);
            // An interstate nature shows the DIFAL tab (the picture's; the item keeps its own).
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(6101);
            w.HabilitaAbaDifal();
            EXPECT_TRUE(w.PageControlImpostos->isTabVisible(w.PageControlImpostos->indexOf(w.tsDIFAL)));
            w.PageControlImpostos->setCurrentWidget(w.tsDIFAL);
            SalvaRetrato(w, u"item-nota-manual-difal.png"_s);
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(5101);
            w.HabilitaAbaDifal();
            // A deferral above 100 is refused: nothing stored, the window stays.
            q.field(u"ICMS_DIFERIDO"_s).setValue(150);
            w.B_Grava->click();
            recusado = ui.texts().contains(u"Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"_s);
            EXPECT_TRUE(recusado);
            EXPECT_EQ(itens(), 3);
            q.field(u"ICMS_DIFERIDO"_s).setValue(0);
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d.B_AdicionaItem->click();
        EXPECT_EQ(itens(), 4);
        EXPECT_TRUE(d.gravou);
        auto r = banco().exec(u"SELECT situacao_icms, icms::float8, valor_total::float8, base_calculo_icms::float8, valor_icms_nfe::float8, "
                              u"aliquota_icms_nfe::float8, codigo_natureza_operacao, tipo, situacao_cofins FROM tulva_mat.item_nota_servico "
                              u"WHERE sequencial_nota_saida = 10801 AND codigo_produto = '5001'"_s);
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.value(0, 0).toString(), u"000"_s);
        EXPECT_EQ(r.value(0, 2).toDouble(), 8.33);
        EXPECT_EQ(r.value(0, 4).toDouble(), 1.0); // 12 % of 8.33
        EXPECT_EQ(r.value(0, 5).toDouble(), 12);
        EXPECT_EQ(r.value(0, 6).toInt(), 5101);
        EXPECT_EQ(r.value(0, 8).toString(), u"01"_s); // the regular page's one situation for both
        // The header's item commit: the items read again and the note's totals from them.
        EXPECT_EQ(q.recordCount(), 4);
        const Somas s = somas(10801);
        EXPECT_DOUBLE_EQ(nota().field(u"TOTAL_PRODUTOS"_s).asFloat(), s.produtos);
        EXPECT_DOUBLE_EQ(nota().field(u"VALOR_TOTAL"_s).asFloat(), s.ipi + s.produtos - s.descontos + s.icmsSt);
        EXPECT_EQ(valor(u"SELECT sum(imposto_debitado)::text FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10801 "
                        u"AND codigo_tipo_imposto = 1"_s),
                  QVariant(u"5.79"_s));

        // "&Modifica": the quantity changed, the taxes kept.
        ASSERT_TRUE(q.locate(u"CODIGO_PRODUTO"_s, u"5001"_s));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_EQ(q.state(), platform::DatasetState::Edit);
            w.edtPeso->onEnter(*w.edtPeso);
            q.field(u"PESO"_s).setValue(5);
            w.edtPeso->onExit(*w.edtPeso);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TOTAL"_s).asFloat(), 16.67); // Truncar of 16.665: thousandths digit 5
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d.B_ModificaItem->click();
        EXPECT_EQ(valor(u"SELECT valor_total::text FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801 "
                        u"AND codigo_produto = '5001'"_s),
                  QVariant(u"16.67"_s));
        EXPECT_EQ(valor(u"SELECT situacao_icms FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801 "
                        u"AND codigo_produto = '5001'"_s),
                  QVariant(u"000"_s));
        ui.answer(QMessageBox::No);
        d.close();
    });
}


// The product's exit, closing step: with METODO_B the classification's PIS/COFINS rule fills the
// item, and a nature whose rule has no situation clears it with that rule's message; a new item
// of a complementary note takes the referenced NF-e's taxes of its product.
TEST_F(ItensNotaAvulsa, PisCofinsDaClassificacaoENotaReferenciadaNaJanela)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
             "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
             "UPDATE tulva_fis.modelo_documento_efd SET valida_cfop = 0",
             "UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_B'",
             "UPDATE tulva_fis.classificacao_fiscal SET codigo_situacao_pis_cofins = '01', aliquota_pis = 1.65, aliquota_cofins = 7.6, "
             "id_natureza_receita_pis_cofins = 101, id_observacao_pis_cofins = 7 WHERE sequencial_classificacao_fiscal = 1081",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('01', 'S', 'Operação tributável', 1), ('06', 'S', 'Alíquota zero', 2)",
             "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('050', 'S', 'Saída tributada', 1)",
             "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) "
             "VALUES ('020', 'Com redução de base', 1, 1) ON CONFLICT (codigo) DO NOTHING",
             "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) "
             "VALUES (5102, 'REVENDA', 'Venda de mercadoria', 'S', 'DE'), (6101, 'VENDA FE', 'Venda fora do estado', 'S', 'FE')",
             "INSERT INTO tulva_fis.classificacao_fiscal_pc (sequencial_classificacao_fiscal, codigo_natureza_operacao, "
             "codigo_situacao_pis_cofins) VALUES (1081, 5102, NULL)",
         })
        banco().execute(QString::fromUtf8(sql));
    const auto produto = [](manual_notes::TF_Nota_Avulsa_Detalhe_Item& w, platform::Query& q) {
        w.edtProduto->onEnter(*w.edtProduto);
        q.field(u"CODIGO_PRODUTO"_s).setValue(u"5001"_s);
        w.edtProduto->onExit(*w.edtProduto);
    };
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            produto(w, q);
            EXPECT_EQ(q.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString(), u"01"_s);
            EXPECT_EQ(q.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).asString(), u"01"_s);
            EXPECT_DOUBLE_EQ(q.field(u"ALIQUOTA_PERCENTUAL_PIS"_s).asFloat(), 1.65);
            EXPECT_DOUBLE_EQ(q.field(u"ALIQUOTA_PERCENTUAL_COFINS"_s).asFloat(), 7.6);
            EXPECT_EQ(q.field(u"ID_NATUREZA_RECEITA_PIS_COFINS"_s).asInteger(), 101);
            EXPECT_EQ(q.field(u"DESCRICAO_SITUACAO_PIS"_s).asString(), u"Operação tributável"_s);
            // A nature whose classification row has no situation: rule 3's warning, the fields cleared
            // and the product's next exit counted as a change.
            w.edtCfop->onEnter(*w.edtCfop);
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(5102);
            EXPECT_THROW(w.edtCfop->onExit(*w.edtCfop), platform::Abort);
            EXPECT_EQ(ui.texts().last(), u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação "
                                         u"fiscal: 1081 para variação por cfop: 5102"_s);
            EXPECT_TRUE(q.field(u"SITUACAO_TRIBUTARIA_PIS"_s).isNull());
            EXPECT_TRUE(q.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).isNull());
            EXPECT_TRUE(q.field(u"ALIQUOTA_PERCENTUAL_COFINS"_s).isNull());
            EXPECT_EQ(w.old_produto, u"0"_s);
            EXPECT_EQ(w.old_cfop, u"0"_s);
            // The nature back: its exit counts as a change and the rule fills the item again.
            q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(5101);
            w.edtCfop->onExit(*w.edtCfop);
            EXPECT_EQ(q.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString(), u"01"_s);
            EXPECT_EQ(q.field(u"ID_OBSERVACAO_PIS_COFINS"_s).asInteger(), 7);
            q.field(u"SITUACAO_TRIBUTARIA_IPI"_s).setValue(u"050"_s);
            q.field(u"QUANTIDADE"_s).setValue(1);
            q.field(u"PESO"_s).setValue(1);
            q.field(u"VALOR_UNITARIO"_s).setValue(10);
            w.edtValorUnitario->onExit(*w.edtValorUnitario);
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d.B_AdicionaItem->click();
        // The stored row keeps the rule's revenue nature and observation with its situations.
        auto r = banco().exec(u"SELECT situacao_pis, situacao_cofins, aliquota_percentual_cofins::float8, "
                              u"id_natureza_receita_pis_cofins::int, id_observacao_pis_cofins::int FROM tulva_mat.item_nota_servico "
                              u"WHERE sequencial_nota_saida = 10801 AND codigo_produto = '5001'"_s);
        ASSERT_EQ(r.rowCount(), 1) << ui.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(r.value(0, 0).toString(), u"01"_s);
        EXPECT_EQ(r.value(0, 1).toString(), u"01"_s);
        EXPECT_DOUBLE_EQ(r.value(0, 2).toDouble(), 7.6);
        EXPECT_EQ(r.value(0, 3).toInt(), 101);
        EXPECT_EQ(r.value(0, 4).toInt(), 7);
        ui.answer(QMessageBox::No);
        d.close();
    });

    // A complementary note referencing NF-e 10803: the product's item of it, not the first.
    lista_.reset();
    for (const char* sql : {
             "UPDATE tulva_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 1081",
             "UPDATE tulva_mat.nota_saida SET id_nota_fiscal_referencia = 10803 WHERE sequencial_nota_saida = 10801",
             "INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, cfop, cst_icms, aliquota_icms, "
             "modalidade_icms, aliquota_reducao, cst_ipi, aliquota_ipi, cst_pis, cst_cofins, aliquota_pis, aliquota_cofins, "
             "aliq_icms_interna_uf_destino, percentual_combate_pobreza, icms_diferido) VALUES "
             "(10831, 10803, 5002, 5101, 0, 12, 3, 0, 53, 0, 1, 1, 1.65, 7.6, NULL, NULL, NULL), "
             "(10832, 10803, 5001, 6101, 20, 18, 1, 33.33, 50, 5, 6, 6, 0, 0, 17, 2, 40)",
         })
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_TRUE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.TabSheetComplemento)));
            produto(w, q);
            EXPECT_EQ(q.field(u"CODIGO_NATUREZA_OPERACAO"_s).asInteger(), 6101);
            EXPECT_EQ(q.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString(), u"VENDA FORA DO ESTADO"_s);
            EXPECT_EQ(q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString(), u"020"_s);
            EXPECT_EQ(q.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).asString(), u"Com redução de base"_s);
            EXPECT_DOUBLE_EQ(q.field(u"ICMS"_s).asFloat(), 18);
            EXPECT_DOUBLE_EQ(q.field(u"REDUCAO_BASE_ICMS"_s).asFloat(), 33.33);
            EXPECT_EQ(q.field(u"MODALIDADE_ICMS"_s).asInteger(), 1);
            EXPECT_EQ(q.field(u"SITUACAO_TRIBUTARIA_IPI"_s).asString(), u"050"_s);
            EXPECT_DOUBLE_EQ(q.field(u"IPI"_s).asFloat(), 5);
            EXPECT_EQ(q.field(u"DESCRICAO_SITUACAO_IPI"_s).asString(), u"Saída tributada"_s);
            EXPECT_EQ(q.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString(), u"06"_s);
            EXPECT_EQ(q.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).asString(), u"06"_s);
            EXPECT_EQ(q.field(u"DESCRICAO_SITUACAO_COFINS"_s).asString(), u"Alíquota zero"_s);
            EXPECT_DOUBLE_EQ(q.field(u"ALIQ_ICMS_INTERNA_UF_DESTINO"_s).asFloat(), 17);
            EXPECT_DOUBLE_EQ(q.field(u"PERCENTUAL_COMBATE_POBREZA"_s).asFloat(), 2);
            EXPECT_DOUBLE_EQ(q.field(u"ICMS_DIFERIDO"_s).asFloat(), 40);
            // METODO_B does not apply to a complementary note: the copied situation stays.
            EXPECT_DOUBLE_EQ(q.field(u"ALIQUOTA_PERCENTUAL_PIS"_s).asFloat(), 0);
            // The complement page's inner pages, IVA apart; its PIS value follows base and rate.
            QStringList paginas;
            for (int i = 0; i < w.pcImpostosComplemento->count(); ++i)
                if (w.pcImpostosComplemento->isTabVisible(i)) paginas << w.pcImpostosComplemento->tabText(i);
            EXPECT_EQ(paginas, (QStringList{u"ICMS"_s, u"ICMS ST"_s, u"IPI"_s, u"PIS"_s, u"COFINS"_s, u"OUTROS"_s, u"DIFAL"_s}));
            auto* basePis = w.findChild<platform::DBEdit*>(u"edtBasePisComplemento"_s);
            auto* aliquotaPis = w.findChild<platform::DBEdit*>(u"edtAliquotaPisComplemento"_s);
            EXPECT_TRUE(basePis && aliquotaPis) << "complement PIS fields";
            if (aliquotaPis) {
                q.field(u"BASE_CALCULO_PIS"_s).setValue(200);
                q.field(u"ALIQUOTA_PERCENTUAL_PIS"_s).setValue(1.65);
                aliquotaPis->onExit(*aliquotaPis);
                EXPECT_DOUBLE_EQ(q.field(u"VALOR_PIS_NFE"_s).asFloat(), 200 * 1.65 / 100);
            }
            w.Cancela();
            return 0;
        });
        d.B_AdicionaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The relief fields show for a company that requires the benefit; for a public body the typed
// rate gives the relief over the total at once, and a changed quantity computes it again. The
// ICMS ST page stays closed for a situation without substitution.
TEST_F(ItensNotaAvulsa, DesoneracaoDigitadaEPaginaIcmsStFechada)
{
    banco().execute(u"UPDATE tulva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1"_s);
    banco().execute(u"UPDATE tulva_fin.cliente SET orgao_publico = 1 WHERE codigo_cliente = 1081"_s);
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_FALSE(w.edtAliquotaDesoneracao->isHidden());
            EXPECT_FALSE(w.edtValorDesoneracao->isHidden());
            EXPECT_TRUE(w.edtAliquotaSt->isReadOnly());
            w.edtAliquotaDesoneracao->onEnter(*w.edtAliquotaDesoneracao);
            q.field(u"ALIQUOTA_DESONERACAO"_s).setValue(7);
            w.edtAliquotaDesoneracao->onExit(*w.edtAliquotaDesoneracao);
            const double total = q.field(u"VALOR_TOTAL"_s).asFloat();
            EXPECT_GT(total, 0);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_DESONERACAO"_s).asFloat(), manual_notes::RedondaValores(2, 7 * total / 100));
            w.edtQuantidade->onEnter(*w.edtQuantidade);
            q.field(u"QUANTIDADE"_s).setValue(q.field(u"QUANTIDADE"_s).asFloat() * 2);
            w.edtQuantidade->onExit(*w.edtQuantidade);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_DESONERACAO"_s).asFloat(),
                             manual_notes::RedondaValores(2, 7 * q.field(u"VALOR_TOTAL"_s).asFloat() / 100));
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        // Without the requirement the fields are hidden.
        banco().execute(u"UPDATE tulva_fis.empresa SET exige_beneficio_fiscal_icms = 0 WHERE codigo_empresa = 1"_s);
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_TRUE(w.edtAliquotaDesoneracao->isHidden());
            EXPECT_TRUE(w.edtValorDesoneracao->isHidden());
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The item window's pages by the note's category and the company's country: the service's ISS page
// with "Tipo" fixed, the complement page, the IVA layout of 5860.
TEST_F(ItensNotaAvulsa, PaginasDaJanelaPorCategoriaEPais)
{
    const struct {
        const char* nome;
        const char* sql;
        bool impostos, complemento, nfse, iva, tipoFixo;
        const char* retrato;
    } casos[] = {
        {"servico eletronico", "UPDATE tulva_ven.categoria_pedido SET nota_servico_eletronica = 1 WHERE sequencial_categoria_pedido = 1081",
         false, false, true, false, true, nullptr},
        {"complementar", "UPDATE tulva_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 1081", false,
         true, false, false, false, "item-nota-manual-complemento.png"},
        {"5860", "UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860", false, true, false, true, false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(u"SAVEPOINT caso"_s);
        lista_.reset();
        alteraNota(10801, [&] {
            auto& d = *F_Nota_Avulsa_Detalhe;
            // The category as the item window reads it when it opens.
            banco().execute(QString::fromLatin1(c.sql));
            ui.onModal([&](QDialog& janela) {
                auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
                const auto visivel = [&](QWidget* p) { return w.PageControl->isTabVisible(w.PageControl->indexOf(p)); };
                EXPECT_EQ(visivel(w.tsImpostos), c.impostos);
                EXPECT_EQ(visivel(w.TabSheetComplemento), c.complemento);
                EXPECT_EQ(visivel(w.TabSheetNFSE), c.nfse);
                EXPECT_FALSE(visivel(w.tsPatrimonio));
                EXPECT_EQ(w.pcImpostosComplemento->isTabVisible(w.pcImpostosComplemento->indexOf(w.tsIVA)), c.iva);
                EXPECT_EQ(!w.rgTipo->isEnabled(), c.tipoFixo);
                if (c.tipoFixo) { EXPECT_EQ(d.Q_Item_Servico->field(u"TIPO"_s).asString(), u"S"_s); }
                if (c.retrato) SalvaRetrato(w, QString::fromLatin1(c.retrato));
                w.Cancela();
                return 0;
            });
            d.B_AdicionaItem->click();
            EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10801"_s).toInt(), 3);
            ui.answer(QMessageBox::No);
            d.close();
        });
        banco().execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}


// "Calcular" of the DIFAL page asks first when the page holds values: No keeps them, Yes computes
// (a contributor final consumer whose group computes none: the information and zeros).
TEST_F(ItensNotaAvulsa, CalcularDifalComSuaPergunta)
{
    banco().execute(u"UPDATE tulva_mat.item_nota_servico SET aliq_icms_interna_uf_destino = 18, percentual_icms_inter_part = 100, "
                    u"valor_icms_inter_uf_destino = 5, codigo_natureza_operacao = 6101 WHERE sequencial_item_nota_servico = 10811"_s);
    banco().execute(u"INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) "
                    u"VALUES (6101, 'VENDA FE', 'Venda fora do estado', 'S', 'FE')"_s);
    banco().execute(u"UPDATE tulva_ven.entidade SET tipo_entidade = 'J', rg_inscricao = '283456789' WHERE id_entidade = 1081"_s);
    banco().execute(u"UPDATE tulva_fin.cliente SET consumidor_final = 1 WHERE codigo_cliente = 1081"_s);
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_TRUE(w.PageControlImpostos->isTabVisible(w.PageControlImpostos->indexOf(w.tsDIFAL)));
            ui.answer(QMessageBox::No);
            w.btnCalcularDifal->click();
            EXPECT_EQ(ui.texts().last(), u"Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."_s);
            EXPECT_EQ(q.field(u"VALOR_ICMS_INTER_UF_DESTINO"_s).asFloat(), 5);
            ui.answer(QMessageBox::Yes);
            w.btnCalcularDifal->click();
            EXPECT_EQ(ui.texts().last(), u"Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular "
                                         u"DIFAL para cliente Consumidor Final Contribuinte de ICMS!"_s);
            EXPECT_EQ(q.field(u"VALOR_ICMS_INTER_UF_DESTINO"_s).asFloat(), 0);
            EXPECT_EQ(q.field(u"FORMA_CALCULO_DIFAL"_s).asString(), u"N"_s);
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        EXPECT_EQ(valor(u"SELECT valor_icms_inter_uf_destino::text FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s),
                  QVariant(u"5.00"_s));
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The item window's lookups by F3: each lists its rows, the choice goes into the field and the
// field's exit runs; the natures by the note's states, the stock locations of the note's company
// that hold the material, a location of another company refused and cleared; a service chosen
// through its own list after "Tipo" changed.
TEST_F(ItensNotaAvulsa, PesquisasPorF3ESaidaDoAlmoxarifado)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
             "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
             "UPDATE tulva_fis.modelo_documento_efd SET valida_cfop = 1",
             "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) "
             "VALUES (5102, 'REVENDA', 'Venda de mercadoria', 'S', 'DE'), (6101, 'VENDA FE', 'Venda fora do estado', 'S', 'FE'), "
             "(1101, 'COMPRA', 'Compra para industrialização', 'E', 'DE')",
             "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) "
             "VALUES (1081, 'Câmara fria', 1), (1082, 'Depósito seco', 1), (1083, 'Câmara da filial', 2)",
             "INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES (1081, 900, 10), (1083, 900, 5)",
             "INSERT INTO tulva_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida) "
             "VALUES (9101, 'Frete de entrega', 'S', 'UN'), (9102, 'Caixa plástica', 'M', 'UN')",
         })
        banco().execute(QString::fromUtf8(sql));
    // F3 in a field; the list the dialog shows goes to `passo`, which chooses (Accepted) or not.
    const auto f3 = [&](QWidget* caixa, const std::function<int(platform::Query&)>& passo) {
        ui.onModal([passo](QDialog& pesquisa) {
            auto* q = pesquisa.findChild<platform::Query*>();
            EXPECT_TRUE(q != nullptr);
            return q ? passo(*q) : int(QDialog::Rejected);
        });
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(caixa, &tecla);
    };
    const auto coluna = [](platform::Query& q, const QString& nome) {
        QStringList v;
        for (int i = 0; i < q.recordCount(); ++i) v << q.valueAt(i, q.field(nome)).toString();
        return v;
    };
    const auto escolhe = [](platform::Query& q, const QString& nome, const QVariant& v) {
        return int(q.locate(nome, v) ? QDialog::Accepted : QDialog::Rejected);
    };
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            // The stock location before any product: the warning, no list.
            const int dialogos = ui.modalRuns();
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(w.edtAlmoxarifado, &tecla);
            EXPECT_EQ(ui.texts().last(), u"É Necessário Informar o Produtos!"_s);
            EXPECT_EQ(ui.modalRuns(), dialogos);
            // The product: every product by its description, the code in the second column.
            f3(w.edtProduto, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Descrição"_s), (QStringList{u"Costela bovina"_s, u"Costela bovina cx 10"_s}));
                return escolhe(l, u"Código"_s, 5001);
            });
            EXPECT_EQ(q.field(u"CODIGO_PRODUTO"_s).asString(), u"5001"_s);
            EXPECT_EQ(q.field(u"DESCRICAO"_s).asString(), u"Costela bovina"_s); // the exit ran
            EXPECT_EQ(q.field(u"CODIGO_MATERIAL"_s).asInteger(), 900);
            // The nature: a note within the company's state lists the outgoing natures 'DE' only.
            f3(w.edtCfop, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"5656"_s, u"5102"_s, u"5101"_s})); // by name
                EXPECT_TRUE(l.findField(u"Nome"_s) != nullptr);
                return escolhe(l, u"Código"_s, 5102);
            });
            EXPECT_EQ(q.field(u"CODIGO_NATUREZA_OPERACAO"_s).asInteger(), 5102);
            EXPECT_EQ(q.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString(), u"VENDA DE MERCADORIA"_s);
            // The ICMS situation: every situation; its exit writes the description.
            q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).clear();
            f3(w.edtSituacaoTributaria, [&](platform::Query& l) {
                EXPECT_TRUE(coluna(l, u"Situação Tributária"_s).contains(u"000"_s));
                return escolhe(l, u"Situação Tributária"_s, u"000"_s);
            });
            EXPECT_EQ(q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString(), u"000"_s);
            EXPECT_EQ(q.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).asString(), u"Tributada integralmente"_s);
            // The stock location: only the company's locations holding material 900.
            f3(w.edtAlmoxarifado, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"1080"_s, u"1081"_s})); // by description
                return escolhe(l, u"Código"_s, 1081);
            });
            EXPECT_EQ(q.field(u"CODIGO_ALMOXARIFADO"_s).asInteger(), 1081);
            EXPECT_EQ(q.field(u"DESCRICAO_ALMOXARIFADO"_s).asString(), u"Câmara fria"_s);
            // Typed: another company's location, and one without the material, are refused and cleared.
            for (int codigo : {1083, 1082}) {
                q.field(u"CODIGO_ALMOXARIFADO"_s).setValue(codigo);
                EXPECT_THROW(w.edtAlmoxarifado->onExit(*w.edtAlmoxarifado), platform::Abort);
                EXPECT_EQ(ui.texts().last(), u"Almoxarifado não localizado ou inativo!\rVerifique se o código foi digitado corretamente."_s);
                EXPECT_TRUE(q.field(u"CODIGO_ALMOXARIFADO"_s).isNull());
                EXPECT_TRUE(q.field(u"DESCRICAO_ALMOXARIFADO"_s).isNull());
            }
            q.field(u"CODIGO_ALMOXARIFADO"_s).setValue(1081);
            w.edtAlmoxarifado->onExit(*w.edtAlmoxarifado);
            EXPECT_EQ(q.field(u"DESCRICAO_ALMOXARIFADO"_s).asString(), u"Câmara fria"_s);
            q.field(u"CODIGO_ALMOXARIFADO"_s).setValue(0);
            w.edtAlmoxarifado->onExit(*w.edtAlmoxarifado);
            EXPECT_TRUE(q.field(u"DESCRICAO_ALMOXARIFADO"_s).isNull());
            // "Serviço": the code field becomes the material's, the product's columns cleared; the
            // service's list holds services only and its exit takes the name and unit.
            q.field(u"QUANTIDADE"_s).setValue(3);
            q.field(u"TIPO"_s).setValue(u"S"_s);
            w.rgTipoChange();
            EXPECT_EQ(w.lblProduto->text(), u"Serviço"_s);
            EXPECT_EQ(w.edtProduto->dataField(), u"CODIGO_MATERIAL"_s);
            EXPECT_TRUE(q.field(u"CODIGO_PRODUTO"_s).isNull());
            EXPECT_TRUE(q.field(u"CODIGO_NATUREZA_OPERACAO"_s).isNull());
            EXPECT_EQ(q.field(u"QUANTIDADE"_s).asFloat(), 0);
            f3(w.edtProduto, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"9101"_s}));
                return escolhe(l, u"Código"_s, 9101);
            });
            EXPECT_EQ(q.field(u"CODIGO_MATERIAL"_s).asInteger(), 9101);
            EXPECT_EQ(q.field(u"DESCRICAO"_s).asString(), u"Frete de entrega"_s);
            EXPECT_EQ(q.field(u"UNIDADE_MEDIDA"_s).asString(), u"UNIDADE"_s);
            EXPECT_TRUE(q.field(u"SEQUENCIAL_PRODUTO"_s).isNull());
            w.Cancela();
            return 0;
        });
        d.B_AdicionaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The retained ST's "Formato" lists an empty first row and the view's formats once a substitution
// situation opens the page, and stores the key chosen. On a complementary note the complement
// page's relief fields follow the company's requirement and their value comes from the typed ICMS
// base; its pauta radio stores MODALIDADE_ICMS.
TEST_F(ItensNotaAvulsa, FormatoStRetidoEDesoneracaoEPautaDoComplemento)
{
    Semeia(banco(), "notas_manuais_grupo_icms");
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
             "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
             "UPDATE tulva_mat.item_nota_servico SET codigo_produto = '5001', situacao_ipi = '53', situacao_pis = '01', "
             "situacao_cofins = '01' WHERE sequencial_item_nota_servico = 10811",
             "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('53', 'S', 'Saída não tributada', 2)",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('01', 'S', 'Operação tributável', 1)",
             "INSERT INTO tulva_fis.formato_icms_st_retido (codigo, descricao) VALUES (2, 'Por margem'), (1, 'Por pauta')",
             "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, "
             "substituicao_tributaria) VALUES ('010', 'Tributada com cobrança do ICMS por ST', 1, 0, 1), "
             "('070', 'Com redução de base e cobrança do ICMS por ST', 1, 1, 1)",
         })
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            w.edtSituacaoTributaria->onEnter(*w.edtSituacaoTributaria);
            q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(u"010"_s);
            w.edtSituacaoTributaria->onExit(*w.edtSituacaoTributaria);
            EXPECT_TRUE(w.cbFormatoStRetido->isEnabled());
            QStringList formatos;
            for (int i = 0; i < w.cbFormatoStRetido->count(); ++i) formatos << w.cbFormatoStRetido->itemText(i);
            EXPECT_EQ(formatos, (QStringList{QString(), u"Por pauta"_s, u"Por margem"_s}));
            w.cbFormatoStRetido->setCurrentIndex(2);
            emit w.cbFormatoStRetido->activated(2);
            EXPECT_EQ(q.field(u"FORMATO_ICMS_ST_RETIDO"_s).asInteger(), 2);
            w.cbFormatoStRetido->setCurrentIndex(0);
            emit w.cbFormatoStRetido->activated(0);
            EXPECT_TRUE(q.field(u"FORMATO_ICMS_ST_RETIDO"_s).isNull());
            // Showing "PIS/COFINS" closes its computed bases and values.
            w.PageControlImpostos->setCurrentWidget(w.tsPISCOFINS);
            for (const char* nome : {"edtBasePis", "edtValorPis", "edtBaseCofins", "edtValorCofins"}) {
                auto* e = w.findChild<platform::DBEdit*>(QString::fromLatin1(nome));
                EXPECT_TRUE(e && e->isReadOnly()) << nome;
            }
            // The retained ST as typed is what the save stores.
            w.cbFormatoStRetido->setCurrentIndex(2);
            emit w.cbFormatoStRetido->activated(2);
            q.field(u"BASE_CALCULO_ICMS_ST_RETIDO"_s).setValue(150.25);
            q.field(u"ALIQUOTA_ICMS_ST_RETIDO"_s).setValue(17);
            q.field(u"ALIQUOTA_RED_ICMS_ST_RETIDO"_s).setValue(10);
            q.field(u"VALOR_ICMS_ST_RETIDO"_s).setValue(22.99);
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d.B_ModificaItem->click();
        auto r = banco().exec(u"SELECT formato_icms_st_retido::int, base_calculo_icms_st_retido::text, aliquota_icms_st_retido::text, "
                              u"aliquota_red_icms_st_retido::text, valor_icms_st_retido::text, situacao_icms "
                              u"FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s);
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.value(0, 0).toInt(), 2) << ui.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(r.value(0, 1).toString(), u"150.25"_s);
        EXPECT_EQ(r.value(0, 2).toString(), u"17.00"_s);
        EXPECT_EQ(r.value(0, 3).toString(), u"10.00"_s);
        EXPECT_EQ(r.value(0, 4).toString(), u"22.99"_s);
        EXPECT_EQ(r.value(0, 5).toString(), u"010"_s);
        banco().execute(u"UPDATE tulva_mat.item_nota_servico SET situacao_icms = '000' WHERE sequencial_item_nota_servico = 10811"_s);
        ui.answer(QMessageBox::No);
        d.close();
    });
    lista_.reset();
    for (const char* sql : {"UPDATE tulva_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 1081",
                            "UPDATE tulva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1",
                            "UPDATE tulva_mat.item_nota_servico SET modalidade_icms = 3 WHERE sequencial_item_nota_servico = 10811"})
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_FALSE(w.edtAliquotaDesoneracaoComplemento->isHidden());
            EXPECT_FALSE(w.edtValorDesoneracaoComplemento->isHidden());
            // A taxed situation opens the complement's ICMS base; the relief is rate × base.
            EXPECT_FALSE(w.edtBaseIcmsComplemento->isReadOnly());
            w.edtAliquotaDesoneracaoComplemento->onEnter(*w.edtAliquotaDesoneracaoComplemento);
            q.field(u"ALIQUOTA_DESONERACAO"_s).setValue(10);
            w.edtAliquotaDesoneracaoComplemento->onExit(*w.edtAliquotaDesoneracaoComplemento);
            q.field(u"BASE_CALCULO_ICMS"_s).setValue(250.55);
            w.edtBaseIcmsComplemento->onExit(*w.edtBaseIcmsComplemento);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_DESONERACAO"_s).asFloat(), manual_notes::RedondaValores(2, 10 * 250.55 / 100));
            // The pauta radio: "Não" (3) as the item holds it, "Sim" stores 1.
            EXPECT_EQ(w.rgModalidadeIcmsComplemento->itemIndex(), 1);
            w.rgModalidadeIcmsComplemento->setItemIndex(0);
            EXPECT_EQ(q.field(u"MODALIDADE_ICMS"_s).asInteger(), 1);
            // A substitution situation opens the complement's ST reduction: saving without it is
            // refused with its information and the window stays, nothing stored.
            w.edtSituacaoTributariaComplemento->onEnter(*w.edtSituacaoTributariaComplemento);
            q.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(u"070"_s);
            w.edtSituacaoTributariaComplemento->onExit(*w.edtSituacaoTributariaComplemento);
            EXPECT_FALSE(w.edtReducaoStComplemento->isReadOnly());
            // Choosing an inner page focuses its first field.
            w.pcImpostosComplemento->setCurrentWidget(w.findChild<QWidget*>(u"tsIPIComplemento"_s));
            EXPECT_EQ(w.focusWidget(), w.edtSituacaoIpiComplemento);
            q.field(u"REDUCAO_BASE_ICMS_ST"_s).setValue(0);
            w.B_Grava->click();
            EXPECT_EQ(ui.texts().last(), u"Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada."_s);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(valor(u"SELECT situacao_icms FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 10811"_s)
                          .toString(),
                      u"000"_s);
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        // Without the requirement the complement's relief fields are hidden too.
        banco().execute(u"UPDATE tulva_fis.empresa SET exige_beneficio_fiscal_icms = 0 WHERE codigo_empresa = 1"_s);
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_TRUE(w.edtAliquotaDesoneracaoComplemento->isHidden());
            EXPECT_TRUE(w.edtValorDesoneracaoComplemento->isHidden());
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// The page "Exportação" by the setting and the category: hidden by UTILIZA_EXPORTACAO 1 or a
// category that is no export; an export category without flags shows "Drawnback" alone and
// checks no quantity; each flag its tab.
TEST_F(ItensNotaAvulsa, PaginaExportacaoPelaCategoria)
{
    Semeia(banco(), {"notas_manuais_grupo_icms", "notas_manuais_exportacao"});
    const struct {
        const char* nome;
        const char* sql;
        bool pagina, internas, entrada, saida;
    } casos[] = {
        {"os dois", "SELECT 1", true, true, true, true},
        {"utiliza_exportacao 1", "UPDATE tulva.config_tulva SET utiliza_exportacao = 1", false, false, false, false},
        {"sem EXP", "UPDATE tulva_ven.categoria_pedido SET sub_operacao = NULL WHERE sequencial_categoria_pedido = 1088", false,
         false, false, false},
        {"sem sinalizadores",
         "UPDATE tulva_ven.categoria_pedido SET venda_exportacao_indireta = 0, venda_exportacao_lote = 0 "
         "WHERE sequencial_categoria_pedido = 1088",
         true, false, false, false},
        {"só o lote", "UPDATE tulva_ven.categoria_pedido SET venda_exportacao_indireta = 0 WHERE sequencial_categoria_pedido = 1088",
         true, true, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(u"SAVEPOINT caso"_s);
        banco().execute(QString::fromUtf8(c.sql));
        lista_.reset();
        bool aberta = false;
        alteraNota(10820, [&] {
            auto& d = *F_Nota_Avulsa_Detalhe;
            ASSERT_TRUE(d.Q_Item_Servico->locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10821));
            ui.onModal([&](QDialog& janela) {
                aberta = true;
                auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
                EXPECT_EQ(w.PageControl->isTabVisible(w.PageControl->indexOf(w.TabSheetExport)), c.pagina);
                EXPECT_EQ(w.pcExportacao->isVisibleTo(w.TabSheetExport), c.internas);
                if (c.internas) {
                    EXPECT_EQ(w.pcExportacao->isTabVisible(w.pcExportacao->indexOf(w.tsNotaEntradaExportacao)), c.entrada);
                    EXPECT_EQ(w.pcExportacao->isTabVisible(w.pcExportacao->indexOf(w.tsNotaSaidaExportacao)), c.saida);
                }
                EXPECT_EQ(w.Q_ItemExportacao->active(), c.entrada);
                EXPECT_EQ(w.Q_ItemExportacaoSaida->active(), c.saida);
                // Nothing is exported yet: only a page in use refuses the item.
                EXPECT_EQ(w.ValidaQuantidadeExportada(), !c.internas);
                w.Cancela();
                return 0;
            });
            d.B_ModificaItem->click();
            ui.answer(QMessageBox::No);
            d.close();
        });
        EXPECT_TRUE(aberta) << ui.texts().join(u" | "_s).toStdString();
        banco().execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The lookups' statements on the seed: the purchases of the item's material for export with
// their balances (less the issued note's export and the approved order's, not the cancelled
// order's), newest first, a nature 1102 purchase never; the lot shipments not yet referenced
// through their NF-e, with their lot.
TEST_F(ItensNotaAvulsa, PesquisasDeReferenciasComSeusSaldos)
{
    Semeia(banco(), {"notas_manuais_grupo_icms", "notas_manuais_exportacao"});
    auto entradas = banco().exec(QString::fromUtf8(manual_notes::kSqlPesquisaNotaEntrada), {{u"material"_s, 900}, {u"item"_s, 10821}});
    ASSERT_EQ(entradas.rowCount(), 2);
    EXPECT_EQ(entradas.value(0, 0).toInt(), 10831);
    EXPECT_DOUBLE_EQ(entradas.value(0, 8).toDouble(), 8 - 1);
    EXPECT_EQ(entradas.value(1, 0).toInt(), 10830);
    EXPECT_DOUBLE_EQ(entradas.value(1, 8).toDouble(), 10 - 3);
    EXPECT_EQ(entradas.value(1, 5).toString(), u"1081-Fornecedor Paulista Ltda"_s);
    EXPECT_EQ(manual_notes::NaturezasRemessaLote(banco()), u"5505,6505"_s);
    auto remessas = banco().exec(QString::fromUtf8(manual_notes::kSqlPesquisaRemessa),
                                 {{u"naturezas"_s, manual_notes::NaturezasComoArray(manual_notes::NaturezasRemessaLote(banco()))},
                                  {u"material"_s, 900}});
    ASSERT_EQ(remessas.rowCount(), 1);
    EXPECT_EQ(remessas.value(0, 0).toInt(), 10840);
    EXPECT_DOUBLE_EQ(remessas.value(0, 6).toDouble(), 20);
    // Without lot natures the list is empty ("0").
    banco().execute(u"UPDATE tulva_mat.natureza_operacao SET remessa_formacao_lote = 0"_s);
    EXPECT_EQ(manual_notes::NaturezasRemessaLote(banco()), u"0"_s);
}

// References typed through the two sub-windows of item 10821 (10 UN): the refusals store nothing
// (an R.E. missing, a note without balance, more than the line's balance, above the lot, a
// quantity of 0); 4 + 6 from two purchases let the item close, the 6 deleted leaves it "menor".
TEST_F(ItensNotaAvulsa, ReferenciasDeExportacaoPelasSubjanelas)
{
    Semeia(banco(), {"notas_manuais_grupo_icms", "notas_manuais_exportacao"});
    const auto guardadas = [&] {
        return valor(u"SELECT count(*) FROM tulva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 10821"_s).toInt();
    };
    const auto ultima = [&] { return ui.texts().isEmpty() ? QString() : ui.texts().last(); };
    bool aberta = false;
    alteraNota(10820, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        ASSERT_TRUE(d.Q_Item_Servico->locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10821));
        ui.onModal([&](QDialog& janela) {
            aberta = true;
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            platform::Query& e = *w.Q_ItemExportacao;
            const auto entrada = [&](int nota, double quantidade, const QString& re, const QString& esperado) {
                ui.onModal([&, nota, quantidade, re, esperado](QDialog& sub) {
                    auto& s = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_item_exportacao&>(sub);
                    EXPECT_EQ(e.field(u"CODIGO_MATERIAL"_s).asInteger(), 900);
                    EXPECT_EQ(e.field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).asInteger(), 10821);
                    e.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(nota);
                    try {
                        s.edtChaveNotaEntradaExit();
                    } catch (const platform::Abort&) {
                        EXPECT_EQ(ultima(), manual_notes::MensagemSaldoEsgotado());
                        EXPECT_EQ(esperado, manual_notes::MensagemSaldoEsgotado());
                        s.Cancela();
                        return 0;
                    }
                    EXPECT_EQ(e.field(u"FORNECEDOR"_s).asString(), u"1081-Fornecedor Paulista Ltda"_s);
                    e.field(u"QUANTIDADE_EXPORTADA"_s).setValue(quantidade);
                    if (!re.isEmpty()) e.field(u"NUMERO_RE"_s).setValue(re);
                    s.B_Grava->click();
                    if (!esperado.isEmpty()) {
                        EXPECT_EQ(ultima(), esperado);
                        EXPECT_TRUE(s.isVisible());
                        s.Cancela();
                    }
                    return 0;
                });
                const int antes = guardadas();
                w.b_incluiExportacao->click();
                EXPECT_EQ(guardadas(), antes + (esperado.isEmpty() ? 1 : 0)) << ui.texts().join(u" | "_s).toStdString();
            };
            entrada(10899, 1, u"RE-1"_s, manual_notes::MensagemSaldoEsgotado()); // no such note
            entrada(10830, 4, {}, u"Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"_s);
            entrada(10830, 4, u"RE-1"_s, {});
            // 10 bought, 3 issued, 4 held by this item: 3 are left.
            entrada(10830, 4, u"RE-2"_s, manual_notes::MensagemSaldoEsgotado());
            entrada(10831, 6, u"RE-2"_s, {});
            EXPECT_EQ(e.recordCount(), 2);
            EXPECT_EQ(w.grdExportacao->model()->rowCount(), 2);
            EXPECT_TRUE(w.ValidaQuantidadeExportada());
            w.PageControl->setCurrentWidget(w.TabSheetExport);
            w.pcExportacao->setCurrentWidget(w.tsNotaEntradaExportacao);
            SalvaRetrato(w, u"item-nota-manual-exportacao.png"_s);

            // The lot: a shipment whose NF-e is referenced is refused; 10840's lot is 20.
            platform::Query& r = *w.Q_ItemExportacaoSaida;
            w.pcExportacao->setCurrentWidget(w.tsNotaSaidaExportacao);
            ui.onModal([&](QDialog& sub) {
                auto& s = dynamic_cast<manual_notes::TF_NotaAvulsaDetalheItemExportacaoRemessa&>(sub);
                r.field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(10842);
                EXPECT_THROW(s.edtChaveNotaSaidaExit(), platform::Abort);
                EXPECT_EQ(ultima(), manual_notes::MensagemSaldoEsgotado());
                r.field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(10840);
                s.edtChaveNotaSaidaExit();
                EXPECT_EQ(r.field(u"NOTA_SAIDA"_s).asInteger(), 2040);
                EXPECT_EQ(r.field(u"CLIENTE"_s).asString(), u"Mercado Avulso Ltda"_s);
                EXPECT_DOUBLE_EQ(r.field(u"QUANTIDADE_LOTE"_s).asFloat(), 20);
                r.field(u"NUMERO_RE"_s).setValue(u"RE-3"_s);
                for (const auto& [quantidade, texto] :
                     {std::pair{25.0, u"Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!"_s},
                      {0.0, u"Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"_s}}) {
                    r.field(u"QUANTIDADE_EXPORTADA"_s).setValue(quantidade);
                    s.B_Grava->click();
                    EXPECT_EQ(ultima(), texto);
                    EXPECT_TRUE(s.isVisible());
                }
                s.Cancela();
                return 0;
            });
            w.b_incluiRemessa->click();
            EXPECT_EQ(guardadas(), 2);

            // The 6 deleted: 4 of 10 cannot close the item.
            w.pcExportacao->setCurrentWidget(w.tsNotaEntradaExportacao);
            EXPECT_TRUE(e.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 10831));
            ui.answer(QMessageBox::Yes);
            w.b_excluiExportacao->click();
            EXPECT_EQ(guardadas(), 1);
            EXPECT_FALSE(w.ValidaQuantidadeExportada());
            EXPECT_TRUE(ultima().contains(u"está menor que a quantidade do item da Nota! Quantidade exportada:4,"_s))
                << ultima().toStdString();
            w.B_Grava->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(ultima().contains(u"menor"_s));
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
    EXPECT_TRUE(aberta) << ui.texts().join(u" | "_s).toStdString();
}

// The page "Patrimônio" of a transfer category: the links stored one by one (written-off and
// linked assets never offered, at most the item's quantity, a removal letting a new add), the
// write-off types of a transfer only, the cost object's and the place's descriptions and lookups,
// the person in charge by name; a write-off category shows "Baixa" alone and offers every type.
TEST_F(ItensNotaAvulsa, BensDoItemPelaPaginaPatrimonio)
{
    Semeia(banco(), {"notas_manuais_grupo_icms", "notas_manuais_bens"});
    for (const char* sql : {
             "INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, data_baixa) VALUES "
             "(1093, 21, 'BEM-21', 'Balança', NULL), (1094, 22, 'BEM-22', 'Serra de carcaça', NULL), "
             "(1095, 23, 'BEM-23', 'Serra antiga', '2025-06-30'), (1096, 24, 'BEM-24', 'Esteira', NULL)",
             "INSERT INTO tulva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (32, 'Pátio', NULL), (33, 'Filial', 1091)",
             "INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome) VALUES (1097, 'Encarregado Silva')",
             "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801",
             "UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1",
             "UPDATE tulva_mat.item_nota_servico SET quantidade = 2, codigo_produto = '5001', situacao_ipi = '53', situacao_pis = '01', "
             "situacao_cofins = '01' WHERE sequencial_item_nota_servico = 10811",
             "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('53', 'S', 'Saída não tributada', 2)",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('01', 'S', 'Operação tributável', 1)",
         })
        banco().execute(QString::fromUtf8(sql));
    const auto ligados = [&] {
        return valor(u"SELECT string_agg(id_bem::text, ',' ORDER BY id_item_nota_servico_bem) FROM tulva_mat.item_nota_servico_bem "
                     u"WHERE sequencial_item_nota_servico = 10811"_s)
            .toString();
    };
    const auto coluna = [](platform::Query& q, const QString& nome) {
        QStringList v;
        for (int i = 0; i < q.recordCount(); ++i) v << q.valueAt(i, q.field(nome)).toString();
        return v;
    };
    // The lookup the button opens; its list goes to `passo`, which chooses (Accepted) or not.
    const auto pesquisa = [&](QPushButton* botao, const std::function<int(platform::Query&)>& passo) {
        ui.onModal([passo](QDialog& d) {
            auto* q = d.findChild<platform::Query*>();
            EXPECT_TRUE(q != nullptr);
            return q ? passo(*q) : int(QDialog::Rejected);
        });
        botao->click();
    };
    const auto escolhe = [](platform::Query& q, const QString& nome, const QVariant& v) {
        return int(q.locate(nome, v) ? QDialog::Accepted : QDialog::Rejected);
    };
    const auto ultima = [&] { return ui.texts().isEmpty() ? QString() : ui.texts().last(); };
    bool aberta = false;
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        platform::Query& q = *d.Q_Item_Servico;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            aberta = true;
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            const auto interna = [&](QWidget* p) { return w.pcPatrimonio->isTabVisible(w.pcPatrimonio->indexOf(p)); };
            EXPECT_TRUE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.tsPatrimonio)));
            EXPECT_TRUE(interna(w.tsBens));
            EXPECT_TRUE(interna(w.tsBaixa));
            EXPECT_TRUE(interna(w.tsLocalizacao));
            EXPECT_EQ(w.pcPatrimonio->currentWidget(), w.tsBens);
            // Two assets in service offered, then the one not yet linked; the written-off never.
            pesquisa(w.b_incluiBem, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"BEM-21"_s, u"BEM-24"_s, u"BEM-22"_s})); // by description
                return escolhe(l, u"ID"_s, 21);
            });
            EXPECT_EQ(ligados(), u"21"_s) << ultima().toStdString();
            EXPECT_EQ(w.QuantidadeBens(), 1);
            pesquisa(w.b_incluiBem, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"BEM-24"_s, u"BEM-22"_s}));
                return escolhe(l, u"ID"_s, 22);
            });
            EXPECT_EQ(ligados(), u"21,22"_s);
            // As many as the item's quantity: the warning, no list, the quantity focused.
            const int dialogos = ui.modalRuns();
            w.b_incluiBem->click();
            EXPECT_EQ(ultima(), u"A quantidade de bens não pode ser maior que a quantidade total de itens!"_s);
            EXPECT_EQ(ui.modalRuns(), dialogos);
            EXPECT_EQ(ligados(), u"21,22"_s);
            w.PageControl->setCurrentWidget(w.tsPatrimonio);
            SalvaRetrato(w, u"item-nota-manual-patrimonio.png"_s);
            // A removal (asked) lets a new add.
            EXPECT_TRUE(w.Q_Bens->locate(u"ID_BEM"_s, 21));
            ui.answer(QMessageBox::Yes);
            w.b_excluiBem->click();
            EXPECT_EQ(ligados(), u"22"_s);
            pesquisa(w.b_incluiBem, [&](platform::Query& l) { return escolhe(l, u"ID"_s, 24); });
            EXPECT_EQ(ligados(), u"22,24"_s);
            // The write-off type of a transfer: the transfer types only; another typed shows nothing.
            pesquisa(w.b_tipoBaixa, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"2"_s}));
                return escolhe(l, u"Código"_s, 2);
            });
            EXPECT_EQ(q.field(u"DESC_TIPO_BAIXA"_s).asString(), u"Transferência"_s);
            q.field(u"ID_TIPO_BAIXA_BEM"_s).setValue(1);
            w.edtTipoBaixaExit();
            EXPECT_TRUE(q.field(u"DESC_TIPO_BAIXA"_s).isNull());
            q.field(u"ID_TIPO_BAIXA_BEM"_s).setValue(2);
            w.edtTipoBaixaExit();
            // The cost object: the active ones; an inactive typed shows no description.
            pesquisa(w.b_objetoCusto, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"1092"_s}));
                return escolhe(l, u"Código"_s, 1092);
            });
            EXPECT_EQ(q.field(u"DESC_OBJETO_CUSTO"_s).asString(), u"Abate"_s);
            // The place: the cost object's and those without one.
            pesquisa(w.b_local, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"32"_s, u"31"_s}));
                return escolhe(l, u"Código"_s, 31);
            });
            EXPECT_EQ(q.field(u"DESC_LOCAL"_s).asString(), u"Sala de cortes"_s);
            q.field(u"CODIGO_OBJETO_CUSTO_BEM"_s).setValue(1091);
            w.edtObjetoCustoExit();
            EXPECT_TRUE(q.field(u"DESC_OBJETO_CUSTO"_s).isNull());
            EXPECT_EQ(q.field(u"ID_LOCAL_BEM"_s).asInteger(), 31); // kept
            pesquisa(w.b_local, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"33"_s, u"30"_s, u"32"_s})); // by description
                return int(QDialog::Rejected);
            });
            EXPECT_EQ(q.field(u"ID_LOCAL_BEM"_s).asInteger(), 31); // a cancelled lookup changes nothing
            q.field(u"CODIGO_OBJETO_CUSTO_BEM"_s).setValue(1092);
            w.edtObjetoCustoExit();
            pesquisa(w.b_responsavel, [&](platform::Query& l) { return escolhe(l, u"Código"_s, 1097); });
            EXPECT_EQ(q.field(u"RESPONSAVEL_BEM"_s).asString(), u"Encarregado Silva"_s);
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible()) << ultima().toStdString();
            return int(QDialog::Accepted);
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
    EXPECT_TRUE(aberta);
    auto r = banco().exec(u"SELECT id_tipo_baixa_bem, codigo_objeto_custo_bem, id_local_bem, responsavel_bem FROM tulva_mat.item_nota_servico "
                          u"WHERE sequencial_item_nota_servico = 10811"_s);
    EXPECT_EQ(r.value(0, 0).toInt(), 2);
    EXPECT_EQ(r.value(0, 1).toInt(), 1092);
    EXPECT_EQ(r.value(0, 2).toInt(), 31);
    EXPECT_EQ(r.value(0, 3).toString(), u"Encarregado Silva"_s);

    // A write-off category: "Baixa" alone beside "Bens", every type offered; an empty list's
    // removal asks nothing.
    banco().execute(u"UPDATE tulva_ven.categoria_pedido SET operacao_controle_patrimonial = 'B' WHERE sequencial_categoria_pedido = 1081"_s);
    banco().execute(u"DELETE FROM tulva_mat.item_nota_servico_bem WHERE sequencial_item_nota_servico = 10811"_s);
    lista_.reset();
    aberta = false;
    alteraNota(10801, [&] {
        auto& d = *F_Nota_Avulsa_Detalhe;
        ASSERT_TRUE(d.Q_Item_Servico->locate(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s, 10811));
        ui.onModal([&](QDialog& janela) {
            aberta = true;
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Item&>(janela);
            EXPECT_TRUE(w.pcPatrimonio->isTabVisible(w.pcPatrimonio->indexOf(w.tsBaixa)));
            EXPECT_FALSE(w.pcPatrimonio->isTabVisible(w.pcPatrimonio->indexOf(w.tsLocalizacao)));
            pesquisa(w.b_tipoBaixa, [&](platform::Query& l) {
                EXPECT_EQ(coluna(l, u"Código"_s), (QStringList{u"2"_s, u"1"_s}));
                return int(QDialog::Rejected);
            });
            const int perguntas = ui.messages().size();
            w.b_excluiBem->click();
            EXPECT_EQ(ui.messages().size(), perguntas);
            w.Cancela();
            return 0;
        });
        d.B_ModificaItem->click();
        ui.answer(QMessageBox::No);
        d.close();
    });
    EXPECT_TRUE(aberta);
}

// Two sessions storing, each for its own item, the last 5 of a purchase: the second waits on the
// purchase's line until the first commits, then is refused with the balance's message.
TEST(ExportacaoDuasSessoes, UltimoSaldoDaEntradaNumaSoReferencia)
{
    auto a = test::SessaoPreparada();
    auto b = test::SessaoPreparada();
    const auto limpa = [&] {
        for (const char* sql : {"DELETE FROM tulva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico IN (10891, 10892)",
                                "DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico IN (10891, 10892)",
                                "DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida IN (10891, 10892)",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 10890"})
            a->execute(QString::fromUtf8(sql));
    };
    limpa();
    for (const char* sql : {"INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_natureza_operacao) "
                            "VALUES (10890, 990, 5, 1501)",
                            "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, origem, codigo_empresa) VALUES (10891, 'M', 1), (10892, 'M', 1)",
                            "INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade) "
                            "VALUES (10891, 10891, 5), (10892, 10892, 5)"})
        a->execute(QString::fromUtf8(sql));
    const auto grava = [](platform::Connection& c, int item) {
        manual_notes::ReservaSaldoExportacao(c, 10890, 990, 5, item);
        c.execute(u"INSERT INTO tulva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
                  u"sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES (:item, :item, 10890, 990, 5, 'RE')"_s,
                  {{u"item"_s, item}});
    };
    const QVariant pidB = b->scalar(u"SELECT pg_backend_pid()"_s);
    a->execute(u"BEGIN"_s);
    grava(*a, 10891);
    auto segundo = std::async(std::launch::async, [&]() -> QString {
        b->execute(u"BEGIN"_s);
        try {
            grava(*b, 10892);
            b->execute(u"COMMIT"_s);
            return {};
        } catch (const frame::RecusaLevantada& r) {
            b->execute(u"ROLLBACK"_s);
            return r.recusa.texto;
        }
    });
    // The second session is seen waiting on the purchase line's lock before the first commits.
    auto vigia = test::TestDatabase::instance().connect();
    const bool esperou = QTest::qWaitFor([&] {
        return vigia->scalar(u"SELECT count(*) FROM pg_stat_activity WHERE pid = :p AND wait_event_type = 'Lock'"_s,
                             {{u"p"_s, pidB}}).toInt() > 0;
    }, 60000);
    EXPECT_TRUE(esperou) << "the second session never waited on the line: "
                         << vigia->scalar(u"SELECT concat_ws(' | ', state, wait_event_type, wait_event, query) FROM pg_stat_activity WHERE pid = :p"_s,
                                          {{u"p"_s, pidB}}).toString().toStdString();
    EXPECT_EQ(segundo.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    a->execute(u"COMMIT"_s);
    EXPECT_EQ(segundo.get(), manual_notes::MensagemSaldoEsgotado());
    EXPECT_EQ(a->scalar(u"SELECT count(*) FROM tulva_mat.item_nota_exportacao WHERE sequencial_nota_entrada = 10890"_s).toInt(), 1);
    limpa();
}

} // namespace
} // namespace tulva::test
