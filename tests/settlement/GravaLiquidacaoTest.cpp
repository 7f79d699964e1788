// The settlement rule applied to titles in the database: receipts of every kind read through the
// one definition of what a title received, the titles written in one statement, receipts removed,
// and the open value agreeing with what the rule wrote.
#include "frame/Sessao.h"
#include "settlement/GravaLiquidacao.h"
#include "support/TestDatabase.h"

#include "platform/Connection.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Titles 9001-9007 of company 1, value 100 (9003 with an abatement of 10), and their receipts:
// 9001 by bank movement (60, on the 5th) and by cheque (40, on the 9th); 9002 through the borderô
// (90, on the 6th) with an abatement of 10 through the bank linked to it; 9003 a partial 50;
// 9004 the origin of a conversion of the 8th after 30 by bank; 9005 written off, its receipt of
// 100 then removed, 40 left; 9006 paid twice (the 5th and the 7th), the first then removed;
// 9007 an abatement through the bank linked to a cheque, both short.
const char* const kTitulos = R"(DO $$ BEGIN
  INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, abatimento,
                                        data_baixa, codigo_tipo_baixa, usuario_baixa)
  VALUES (9001, 1, 'L-1', 100, NULL, NULL, NULL, NULL), (9002, 1, 'L-2', 100, NULL, NULL, NULL, NULL),
         (9003, 1, 'L-3', 100, 10, NULL, NULL, NULL), (9004, 1, 'L-4', 100, NULL, NULL, NULL, NULL),
         (9005, 1, 'L-5', 100, NULL, '2026-12-05', 1, 'ANA'), (9006, 1, 'L-6', 100, NULL, NULL, NULL, NULL),
         (9007, 1, 'L-7', 100, NULL, NULL, NULL, NULL);
  INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, codigo_tipo_baixa, data,
                                            valor_bruto, usuario)
  VALUES (9101, 9001, 1, '2026-12-05', 60, 'ANA'), (9103, 9003, 1, '2026-12-05', 50, 'ANA'),
         (9104, 9004, 1, '2026-12-05', 30, 'ANA'), (9105, 9005, 1, '2026-12-05', 100, 'ANA'),
         (9106, 9005, 1, '2026-12-06', 40, 'ANA'), (9107, 9006, 1, '2026-12-05', 100, 'ANA'),
         (9108, 9006, 4, '2026-12-07', 100, 'BIA');
  INSERT INTO tulva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,
                                                   codigo_tipo_baixa, data, valor_bruto, usuario)
  VALUES (9201, 9001, 3, '2026-12-09', 40, 'BIA'), (9207, 9007, 3, '2026-12-09', 50, 'BIA');
  INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
                                            data, valor_bruto, usuario)
  VALUES (9302, 9002, 7, '2026-12-06', 90, 'CAU');
  INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, data, sequencial_titulo_receber,
                                          codigo_instrucao_cobranca, complemento)
  VALUES (9402, '2026-12-20', 9002, 4, '10.00'), (9407, '2026-12-20', 9007, 4, '5,50');
  INSERT INTO tulva_fin.relac_abatimento_cobranca (id_relac_abatimento_cobranca, sequencial_instrucao_receber,
                                                   id_recebimento_titulo, sequencial_recebimento_fatura)
  VALUES (9502, 9402, NULL, 9302), (9507, 9407, NULL, NULL);
  INSERT INTO tulva_fin.conversao_titulo_receber (sequencial_conversao, data) VALUES (9601, '2026-12-08');
  INSERT INTO tulva_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino,
                                                tipo_baixa)
  VALUES (9601, 9004, NULL, 9);
END $$)";

class GravaLiquidacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco_ = test::TestDatabase::instance().connect();
        frame::HabilitaPapel(*banco_);
        banco_->execute(QStringLiteral("BEGIN"));
        banco_->execute(QString::fromLatin1(kTitulos));
    }
    void TearDown() override { banco_->execute(QStringLiteral("ROLLBACK")); }

    // Each title as "key:received:write-off day:type:user", "-" for Null.
    QString titulos()
    {
        return banco_->scalar(QStringLiteral(R"(
            SELECT string_agg(concat_ws(':', sequencial_titulo_receber, coalesce(valor_recebido::text, '-'),
                                        coalesce(to_char(data_baixa, 'DD'), '-'), coalesce(codigo_tipo_baixa::text, '-'),
                                        coalesce(usuario_baixa, '-')), ' ' ORDER BY sequencial_titulo_receber)
              FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 9001 AND 9099)"))
            .toString();
    }

    std::unique_ptr<platform::Connection> banco_;
};

