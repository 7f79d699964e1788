// The entry item's automatic taxes as tables: the decision, the controls' table and the rules'
// positions over rows shaped as the lookups return them.
#include "entry_notes/items/ImpostoAutomaticoItem.h"
#include "entry_notes/items/TF_MsgRegraNaoLocalizada.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

using namespace tulva::entry_notes::items;

namespace {

QVariantList Linha(int tamanho, std::initializer_list<std::pair<int, QVariant>> valores)
{
    QVariantList l;
    for (int i = 0; i < tamanho; ++i) l.append(QVariant());
    for (const auto& [i, v] : valores) l[i] = v;
    return l;
}

const PassoRegra* PassoDe(const QList<PassoRegra>& passos, const char* coluna)
{
    for (const PassoRegra& p : passos)
        if (QByteArray(p.posicao->coluna) == coluna) return &p;
    return nullptr;
}

} // namespace

TEST(ImpostoAutomaticoItem, AppliesOnlyFromTheStartDayAndNeverOnAReturn)
{
    const QVariant inicio = QDateTime(QDate(2026, 3, 1), QTime(15, 30));
    struct Caso {
        const char* caso;
        int devolucao;
        bool ativo;
        QVariant inicio, entrada;
        bool aplica;
    } casos[] = {
        {"the start day, a later hour of the start", 0, true, inicio, QDateTime(QDate(2026, 3, 1), QTime(8, 0)), true},
        {"the start day as a date", 0, true, inicio, QDate(2026, 3, 1), true},
        {"a later day", 0, true, inicio, QDate(2026, 4, 10), true},
        {"the day before", 0, true, inicio, QDateTime(QDate(2026, 2, 28), QTime(23, 59)), false},
        {"a return category on a later day", 1, true, inicio, QDate(2026, 4, 10), false},
        {"a return category of another kind", 2, true, inicio, QDate(2026, 4, 10), false},
        {"not configured", 0, false, inicio, QDate(2026, 4, 10), false},
        {"configured without a start", 0, true, QVariant(), QDate(2026, 4, 10), false},
        {"a note without an entry date", 0, true, inicio, QVariant(), false},
    };
    for (const Caso& c : casos) EXPECT_EQ(AplicaImpostoEntradaAutomatico(c.devolucao, c.ativo, c.inicio, c.entrada), c.aplica) << c.caso;
}

TEST(ImpostoAutomaticoItem, TheControlsTableLocksAllClearsTheFieldsAndKeepsTheCostBoxes)
{
    QSet<QString> nomes;
    int caixas = 0;
    for (const ControleImposto& c : TabelaControlesImposto()) {
        EXPECT_FALSE(nomes.contains(QString::fromLatin1(c.controle))) << c.controle;
        nomes.insert(QString::fromLatin1(c.controle));
        const bool caixa = QByteArray(c.coluna).startsWith("CREDITA_");
        if (caixa) ++caixas;
        // The cost boxes are locked only: not cleared, not painted.
        EXPECT_EQ(c.limpa, !caixa) << c.controle;
        if (caixa) {
            EXPECT_FALSE(c.pinta) << c.controle;
        }
    }
    EXPECT_EQ(caixas, 6);
    EXPECT_EQ(nomes.size(), 25);
    // The retained-ST format is cleared and locked but keeps its colour; the IPI situation's
    // description is painted with it.
    for (const ControleImposto& c : TabelaControlesImposto()) {
        if (QByteArray(c.controle) == "DBLCBFormatoICMSST") {
            EXPECT_FALSE(c.pinta);
        }
        if (QByteArray(c.controle) == "DBEdit38") {
            EXPECT_STREQ(c.pintaTambem, "DBText13");
        }
        if (QByteArray(c.controle) == "DBEdit18") {
            EXPECT_STREQ(c.botao, "b_cfop");
            EXPECT_STREQ(c.descricao, "DESCRICAO_NATUREZA_OPERACAO");
        }
    }
}

