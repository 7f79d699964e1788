// The purchase orders of an entry note: the index factor, the header totals the linked orders
// give and the emission check as tables; on real PostgreSQL over a small supplier family, the
// family fragment, the eligible orders (the picker's lookup and its typed-number check agreeing),
// the link row's lookup across companies and the totals' statement.
#include "entry_notes/base/OrdensCompraNota.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tulva;
using namespace tulva::entry_notes;
using namespace Qt::StringLiterals;

namespace {

TEST(OrdensCompraNota, TheIndexFactorCountsZeroOrNoneAsOne)
{
    const struct {
        const char* caso;
        QVariant valor;
        double fator;
    } casos[] = {
        {"a quotation", 5.25, 5.25},
        {"no quotation (0)", 0, 1},
        {"none", QVariant(), 1},
        {"a null numeric", QVariant(QMetaType::fromType<double>()), 1},
        {"a text that is no number", u"abc"_s, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_DOUBLE_EQ(FatorIndice(c.valor), c.fator);
    }
}

TEST(OrdensCompraNota, TheLinkedOrdersGiveTheHeaderItsTotals)
{
    const struct {
        const char* caso;
        SomasOrdensNota somas;
        std::optional<double> descontos, despesas;
    } casos[] = {
        {"goods with discount and surcharge", {10, 5, 7, 1000, 0}, 10.0, 7.0},
        {"goods without discount nor surcharge keep the header's", {0, 5, 0, 1000, 0}, std::nullopt, std::nullopt},
        {"a discount without goods is not taken", {10, 0, 7, 0, 0}, std::nullopt, std::nullopt},
        // Services overwrite both, even with sums of 0.
        {"services alone overwrite with zeros", {0, 0, 0, 0, 300}, 0.0, 0.0},
        {"services with a discount", {12, 0, 3, 0, 300}, 12.0, 3.0},
        {"goods and services", {0, 2, 0, 500, 300}, 0.0, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TotaisOrdensNota t = DecideTotaisOrdens(c.somas);
        EXPECT_DOUBLE_EQ(t.totalProdutos, c.somas.produtos);
        EXPECT_DOUBLE_EQ(t.valorServico, c.somas.servico);
        EXPECT_DOUBLE_EQ(t.valorIpi, c.somas.ipi);
        EXPECT_EQ(t.descontos, c.descontos);
        EXPECT_EQ(t.despesasAcessorias, c.despesas);
    }
}

TEST(OrdensCompraNota, AnOrderIssuedAfterTheNoteIsRefusedWhenTheCategoryChecks)
{
    const QDate nota(2026, 12, 10);
    EXPECT_EQ(ChecaEmissaoOrdem(true, nota, QDate(2026, 12, 11)),
              u"A emissão da ordem compra (11/12/2026) não pode ser maior que a emissão da nota (10/12/2026) !"_s);
    EXPECT_FALSE(ChecaEmissaoOrdem(true, nota, nota)) << "an order of the note's day is accepted";
    EXPECT_FALSE(ChecaEmissaoOrdem(true, nota, QDate(2026, 12, 1)));
    EXPECT_FALSE(ChecaEmissaoOrdem(false, nota, QDate(2026, 12, 11))) << "the category does not check";
    EXPECT_FALSE(ChecaEmissaoOrdem(true, QDate(), QDate(2026, 12, 11))) << "a note without emission";
}

TEST(OrdensCompraNota, TheFamilyParameterIsTheHeadOfficeWhenTheNoteHasOne)
{
    EXPECT_EQ(ParametroFamilia(u"51222333000100"_s, u"51222333000181"_s), QVariant(u"51222333000100"_s));
    EXPECT_EQ(ParametroFamilia(u"  "_s, u"51222333000181"_s), QVariant(u"51222333000181"_s));
    EXPECT_EQ(ParametroFamilia(QVariant(), u"51222333000181"_s), QVariant(u"51222333000181"_s));
    EXPECT_TRUE(ParametroFamilia(QVariant(), QVariant()).isNull());
}

// Suppliers: 9811 a branch of head office 9812, 9813 another branch, 9814 a stranger; 9815 and
// 9816 two unrelated suppliers whose head-office column holds an empty text. Orders of company
// 98 unless told: OC-1 of 9811 (index 9861, 5 on the note's day), OC-2 of the head office (index
// 9862, no quotation that day), OC-3 of the stranger, OC-4 of 9811 in company 99, OC-5 tied to an
// open note, OC-6 tied to a closed one, OC-7 closed by hand, OC-8 all received, OC-9 not sent, OC-10
// of the other branch with only its unapproved item pending.
const char* const kFixture[] = {
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf) VALUES "
    "(9811, 'FRIGOMAT FILIAL 1', '51222333000181', '51222333000100', 'MS'), "
    "(9812, 'FRIGOMAT MATRIZ', '51222333000100', NULL, 'MS'), "
    "(9813, 'FRIGOMAT FILIAL 2', '51222333000262', '51222333000100', 'MS'), "
    "(9814, 'EMBALAGENS SUL', '59888777000166', NULL, 'PR'), "
    "(9815, 'TRANSPORTES A', '57000000000100', '', 'PR'), "
    "(9816, 'TRANSPORTES B', '57111111000100', '', 'PR')",
    "INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (9861, 'DOLAR 98'), (9862, 'EURO 98')",
    "INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (9861, '2026-12-10', 5), (9862, '2026-12-09', 6)",
    "INSERT INTO tulva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (98, 1, 'INSUMOS')",
    "INSERT INTO tulva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, tipo_material) VALUES "
    "(98601, 'CAIXA PAPELAO', 98, 1, 'M'), (98602, 'MANUTENCAO CAMARA FRIA', 98, 1, 'S')",
    "INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) VALUES (98, 1), (99, 0)",
    "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, situacao, codigo_empresa) VALUES "
    "(98001, 'A', 98), (98002, 'A', 98), (98003, 'F', 98), (98004, 'A', 99)",
    "INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, valor_total, "
    "codigo_indice, enviada, aprovado, data_baixa, codigo_empresa, codigo_fornecedor, valor_descontos, valor_ipi, "
    "valor_acrescimos) VALUES "
    "(2026, 1, 'OC-1', '2026-12-01', 1000, 9861, 1, 'S', NULL, 98, 9811, 10, 5, 7), "
    "(2026, 2, 'OC-2', '2026-12-02', 600, 9862, 1, 'S', NULL, 98, 9812, NULL, NULL, NULL), "
    "(2026, 3, 'OC-3', '2026-12-02', 300, NULL, 1, 'S', NULL, 98, 9814, 0, 0, 0), "
    "(2026, 4, 'OC-4', '2026-12-02', 300, NULL, 1, 'S', NULL, 99, 9811, 4, 0, 0), "
    "(2026, 5, 'OC-5', '2026-12-02', 300, NULL, 1, 'S', NULL, 98, 9811, 0, 0, 0), "
    "(2026, 6, 'OC-6', '2026-12-02', 300, NULL, 1, 'S', NULL, 98, 9813, 0, 0, 0), "
    "(2026, 7, 'OC-7', '2026-12-02', 300, NULL, 1, 'S', '2026-12-05', 98, 9811, 0, 0, 0), "
    "(2026, 8, 'OC-8', '2026-12-02', 300, NULL, 1, 'S', NULL, 98, 9811, 0, 0, 0), "
    "(2026, 9, 'OC-9', '2026-12-02', 300, NULL, 0, 'S', NULL, 98, 9811, 0, 0, 0), "
    "(2026, 10, 'OC-10', '2026-12-02', 300, NULL, 1, 'S', NULL, 98, 9813, 0, 0, 0)",
    // OC-1 pends 6 x 50 of goods and 1 x 100 of service; OC-2 2 x 300; OC-8 nothing; OC-10 only
    // an item not approved.
    "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material, quantidade, "
    "quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES "
    "(2026, 1, 1, 98601, 10, 4, 50, 500, 1), (2026, 1, 2, 98602, 1, 0, 100, 100, 1), "
    "(2026, 2, 1, 98601, 2, 0, 300, 600, 1), (2026, 3, 1, 98601, 3, 0, 100, 300, 1), "
    "(2026, 4, 1, 98601, 3, 0, 100, 300, 1), (2026, 5, 1, 98601, 3, 0, 100, 300, 1), "
    "(2026, 6, 1, 98601, 3, 0, 100, 300, 1), (2026, 7, 1, 98601, 3, 0, 100, 300, 1), "
    "(2026, 8, 1, 98601, 3, 3, 100, 300, 1), (2026, 9, 1, 98601, 3, 0, 100, 300, 1), "
    "(2026, 10, 1, 98601, 3, 0, 100, 300, 0)",
    "INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES "
    "(98002, 2026, 5), (98003, 2026, 6)",
};

class OrdensCompraBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The statements run under the application role, as the libraries' sessions do.
        banco_ = test::TestDatabase::instance().connectAdmin().release();
        banco_->execute(u"SET ROLE tulva_user"_s);
        for (const char* sql : kFixture)
            banco_->execute(QString::fromUtf8(sql));
    }
    static void TearDownTestSuite()
    {
        delete banco_;
        banco_ = nullptr;
    }
    static QSet<QString> Coluna(platform::Result r, const QString& coluna)
    {
        QSet<QString> s;
        for (int i = 0; i < r.rowCount(); ++i)
            s.insert(r.value(i, coluna).toString());
        return s;
    }
    static inline platform::Connection* banco_ = nullptr;
};