TEST_F(GravaLiquidacao, EveryKindOfReceiptSettlesItsTitleInOneWriteAndTheOpenValueAgrees)
{
    banco_->execute(QStringLiteral("DELETE FROM tulva_fin.recebimento_titulo WHERE id_recebimento_titulo IN (9105, 9107)"));
    const auto feitos = settlement::GravaLiquidacao(*banco_, {9001, 9002, 9003, 9004, 9005, 9006, 9007, 9007, 9999});
    EXPECT_EQ(feitos.size(), 7); // the repeated key once, the key of no title passed over
    EXPECT_EQ(titulos(), QStringLiteral("9001:100.00:09:3:BIA "  // bank and cheque, on the cheque's day
                                        "9002:100.00:06:7:CAU "  // through the borderô with its abatement
                                        "9003:50.00:-:-:- "      // partial
                                        "9004:100.00:08:9:- "    // the conversion covered the 70 still open
                                        "9005:40.00:-:-:- "      // reopened: the rest falls short
                                        "9006:100.00:07:4:BIA "  // the rest keeps it written off, on its own day
                                        "9007:55.50:-:-:-"));    // a cheque and an abatement of its own
    // The open value reads the same definition of what was received: nothing open for the titles
    // written off, the value less the abatement and the receipts for the others (9004's
    // conversion is no receipt row: it is settled by its write-off).
    EXPECT_EQ(banco_->scalar(QStringLiteral(R"(
        SELECT string_agg(sequencial_titulo_receber || ':' || tulva_fin_pkg_titulo_receber.valor_aberto(sequencial_titulo_receber, NULL),
                          ' ' ORDER BY sequencial_titulo_receber)
          FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 9001 AND 9099)")).toString(),
              QStringLiteral("9001:0 9002:0 9003:40.00 9004:0 9005:60.00 9006:0 9007:44.50"));
}

TEST_F(GravaLiquidacao, TheReaderGivesTheReceiptsInTheOrderTheyWereMade)
{
    const auto lidos = settlement::LeTitulosLiquidacao(*banco_, {9002, 9004});
    ASSERT_EQ(lidos.size(), 2);
    using T = settlement::TipoRecebimento;
    const auto tipos = [&](double t) {
        QList<T> k;
        for (const auto& r : lidos.value(t).recebimentos) k << r.tipo;
        return k;
    };
    EXPECT_EQ(tipos(9002), (QList<T>{T::Fatura, T::Abatimento}));
    EXPECT_EQ(tipos(9004), (QList<T>{T::Titulo, T::Conversao}));
    EXPECT_EQ(lidos.value(9002).recebimentos.at(1).valor, platform::Currency::fromDouble(10));
    EXPECT_EQ(lidos.value(9002).recebimentos.at(1).data.date(), QDate(2026, 12, 6)); // its receipt's day
}

TEST_F(GravaLiquidacao, ARerunRewritesOnlyTheTitlesWhoseSettlementChanges)
{
    const QList<double> todos{9001, 9002, 9003, 9004, 9005, 9006, 9007};
    settlement::GravaLiquidacao(*banco_, todos);
    const QString decididos = titulos();
    // A row's physical place moves when it is rewritten.
    const auto lugares = [&] {
        return banco_->scalar(QStringLiteral(R"(
            SELECT string_agg(sequencial_titulo_receber || '@' || ctid::text, ' ' ORDER BY sequencial_titulo_receber)
              FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 9001 AND 9099)"))
            .toString();
    };
    const QString antes = lugares();
    settlement::GravaLiquidacao(*banco_, todos);
    EXPECT_EQ(lugares(), antes);
    EXPECT_EQ(titulos(), decididos);
    // 9003's partial receipt removed: that title alone is rewritten, reopened at zero.
    banco_->execute(QStringLiteral("DELETE FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 9003"));
    settlement::GravaLiquidacao(*banco_, todos);
    const QStringList a = antes.split(u' '), d = lugares().split(u' ');
    ASSERT_EQ(a.size(), d.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i] != d[i], a[i].startsWith(u"9003@")) << qPrintable(a[i]) << " " << qPrintable(d[i]);
    EXPECT_TRUE(titulos().contains(QStringLiteral("9003:0.00:-:-:- "))) << qPrintable(titulos());
}

} // namespace