TEST(ImpostoAutomaticoItem, ARuleIsFoundByItsIdAndValuesCountWhenGiven)
{
    EXPECT_FALSE(RegraEncontrada({0}));
    EXPECT_FALSE(RegraEncontrada({}));
    EXPECT_FALSE(RegraEncontrada({QVariant()}));
    EXPECT_TRUE(RegraEncontrada({7}));
    struct Caso {
        QVariant v;
        ValorRegra tipo;
        bool presente;
    } casos[] = {
        {0, ValorRegra::Numero, false},  {-1, ValorRegra::Numero, false}, {QVariant(), ValorRegra::Numero, false},
        {0.01, ValorRegra::Numero, true}, {u"18"_qs, ValorRegra::Numero, true}, {u""_qs, ValorRegra::Codigo, false},
        {u"  "_qs, ValorRegra::Codigo, false}, {QVariant(), ValorRegra::Codigo, false}, {u"000"_qs, ValorRegra::Codigo, true},
        {1102, ValorRegra::Codigo, true},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValorPresente(c.v, c.tipo), c.presente) << c.v.toString().toStdString();
    EXPECT_EQ(CreditoDaRegra(1), 1);
    EXPECT_EQ(CreditoDaRegra(u"1"_qs), 1);
    EXPECT_EQ(CreditoDaRegra(u"S"_qs), 0);
    EXPECT_EQ(CreditoDaRegra(QVariant()), 0);
}

TEST(ImpostoAutomaticoItem, TheIcmsRulesPositionsFillTheirFields)
{
    // A 28-column ICMS rule: CFOP, situation, rate 12, no reduction, internal ST 18 and MVA 40.
    const QVariantList regra = Linha(28, {{0, 5}, {8, u"1102"_qs}, {9, u"000"_qs}, {10, 12.0}, {11, 0}, {12, 18.0}, {13, 40.0},
                                          {14, QVariant()}, {15, 0}, {21, 6.0}, {22, 1}, {25, u"2"_qs}, {26, 7.0}});
    const TabelaRegra& t = TabelaDaRegra(BlocoRegra::Icms);
    EXPECT_STREQ(t.colunaId, "ID_PARAMETRO_IMP_ENT_ICMS");
    EXPECT_EQ(t.indiceFormato, 25);
    const QList<PassoRegra> passos = PassosDaRegra(t.posicoes, regra);
    struct Esperado {
        const char* coluna;
        QVariant valor;
        bool presente;
        const char* controle;
    } esperados[] = {
        {"CODIGO_NATUREZA_OPERACAO", u"1102"_qs, true, "DBEdit18"},
        {"CODIGO_SITUACAO_TRIBUTARIA", u"000"_qs, true, "DBEdit20"},
        {"ICMS", 12.0, true, "DBEdit4"},
        {"REDUCAO_ICMS", 0, false, "DBEdit16"},
        {"ICMS_DIFERIDO", 0, false, "edtIcmsDiferido"},
        {"DIFERENCIAL_ALIQUOTA", 6.0, true, "DBEdit45"},
        {"ALIQUOTA_REDUCAO_ICMS_ST", QVariant(), false, "DbEdtAliquotaRedAproveitamentoICMSST"},
        // The ST rate takes the MVA, not the internal ST rate.
        {"ALIQUOTA_ICMS_ST", 40.0, true, "DbEdtAliquotaAproveitamentoICMSST"},
    };
    ASSERT_EQ(passos.size(), std::size(esperados));
    for (qsizetype i = 0; i < passos.size(); ++i) {
        EXPECT_STREQ(passos[i].posicao->coluna, esperados[i].coluna);
        EXPECT_EQ(passos[i].valor, esperados[i].valor) << esperados[i].coluna;
        EXPECT_EQ(passos[i].presente, esperados[i].presente) << esperados[i].coluna;
        EXPECT_STREQ(passos[i].posicao->controle, esperados[i].controle);
    }
    // The difference rate stays as it is when empty; the ST rates are only written.
    EXPECT_EQ(PassoDe(passos, "DIFERENCIAL_ALIQUOTA")->posicao->seVazio, SeVazio::Mantem);
    EXPECT_EQ(PassoDe(passos, "ICMS")->posicao->seVazio, SeVazio::Habilita);
    EXPECT_FALSE(PassoDe(passos, "ALIQUOTA_ICMS_ST")->posicao->rotinas);
    EXPECT_TRUE(PassoDe(passos, "ICMS")->posicao->rotinas);
    const QList<PassoRegra> finais = PassosDaRegra(t.finais, regra);
    ASSERT_EQ(finais.size(), 2);
    EXPECT_STREQ(finais[0].posicao->coluna, "ALIQUOTA_ESTADO_ORIGEM");
    EXPECT_TRUE(finais[0].presente);
    EXPECT_STREQ(finais[1].posicao->coluna, "ALIQUOTA_ICMS_INTERNO");
    EXPECT_FALSE(finais[1].presente);
    ASSERT_EQ(t.creditos.size(), 3u);
    EXPECT_EQ(t.creditos[0].indice, 22);
    EXPECT_STREQ(t.creditos[1].caixa, "CBICMSST");
    EXPECT_STREQ(t.creditos[2].coluna, "CREDITA_DIFERENCIAL_ALIQUOTA");
}