TEST_F(OrdensCompraBanco, TheFamilyFragmentOverATableOfSuppliers)
{
    const QString sql = u"SELECT f.codigo_fornecedor FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor BETWEEN 9811 AND 9816 AND "_s +
                        SqlFamiliaFornecedor(u"f.codigo_fornecedor"_s);
    const struct {
        const char* caso;
        QString cgc;
        QSet<QString> familia;
    } casos[] = {
        {"a branch: itself, its head office and the other branch", u"51222333000181"_s, {u"9811"_s, u"9812"_s, u"9813"_s}},
        {"the head office: its branches", u"51222333000100"_s, {u"9811"_s, u"9812"_s, u"9813"_s}},
        {"the other branch", u"51222333000262"_s, {u"9811"_s, u"9812"_s, u"9813"_s}},
        {"an unrelated supplier: itself only", u"59888777000166"_s, {u"9814"_s}},
        // An empty head-office text is no head office: the two suppliers holding one are no family.
        {"an empty head office joins nobody", u"57000000000100"_s, {u"9815"_s}},
        {"an unknown CNPJ: nobody", u"00000000000000"_s, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Coluna(banco_->exec(sql, {{u"cgc_familia"_s, c.cgc}}), u"codigo_fornecedor"_s), c.familia);
    }
}