TEST(ImpostoAutomaticoItem, TheIpiAndPisCofinsRulesPositions)
{
    const QVariantList ipi = Linha(14, {{0, 3}, {5, u"49"_qs}, {6, 0}, {12, 1}});
    const TabelaRegra& ti = TabelaDaRegra(BlocoRegra::Ipi);
    const QList<PassoRegra> pi = PassosDaRegra(ti.posicoes, ipi);
    ASSERT_EQ(pi.size(), 2);
    EXPECT_STREQ(pi[0].posicao->controle, "DBEdit38");
    EXPECT_STREQ(pi[0].posicao->botao, "SpeedButton11");
    EXPECT_TRUE(pi[0].presente);
    EXPECT_STREQ(pi[1].posicao->coluna, "IPI");
    EXPECT_FALSE(pi[1].presente);
    EXPECT_EQ(ti.creditos[0].indice, 12);
    EXPECT_TRUE(ti.finais.empty());

    const QVariantList pis = Linha(19, {{0, 9}, {6, u"01"_qs}, {7, u"101"_qs}, {8, u"50"_qs}, {9, 1.65}, {10, 7.6}, {11, 3.0}, {17, 1}, {18, 0}});
    const TabelaRegra& tp = TabelaDaRegra(BlocoRegra::PisCofins);
    EXPECT_STREQ(tp.colunaId, "ID_PARAMETRO_IMP_ENT_PISCOFINS");
    const QList<PassoRegra> pp = PassosDaRegra(tp.posicoes, pis);
    const char* colunas[] = {"CODIGO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS",
                             "ALIQUOTA_PERCENTUAL_COFINS"};
    ASSERT_EQ(pp.size(), std::size(colunas));
    for (qsizetype i = 0; i < pp.size(); ++i) {
        EXPECT_STREQ(pp[i].posicao->coluna, colunas[i]);
        EXPECT_TRUE(pp[i].presente) << colunas[i];
    }
    // The presumed credit (position 11) is not taken.
    for (const PassoRegra& p : pp) EXPECT_NE(p.posicao->indice, 11);
    ASSERT_EQ(tp.creditos.size(), 2u);
    EXPECT_EQ(CreditoDaRegra(pis.at(tp.creditos[0].indice)), 1);
    EXPECT_EQ(CreditoDaRegra(pis.at(tp.creditos[1].indice)), 0);
    // A short row reads the missing positions as Null.
    const QList<PassoRegra> curto = PassosDaRegra(tp.posicoes, {9});
    for (const PassoRegra& p : curto) EXPECT_FALSE(p.presente);
}

TEST(ImpostoAutomaticoItem, EachBlocksFailureHasItsMessage)
{
    EXPECT_EQ(MensagemErroRegra(BlocoRegra::Icms, u"x"_qs),
              QString::fromUtf8("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: \nx"));
    EXPECT_EQ(MensagemErroRegra(BlocoRegra::Ipi, u"y"_qs),
              QString::fromUtf8("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: \ny"));
    EXPECT_EQ(MensagemErroRegra(BlocoRegra::PisCofins, u"z"_qs),
              QString::fromUtf8("Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: \nz"));
}

TEST(ImpostoAutomaticoItem, TheDialogsNatureAndFramingTexts)
{
    const struct {
        int valor;
        const char *natureza, *enquadramentoIcms, *enquadramentoPis;
    } casos[] = {
        {0, "", "", ""},
        {1, "Distribuidor", "Consumidor", ""},
        {2, "Fabricante", "", "Simples Nacional"},
        {3, "Operador Logístico", "", ""},
        {4, "Importador", "", ""},
        {5, "", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NaturezaEstabelecimentoTexto(c.valor), QString::fromUtf8(c.natureza)) << c.valor;
        EXPECT_EQ(EnquadramentoIcmsTexto(c.valor), QString::fromUtf8(c.enquadramentoIcms)) << c.valor;
        EXPECT_EQ(EnquadramentoPisCofinsTexto(c.valor), QString::fromUtf8(c.enquadramentoPis)) << c.valor;
    }
}