TEST_F(OrdensCompraBanco, TheLookupOffersWhatTheTypedCheckAccepts)
{
    const platform::Params nota{{u"cgc_familia"_s, u"51222333000100"_s},
                                {u"codigo_empresa"_s, 98},
                                {u"data_emissao"_s, QDateTime(QDate(2026, 12, 10), QTime(0, 0))}};
    const auto lista = banco_->exec(SqlPesquisaOrdensPendentes(), nota);
    EXPECT_EQ(Coluna(banco_->exec(SqlPesquisaOrdensPendentes(), nota), u"Documento"_s),
              (QSet<QString>{u"OC-1"_s, u"OC-2"_s, u"OC-6"_s}));
    for (int i = 0; i < lista.rowCount(); ++i) {
        const QString doc = lista.value(i, u"Documento"_s).toString();
        SCOPED_TRACE(doc.toStdString());
        if (doc == u"OC-1"_s) {
            // Converted by 5: the order's 1000, pending 6 x 50 + 1 x 100.
            EXPECT_DOUBLE_EQ(lista.value(i, u"Valor"_s).toDouble(), 5000);
            EXPECT_DOUBLE_EQ(lista.value(i, u"Vr.Pendente"_s).toDouble(), 2000);
            EXPECT_DOUBLE_EQ(lista.value(i, u"Valor Índice"_s).toDouble(), 1000);
            EXPECT_EQ(lista.value(i, u"Índice"_s).toString(), u"DOLAR 98"_s);
            EXPECT_EQ(lista.value(i, u"Ordem Compra"_s).toString(), u"2026/1"_s);
        } else if (doc == u"OC-2"_s) {
            // No quotation on the note's day: valor_indice gives 0, the value stays as it is.
            EXPECT_DOUBLE_EQ(lista.value(i, u"Valor"_s).toDouble(), 600);
            EXPECT_DOUBLE_EQ(lista.value(i, u"Vr.Pendente"_s).toDouble(), 600);
        }
    }

    const struct {
        const char* caso;
        QString digitado;
        bool aceito;
    } casos[] = {
        {"the supplier's", u"OC-1"_s, true},
        {"blanks on both sides", u"  OC-1 "_s, true},
        {"the head office's", u"OC-2"_s, true},
        {"another supplier's", u"OC-3"_s, false},
        {"another company's", u"OC-4"_s, false},
        {"tied to an open note", u"OC-5"_s, false},
        {"tied to a closed note", u"OC-6"_s, true},
        {"closed by hand", u"OC-7"_s, false},
        {"all received", u"OC-8"_s, false},
        {"not sent", u"OC-9"_s, false},
        {"only an unapproved item pending", u"OC-10"_s, false},
        {"empty", u""_s, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        platform::Params p = nota;
        p.bind(u"numero_ordem"_s, c.digitado);
        const auto r = banco_->exec(SqlOrdemDigitada(), p);
        EXPECT_EQ(r.rowCount() == 1, c.aceito);
        if (r.rowCount() == 1 && c.digitado.trimmed() == u"OC-1"_s) {
            EXPECT_EQ(r.value(0, u"numero_ordem_compra"_s).toInt(), 1);
            EXPECT_EQ(r.value(0, u"ano_ordem_compra"_s).toInt(), 2026);
            EXPECT_DOUBLE_EQ(r.value(0, u"Valor"_s).toDouble(), 5000);
        }
    }
}

TEST_F(OrdensCompraBanco, TheLinkRowFindsTheFamilysOrderInAnyCompany)
{
    const struct {
        const char* caso;
        QString digitado;
        int numero; // 0: not found
    } casos[] = {
        {"trimmed", u" OC-1  "_s, 1},
        {"another company's, the family's", u"OC-4"_s, 4},
        {"the other branch's", u"OC-6"_s, 6},
        {"another supplier's", u"OC-3"_s, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = banco_->exec(SqlOrdemDaLinha(),
                                    {{u"cgc_familia"_s, u"51222333000181"_s}, {u"numero_ordem"_s, c.digitado}});
        ASSERT_EQ(r.rowCount(), c.numero ? 1 : 0);
        if (c.numero) {
            EXPECT_EQ(r.value(0, u"numero_ordem_compra"_s).toInt(), c.numero);
        }
    }
}

TEST_F(OrdensCompraBanco, TheTotalsStatementSumsEveryLinkedOrder)
{
    platform::Transaction unidade(*banco_);
    // Note 98001 delivers OC-1 and OC-2 of company 98 (which counts the orders' discounts) and
    // OC-4 of company 99 (which does not).
    banco_->execute(u"INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) "
                    u"VALUES (98001, 2026, 1), (98001, 2026, 2), (98001, 2026, 4)"_s);
    const auto r = banco_->exec(SqlTotaisOrdensNota(), {{u"sequencial_nota_entrada"_s, 98001}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_DOUBLE_EQ(r.value(0, u"desconto"_s).toDouble(), 10);
    EXPECT_DOUBLE_EQ(r.value(0, u"valor_ipi"_s).toDouble(), 5);
    EXPECT_DOUBLE_EQ(r.value(0, u"acrescimo"_s).toDouble(), 7);
    EXPECT_DOUBLE_EQ(r.value(0, u"valor_total"_s).toDouble(), 500 + 600 + 300);
    EXPECT_DOUBLE_EQ(r.value(0, u"valor_servico"_s).toDouble(), 100);
    unidade.rollback();

    const auto vazia = banco_->exec(SqlTotaisOrdensNota(), {{u"sequencial_nota_entrada"_s, 98004}});
    ASSERT_EQ(vazia.rowCount(), 1);
    EXPECT_DOUBLE_EQ(vazia.value(0, u"valor_total"_s).toDouble(), 0);
}

TEST_F(OrdensCompraBanco, TheGenerationForOneOrderMakesItsPendingItems)
{
    platform::Transaction unidade(*banco_);
    banco_->execute(u"CALL tulva_mat_pkg_item_entrada.gera_item_entrada(98001, 2026, 1)"_s);
    const auto r = banco_->exec(u"SELECT codigo_material, quantidade, valor_total FROM tulva_mat.item_entrada "
                                u"WHERE sequencial_nota_entrada = 98001 ORDER BY codigo_material"_s);
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_DOUBLE_EQ(r.value(0, u"quantidade"_s).toDouble(), 6);
    EXPECT_DOUBLE_EQ(r.value(0, u"valor_total"_s).toDouble(), 300);
    EXPECT_DOUBLE_EQ(r.value(1, u"valor_total"_s).toDouble(), 100);
    unidade.rollback();
}

} // namespace
